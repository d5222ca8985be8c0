/*
 * Paints the scene as the main camera sees it, back to front on a 2D canvas with no depth buffer,
 * so order alone decides what covers what. DrawWorld builds a View, which turns world points into
 * canvas points, and a WorldPass, which paints the backdrop, collects the drawable objects, sorts
 * them, lays shadows and then draws each item by its kind. A Body carries an object's unit box
 * into the world, and the shape, picture and particle code all place things through it. Name tags
 * come last, over everything else.
 */
#include "app/world_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "app/animator_look.h"
#include "app/ui_geometry.h"

namespace {
// Points at this depth or nearer count as behind a perspective camera. Shapes are not cut at this
// plane: a box or quad with one corner behind it is dropped whole.
constexpr float kNear = 0.05f;
// A warm, neutral stage: light above the horizon, a floor below it; the scenes put their things on it.
const Color kSkyTop{0.86f, 0.89f, 0.93f, 1};
const Color kSkyLow{0.96f, 0.94f, 0.90f, 1};
const Color kGroundFar{0.86f, 0.79f, 0.70f, 1};
const Color kGroundNear{0.74f, 0.66f, 0.57f, 1};
const Color kHorizon{0.70f, 0.62f, 0.54f, 1};
const Color kShadow{0.1f, 0.08f, 0.12f, 0.2f};
const Color kTagFace{1, 0.98f, 0.94f, 0.92f};
const Color kTagShadow{0.2f, 0.14f, 0.1f, 0.25f};
const Color kTagInk{0.27f, 0.2f, 0.16f, 1};
// NameTagRect measures with this size and DrawTag prints with it, so the pill fits its words only
// while both use the same value.
constexpr int kTagTextSize = 15;

float Dot(Vector3 a, Vector3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vector3 Mul(Vector3 a, Vector3 b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}
// A vector too short to have a direction comes back unchanged, which avoids a division by zero;
// callers can't count on length 1 then.
Vector3 Normalized(Vector3 v) {
  float l = v.Length();
  return l > 1e-6f ? v * (1 / l) : v;
}
float Luminance(Color c) {
  return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

// Light falls from above, a little from the front left.
const Vector3 kLightDir = Normalized({-0.3f, 0.8f, -0.5f});

// The camera's axes are worked out once, at construction, so a View serves one frame: it doesn't
// follow a camera that moves later. It holds references, so camera and screen must outlive it.
struct View {
  const Camera& camera;
  const Screen& screen;
  Vector3 position, forward, right, up;

  explicit View(const Camera& cam, const Screen& s)
      : camera(cam), screen(s), position(cam.transform().position()) {
    Vector3 e = cam.transform().eulerAngles();
    forward = RotateEuler({0, 0, 1}, e);
    right = RotateEuler({1, 0, 0}, e);
    up = RotateEuler({0, 1, 0}, e);
  }
  // Distance along the view direction, not straight-line distance: negative behind the camera, and
  // equal for all points on a plane parallel to the picture.
  float Depth(Vector3 p) const { return Dot(p - position, forward); }
  bool InFront(Vector3 p) const { return camera.orthographic || Depth(p) > kNear; }
  // Screen pixels are rescaled to the reference canvas first, so drawing doesn't depend on the
  // window's size: x = 640 on a screen 2560 wide lands a quarter of the way across.
  SDL_FPoint Project(Vector3 p) const {
    Vector2 s = camera.WorldToScreenPoint(p);
    Vector2 canvas{s.x * kReferenceWidth / static_cast<float>(screen.width),
                   s.y * kReferenceHeight / static_cast<float>(screen.height)};
    return ToScreen(canvas);
  }
  // Orthographic rays are all parallel, so the view direction decides. In perspective the ray to
  // the point itself decides, since a face near the picture's edge can be visible though its
  // normal is square to the view direction.
  bool Faces(Vector3 normal, Vector3 at) const {
    return camera.orthographic ? Dot(normal, forward) < 0 : Dot(normal, at - position) < 0;
  }
  // Pixels per world unit at a point.
  float Scale(Vector3 p) const {
    // The second point lies one unit along the camera's own up axis, so the step stays parallel to
    // the picture and isn't foreshortened when the camera tilts.
    SDL_FPoint a = Project(p), b = Project(p + up);
    return std::hypot(b.x - a.x, b.y - a.y);
  }
};

// A world object's own frame: local unit coordinates to world points.
struct Body {
  Vector3 position, scale, euler, lift;
  explicit Body(const GameObject& obj)
      : position(obj.transform.position()),
        scale(obj.transform.lossyScale()),
        euler(obj.transform.eulerAngles()) {}
  // Scale, then turn, then move: with scale x = 2, local x = 0.5 lies one unit along the object's
  // turned x axis. The lift is added after the turn, so it is in world directions.
  Vector3 At(Vector3 local) const { return position + lift + RotateEuler(Mul(local, scale), euler); }
  Vector3 Turn(Vector3 dir) const { return Normalized(RotateEuler(dir, euler)); }
};

struct Face {
  std::array<Vector3, 4> corners;
  Vector3 normal;
};

// The six faces of the slab between local heights y0 and y1 of a unit box.
std::array<Face, 6> Slab(const Body& body, float y0, float y1) {
  auto p = [&](float x, float y, float z) { return body.At({x, y, z}); };
  const float h = 0.5f;
  return {{
      {{p(-h, y0, -h), p(-h, y0, h), p(-h, y1, h), p(-h, y1, -h)}, body.Turn({-1, 0, 0})},
      {{p(h, y0, -h), p(h, y1, -h), p(h, y1, h), p(h, y0, h)}, body.Turn({1, 0, 0})},
      {{p(-h, y0, -h), p(h, y0, -h), p(h, y0, h), p(-h, y0, h)}, body.Turn({0, -1, 0})},
      {{p(-h, y1, -h), p(-h, y1, h), p(h, y1, h), p(h, y1, -h)}, body.Turn({0, 1, 0})},
      {{p(-h, y1, -h), p(h, y1, -h), p(h, y0, -h), p(-h, y0, -h)}, body.Turn({0, 0, -1})},
      {{p(-h, y1, h), p(h, y1, h), p(h, y0, h), p(-h, y0, h)}, body.Turn({0, 0, 1})},
  }};
}

Vector3 Centre(const Face& f) {
  return (f.corners[0] + f.corners[1] + f.corners[2] + f.corners[3]) * 0.25f;
}

// Brightness runs from 0.78 for faces turned away from the light to 1.08 for one facing it
// squarely. A level top gets about 0.78 + 0.3 * 0.81 = 1.02.
Color Lit(Color base, Vector3 normal) {
  return Shade(base, 0.78f + 0.3f * std::max(0.0f, Dot(normal, kLightDir)));
}

struct Painted {
  bool drawn = false;
  std::array<SDL_FPoint, 4> front{};  // the face turned most toward the camera
};

// Faces turned away are skipped, and the visible faces of a convex box never overlap on the
// screen, so they need no sorting among themselves.
Painted DrawSlab(DrawContext& ctx, const View& view, const Body& body, float y0, float y1, Color base) {
  Painted out;
  // Above any product of two unit vectors, so the first visible face is always taken; after that
  // the most negative value, the face most square to the camera, wins.
  float best = 2;
  for (const Face& face : Slab(body, y0, y1)) {
    Vector3 centre = Centre(face);
    if (!view.Faces(face.normal, centre)) continue;
    std::array<SDL_FPoint, 4> pts;
    for (size_t i = 0; i < 4; ++i) pts[i] = view.Project(face.corners[i]);
    ctx.painter.FillConvex(pts, Lit(base, face.normal));
    float toward = Dot(face.normal, Normalized(centre - view.position));
    if (view.camera.orthographic) toward = Dot(face.normal, view.forward);
    if (toward < best) {
      best = toward;
      out.front = pts;
      out.drawn = true;
    }
  }
  return out;
}

// Words across the middle of a box, bold, as large as its height allows up to `largest`.
void Lettering(DrawContext& ctx, SDL_FRect box, const std::string& text, Color ink, float largest) {
  if (box.w < 24 || box.h < 10) return;
  TextPainter::Style style;
  // A box 50 high gets size 20, one 20 high is raised to 15, and one 100 high stops at `largest`.
  // The clamp needs `largest` to be at least 15; the callers pass 24 and 36.
  style.size = static_cast<int>(std::clamp(box.h * 0.4f, 15.0f, largest));
  style.bold = true;
  style.color = ink;
  ctx.text.Draw(text, {box.x + 4, box.y, box.w - 8, box.h}, style);
}

// The words go in the upright rectangle around the projected corners, so they stay level even on a
// slanted face. Ink follows the base's brightness: pure yellow (0.89) gets dark ink, pure red
// (0.3) gets white.
void Caption(DrawContext& ctx, const std::array<SDL_FPoint, 4>& face, const std::string& text, Color base) {
  float x0 = face[0].x, x1 = face[0].x, y0 = face[0].y, y1 = face[0].y;
  for (const auto& p : face) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  Color ink = Luminance(base) > 0.6f ? Color{0.2f, 0.18f, 0.24f, 0.9f} : Color{1, 1, 1, 0.95f};
  Lettering(ctx, {x0, y0, x1 - x0, y1 - y0}, text, ink, 24);
}

// Scrambles the bits so that neighbouring inputs give unrelated results from 0 to 0.9999. The same
// input always gives the same result, so nothing has to be stored between frames.
float Hash01(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return static_cast<float>(x % 10000) / 10000.0f;
}

struct Drawable {
  enum Kind { Mesh, Picture, Sprite, Particles, Video } kind;
  const GameObject* object;
  float depth;
  bool onFloor = false;  // a flat picture lying on the ground: a rug, a pool of light, a road's marks
};

// A picture whose box is flat (far less high than wide and deep) lies on the ground under whatever stands
// there, however near it reaches.
bool LiesFlat(const GameObject& obj) {
  Vector3 s = obj.transform.lossyScale();
  // A rug 2 wide, 1.5 deep and 0.02 high is flat, as 0.02 is below 0.05 * 1.5 = 0.075; at 0.1 high
  // it would be sorted by depth like a standing picture.
  return std::abs(s.y) < 0.05f * std::min(std::abs(s.x), std::abs(s.z));
}

// Collect must run before Shadows and Draw, which both walk items_ in its sorted order. Collect
// only appends, so a pass is good for one frame.
class WorldPass {
 public:
  WorldPass(DrawContext& ctx, const View& view) : ctx_(ctx), view_(view) {}

  void Backdrop() {
    // The backdrop's picture replaces sky and ground only if it is really drawn; when Draw reports
    // failure, the gradients below take over.
    if (auto* backdrop = view_.camera.gameObject().GetComponent<::Backdrop>();
        backdrop && backdrop->enabled &&
        ctx_.pictures.Draw(backdrop->picture, {0, 0, kReferenceWidth, kReferenceHeight}))
      return;
    // The horizon is where a point 1000 units ahead, level with the camera, lands on the canvas.
    // Looking almost straight up or down leaves no usable level direction, and the starting value
    // stays.
    Vector3 level{view_.forward.x, 0, view_.forward.z};
    float horizon = kReferenceHeight;
    if (level.Length() > 0.05f) horizon = view_.Project(view_.position + Normalized(level) * 1000).y;
    // One unit past either edge is enough for the tests below to see that the horizon is off the
    // canvas, and it keeps the gradients' sizes bounded.
    horizon = std::clamp(horizon, -1.0f, kReferenceHeight + 1);
    if (horizon > 0) ctx_.painter.FillGradient({0, 0, kReferenceWidth, horizon}, kSkyTop, kSkyLow);
    if (horizon < kReferenceHeight)
      ctx_.painter.FillGradient({0, horizon, kReferenceWidth, kReferenceHeight - horizon}, kGroundFar,
                                kGroundNear);
    if (horizon > 0 && horizon < kReferenceHeight)
      ctx_.painter.FillRect({0, horizon, kReferenceWidth, 3}, kHorizon);
  }

  // Objects laid out with a RectTransform are not part of the world. An enabled picture comes
  // before a mesh, and a mesh before a bare video, while a sprite or particles add an item of
  // their own, so one object can appear several times.
  void Collect() {
    for (const auto& obj : ctx_.scene.Objects()) {
      if (!obj->activeInHierarchy() || obj->GetComponent<RectTransform>()) continue;
      float depth = view_.Depth(obj->transform.position());
      auto* picture = obj->GetComponent<PictureRenderer>();
      auto* ps = obj->GetComponent<ParticleSystem>();
      if (auto* tag = obj->GetComponent<NameTag>(); tag && tag->enabled && !tag->text.empty())
        tags_.push_back(tag);
      // Beside a particle system the picture is what each particle looks like, so it gets no item
      // of its own.
      if (picture && picture->enabled && !ps)
        items_.push_back({Drawable::Picture, obj.get(), depth, LiesFlat(*obj)});
      else if (auto* mesh = obj->GetComponent<MeshRenderer>(); mesh && mesh->enabled)
        items_.push_back({Drawable::Mesh, obj.get(), depth});
      else if (auto* video = obj->GetComponent<VideoPlayer>();
               video && video->enabled && !video->clip.empty())
        items_.push_back({Drawable::Video, obj.get(), depth});
      if (auto* sprite = obj->GetComponent<SpriteRenderer>(); sprite && sprite->enabled && sprite->sprite)
        items_.push_back({Drawable::Sprite, obj.get(), depth});
      // Slightly nearer than the object itself, so the particles are painted after their own tank:
      // 4.99 follows 5 in the far-to-near order.
      if (ps && ps->enabled && ps->isPlaying && ps->maxParticles > 0)
        items_.push_back({Drawable::Particles, obj.get(), depth - 0.01f});
    }
    // Floor pictures first, then the rest from far to near. The sort is stable, so items at equal
    // depth keep the scene's order and don't flicker from frame to frame.
    std::stable_sort(items_.begin(), items_.end(), [](const Drawable& a, const Drawable& b) {
      return a.onFloor != b.onFloor ? a.onFloor : a.depth > b.depth;
    });
  }

  void Shadows() {
    for (const Drawable& item : items_) {
      if (item.kind != Drawable::Mesh) continue;  // pictures carry their own shadow
      auto* mesh = item.object->GetComponent<MeshRenderer>();
      Body body(*item.object);
      if (mesh->shape == MeshShape::Quad) continue;
      std::vector<SDL_FPoint> pts;
      // The footprint, spread around the base and pushed to the side away from the light.
      Vector3 push{0.3f * std::abs(body.scale.y), 0, -0.1f * std::abs(body.scale.y)};
      bool inFront = true;
      for (int i = 0; i < 12 && inFront; ++i) {
        float a = static_cast<float>(i) / 12 * 6.2832f;
        // For a box, a circle of radius 0.8 is cut off at 0.62 on each side, giving a square with
        // bevelled corners that reaches 0.12 past the box. Other shapes get a plain circle of
        // radius 0.6.
        Vector3 local = mesh->shape == MeshShape::Box
                            ? Vector3{std::clamp(std::cos(a) * 0.8f, -0.62f, 0.62f), -0.5f,
                                      std::clamp(std::sin(a) * 0.8f, -0.62f, 0.62f)}
                            : Vector3{std::cos(a) * 0.6f, -0.5f, std::sin(a) * 0.6f};
        // The push is added after the object's turn, so all shadows fall the same way however
        // their objects are rotated.
        Vector3 p = body.At(local) + push;
        // One point behind the camera ends the loop and drops the whole shadow, as its projection
        // would make no sensible outline.
        inFront = view_.InFront(p);
        pts.push_back(view_.Project(p));
      }
      if (inFront) ctx_.painter.FillConvex(pts, kShadow);
    }
  }

  void Draw() {
    for (const Drawable& item : items_) {
      switch (item.kind) {
        case Drawable::Mesh:
          DrawMesh(*item.object);
          break;
        case Drawable::Picture:
          DrawPicture(*item.object);
          break;
        case Drawable::Video:
          DrawVideoQuad(*item.object);
          break;
        case Drawable::Sprite:
          DrawSprite(*item.object);
          break;
        case Drawable::Particles:
          DrawParticles(*item.object);
          break;
      }
    }
    // Tags are printed over the whole canvas and over every item whatever its depth, in the order
    // Collect met them.
    Unclip();
    for (const NameTag* tag : tags_) DrawTag(*tag);
  }

 private:
  // A paused video still counts: it is drawn, with isPlaying passed along.
  const VideoPlayer* VideoOn(const GameObject& obj) {
    auto* video = obj.GetComponent<VideoPlayer>();
    return video && video->enabled && !video->clip.empty() ? video : nullptr;
  }

  void DrawMesh(const GameObject& obj) {
    auto* mesh = obj.GetComponent<MeshRenderer>();
    Color base = mesh->materials.empty() ? Color{} : mesh->materials.front().color;
    Body body(obj);
    // A world object's animator opens its lid or bobs it.
    float lid = 0;
    if (const Animator* animator = AnimatorOn(obj)) {
      StateLook look = LookOf(*animator);
      // A looping state bobs the object by up to 8% of its height, highest at cycle 0.25. One that
      // plays once opens the lid as it progresses, and a state at rest leaves the object still and
      // shut.
      if (look.looping)
        body.lift = Vector3{0, std::sin(look.cycle * 6.2832f) * 0.08f * std::abs(body.scale.y), 0};
      else if (!look.atRest)
        lid = EaseInOut(look.progress);
    }
    std::array<SDL_FPoint, 4> front{};
    bool hasFront = false;
    if (mesh->shape == MeshShape::Box) {
      // The bits of i choose the signs of x, y and z: i = 5 is (0.5, -0.5, 0.5). A single corner
      // behind the camera drops the whole box, label included.
      for (int i = 0; i < 8; ++i)
        if (!view_.InFront(body.At({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f})))
          return;
      // The box splits at local height 0.3, so the lid is its top fifth. It rises along the box's
      // own up axis by as much as half the height: 1 unit for a box 2 high. The caption stays on
      // the lower part.
      if (lid > 0) {
        Painted bottom = DrawSlab(ctx_, view_, body, -0.5f, 0.3f, base);
        Body raised = body;
        raised.lift = body.lift + body.Turn({0, 1, 0}) * (lid * 0.5f * std::abs(body.scale.y));
        DrawSlab(ctx_, view_, raised, 0.3f, 0.5f, Shade(base, 1.08f));
        front = bottom.front, hasFront = bottom.drawn;
      } else {
        Painted all = DrawSlab(ctx_, view_, body, -0.5f, 0.5f, base);
        front = all.front, hasFront = all.drawn;
      }
    } else if (mesh->shape == MeshShape::Sphere) {
      Vector3 centre = body.At({0, 0, 0});
      if (!view_.InFront(centre)) return;
      // The largest axis sets the radius, so a stretched sphere is still drawn as a circle: scale
      // (1, 2, 1) gives radius 1.
      float radius = std::max({std::abs(body.scale.x), std::abs(body.scale.y), std::abs(body.scale.z)}) / 2;
      SDL_FPoint c = view_.Project(centre);
      float r = view_.Scale(centre) * radius;
      ctx_.painter.FillCircle(c, r, Shade(base, 0.9f));
      ctx_.painter.FillCircle({c.x - r * 0.18f, c.y - r * 0.2f}, r * 0.72f, Shade(base, 1.04f));
      ctx_.painter.FillCircle({c.x - r * 0.38f, c.y - r * 0.4f}, r * 0.16f, {1, 1, 1, 0.45f * base.a});
      // The square that holds the caption or video has corners 0.7 * 1.414 = 0.99 radii from the
      // centre, just inside the ball.
      front = {SDL_FPoint{c.x - r * 0.7f, c.y - r * 0.7f}, SDL_FPoint{c.x + r * 0.7f, c.y - r * 0.7f},
               SDL_FPoint{c.x + r * 0.7f, c.y + r * 0.7f}, SDL_FPoint{c.x - r * 0.7f, c.y + r * 0.7f}};
      hasFront = true;
    } else {
      // Quads have no facing test, so they show from both sides, in one shade whatever their angle
      // to the light.
      hasFront = QuadCorners(body, front);
      if (hasFront) ctx_.painter.FillConvex(front, Shade(base, 0.96f));
    }
    if (!hasFront) return;
    if (const VideoPlayer* video = VideoOn(obj)) {
      // The screen shows its channel, a little inside its frame.
      std::array<SDL_FPoint, 4> glass = Inset(front, 0.06f);
      DrawMovingPicture(ctx_, glass.data(), video->clip, video->isPlaying);
    }
    if (!mesh->label.empty()) Caption(ctx_, front, mesh->label, base);
  }

  // The screen rectangle the object's box covers, found as the pointer finds a collider; false when any of
  // it is behind the camera.
  bool Bounds(const Body& body, SDL_FRect& out) const {
    std::optional<Rect> r =
        view_.camera.CanvasBounds(BoxCorners(body.position + body.lift, body.scale, body.euler));
    if (!r) return false;
    out = ScreenRect(*r);
    return out.w >= 1 && out.h >= 1;
  }

  // How bright the light that a picture belongs to is: 1 without one, fading below intensity 1.
  static float LightShare(const GameObject& obj) {
    // The search climbs from the object through its parents, and the nearest Light decides alone:
    // 0 if it is disabled, otherwise its intensity held to 0 to 1, so 2.5 counts as 1.
    for (const Transform* t = &obj.transform; t; t = t->parent())
      if (auto* light = t->gameObject().GetComponent<Light>())
        return light->enabled ? Clamp(light->intensity, 0, 1) : 0;
    return 1;
  }

  // The renderer keeps a clip until it is replaced, so clipped_ must match it. With no opening, or
  // one without usable bounds, the old clip is lifted and drawing covers the whole canvas.
  void ClipTo(const GameObject* opening) {
    if (opening == clipped_) return;
    Unclip();
    SDL_FRect r;
    if (!opening || !Bounds(Body(*opening), r)) return;
    SDL_Rect px{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                static_cast<int>(std::ceil(r.w)), static_cast<int>(std::ceil(r.h))};
    SDL_RenderSetClipRect(ctx_.painter.renderer(), &px);
    clipped_ = opening;
  }

  void Unclip() {
    if (!clipped_) return;
    SDL_RenderSetClipRect(ctx_.painter.renderer(), nullptr);
    clipped_ = nullptr;
  }

  // The middle of the box's bottom edge on the side that faces the camera: where a standing picture's feet
  // go, whichever way the camera looks (the room's along z, the street's along x).
  Vector3 FrontFoot(const Body& body) const {
    const Vector3 sides[4] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}};
    Vector3 front = sides[0];
    // The side whose outward direction points most against the view wins; on a tie the earlier one
    // in the list stays. Halving that direction then gives the middle of its face in unit
    // coordinates.
    for (const Vector3& side : sides)
      if (Dot(body.Turn(side), view_.forward) < Dot(body.Turn(front), view_.forward)) front = side;
    return body.At({front.x / 2, -0.5f, front.z / 2});
  }

  // Where a picture goes in its object's bounds: stretched over them, or standing with its own proportions
  // on `foot`, the height of the box's front bottom edge (the bounds' bottom when seen from the front; above
  // it when a near corner reaches lower). A looping state breathes it, a little taller and back, from its
  // feet.
  static SDL_FRect Place(SDL_FRect bounds, float foot, PictureFit fit, float aspect,
                         const Animator* animator) {
    SDL_FRect box = bounds;
    if (fit == PictureFit::Stand && aspect > 0) {
      // The clamp needs bounds.h to be at least 1, which Bounds has already made sure of for
      // DrawPicture.
      float h = std::clamp(foot - bounds.y, 1.0f, bounds.h);
      // In bounds 100 by 200 with the foot at the bottom, aspect 0.25 gives a centred 50 by 200
      // picture; aspect 1 is too wide, so it becomes 100 by 100 standing on the same foot.
      if (bounds.w > h * aspect)
        box = {bounds.x + (bounds.w - h * aspect) / 2, bounds.y, h * aspect, h};
      else
        box = {bounds.x, bounds.y + h - bounds.w / aspect, bounds.w, bounds.w / aspect};
    }
    if (animator) {
      StateLook look = LookOf(*animator);
      if (look.looping) {
        // Runs from 0 to 1 at mid-cycle and back. A box 100 high then grows by 2.2 while its top
        // moves up by 2.2, so the feet stay put.
        float breath = 0.5f - 0.5f * std::cos(look.cycle * 6.2832f);
        float grow = box.h * 0.022f * breath, widen = box.w * 0.008f * breath;
        box = {box.x - widen / 2, box.y - grow, box.w + widen, box.h + grow};
      }
    }
    return box;
  }

  // No current picture name means nothing is drawn at all. A name whose picture can't be had falls
  // back to the object's mesh, if it has an enabled one.
  void DrawPicture(const GameObject& obj) {
    auto* picture = obj.GetComponent<PictureRenderer>();
    std::string name = picture->Current();
    if (name.empty()) return;
    Body body(obj);
    SDL_FRect bounds;
    if (!Bounds(body, bounds)) return;
    // A picture that cannot be had, or that the loader cannot draw, leaves the object as its plain shape.
    auto plainShape = [&] {
      if (auto* mesh = obj.GetComponent<MeshRenderer>(); mesh && mesh->enabled) DrawMesh(obj);
    };
    float aspect = ctx_.pictures.Aspect(name);
    if (aspect <= 0) return plainShape();
    float foot = view_.Project(FrontFoot(body)).y;
    SDL_FRect box = Place(bounds, foot, picture->fit, aspect, AnimatorOn(obj));
    Color tint = picture->color;
    tint.a *= LightShare(obj);
    // About one step of an 8-bit alpha, so a picture under a light that is off costs no drawing.
    if (tint.a <= 0.004f) return;
    // Seen through an opening only while beyond it: what comes in through it is whole in the room.
    const GameObject* through = picture->seenThrough;
    if (through && view_.Depth(obj.transform.position()) <= view_.Depth(through->transform.position()))
      through = nullptr;
    ClipTo(through);
    // The clip must go before the fallback, or the plain shape would be cut to the opening. On
    // success it stays until the end, so label and video are cut along with the picture.
    if (!ctx_.pictures.Draw(name, box, tint, picture->mirrored)) {
      Unclip();
      return plainShape();
    }
    if (!picture->label.empty()) {
      Color ink = picture->labelColor;
      ink.a *= tint.a;
      Lettering(ctx_, box, picture->label, ink, 36);
    }
    if (const VideoPlayer* video = VideoOn(obj)) {
      SDL_FPoint quad[4] = {
          {box.x, box.y}, {box.x + box.w, box.y}, {box.x + box.w, box.y + box.h}, {box.x, box.y + box.h}};
      DrawMovingPicture(ctx_, quad, video->clip, video->isPlaying);
    }
    Unclip();
  }

  void DrawTag(const NameTag& tag) {
    std::optional<SDL_FRect> box = NameTagRect(view_.camera, ctx_.runtime.textMeasurer(), tag);
    if (!box) return;
    TextPainter::Style style;
    style.size = kTagTextSize;
    style.bold = true;
    style.wrap = false;
    style.color = kTagInk;
    ctx_.painter.FillRoundRect({box->x, box->y + 2, box->w, box->h}, box->h / 2, kTagShadow);
    ctx_.painter.FillRoundRect(*box, box->h / 2, kTagFace);
    ctx_.text.Draw(tag.text, *box, style);
  }

  // `k` is the share of the width taken from each side: with k = 0.06, the corners of a square 100
  // wide move 0.12 of the way to the centre, which is 6 in from each edge.
  static std::array<SDL_FPoint, 4> Inset(const std::array<SDL_FPoint, 4>& q, float k) {
    SDL_FPoint c{(q[0].x + q[1].x + q[2].x + q[3].x) / 4, (q[0].y + q[1].y + q[2].y + q[3].y) / 4};
    std::array<SDL_FPoint, 4> out;
    for (size_t i = 0; i < 4; ++i)
      out[i] = {q[i].x + (c.x - q[i].x) * k * 2, q[i].y + (c.y - q[i].y) * k * 2};
    return out;
  }

  // Corners go around from the top left, the order the video drawing gets for its other shapes
  // too. On false, `out` may be partly filled and must not be used.
  bool QuadCorners(const Body& body, std::array<SDL_FPoint, 4>& out) {
    const Vector3 local[4] = {{-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}};
    for (size_t i = 0; i < 4; ++i) {
      Vector3 p = body.At(local[i]);
      if (!view_.InFront(p)) return false;
      out[i] = view_.Project(p);
    }
    return true;
  }

  void DrawVideoQuad(const GameObject& obj) {
    std::array<SDL_FPoint, 4> quad;
    if (!QuadCorners(Body(obj), quad)) return;
    // Used without a null check because Collect makes a Video item only under the conditions
    // VideoOn tests; keep the two in step.
    const VideoPlayer* video = VideoOn(obj);
    DrawMovingPicture(ctx_, quad.data(), video->clip, video->isPlaying);
  }

  void DrawSprite(const GameObject& obj) {
    auto* renderer = obj.GetComponent<SpriteRenderer>();
    Body body(obj);
    Vector3 centre = body.At({0, 0, 0});
    if (!view_.InFront(centre)) return;
    const Sprite& sprite = *renderer->sprite;
    // An image 200 pixels wide at 100 per unit is 2 units wide before the object's scale. Without
    // a size it counts as 1 unit. The sprite always stands upright, facing the camera.
    float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 100;
    float w = sprite.width > 0 ? static_cast<float>(sprite.width) / ppu : 1;
    float h = sprite.height > 0 ? static_cast<float>(sprite.height) / ppu : 1;
    float k = view_.Scale(centre);
    SDL_FPoint c = view_.Project(centre);
    float pw = w * std::abs(body.scale.x) * k, ph = h * std::abs(body.scale.y) * k;
    ctx_.sprites.Draw(renderer->sprite, {c.x - pw / 2, c.y - ph / 2, pw, ph}, renderer->color);
  }

  // Where particle `i` swims at time `t`, in its box's unit coordinates, and which way it faces.
  static Vector3 Swim(int i, float t, float& heading) {
    // Each particle uses three neighbouring hash inputs, and the factor 977 keeps those sets
    // apart: particle 2 takes 1967, 1968 and 1969.
    uint32_t id = static_cast<uint32_t>(i) * 977u + 13u;
    float speed = 0.35f + 0.45f * Hash01(id), phase = 6.2832f * Hash01(id + 1), height = Hash01(id + 2);
    // The cosine has the sign of the sideways speed of the sine below, so the fish faces the way
    // it is moving and turns at the ends of its path.
    heading = std::cos(t * speed + phase) >= 0 ? 1.0f : -1.0f;
    // Height stays within -0.4 to 0.4, x within 0.42 and z within 0.3 of the middle, so each path
    // keeps inside the unit box.
    return {0.42f * std::sin(t * speed + phase),
            -0.35f + 0.7f * height + 0.05f * std::sin(t * speed * 2.1f + phase),
            0.3f * std::cos(t * speed * 0.5f + phase)};
  }

  // Things that swim about the object's box: fish in a tank, whatever the effect holds. With a picture
  // each one is that picture, and every one shows whatever the quality level, since they are owned.
  void DrawParticles(const GameObject& obj) {
    auto* ps = obj.GetComponent<ParticleSystem>();
    auto* picture = obj.GetComponent<PictureRenderer>();
    std::string name = picture && picture->enabled ? picture->Current() : "";
    float aspect = name.empty() ? 0 : ctx_.pictures.Aspect(name);
    Body body(obj);
    // Without a usable picture the particle share thins them out: 10 at a share of 0.5 gives 5,
    // and at least one remains.
    int count = aspect > 0 ? ps->maxParticles
                           : std::max(1, static_cast<int>(std::lround(static_cast<float>(ps->maxParticles) *
                                                                      ctx_.particleShare())));
    float t = static_cast<float>(ctx_.time);
    const Color tints[4] = {
        {1, 0.55f, 0.2f, 1}, {1, 0.85f, 0.3f, 1}, {0.4f, 0.7f, 1, 1}, {1, 0.45f, 0.55f, 1}};
    struct Swimmer {
      Vector3 at;
      float heading;
      // Kept through the sort, which reorders the fish as they pass each other; colours taken from
      // the sorted position would jump between them.
      int index;
    };
    std::vector<Swimmer> swimmers;
    for (int i = 0; i < count; ++i) {
      float heading = 1;
      Vector3 local = Swim(i, t, heading);
      swimmers.push_back({body.At(local), heading, i});
    }
    // The farther ones first, so the nearer swim in front of them.
    std::stable_sort(swimmers.begin(), swimmers.end(), [this](const Swimmer& a, const Swimmer& b) {
      return view_.Depth(a.at) > view_.Depth(b.at);
    });
    float size = 0.08f * std::min(std::abs(body.scale.x), std::abs(body.scale.y));
    for (const Swimmer& fish : swimmers) {
      if (!view_.InFront(fish.at)) continue;
      SDL_FPoint c = view_.Project(fish.at);
      float r = std::max(2.0f, view_.Scale(fish.at) * size);
      Color color = Mix(ps->color, tints[fish.index % 4], 0.45f);
      if (aspect > 0) {
        // Every fourth fish mixes in none of its tint, the others half. The picture is mirrored
        // for leftward swimming, so it should show its subject facing right.
        float w = r * 4.2f, h = w / aspect;
        Color tint =
            Mix(Color{1, 1, 1, 1}, tints[fish.index % 4], 0.5f * static_cast<float>(fish.index % 4 != 0));
        ctx_.pictures.Draw(name, {c.x - w / 2, c.y - h / 2, w, h}, tint, fish.heading < 0);
        continue;
      }
      SDL_FPoint tail[3] = {{c.x - fish.heading * r * 1.2f, c.y},
                            {c.x - fish.heading * r * 2.1f, c.y - r * 0.8f},
                            {c.x - fish.heading * r * 2.1f, c.y + r * 0.8f}};
      ctx_.painter.FillConvex(tail, Shade(color, 0.85f));
      ctx_.painter.FillEllipse(c, r * 1.5f, r * 0.9f, 0, color);
      ctx_.painter.FillCircle({c.x + fish.heading * r * 0.8f, c.y - r * 0.15f}, std::max(1.0f, r * 0.18f),
                              {0.15f, 0.12f, 0.15f, 1});
    }
  }

  DrawContext& ctx_;
  const View& view_;
  std::vector<Drawable> items_;
  std::vector<const NameTag*> tags_;
  // The opening the renderer is now clipped to, or null when it draws unclipped.
  const GameObject* clipped_ = nullptr;
};
}  // namespace

std::optional<SDL_FRect> NameTagRect(const Camera& camera, const TextMeasurer& measurer, const NameTag& tag) {
  // The object's position is a box of no size.
  std::optional<Rect> at = camera.CanvasBounds(BoxCorners(tag.gameObject().transform.position(), {}));
  if (!at) return std::nullopt;
  SDL_FPoint c = ToScreen({at->x, at->y});
  // The text gets 10 of margin at each end: words 60 wide make a pill 80 wide, whatever the
  // distance to the object.
  float w = measurer.Measure(tag.text, kTagTextSize, 0, true).x + 20, h = 24;
  return SDL_FRect{c.x - w / 2, c.y - h / 2, w, h};
}

// Without a main camera nothing is painted, not even the backdrop. Shadows go between Collect and
// Draw because they need the items and must lie beneath them.
void DrawWorld(DrawContext& ctx) {
  Camera* camera = Camera::Main(ctx.scene);
  if (!camera) return;
  View view(*camera, ctx.runtime.screen);
  WorldPass pass(ctx, view);
  pass.Backdrop();
  pass.Collect();
  if (ctx.shadows()) pass.Shadows();
  pass.Draw();
}
