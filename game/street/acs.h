#pragma once
// The gyroscope tilt: turns an object a little with the phone's rotation.
#include "platform/object.h"

class Acs : public Behaviour {
 public:
  GameObject* player = nullptr;  // the object that tilts

  void Start() override;
  void Update() override;
  // A rotation rate rounded to 2 decimals, ties to even.
  static float RoundRate(float rate);

 private:
  float y = 0, x = 0;
};
