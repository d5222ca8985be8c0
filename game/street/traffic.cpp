/*
 * Spawn loops: it draws an interval and a kind, waits, then places that car at the spawner's
 * position. It ends only when cars is empty after a wait. Each Car then moves itself until its
 * trigger meets the zone.
 */
#include "game/street/traffic.h"

#include <cmath>

#include "platform/runtime.h"

float CreateCars::Interval(double r) const {
  // Linear in r: with 10 and 20, r = 0.25 gives 12.5.
  float interval = static_cast<float>((max - min) * r + min);
  // Rounding to float may reach `max` itself for r just below 1; the interval stays below it.
  if (max > min && interval >= max) interval = std::nextafter(static_cast<float>(max), -INFINITY);
  return interval;
}

Routine CreateCars::Spawn() {
  uint64_t ticks = runtime().clock().Ticks();
  // Folds the upper tick bits into the 32-bit seed.
  Random generator(static_cast<uint32_t>(ticks ^ (ticks >> 32)));
  for (;;) {
    double r = generator.NextDouble();
    int k = generator.Range(0, static_cast<int>(cars.size()));
    x = Interval(r);
    co_await Wait(x);
    if (cars.empty()) {
      LogWarning("CreateCars: no kinds of car at " + gameObject().Path());
      co_return;
    }
    if (GameObject* car = scene().Instantiate(cars[static_cast<size_t>(k)], transform().position()))
      car->transform.localEulerAngles = {};
  }
}

void Car::FixedUpdate() {
  Vector3 p = transform().position();
  p.z += speed;
  transform().SetPosition(p);
}

void Car::OnTriggerEnter(Collider& other) {
  if (other.gameObject().tag == "DestroyCar") scene().Destroy(&gameObject());
}
