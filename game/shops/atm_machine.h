#pragma once
// The cash machine: sells money for diamonds, one at a time, at a rate that wanders every second.
#include "game/core/parametrs.h"

class ATMmachine : public Behaviour {
 public:
  Parametrs* param = nullptr;
  Text* yourmoney = nullptr;
  Text* yourdiamonds = nullptr;
  Text* exchange = nullptr;
  AudioSource* source = nullptr;
  ClipRef clip;     // refusal
  ClipRef Buyclip;  // exchange

  void Start() override;
  Routine exchangeRate();
  void Buy();

  // The rate after one wander step of `change`, kept within 50 to 1000.
  static int NextRate(int rate, int change);

 private:
  int cource = 0;
  int cost = 0;
};
