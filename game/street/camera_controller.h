#pragma once
// The drag camera: slides along the depth axis between two markers while the player drags
// sideways (pointer or touch, one path a frame, in viewport units), easing towards its target.
#include "platform/physics.h"

class CameraController : public Behaviour {
 public:
  float speed = 1;  // easing rate per second
  Camera* camera = nullptr;
  GameObject* maxZ = nullptr;
  GameObject* minZ = nullptr;

  void Start() override;
  void Update() override;
  float target() const { return possz; }

 private:
  float ClampDepth(float value) const;
  Vector3 StartPos;
  float possx = 0;
  float possz = 0;
};
