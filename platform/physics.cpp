/*
 * Turns colliders into upright world boxes and tests rays, overlaps and camera views against them.
 * Extent works out each box from the object's transform, and the bounds, overlap, raycast and
 * corner methods all build on it. Cameras go both ways between screen points and the world, so a
 * tap can become a ray for PhysicsRaycast and a box can become a rectangle on the canvas. Boxes
 * are computed afresh at each call; only TriggerTracker remembers anything, namely the pairs that
 * touched at its last step.
 */
#include "platform/physics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/ui.h"

// The bits of a corner's index choose its sides: bit 0 is x, bit 1 is y, bit 2 is z, and a set bit
// means the positive half. Corner 5 (binary 101) is therefore at +x, -y, +z.
std::array<Vector3, 8> BoxCorners(Vector3 centre, Vector3 size, Vector3 euler) {
  std::array<Vector3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    Vector3 half{i & 1 ? size.x / 2 : -size.x / 2, i & 2 ? size.y / 2 : -size.y / 2,
                 i & 4 ? size.z / 2 : -size.z / 2};
    corners[static_cast<size_t>(i)] = centre + RotateEuler(half, euler);
  }
  return corners;
}

namespace {
// The axis-aligned box around the collider's box as it is turned with its object.
void Extent(const Collider& c, Vector3& lo, Vector3& hi) {
  const Transform& t = c.transform();
  Vector3 s = t.lossyScale(), p = t.position(), e = t.eulerAngles();
  Vector3 centre{p.x + c.center.x * s.x, p.y + c.center.y * s.y, p.z + c.center.z * s.z};
  // A negative scale mirrors the object; the absolute value keeps the size positive, so lo never
  // ends up above hi.
  Vector3 size{std::abs(c.size.x * s.x), std::abs(c.size.y * s.y), std::abs(c.size.z * s.z)};
  if (e.x == 0 && e.y == 0 && e.z == 0) {
    lo = {centre.x - size.x / 2, centre.y - size.y / 2, centre.z - size.z / 2};
    hi = {centre.x + size.x / 2, centre.y + size.y / 2, centre.z + size.z / 2};
    return;
  }
  // Turned about the object's position, as the object itself is.
  std::array<Vector3, 8> corners = BoxCorners(centre - p, size, {});
  // Starts from a real corner, since a start at zero would stretch the box to the world's origin.
  // A unit cube turned 45 degrees about y comes out about 1.41 wide in x and z.
  lo = hi = p + RotateEuler(corners[0], e);
  for (Vector3 corner : corners) {
    Vector3 q = p + RotateEuler(corner, e);
    lo = {std::min(lo.x, q.x), std::min(lo.y, q.y), std::min(lo.z, q.z)};
    hi = {std::max(hi.x, q.x), std::max(hi.y, q.y), std::max(hi.z, q.z)};
  }
}
}  // namespace

Vector3 Collider::WorldMin() const {
  Vector3 lo, hi;
  Extent(*this, lo, hi);
  return lo;
}

Vector3 Collider::WorldMax() const {
  Vector3 lo, hi;
  Extent(*this, lo, hi);
  return hi;
}

// These are the corners of the upright box around the collider, not of the turned box itself.
std::array<Vector3, 8> Collider::WorldCorners() const {
  Vector3 lo = WorldMin(), hi = WorldMax();
  return BoxCorners((lo + hi) * 0.5f, hi - lo);
}

// Two boxes overlap when their spans meet on all three axes. The comparisons include equality, so
// spans 0 to 1 and 1 to 2 count as touching.
bool Collider::Overlaps(const Collider& o) const {
  Vector3 a0 = WorldMin(), a1 = WorldMax(), b0 = o.WorldMin(), b1 = o.WorldMax();
  return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

// Cuts the ray with the pair of faces on each axis and keeps the stretch that lies between all of
// them. For a box from -0.5 to 0.5 and a ray from z = -5 along +z, the z faces give 4.5 and 5.5,
// and the result is 4.5.
std::optional<float> Collider::Raycast(const Ray& ray) const {
  Vector3 lo = WorldMin(), hi = WorldMax();
  // Starting at 0 rules out boxes behind the origin, and makes a ray that starts inside the box
  // hit at distance 0.
  float tmin = 0, tmax = 1e30f;
  const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
  const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
  const float l[3] = {lo.x, lo.y, lo.z}, h[3] = {hi.x, hi.y, hi.z};
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these faces never crosses them, and dividing by its direction would be
    // meaningless: it misses if it starts outside them, else this axis sets no limit.
    if (std::abs(d[i]) < 1e-9f) {
      if (o[i] < l[i] || o[i] > h[i]) return std::nullopt;
      continue;
    }
    float t1 = (l[i] - o[i]) / d[i], t2 = (h[i] - o[i]) / d[i];
    // A ray going down the axis meets the high face first.
    if (t1 > t2) std::swap(t1, t2);
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return std::nullopt;
  }
  return tmin;
}

Camera* Camera::Main(Scene& scene) {
  for (GameObject* obj : scene.FindGameObjectsWithTag("MainCamera"))
    if (auto* cam = obj->GetComponent<Camera>(); cam && cam->enabled) return cam;
  return nullptr;
}

Vector3 Camera::forward() const {
  return RotateEuler({0, 0, 1}, transform().eulerAngles());
}

Vector3 Camera::ScreenToViewportPoint(Vector2 p) const {
  const Screen& s = runtime().screen;
  return {p.x / static_cast<float>(s.width), p.y / static_cast<float>(s.height), 0};
}

// The middle of the screen gives nx = ny = 0, a ray straight ahead; the edges are at -1 and 1.
Ray Camera::ScreenPointToRay(Vector2 p) const {
  Vector3 vp = ScreenToViewportPoint(p);
  float nx = vp.x * 2 - 1, ny = vp.y * 2 - 1;
  const Screen& s = runtime().screen;
  float aspect = static_cast<float>(s.width) / static_cast<float>(s.height);
  Vector3 e = transform().eulerAngles();
  Vector3 f = RotateEuler({0, 0, 1}, e), r = RotateEuler({1, 0, 0}, e), u = RotateEuler({0, 1, 0}, e);
  Vector3 origin = transform().position();
  // Orthographic rays are all parallel: the screen point shifts the origin, not the direction.
  if (orthographic) {
    origin = origin + r * (nx * orthographicSize * aspect) + u * (ny * orthographicSize);
    return {origin, f};
  }
  // Dividing by 360 rather than 180 takes half the angle: 60 degrees gives tan 30, about 0.577,
  // the half height of the view one unit ahead.
  float t = std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f);
  Vector3 dir = f + r * (nx * t * aspect) + u * (ny * t);
  // Raycast measures in lengths of the direction, so it must be one unit long for distances to be
  // world units.
  float len = dir.Length();
  return {origin, dir * (1 / len)};
}

// The reverse of ScreenPointToRay: the offset from the camera is measured along its right, up and
// forward axes, then scaled to the screen. With a 60 degree view, a point 10 ahead and 5.77 up
// lands on the top edge.
Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
  const Screen& s = runtime().screen;
  float aspect = static_cast<float>(s.width) / static_cast<float>(s.height);
  Vector3 e = transform().eulerAngles();
  Vector3 f = RotateEuler({0, 0, 1}, e), r = RotateEuler({1, 0, 0}, e), u = RotateEuler({0, 1, 0}, e);
  Vector3 d = world - transform().position();
  float x = d.x * r.x + d.y * r.y + d.z * r.z;
  float y = d.x * u.x + d.y * u.y + d.z * u.z;
  float z = d.x * f.x + d.y * f.y + d.z * f.z;
  float nx, ny;
  if (orthographic) {
    nx = x / (orthographicSize * aspect);
    ny = y / orthographicSize;
  } else {
    float t = std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f);
    // Keeps the division from blowing up or flipping sign for points at or behind the camera;
    // their results are not real positions, which is why CanvasBounds turns such corners away
    // first.
    float depth = z > 1e-4f ? z : 1e-4f;
    nx = x / (depth * t * aspect);
    ny = y / (depth * t);
  }
  return {(nx + 1) / 2 * static_cast<float>(s.width), (ny + 1) / 2 * static_cast<float>(s.height)};
}

std::optional<Rect> Camera::CanvasBounds(const std::array<Vector3, 8>& corners) const {
  // Nearer than this a corner counts as behind the camera.
  constexpr float kNear = 0.05f;
  const Screen& s = runtime().screen;
  const float sx = kReferenceWidth / static_cast<float>(s.width),
              sy = kReferenceHeight / static_cast<float>(s.height);
  const Vector3 eye = transform().position(), ahead = forward();
  // Inverted bounds, so the first corner replaces all four.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (Vector3 c : corners) {
    Vector3 d = c - eye;
    if (!orthographic && d.x * ahead.x + d.y * ahead.y + d.z * ahead.z <= kNear) return std::nullopt;
    Vector2 p = WorldToScreenPoint(c);
    x0 = std::min(x0, p.x * sx), x1 = std::max(x1, p.x * sx);
    y0 = std::min(y0, p.y * sy), y1 = std::max(y1, p.y * sy);
  }
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

// Triggers are hit like other colliders. A hit exactly at maxDistance counts, and of two at the
// same distance the first listed wins.
std::optional<RaycastHit> PhysicsRaycast(Scene& scene, const Ray& ray, float maxDistance) {
  std::optional<RaycastHit> best;
  for (Collider* c : scene.Colliders()) {
    if (!c->ActiveAndEnabled()) continue;
    auto d = c->Raycast(ray);
    if (!d || *d > maxDistance) continue;
    if (!best || *d < best->distance) best = RaycastHit{c, *d, ray.origin + ray.direction * *d};
  }
  return best;
}

void TriggerTracker::Step(Scene& scene) {
  std::vector<Collider*> colliders;
  bool anyTrigger = false;
  for (Collider* c : scene.Colliders())
    if (c->ActiveAndEnabled()) {
      colliders.push_back(c);
      anyTrigger |= c->isTrigger;
    }
  std::vector<std::pair<const Collider*, const Collider*>> now;
  std::vector<std::pair<Collider*, Collider*>> entered;
  // Without a trigger no pair can matter, so the pair loops are skipped; touching_ still ends up
  // empty.
  if (!anyTrigger) colliders.clear();
  for (size_t i = 0; i < colliders.size(); ++i) {
    for (size_t j = i + 1; j < colliders.size(); ++j) {
      Collider *a = colliders[i], *b = colliders[j];
      if (!(a->isTrigger || b->isTrigger)) continue;
      if (&a->gameObject() == &b->gameObject() || !a->Overlaps(*b)) continue;
      now.push_back({a, b});
      // Pairs are compared in order, so (a, b) matches only if the scene listed the two in the
      // same order at the last step.
      if (std::find(touching_.begin(), touching_.end(), now.back()) == touching_.end())
        entered.push_back({a, b});
    }
  }
  // Stored before the handlers run, so a handler that calls Clear is not overwritten afterwards.
  touching_ = std::move(now);
  for (auto [a, b] : entered) {
    Ref<Collider> ra(a), rb(b);
    for (const auto& comp : a->gameObject().components())
      if (rb && comp->ActiveAndEnabled()) comp->OnTriggerEnter(*rb);
    for (const auto& comp : b->gameObject().components())
      if (ra && comp->ActiveAndEnabled()) comp->OnTriggerEnter(*ra);
  }
}
