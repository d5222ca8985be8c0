#include "game/street/camera_controller.h"

#include <algorithm>

#include "platform/runtime.h"

void CameraController::Start() {
  possz = transform().position().z;
}

float CameraController::ClampDepth(float value) const {
  float lo = minZ ? minZ->transform.position().z : value;
  float hi = maxZ ? maxZ->transform.position().z : value;
  if (value < lo) return lo;
  if (value > hi) return hi;
  return value;
}

void CameraController::Update() {
  const Input& input = runtime().input;
  float z = transform().position().z;

  // One drag path a frame, both in viewport units, so the same movement drags the same distance. A
  // finger, which the platform also reports as the pointer, drives the touch path alone.
  if (camera && input.touchCount() > 0) {
    const Touch& touch = input.GetTouch(0);
    Vector3 now = camera->ScreenToViewportPoint(touch.position);
    if (touch.phase == TouchPhase::Moved)
      possz = ClampDepth(z + (now.x - StartPos.x));
    else if (touch.phase == TouchPhase::Began)
      StartPos = now;
  } else if (camera && input.GetMouseButtonDown(0)) {
    // Pointer: the drag runs from where the button went down.
    StartPos = camera->ScreenToViewportPoint(input.mousePosition);
  } else if (camera && input.GetMouseButton(0)) {
    Vector3 now = camera->ScreenToViewportPoint(input.mousePosition);
    possz = ClampDepth(z + (now.x - StartPos.x));
  }

  float t = std::clamp(speed * static_cast<float>(Time().deltaTime), 0.0f, 1.0f);
  Vector3 p = transform().position();
  p.z = z + (possz - z) * t;
  transform().SetPosition(p);
}
