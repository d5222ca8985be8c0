/*
 * Rotates points and keeps numbers within bounds.
 */
#include "platform/math.h"

#include <algorithm>
#include <limits>
#include <numbers>

Vector3 RotateEuler(Vector3 p, Vector3 e) {
  const float k = std::numbers::pi_v<float> / 180.0f;
  // Turns the pair (a, b) from a toward b: (1, 0) by 90 degrees becomes about (0, 1).
  auto rot = [](float& a, float& b, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    float na = a * c - b * s, nb = a * s + b * c;
    a = na;
    b = nb;
  };
  rot(p.x, p.y, e.z * k);  // around z
  rot(p.y, p.z, e.x * k);  // around x
  rot(p.z, p.x, e.y * k);  // around y
  return p;
}

// `t` is clamped, so Lerp(0, 10, 1.5) gives 10, not 15.
float Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp(t, 0.0f, 1.0f);
}
float Clamp(float value, float lo, float hi) {
  return std::min(std::max(value, lo), hi);
}

// The sum is made in 64 bits before narrowing.
int AddSaturated(int64_t a, int64_t b) {
  constexpr int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(a + b, lo, hi));
}
