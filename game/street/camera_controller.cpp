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

  // Pointer: the drag runs from where the button went down, in viewport units.
  if (input.GetMouseButtonDown(0)) {
    if (camera) StartPos = camera->ScreenToViewportPoint(input.mousePosition);
  } else if (input.GetMouseButton(0) && camera) {
    Vector3 now = camera->ScreenToViewportPoint(input.mousePosition);
    possz = ClampDepth(z + (now.x - StartPos.x));
  }

  // Touch: the first finger, in screen pixels; it wins over the pointer in the same frame.
  if (input.touchCount() > 0) {
    const Touch& touch = input.GetTouch(0);
    if (touch.phase == TouchPhase::Moved)
      possz = ClampDepth(z + (touch.position.x - StartPos.x));
    else if (touch.phase == TouchPhase::Began)
      StartPos = {touch.position.x, touch.position.y, 0};
  }

  float t = std::clamp(speed * static_cast<float>(Time().deltaTime), 0.0f, 1.0f);
  Vector3 p = transform().position();
  p.z = z + (possz - z) * t;
  transform().SetPosition(p);
}
