#include "platform/random.h"

int Random::Range(int a, int b) {
  if (b <= a) return a;
  return std::uniform_int_distribution<int>(a, b - 1)(engine_);
}

float Random::Range(float a, float b) {
  if (b < a) std::swap(a, b);
  // Drawn on a closed grid so both ends can come up.
  constexpr uint32_t kSteps = 1u << 24;
  uint32_t step = std::uniform_int_distribution<uint32_t>(0, kSteps)(engine_);
  return a + (b - a) * (static_cast<float>(step) / static_cast<float>(kSteps));
}

double Random::NextDouble() {
  uint64_t high = engine_() >> 5, low = engine_() >> 6;  // 27 + 26 bits
  return static_cast<double>((high << 26) | low) * 0x1.0p-53;
}
