#pragma once
// Colliders for taps and trigger volumes, cameras and their rays.
#include <array>
#include <optional>
#include <vector>

#include "platform/event.h"
#include "platform/math.h"
#include "platform/object.h"

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
};

// The eight corners of a box `size` across around `centre`, turned by `euler` degrees.
std::array<Vector3, 8> BoxCorners(Vector3 centre, Vector3 size, Vector3 euler = {});

// An axis-aligned box around the object's position, scaled with it; a turned object's collider is the
// axis-aligned box around its turned box.
class Collider : public Behaviour {
 public:
  Vector3 center;
  Vector3 size{1, 1, 1};
  bool isTrigger = false;
  Vector3 WorldMin() const;
  Vector3 WorldMax() const;
  std::array<Vector3, 8> WorldCorners() const;
  bool Overlaps(const Collider& other) const;
  // Distance along the ray to the box, if it hits.
  std::optional<float> Raycast(const Ray& ray) const;
};

// Runs its actions when the player taps the object (through its collider), as scene wiring does.
class TapAction : public Behaviour {
 public:
  Event<> onTap;
  void OnMouseDown() override { onTap.Invoke(); }
};

class Camera : public Behaviour {
 public:
  float fieldOfView = 60;  // vertical, degrees
  bool orthographic = false;
  float orthographicSize = 5;
  // The scene's main camera: the active one tagged "MainCamera".
  static Camera* Main(Scene& scene);
  Ray ScreenPointToRay(Vector2 screenPoint) const;
  Vector3 ScreenToViewportPoint(Vector2 screenPoint) const;
  Vector2 WorldToScreenPoint(Vector3 world) const;
  // Where a box of the world shows on the reference canvas (origin bottom left): the rectangle around its
  // corners as this camera sees them, reaching past the screen's edges as far as the box does; nothing when
  // a corner lies behind the camera (the box is seen from inside). The world painter draws an object's
  // picture within it, and the pointer, the tutorial's rings and the driver find a collider by it.
  std::optional<Rect> CanvasBounds(const std::array<Vector3, 8>& corners) const;
  Vector3 forward() const;
};

struct RaycastHit {
  Collider* collider = nullptr;
  float distance = 0;
  Vector3 point;
};

// The nearest collider of the scene along the ray.
std::optional<RaycastHit> PhysicsRaycast(Scene& scene, const Ray& ray, float maxDistance = 1e6f);

// Tells each pair of colliders that began to overlap, where one is a trigger, through OnTriggerEnter.
class TriggerTracker {
 public:
  void Step(Scene& scene);
  void Clear() { touching_.clear(); }

 private:
  std::vector<std::pair<const Collider*, const Collider*>> touching_;
};
