#pragma once
// The prize wheel: a spin of 100 to 299 small turns that slows over its last 30 %, then pays the
// money of the colour it stops on into the wallet and the day's earnings.
#include "game/core/parametrs.h"

class PrizWeel : public Behaviour {
 public:
  AudioSource* Source = nullptr;
  ClipRef Cl;   // click, every fifth step
  ClipRef Win;  // the prize
  int numofsteps = 0;
  float speed = 0.001f;  // wait after each step, seconds
  Text* text = nullptr;  // the colour won
  int i = 0;
  int WhatWeWin = 0;
  Text* moneyDisplay = nullptr;
  Button* Exit = nullptr;
  Parametrs* param = nullptr;

  void Start() override;
  void Update() override;
  // Starts a spin unless one is running (the request is then dropped).
  void Go();
  void Note3();
  Routine Weel();
  bool spinning() const { return !canWeel; }
  float angle() const;  // the wheel's z rotation, 0 to 360

  struct Prize {
    int code;  // 0 red, 45 white, 90 green, 135 blue
    const char* colour;
    int money;
  };
  // The prize for a rounded final angle of 0 to 360.
  static Prize PrizeFor(int angle);
  // The last step that still runs at full speed: numofsteps × 0.7 rounded, halves to even.
  static int SlowDownAfter(int numofsteps);

 private:
  void Turn(float degrees);
  void SetIdle();
  bool canWeel = false;
  int money = 0;
};
