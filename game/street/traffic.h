#pragma once
// Traffic: spawn points send cars of random kinds at random intervals; each car drives straight
// along the depth axis and is removed when it reaches a "DestroyCar" zone.
#include <vector>

#include "platform/physics.h"
#include "platform/random.h"
#include "platform/scene.h"

class CreateCars : public Behaviour {
 public:
  std::vector<Prefab> cars;  // the kinds of car
  float x = 0;               // the interval last drawn, seconds
  double min = 10;
  double max = 20;

  void Start() override { StartRoutine(Spawn()); }
  Routine Spawn();
  // The next interval for a draw r in [0, 1): within [min, max) as a 32-bit float.
  float Interval(double r) const;
};

class Car : public Behaviour {
 public:
  float speed = 0;  // depth units per physics step

  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
};
