/*
 * Spins the prize wheel frame by frame in a small world and checks where it stops, what it pays
 * and what it stores. Spins are random, so a test seeds the generator for a known number of steps,
 * sets the angle just before the stop, or works out the expected prize from the angle reached.
 * ReplaySpin repeats the turning arithmetic apart from the wheel. Go merely starts a spin, and the
 * prize comes when it ends, so frames must run in between.
 */
#include "game/rewards/priz_weel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/world.h"

namespace {

// A saved player with 100 coins in front of the wheel.
struct Wheel {
  World world;
  Parametrs* param = nullptr;
  PrizWeel* wheel = nullptr;

  Wheel() {
    world.prefs().SetInt("_isNull_", 1);
    world.prefs().SetInt("mon", 100);
    // Not zero, so a prize that overwrote the day's earnings instead of adding to them would show.
    world.prefs().SetInt("daily_money", 7);
    param = world.Create("Parametrs")->AddComponent<Parametrs>();
    GameObject* face = world.Create("Weel");
    wheel = face->AddComponent<PrizWeel>();
    wheel->param = param;
    wheel->Source = face->AddComponent<AudioSource>();
    wheel->Cl = MakeClip("click");
    wheel->Win = MakeClip("win");
    wheel->text = world.Create("text")->AddComponent<Text>();
    wheel->moneyDisplay = world.Create("moneyDisplay")->AddComponent<Text>();
    wheel->Exit = world.Create("Exit")->AddComponent<Button>();
    world.Begin();
  }
  // Seeds the game's chance so the next spin takes exactly `steps` steps.
  void NextSpinTakes(int steps) {
    // Tries seeds from 1 up until a fresh generator's first Range(100, 300) gives the wanted
    // count, which relies on Go making that same draw first. A count the range cannot give would
    // loop for ever.
    for (uint32_t seed = 1;; ++seed) {
      Random probe(seed);
      if (probe.Range(100, 300) == steps) {
        world.runtime().random.Seed(seed);
        return;
      }
    }
  }
  void RunToTheLastStep() {
    // Stops when the last turn is already made and the spin has yet to end, so an angle set now is
    // the one the wheel stops on.
    for (int frame = 0; frame < 60 * 60 && wheel->i < wheel->numofsteps - 1; ++frame) world.Frame();
  }
  void RunToTheEnd() {
    for (int frame = 0; frame < 60 * 60 && wheel->spinning(); ++frame) world.Frame();
    ASSERT_FALSE(wheel->spinning());
  }
  void SetAngle(float z) { wheel->transform().localEulerAngles.z = z; }
  int Played(const char* clip) { return world.runtime().audio.CountOf(clip); }
};

// The angle a spin of `steps` steps ends on from `start`, turned as the wheel turns.
float ReplaySpin(float start, int steps) {
  float z = start, step = 11.25f;
  int k = PrizWeel::SlowDownAfter(steps);
  for (int i = 0; i < steps; ++i) {
    z = std::fmod(z + step, 360.0f);
    // The cut follows the turn, so it takes effect one step later. With 100 steps k is 70 and i
    // runs from 71 to 99: 29 cuts bring the step from 11.25 down to about 8.35.
    if (i > k && step > 1) step -= 0.1f;
  }
  while (std::fmod(z, 22.5f) == 0) z = std::fmod(z + 3, 360.0f);
  return z;
}

TEST(PrizWeel, SlowsDownAfterSeventyPercentRoundedHalvesToEven) {
  // Seventy percent of 105 is 73.5 and goes up to 74, while 80.5 for 115 goes down to 80.
  const std::pair<int, int> cases[] = {{100, 70}, {105, 74}, {115, 80}, {299, 209}, {200, 140}, {125, 88}};
  for (const auto& [steps, k] : cases) EXPECT_EQ(PrizWeel::SlowDownAfter(steps), k) << steps;
}

TEST(PrizWeel, PaysTheColourOfTheRoundedAngle) {
  struct Case {
    int angle, code, money;
    const char* colour;
  };
  // The rows sit on both sides of each border: 21 is still red and 22 already white. The colours
  // repeat after half a turn, and 360 must pay as 0 does because rounding can reach it.
  const Case cases[] = {
      {0, 0, 500, "Красный"},   {21, 0, 500, "Красный"},  {22, 45, 150, "Белый"},  {66, 45, 150, "Белый"},
      {67, 90, 75, "Зеленый"},  {111, 90, 75, "Зеленый"}, {112, 135, 50, "Синий"}, {156, 135, 50, "Синий"},
      {157, 0, 500, "Красный"}, {201, 0, 500, "Красный"}, {202, 45, 150, "Белый"}, {246, 45, 150, "Белый"},
      {247, 90, 75, "Зеленый"}, {291, 90, 75, "Зеленый"}, {292, 135, 50, "Синий"}, {336, 135, 50, "Синий"},
      {337, 0, 500, "Красный"}, {360, 0, 500, "Красный"},
  };
  for (const Case& c : cases) {
    PrizWeel::Prize prize = PrizWeel::PrizeFor(c.angle);
    EXPECT_EQ(prize.code, c.code) << c.angle;
    EXPECT_EQ(prize.money, c.money) << c.angle;
    EXPECT_STREQ(prize.colour, c.colour) << c.angle;
  }
}

TEST(PrizWeel, ASpinTurnsStepByStepAndSlowsOverItsLastStretch) {
  struct Case {
    int steps, slowed;
  };
  const Case cases[] = {{100, 29}, {299, 89}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    Wheel w;
    w.SetAngle(10);
    w.NextSpinTakes(c.steps);
    w.wheel->Go();
    EXPECT_EQ(w.wheel->numofsteps, c.steps);
    w.RunToTheEnd();
    // Added up step by step, because a single multiplication could round differently: 29 additions
    // give about 0.0068, 89 about 0.0188.
    float speed = 0.001f;
    for (int i = 0; i < c.slowed; ++i) speed += 0.0002f;
    EXPECT_FLOAT_EQ(w.wheel->speed, speed);
    EXPECT_FLOAT_EQ(w.wheel->angle(), ReplaySpin(10, c.steps));
    // One click on every fifth step, counting from step 0: 100 steps give 20 clicks and 299 give
    // 60.
    EXPECT_EQ(w.Played("click"), (c.steps + 4) / 5);
  }
}

TEST(PrizWeel, ASpinPaysIntoTheWalletAndTheDaysEarningsAndMarksTheTask) {
  Wheel w;
  w.wheel->Go();
  EXPECT_TRUE(w.wheel->spinning());
  EXPECT_FALSE(w.wheel->Exit->interactable);
  w.RunToTheEnd();
  PrizWeel::Prize prize = PrizWeel::PrizeFor(static_cast<int>(std::nearbyint(w.wheel->angle())));
  EXPECT_EQ(w.wheel->WhatWeWin, prize.code);
  EXPECT_EQ(w.wheel->text->text, prize.colour);
  EXPECT_EQ(w.param->money, 100 + prize.money);
  EXPECT_EQ(w.world.prefs().GetInt("mon"), 100 + prize.money);
  EXPECT_EQ(w.param->daily_money, 7 + prize.money);
  EXPECT_EQ(w.world.prefs().GetInt("daily_money"), 7 + prize.money);
  EXPECT_EQ(w.world.prefs().GetInt("isDoneTaskweel"), 1);
  EXPECT_EQ(w.wheel->moneyDisplay->text, std::to_string(100 + prize.money));
  EXPECT_EQ(w.Played("win"), 1);
  EXPECT_TRUE(w.wheel->Exit->interactable);
}

TEST(PrizWeel, GoDuringASpinIsDropped) {
  Wheel w;
  w.wheel->Go();
  int steps = w.wheel->numofsteps;
  for (int i = 0; i < 30; ++i) w.world.Frame();
  int at = w.wheel->i;
  w.wheel->Go();
  EXPECT_EQ(w.wheel->numofsteps, steps);
  EXPECT_EQ(w.wheel->i, at);
  w.RunToTheEnd();
  EXPECT_EQ(w.Played("win"), 1);
  EXPECT_EQ(w.wheel->i, steps);
}

TEST(PrizWeel, AStopOnASectorLineIsNudgedOnByThreeDegrees) {
  struct Case {
    float lastAngle, finalAngle;
    int code, money;
  };
  // All three are multiples of 22.5, even 45, which lies in the middle of white. 22.5 becomes
  // 25.5, which rounds to 26 and pays white.
  const Case cases[] = {{45, 48, 45, 150}, {22.5f, 25.5f, 45, 150}, {337.5f, 340.5f, 0, 500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastAngle);
    Wheel w;
    w.wheel->Go();
    w.RunToTheLastStep();
    w.SetAngle(c.lastAngle);
    w.RunToTheEnd();
    EXPECT_FLOAT_EQ(w.wheel->angle(), c.finalAngle);
    EXPECT_EQ(w.wheel->WhatWeWin, c.code);
    EXPECT_EQ(w.param->money, 100 + c.money);
  }
}

TEST(PrizWeel, AnAngleThatRoundsToThreeSixtyPaysRed) {
  Wheel w;
  w.wheel->Go();
  w.RunToTheLastStep();
  // Not a multiple of 22.5, so there is no nudge; it rounds to 360 and pays 500 on top of the 100.
  w.SetAngle(359.6f);
  w.RunToTheEnd();
  EXPECT_EQ(w.wheel->WhatWeWin, 0);
  EXPECT_EQ(w.wheel->text->text, "Красный");
  EXPECT_EQ(w.param->money, 600);
}

TEST(PrizWeel, ASpinAbandonedByHidingTheWheelPaysNothingAndFreesIt) {
  Wheel w;
  w.wheel->Go();
  for (int i = 0; i < 30; ++i) w.world.Frame();
  w.wheel->gameObject().SetActive(false);
  w.world.Advance(10);
  w.wheel->gameObject().SetActive(true);
  w.world.Frame();
  EXPECT_FALSE(w.wheel->spinning());
  EXPECT_TRUE(w.wheel->Exit->interactable);
  EXPECT_EQ(w.param->money, 100);
  EXPECT_FALSE(w.world.prefs().HasKey("isDoneTaskweel"));
  w.wheel->Go();
  w.RunToTheEnd();
  EXPECT_EQ(w.world.prefs().GetInt("isDoneTaskweel"), 1);
}

TEST(PrizWeel, TheMoneyLabelReadsTheStoredMoney) {
  Wheel w;
  EXPECT_EQ(w.wheel->moneyDisplay->text, "100");
  // Changes the store alone and not the wallet's field, which shows where Note3 reads from.
  w.world.prefs().SetInt("mon", 1234567);
  w.wheel->Note3();
  EXPECT_EQ(w.wheel->moneyDisplay->text, "1.234.567");
}

}  // namespace
