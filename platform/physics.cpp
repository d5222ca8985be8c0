#include "platform/physics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/runtime.h"
#include "platform/scene.h"

Vector3 Collider::WorldMin() const {
  Vector3 s = transform().lossyScale(), p = transform().position();
  Vector3 c{p.x + center.x * s.x, p.y + center.y * s.y, p.z + center.z * s.z};
  return {c.x - std::abs(size.x * s.x) / 2, c.y - std::abs(size.y * s.y) / 2, c.z - std::abs(size.z * s.z) / 2};
}

Vector3 Collider::WorldMax() const {
  Vector3 s = transform().lossyScale(), p = transform().position();
  Vector3 c{p.x + center.x * s.x, p.y + center.y * s.y, p.z + center.z * s.z};
  return {c.x + std::abs(size.x * s.x) / 2, c.y + std::abs(size.y * s.y) / 2, c.z + std::abs(size.z * s.z) / 2};
}

bool Collider::Overlaps(const Collider& o) const {
  Vector3 a0 = WorldMin(), a1 = WorldMax(), b0 = o.WorldMin(), b1 = o.WorldMax();
  return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

std::optional<float> Collider::Raycast(const Ray& ray) const {
  Vector3 lo = WorldMin(), hi = WorldMax();
  float tmin = 0, tmax = 1e30f;
  const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
  const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
  const float l[3] = {lo.x, lo.y, lo.z}, h[3] = {hi.x, hi.y, hi.z};
  for (int i = 0; i < 3; ++i) {
    if (std::abs(d[i]) < 1e-9f) {
      if (o[i] < l[i] || o[i] > h[i]) return std::nullopt;
      continue;
    }
    float t1 = (l[i] - o[i]) / d[i], t2 = (h[i] - o[i]) / d[i];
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

Vector3 Camera::forward() const { return RotateEuler({0, 0, 1}, transform().eulerAngles()); }

Vector3 Camera::ScreenToViewportPoint(Vector2 p) const {
  const Screen& s = runtime().screen;
  return {p.x / static_cast<float>(s.width), p.y / static_cast<float>(s.height), 0};
}

Ray Camera::ScreenPointToRay(Vector2 p) const {
  Vector3 vp = ScreenToViewportPoint(p);
  float nx = vp.x * 2 - 1, ny = vp.y * 2 - 1;
  const Screen& s = runtime().screen;
  float aspect = static_cast<float>(s.width) / static_cast<float>(s.height);
  Vector3 e = transform().eulerAngles();
  Vector3 f = RotateEuler({0, 0, 1}, e), r = RotateEuler({1, 0, 0}, e), u = RotateEuler({0, 1, 0}, e);
  Vector3 origin = transform().position();
  if (orthographic) {
    origin = origin + r * (nx * orthographicSize * aspect) + u * (ny * orthographicSize);
    return {origin, f};
  }
  float t = std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f);
  Vector3 dir = f + r * (nx * t * aspect) + u * (ny * t);
  float len = dir.Length();
  return {origin, dir * (1 / len)};
}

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
    float depth = z > 1e-4f ? z : 1e-4f;
    nx = x / (depth * t * aspect);
    ny = y / (depth * t);
  }
  return {(nx + 1) / 2 * static_cast<float>(s.width), (ny + 1) / 2 * static_cast<float>(s.height)};
}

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
  if (!anyTrigger) colliders.clear();
  for (size_t i = 0; i < colliders.size(); ++i) {
    for (size_t j = i + 1; j < colliders.size(); ++j) {
      Collider *a = colliders[i], *b = colliders[j];
      if (!(a->isTrigger || b->isTrigger)) continue;
      if (&a->gameObject() == &b->gameObject() || !a->Overlaps(*b)) continue;
      now.push_back({a, b});
      if (std::find(touching_.begin(), touching_.end(), now.back()) == touching_.end())
        entered.push_back({a, b});
    }
  }
  touching_ = std::move(now);
  for (auto [a, b] : entered) {
    Ref<Collider> ra(a), rb(b);
    for (const auto& comp : a->gameObject().components())
      if (rb && comp->ActiveAndEnabled()) comp->OnTriggerEnter(*rb);
    for (const auto& comp : b->gameObject().components())
      if (ra && comp->ActiveAndEnabled()) comp->OnTriggerEnter(*ra);
  }
}
