/*
 * Spins the wheel as a routine and pays for the angle at which it stops. Go starts Weel only while
 * canWeel is true; Weel clears that flag, locks Exit, turns the wheel with a wait after each step,
 * then pays, saves and calls SetIdle. Update restores the idle state when the routine has gone
 * without reaching its end.
 */
#include "game/rewards/priz_weel.h"

#include <cmath>

#include "game/core/point.h"

void PrizWeel::Start() {
  SetIdle();
  Note3();
}

void PrizWeel::Update() {
  // A spin ends with its routine when the wheel is hidden: it pays nothing, and the wheel is free again.
  if (!canWeel && RunningRoutines() == 0) {
    LogInfo("wheel: a spin was abandoned without a prize");
    SetIdle();
  }
}

void PrizWeel::SetIdle() {
  canWeel = true;
  if (Exit) Exit->interactable = true;
}

void PrizWeel::Go() {
  if (!canWeel) return;
  StartRoutine(Weel());
}

void PrizWeel::Note3() {
  money = Prefs().GetInt("mon");
  SetText(moneyDisplay, Point::SetPoints(std::to_string(money)));
}

float PrizWeel::angle() const {
  return transform().localEulerAngles.z;
}

void PrizWeel::Turn(float degrees) {
  // fmod keeps the sign of its input, so a result of -10 is moved up to 350.
  float z = std::fmod(transform().localEulerAngles.z + degrees, 360.0f);
  if (z < 0) z += 360.0f;
  transform().localEulerAngles.z = z;
}

int PrizWeel::SlowDownAfter(int steps) {
  float k = static_cast<float>(steps) * 0.7f;  // single precision, as the wheel has always counted
  // Halves go to the even number: 115 steps give 80.5 and so 80.
  return static_cast<int>(std::nearbyint(k));
}

PrizWeel::Prize PrizWeel::PrizeFor(int a) {
  static constexpr Prize kRed{0, "Красный", 500};
  static constexpr Prize kSectors[] = {
      {45, "Белый", 150}, {90, "Зеленый", 75}, {135, "Синий", 50}, kRed,
      {45, "Белый", 150}, {90, "Зеленый", 75}, {135, "Синий", 50},
  };
  // Red lies across zero, and the other angles, 22 to 336, give indices 0 to 6. An angle of 100
  // gives 78 / 45 = 1, the green sector.
  if (a <= 21 || a >= 337) return kRed;
  return kSectors[(a - 22) / 45];
}

Routine PrizWeel::Weel() {
  canWeel = false;
  if (Exit) Exit->interactable = false;
  float step = 11.25f;
  numofsteps = Rand().Range(100, 300);
  speed = 0.001f;
  i = 0;
  const int k = SlowDownAfter(numofsteps);

  // Turn, slowing down over the last 30 %
  while (i < numofsteps) {
    if (i % 5 == 0) PlayOnce(Source, Cl);
    Turn(step);
    if (i > k) {
      speed += 0.0002f;
      if (step > 1) step -= 0.1f;
    }
    co_await Wait(speed);
    i += 1;
  }
  // Never stop on a line between two sectors
  while (std::fmod(angle(), 22.5f) == 0) {
    Turn(3);
    co_await Wait(0.1);
  }

  // Pay
  int a = static_cast<int>(std::nearbyint(angle()));
  WhatWeWin = a;
  Prize prize = PrizeFor(a);
  WhatWeWin = prize.code;
  SetText(text, prize.colour);
  if (param) {
    param->money = AddSaturated(param->money, prize.money);
    param->Note();
    param->Save();
  }
  Prefs().SetInt("isDoneTaskweel", 1);
  if (param) {
    param->daily_money = AddSaturated(param->daily_money, prize.money);
    param->Save();
  }
  PlayOnce(Source, Win);
  // Note3 shows the stored amount, not param->money, so it follows the saves.
  Note3();
  SetIdle();
}
