#pragma once
// One-time raises of a need's maximum, granted a second after the carrying object first starts.
#include <string>

#include "game/core/parametrs.h"

class StatUpgrade : public Behaviour {
 public:
  Parametrs* param = nullptr;
  void Start() override { StartRoutine(Set()); }
  Routine Set();

 protected:
  StatUpgrade(std::string flagKey, int Parametrs::*maximum) : flagKey_(std::move(flagKey)), maximum_(maximum) {}

 private:
  std::string flagKey_;
  int Parametrs::*maximum_;
};

// Dumplings: food maximum +10, once ("Pelmeshki").
class AddedMaxEat : public StatUpgrade {
 public:
  AddedMaxEat() : StatUpgrade("Pelmeshki", &Parametrs::max_eat) {}
};

// A pillow: health maximum +10, once ("Podushka").
class AddedMaxLife : public StatUpgrade {
 public:
  AddedMaxLife() : StatUpgrade("Podushka", &Parametrs::max_life) {}
};
