#pragma once
// Small value types shared by objects, UI and physics.
#include <cmath>
#include <cstdint>

struct Vector2 {
  float x = 0, y = 0;
  Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  Vector2 operator*(float k) const { return {x * k, y * k}; }
  bool operator==(const Vector2&) const = default;
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vector3 operator*(float k) const { return {x * k, y * k, z * k}; }
  Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  bool operator==(const Vector3&) const = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

// Rotates a point by Euler angles in degrees, applied z, then x, then y (the engine's convention).
Vector3 RotateEuler(Vector3 point, Vector3 eulerDegrees);

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

float Lerp(float a, float b, float t);
float Clamp(float value, float lo, float hi);
// a + b held within the 32-bit bounds: a stored or earned amount stops at the bound instead of
// wrapping round to the other sign. The arguments are 32-bit values, or the difference of two, so a
// price can be passed negated and a move count subtracted without overflowing on the way in.
int AddSaturated(int64_t a, int64_t b);
