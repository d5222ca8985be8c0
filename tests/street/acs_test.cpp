/*
 * Feeds gyroscope rates to an Acs and checks the rounding on its own, then the tilt that one frame
 * gives the object in `player`.
 */
#include "game/street/acs.h"

#include <gtest/gtest.h>

#include "tests/support/world.h"

TEST(Acs, RoundsRatesToTwoDecimalsTiesToEven) {
  struct Case {
    float rate, rounded;
  };
  // 0.125 and 0.375 are exact in binary, so they are true ties: 12.5 hundredths go to 12 and 37.5
  // to 38.
  for (Case c :
       {Case{7.3f, 7.3f}, {-0.004f, 0}, {0.125f, 0.12f}, {0.375f, 0.38f}, {-2.5f, -2.5f}, {0.006f, 0.01f}})
    EXPECT_FLOAT_EQ(Acs::RoundRate(c.rate), c.rounded) << c.rate;
}

TEST(Acs, TiltsTheObjectWithinItsLimits) {
  struct Case {
    float x, y;
    float first, second;
  };
  // The first angle is the rounded x held to -5..5, so 7.3 gives 5; the second adds the held y to
  // -45, so 2.5 gives -42.5 and -9 gives -50.
  const Case cases[] = {
      {7.3f, 2.5f, 5, -42.5f}, {-0.004f, -9, 0, -50}, {0.125f, 0, 0.12f, -45}, {-6, 6, -5, -40}};
  for (const Case& c : cases) {
    World world;
    auto* tilt = world.Create("Acs")->AddComponent<Acs>();
    tilt->player = world.Create("Poster");
    world.Begin();
    EXPECT_TRUE(world.runtime().input.gyroEnabled);
    world.runtime().input.gyroRotationRate = {c.x, c.y, 0};
    world.Frame();
    Vector3 angles = tilt->player->transform.localEulerAngles;
    EXPECT_FLOAT_EQ(angles.x, c.first) << c.x;
    EXPECT_FLOAT_EQ(angles.y, c.second) << c.y;
    EXPECT_LT(std::abs(angles.z), 1.0f);  // a quaternion component taken as degrees stays tiny
  }
}
