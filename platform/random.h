#pragma once
// Chance: the game's shared generator and seeded ones for components that keep their own.
#include <cstdint>
#include <random>

class Random {
 public:
  explicit Random(uint32_t seed = std::random_device{}()) : engine_(seed) {}
  void Seed(uint32_t seed) { engine_.seed(seed); }
  // An integer from a (included) to b (excluded); a when the range is empty.
  int Range(int a, int b);
  // A float from a to b, both included.
  float Range(float a, float b);
  float Value() { return Range(0.0f, 1.0f); }
  // A double from 0 (included) to 1 (excluded), with 53 random bits.
  double NextDouble();

 private:
  std::mt19937 engine_;
};
