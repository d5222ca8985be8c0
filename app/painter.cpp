/*
 * Draws flat shapes on an SDL renderer by three routes. Upright rectangles are plain fills,
 * upright circles and round corners are tinted copies of cached white discs, and the rest become
 * triangles that are collected in a shared vertex and index list and submitted shape by shape.
 * Whether the current placement is the identity decides between the quick routes and the
 * triangles. The caller ends each frame with EndFrame, which drops discs that went unused, and the
 * renderer has to outlive the painter because the discs belong to it.
 */
#include "app/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

int CircleSegments(float radius) {
  // Radius 10 gives 8 and is raised to 12, radius 50 gives 40, and radius 200 gives 160 and is cut
  // to 72.
  return std::clamp(static_cast<int>(radius * 0.8f), 12, 72);
}
}  // namespace

// The result turns a point first and then applies this placement, so the pivot is given in
// coordinates before this placement. The offsets keep the pivot where it is: at 90 degrees about
// (10, 0) they are (10, -10), so (10, 0) stays put and (20, 0) goes to (10, 10), which is
// clockwise with y down.
Placement Placement::Turned(float degrees, SDL_FPoint pivot) const {
  float r = degrees * kPi / 180.0f, cs = std::cos(r), sn = std::sin(r);
  // Rotation about the pivot in the element's own frame, then this placement.
  Placement turn{
      cs, sn, -sn, cs, pivot.x - cs * pivot.x + sn * pivot.y, pivot.y - sn * pivot.x - cs * pivot.y};
  return {a * turn.a + c * turn.b, b * turn.a + d * turn.b,        a * turn.c + c * turn.d,
          b * turn.c + d * turn.d, a * turn.tx + c * turn.ty + tx, b * turn.tx + d * turn.ty + ty};
}

float Placement::angleDegrees() const {
  // The direction the x axis is sent to, between -180 and 180 degrees. An even scale cancels out
  // of the ratio.
  return std::atan2(b, a) * 180.0f / kPi;
}

Color Shade(Color c, float k) {
  // Above 1 each channel covers the share k - 1 of its way to white: 0.4 at k 1.5 becomes 0.7, and
  // k 2 gives white. Below 1 it is a plain product, so 0.4 at k 0.5 becomes 0.2.
  if (k >= 1) {
    float t = k - 1;
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
  }
  return {c.r * k, c.g * k, c.b * k, c.a};
}

Color Mix(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Color WithAlpha(Color c, float alpha) {
  return {c.r, c.g, c.b, alpha};
}

SDL_Color ToSdl(Color c) {
  // The clamp comes before the conversion, since a channel pushed past 1 would not fit in a byte.
  // 0.5 becomes 127.5 and rounds to 128.
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp(v, 0, 1) * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Painter::~Painter() {
  for (auto& [key, disc] : discs_)
    if (disc.texture) SDL_DestroyTexture(disc.texture);
}

void Painter::EndFrame() {
  // A disc survives if it was drawn since the last call. Its flag is then cleared, so it has to be
  // drawn again during the next frame to be kept.
  for (auto it = discs_.begin(); it != discs_.end();) {
    if (!it->second.used) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = discs_.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
}

SDL_Texture* Painter::Disc(int radius) {
  // The lowest bit tells soft from hard rims, so both kinds of one radius can be cached together:
  // radius 10 is 21 when soft and 20 when hard.
  int key = radius * 2 + (softEdges_ ? 1 : 0);
  auto it = discs_.find(key);
  if (it != discs_.end()) {
    it->second.used = true;
    return it->second.texture;
  }
  int size = radius * 2;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Texture* texture = nullptr;
  if (surface) {
    float r = static_cast<float>(radius);
    for (int y = 0; y < size; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
      for (int x = 0; x < size; ++x) {
        // Measured from the middle of the pixel. With a soft rim, coverage is full half a pixel
        // inside the radius, 0.5 on it and 0 half a pixel outside.
        float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
        float coverage = softEdges_ ? Clamp(r - std::sqrt(dx * dx + dy * dy) + 0.5f, 0, 1)
                                    : (dx * dx + dy * dy <= r * r ? 1.0f : 0.0f);
        // The colour is white throughout and only alpha varies, so the colour and alpha modulation
        // in CopyDisc can give one disc any tint.
        row[x] = (static_cast<Uint32>(std::lround(coverage * 255)) << 24) | 0xFFFFFFu;
      }
    }
    texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  // A failed texture is stored as null too, so it is not attempted again while the same radius is
  // asked for every frame. CopyDisc then draws nothing.
  discs_[key] = {texture, true};
  return texture;
}

// Copies the disc, or one quarter of it (0 top left, 1 top right, 2 bottom right, 3 bottom left).
void Painter::CopyDisc(SDL_FPoint centre, float radius, Color c, int quarter) {
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  float scale = std::max(sx, sy);
  // The disc is made in output pixels, so its rim stays one pixel wide at any scale: radius 10 at
  // scale 1.5 uses a 15 pixel disc, still copied to a box 20 units wide.
  int px = std::max(1, static_cast<int>(std::lround(radius * scale)));
  SDL_Texture* disc = Disc(px);
  if (!disc) return;
  SDL_Color s = ToSdl(c);
  SDL_SetTextureColorMod(disc, s.r, s.g, s.b);
  SDL_SetTextureAlphaMod(disc, s.a);
  // A negative quarter asks for the whole disc.
  if (quarter < 0) {
    SDL_FRect dst{centre.x - radius, centre.y - radius, radius * 2, radius * 2};
    SDL_RenderCopyF(renderer_, disc, nullptr, &dst);
    return;
  }
  bool right = quarter == 1 || quarter == 2, bottom = quarter >= 2;
  SDL_Rect src{right ? px : 0, bottom ? px : 0, px, px};
  SDL_FRect dst{right ? centre.x : centre.x - radius, bottom ? centre.y : centre.y - radius, radius, radius};
  SDL_RenderCopyF(renderer_, disc, &src, &dst);
}

void Painter::Clear(Color c) {
  SDL_Color s = ToSdl(c);
  SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, 255);
  SDL_RenderClear(renderer_);
}

void Painter::Submit() {
  // The lists are emptied after each shape, but clear() keeps their memory for the next one.
  if (!indices_.empty())
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
  vertices_.clear();
  indices_.clear();
}

void Painter::FillRect(SDL_FRect r, Color c) {
  // An alpha of 0.002 is about half a step out of 255, too faint to be worth drawing.
  if (c.a <= 0.002f || r.w <= 0 || r.h <= 0) return;
  if (placement_.identity()) {
    SDL_Color s = ToSdl(c);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    // An opaque fill needs no blending, which is most of its cost in software.
    if (s.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer_, &r);
    // The other shapes count on the blend mode set in the constructor, so it has to be put back.
    if (s.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return;
  }
  SDL_FPoint pts[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  FillConvex(pts, c);
}

void Painter::FillConvex(std::span<const SDL_FPoint> corners, Color c) {
  std::vector<bool> soft(corners.size(), true);
  Convex(corners, soft, c);
}

// The software renderer walks each triangle's bounding box, so the body is cut into slabs across the
// shape (a zigzag from its leftmost corner) rather than a fan of long thin triangles, and the soft
// ring into short pieces.
void Painter::Convex(std::span<const SDL_FPoint> corners, const std::vector<bool>& softEdge, Color c) {
  if (c.a <= 0.002f || corners.size() < 3) return;
  std::vector<SDL_FPoint> pts(corners.size());
  // Corners are placed before the soft ring is built, so the ring stays one unit wide even if the
  // placement scales the shape.
  for (size_t i = 0; i < corners.size(); ++i) pts[i] = placement_.Apply(corners[i]);
  float area = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    const SDL_FPoint &p = pts[i], &q = pts[(i + 1) % pts.size()];
    // Sums to twice the signed area, whose sign gives the winding. The unit square (0,0), (1,0),
    // (1,1), (0,1) gives 2, so outward is -1 and the normal of its top edge is (0, -1), pointing
    // out of the shape with y down. This is why corners may come in either order.
    area += p.x * q.y - q.x * p.y;
  }
  if (std::abs(area) < 1e-4f) return;
  float outward = area > 0 ? -1.0f : 1.0f;
  SDL_Color solid = ToSdl(c), clear = solid;
  // Same colour with no alpha, so the rim fades out without shifting towards another colour.
  clear.a = 0;
  int n = static_cast<int>(pts.size());
  int base = static_cast<int>(vertices_.size());
  for (const auto& p : pts) vertices_.push_back({p, solid, {0, 0}});

  // Body
  int left = 0;
  for (int i = 1; i < n; ++i)
    if (pts[static_cast<size_t>(i)].x < pts[static_cast<size_t>(left)].x) left = i;
  // Takes corners alternately from both sides of the leftmost one. Six corners starting at 0 give
  // 0, 1, 5, 2, 4, 3, and every three neighbours in that list form a triangle, n - 2 in all.
  std::vector<int> order{left};
  for (int k = 1; static_cast<int>(order.size()) < n; ++k) {
    order.push_back((left + k) % n);
    if (static_cast<int>(order.size()) < n) order.push_back((left - k + n) % n);
  }
  for (size_t k = 0; k + 2 < order.size(); ++k)
    indices_.insert(indices_.end(), {base + order[k], base + order[k + 1], base + order[k + 2]});

  // Soft edges
  if (softEdges_) {
    for (int i = 0; i < n; ++i) {
      if (!softEdge[static_cast<size_t>(i)]) continue;
      SDL_FPoint a = pts[static_cast<size_t>(i)], b = pts[static_cast<size_t>((i + 1) % n)];
      float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
      if (len < 1e-4f) continue;
      SDL_FPoint normal{-dy / len * outward, dx / len * outward};
      // An edge 50 units long is cut into 3 pieces.
      int pieces = std::max(1, static_cast<int>(std::ceil(len / 24)));
      for (int k = 0; k < pieces; ++k) {
        float t0 = static_cast<float>(k) / static_cast<float>(pieces),
              t1 = static_cast<float>(k + 1) / static_cast<float>(pieces);
        SDL_FPoint p0{a.x + dx * t0, a.y + dy * t0}, p1{a.x + dx * t1, a.y + dy * t1};
        int v = static_cast<int>(vertices_.size());
        vertices_.push_back({p0, solid, {0, 0}});
        vertices_.push_back({p1, solid, {0, 0}});
        vertices_.push_back({{p1.x + normal.x, p1.y + normal.y}, clear, {0, 0}});
        vertices_.push_back({{p0.x + normal.x, p0.y + normal.y}, clear, {0, 0}});
        indices_.insert(indices_.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
      }
    }
  }
  Submit();
}

std::vector<SDL_FPoint> RoundRectOutline(SDL_FRect r, float radius) {
  // A radius above half the shorter side would make neighbouring arcs cross.
  radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
  if (radius < 0.5f) return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  int seg = std::clamp(static_cast<int>(radius / 2), 3, 12);
  std::vector<SDL_FPoint> pts;
  const SDL_FPoint centres[4] = {{r.x + radius, r.y + radius},
                                 {r.x + r.w - radius, r.y + radius},
                                 {r.x + r.w - radius, r.y + r.h - radius},
                                 {r.x + radius, r.y + r.h - radius}};
  for (int corner = 0; corner < 4; ++corner) {
    // With y down, the quarter turn from 180 to 270 degrees runs from the left side to the top,
    // which is the top left arc. The following corners each start 90 degrees later.
    float start = kPi + static_cast<float>(corner) * kPi / 2;
    for (int i = 0; i <= seg; ++i) {
      float a = start + static_cast<float>(i) / static_cast<float>(seg) * kPi / 2;
      pts.push_back({centres[corner].x + std::cos(a) * radius, centres[corner].y + std::sin(a) * radius});
    }
  }
  return pts;
}

void Painter::FillRoundRect(SDL_FRect r, float radius, Color c) {
  radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
  if (radius < 0.5f) return FillRect(r, c);
  if (!placement_.identity()) {
    auto pts = RoundRectOutline(r, radius);
    return FillConvex(pts, c);
  }
  // Upright: three rectangles that do not overlap, and the four corners copied from a disc, all on
  // whole output pixels so no seam shows between them.
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  float k = std::max(0.01f, std::max(sx, sy));
  // At scale 1.5, 10.2 is 15.3 output pixels, rounds to 15 and comes back as 10.
  auto snap = [k](float v) { return std::round(v * k) / k; };
  float x0 = snap(r.x), y0 = snap(r.y), x1 = snap(r.x + r.w), y1 = snap(r.y + r.h);
  r = {x0, y0, x1 - x0, y1 - y0};
  radius = std::max(1 / k, snap(std::min(radius, std::min(r.w, r.h) / 2)));
  // A 100 by 40 box with radius 10 gets a middle of 80 by 40 and two sides of 10 by 20. Any
  // overlap would show as a darker patch when the colour is translucent.
  FillRect({r.x + radius, r.y, r.w - 2 * radius, r.h}, c);
  FillRect({r.x, r.y + radius, radius, r.h - 2 * radius}, c);
  FillRect({r.x + r.w - radius, r.y + radius, radius, r.h - 2 * radius}, c);
  CopyDisc({r.x + radius, r.y + radius}, radius, c, 0);
  CopyDisc({r.x + r.w - radius, r.y + radius}, radius, c, 1);
  CopyDisc({r.x + r.w - radius, r.y + r.h - radius}, radius, c, 2);
  CopyDisc({r.x + radius, r.y + r.h - radius}, radius, c, 3);
}

void Painter::FillEllipse(SDL_FPoint centre, float rx, float ry, float degrees, Color c) {
  if (rx <= 0 || ry <= 0) return;
  int seg = CircleSegments(std::max(rx, ry));
  float turn = degrees * kPi / 180.0f, cs = std::cos(turn), sn = std::sin(turn);
  std::vector<SDL_FPoint> pts(static_cast<size_t>(seg));
  for (int i = 0; i < seg; ++i) {
    float a = static_cast<float>(i) / static_cast<float>(seg) * 2 * kPi;
    float x = std::cos(a) * rx, y = std::sin(a) * ry;
    // The point is stretched along the ellipse's own axes before it is turned. The other way round
    // would skew the shape.
    pts[static_cast<size_t>(i)] = {centre.x + x * cs - y * sn, centre.y + x * sn + y * cs};
  }
  FillConvex(pts, c);
}

void Painter::FillCircle(SDL_FPoint centre, float radius, Color c) {
  if (c.a <= 0.002f || radius <= 0) return;
  // A disc copy takes no account of the placement, so a placed circle has to go through the
  // triangles.
  if (!placement_.identity()) return FillEllipse(centre, radius, radius, 0, c);
  CopyDisc(centre, radius, c, -1);
}

void Painter::Line(SDL_FPoint from, SDL_FPoint to, float width, Color c) {
  float dx = to.x - from.x, dy = to.y - from.y, len = std::sqrt(dx * dx + dy * dy);
  if (len < 1e-4f) return;
  // Half the width to either side: (0,0) to (10,0) at width 4 covers y from -2 to 2. The ends are
  // cut square at the two points.
  float nx = -dy / len * width / 2, ny = dx / len * width / 2;
  SDL_FPoint pts[4] = {
      {from.x + nx, from.y + ny}, {to.x + nx, to.y + ny}, {to.x - nx, to.y - ny}, {from.x - nx, from.y - ny}};
  FillConvex(pts, c);
}

void Painter::FillGradient(SDL_FRect r, Color top, Color bottom) {
  if (!placement_.identity()) {
    SDL_Color t = ToSdl(top), b = ToSdl(bottom);
    SDL_FPoint pts[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    int base = static_cast<int>(vertices_.size());
    // The first two corners are the top ones, and the renderer blends the colours between them and
    // the bottom pair.
    for (int i = 0; i < 4; ++i) vertices_.push_back({placement_.Apply(pts[i]), i < 2 ? t : b, {0, 0}});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    Submit();
    return;
  }
  // Bands of flat colour: a software renderer fills them many times faster than shaded triangles,
  // and at four pixels the steps do not show.
  const float band = 4;
  for (float y = r.y; y < r.y + r.h; y += band) {
    float h = std::min(band, r.y + r.h - y);
    // Each band takes the colour at its own middle. A height of 10 gives bands of 4, 4 and 2 with
    // t at 0.2, 0.6 and 0.9.
    float t = r.h > 0 ? (y + h / 2 - r.y) / r.h : 0;
    FillRect({r.x, y, r.w, h}, Mix(top, bottom, t));
  }
}
