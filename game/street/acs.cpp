#include "game/street/acs.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <numbers>

#include "platform/runtime.h"

namespace {
// The z component of the rotation as a quaternion, for Euler angles applied z, then x, then y.
float QuaternionZ(Vector3 euler) {
  const double k = std::numbers::pi / 360.0;  // half angles in radians
  double cx = std::cos(euler.x * k), sx = std::sin(euler.x * k);
  double cy = std::cos(euler.y * k), sy = std::sin(euler.y * k);
  double cz = std::cos(euler.z * k), sz = std::sin(euler.z * k);
  return static_cast<float>(cy * cx * sz - sy * sx * cz);
}
}  // namespace

float Acs::RoundRate(float rate) {
  // nearbyint follows the rounding mode, which is to-nearest-even unless someone changed it.
  return static_cast<float>(std::nearbyint(static_cast<double>(rate) * 100.0) / 100.0);
}

void Acs::Start() {
  runtime().input.gyroEnabled = true;
}

void Acs::Update() {
  Vector3 rate = runtime().input.gyroRotationRate;
  y = RoundRate(rate.y);
  x = RoundRate(rate.x);
  GUARD(player != nullptr, "no object to tilt");
  float first = std::clamp(x, -5.0f, 5.0f);
  float second = std::clamp(y - 45.0f, -50.0f, -40.0f);
  // The third angle takes the quaternion's z component as degrees, as the tilt always has.
  float third = QuaternionZ(player->transform.eulerAngles());
  player->transform.localEulerAngles = {first, second, third};
}
