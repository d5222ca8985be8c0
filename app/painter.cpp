#include "app/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

int CircleSegments(float radius) { return std::clamp(static_cast<int>(radius * 0.8f), 12, 72); }
}  // namespace

Placement Placement::Turned(float degrees, SDL_FPoint pivot) const {
  float r = degrees * kPi / 180.0f, cs = std::cos(r), sn = std::sin(r);
  // Rotation about the pivot in the element's own frame, then this placement.
  Placement turn{cs, sn, -sn, cs, pivot.x - cs * pivot.x + sn * pivot.y, pivot.y - sn * pivot.x - cs * pivot.y};
  return {a * turn.a + c * turn.b, b * turn.a + d * turn.b, a * turn.c + c * turn.d, b * turn.c + d * turn.d,
          a * turn.tx + c * turn.ty + tx, b * turn.tx + d * turn.ty + ty};
}

float Placement::angleDegrees() const { return std::atan2(b, a) * 180.0f / kPi; }

Color Shade(Color c, float k) {
  if (k >= 1) {
    float t = k - 1;
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
  }
  return {c.r * k, c.g * k, c.b * k, c.a};
}

Color Mix(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

SDL_Color ToSdl(Color c) {
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp(v, 0, 1) * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::Clear(Color c) {
  SDL_Color s = ToSdl(c);
  SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, 255);
  SDL_RenderClear(renderer_);
}

void Painter::Submit() {
  if (!indices_.empty())
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
  vertices_.clear();
  indices_.clear();
}

void Painter::FillRect(SDL_FRect r, Color c) {
  if (c.a <= 0.002f || r.w <= 0 || r.h <= 0) return;
  if (placement_.identity()) {
    SDL_Color s = ToSdl(c);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    SDL_RenderFillRectF(renderer_, &r);
    return;
  }
  SDL_FPoint pts[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  FillConvex(pts, c);
}

void Painter::FillConvex(std::span<const SDL_FPoint> corners, Color c) {
  if (c.a <= 0.002f || corners.size() < 3) return;
  std::vector<SDL_FPoint> pts(corners.size());
  for (size_t i = 0; i < corners.size(); ++i) pts[i] = placement_.Apply(corners[i]);
  // Orientation, so the soft ring goes outward.
  float area = 0;
  for (size_t i = 0; i < pts.size(); ++i) {
    const SDL_FPoint &p = pts[i], &q = pts[(i + 1) % pts.size()];
    area += p.x * q.y - q.x * p.y;
  }
  if (std::abs(area) < 1e-4f) return;
  float outward = area > 0 ? -1.0f : 1.0f;
  SDL_Color solid = ToSdl(c), clear = solid;
  clear.a = 0;
  int n = static_cast<int>(pts.size());
  int base = static_cast<int>(vertices_.size());
  for (const auto& p : pts) vertices_.push_back({p, solid, {0, 0}});
  for (int i = 1; i + 1 < n; ++i) indices_.insert(indices_.end(), {base, base + i, base + i + 1});
  if (softEdges_) {
    int ring = static_cast<int>(vertices_.size());
    for (int i = 0; i < n; ++i) {
      const SDL_FPoint &prev = pts[(i + n - 1) % n], &p = pts[i], &next = pts[(i + 1) % n];
      auto normal = [outward](SDL_FPoint a, SDL_FPoint b) {
        float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
        if (len < 1e-6f) return SDL_FPoint{0, 0};
        return SDL_FPoint{-dy / len * outward, dx / len * outward};
      };
      SDL_FPoint n1 = normal(prev, p), n2 = normal(p, next);
      SDL_FPoint m{n1.x + n2.x, n1.y + n2.y};
      float len = std::sqrt(m.x * m.x + m.y * m.y);
      if (len > 1e-6f) m = {m.x / len, m.y / len};
      vertices_.push_back({{p.x + m.x, p.y + m.y}, clear, {0, 0}});
    }
    for (int i = 0; i < n; ++i) {
      int j = (i + 1) % n;
      indices_.insert(indices_.end(), {base + i, ring + i, ring + j, base + i, ring + j, base + j});
    }
  }
  Submit();
}

std::vector<SDL_FPoint> RoundRectOutline(SDL_FRect r, float radius) {
  radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
  if (radius < 0.5f) return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  int seg = std::clamp(static_cast<int>(radius / 2), 3, 12);
  std::vector<SDL_FPoint> pts;
  const SDL_FPoint centres[4] = {{r.x + radius, r.y + radius},
                                 {r.x + r.w - radius, r.y + radius},
                                 {r.x + r.w - radius, r.y + r.h - radius},
                                 {r.x + radius, r.y + r.h - radius}};
  for (int corner = 0; corner < 4; ++corner) {
    float start = kPi + static_cast<float>(corner) * kPi / 2;
    for (int i = 0; i <= seg; ++i) {
      float a = start + static_cast<float>(i) / static_cast<float>(seg) * kPi / 2;
      pts.push_back({centres[corner].x + std::cos(a) * radius, centres[corner].y + std::sin(a) * radius});
    }
  }
  return pts;
}

void Painter::FillRoundRect(SDL_FRect r, float radius, Color c) {
  if (radius < 0.5f) return FillRect(r, c);
  auto pts = RoundRectOutline(r, radius);
  FillConvex(pts, c);
}

void Painter::FillEllipse(SDL_FPoint centre, float rx, float ry, float degrees, Color c) {
  if (rx <= 0 || ry <= 0) return;
  int seg = CircleSegments(std::max(rx, ry));
  float turn = degrees * kPi / 180.0f, cs = std::cos(turn), sn = std::sin(turn);
  std::vector<SDL_FPoint> pts(static_cast<size_t>(seg));
  for (int i = 0; i < seg; ++i) {
    float a = static_cast<float>(i) / static_cast<float>(seg) * 2 * kPi;
    float x = std::cos(a) * rx, y = std::sin(a) * ry;
    pts[static_cast<size_t>(i)] = {centre.x + x * cs - y * sn, centre.y + x * sn + y * cs};
  }
  FillConvex(pts, c);
}

void Painter::FillCircle(SDL_FPoint centre, float radius, Color c) { FillEllipse(centre, radius, radius, 0, c); }

void Painter::Line(SDL_FPoint from, SDL_FPoint to, float width, Color c) {
  float dx = to.x - from.x, dy = to.y - from.y, len = std::sqrt(dx * dx + dy * dy);
  if (len < 1e-4f) return;
  float nx = -dy / len * width / 2, ny = dx / len * width / 2;
  SDL_FPoint pts[4] = {{from.x + nx, from.y + ny}, {to.x + nx, to.y + ny}, {to.x - nx, to.y - ny}, {from.x - nx, from.y - ny}};
  FillConvex(pts, c);
}

void Painter::Ring(SDL_FPoint centre, float radius, float width, Color c) {
  int seg = CircleSegments(radius);
  SDL_FPoint prev{centre.x + radius, centre.y};
  for (int i = 1; i <= seg; ++i) {
    float a = static_cast<float>(i) / static_cast<float>(seg) * 2 * kPi;
    SDL_FPoint p{centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius};
    Line(prev, p, width, c);
    prev = p;
  }
}

void Painter::FillGradient(SDL_FRect r, Color top, Color bottom) {
  SDL_Color t = ToSdl(top), b = ToSdl(bottom);
  SDL_FPoint pts[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  int base = static_cast<int>(vertices_.size());
  for (int i = 0; i < 4; ++i) vertices_.push_back({placement_.Apply(pts[i]), i < 2 ? t : b, {0, 0}});
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  Submit();
}
