/*
 * Sets the world's clock, runs one physics step and checks what two clocks make of it: TimeToStop
 * as rotations of three hands, TimeToStop1 as text.
 */
#include "game/street/clocks.h"

#include <gtest/gtest.h>

#include "tests/support/world.h"

namespace {
void SetTime(World& world, int h, int m, int s) {
  world.clock().Set(TicksFromLocal({2026, 3, 14, h, m, s, 0}));
}
}  // namespace

TEST(TimeToStop, HandsFollowTheLocalTime) {
  struct Case {
    int h, m, s;
    float hour, minute, second;
  };
  // Seconds and minutes turn 6 degrees each, hours 30 plus half a degree a minute, in whole
  // degrees and not wrapped at 360: 15:42:30 gives 15 × 30 + 21 = 471, 252 and 180, while 9:05
  // gives 270 + 2 = 272.
  const Case cases[] = {
      {15, 42, 30, 471, 252, 180}, {0, 0, 0, 0, 0, 0}, {9, 5, 7, 272, 30, 42}, {23, 59, 59, 719, 354, 354}};
  for (const Case& c : cases) {
    World world;
    GameObject* face = world.Create("Clock");
    face->transform.localEulerAngles = {0, 90, 0};  // hands are turned in world terms
    auto* clock = face->AddComponent<TimeToStop>();
    clock->HourSt = world.Create("Hour", face);
    clock->MinSt = world.Create("Min", face);
    clock->SecSt = world.Create("Sec", face);
    SetTime(world, c.h, c.m, c.s);
    world.Begin();
    world.Frame(0.02);  // one physics step
    EXPECT_EQ(clock->SecSt->transform.eulerAngles(), (Vector3{c.second, 0, 0})) << c.h << ":" << c.m;
    EXPECT_EQ(clock->MinSt->transform.eulerAngles(), (Vector3{c.minute, 0, 0}));
    EXPECT_EQ(clock->HourSt->transform.eulerAngles(), (Vector3{c.hour, 0, 0}));
  }
}

TEST(TimeToStop1, ShowsTwoDigitTimeAndFollowsTheClock) {
  World world;
  auto* clock = world.Create("Clock")->AddComponent<TimeToStop1>();
  clock->Texts = world.Create("Texts")->AddComponent<Text>();
  SetTime(world, 15, 42, 30);
  world.Begin();
  world.Frame(0.02);
  EXPECT_EQ(clock->Texts->text, "15:42:30");
  // The clock goes backwards here, so the text has to come from a new reading and not from time
  // added up.
  SetTime(world, 9, 5, 7);
  world.Frame(0.02);
  EXPECT_EQ(clock->Texts->text, "09:05:07");
}
