/*
 * Checks a lamp that eases its brightness toward a target with every physics step, and a plain
 * switch that shows or hides a light object. Light_script starts with a target of 3. Its
 * OnOffLight method alternates the target between 0.1 and 3, while UpDownLight takes it as the
 * first argument.
 */
#include "game/scenes/room_light.h"

#include <gtest/gtest.h>

#include "tests/support/world.h"

namespace {
constexpr double kStep = 0.02;  // exactly one physics step per frame

struct Lamp {
  World world;
  Light* light = nullptr;
  Light_script* dimmer = nullptr;

  // intensity is only the brightness at the start. With the default of 3 the lamp already stands
  // at its target and rests there until a test changes something.
  explicit Lamp(float intensity = 3) {
    GameObject* obj = world.Create("RoomLight");
    light = obj->AddComponent<Light>();
    light->intensity = intensity;
    dimmer = obj->AddComponent<Light_script>();
    dimmer->L = light;
    world.Begin();
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kStep);
  }
};
}  // namespace

TEST(Light_script, SwitchedOffFallsGraduallyTowardDimAndNeverBelowZero) {
  Lamp lamp;
  lamp.dimmer->OnOffLight();
  float previous = lamp.light->intensity;
  for (int i = 0; i < 500; ++i) {
    lamp.Steps(1);
    // Close to 0.1 a step can become too small to change a float, so an equal value has to pass as
    // well.
    EXPECT_LT(lamp.light->intensity, previous + 1e-6f) << "step " << i;
    EXPECT_GE(lamp.light->intensity, Light_script::kOffIntensity) << "step " << i;
    previous = lamp.light->intensity;
  }
  EXPECT_NEAR(lamp.light->intensity, 0.1f, 1e-4f);
}

TEST(Light_script, EachStepClosesThreeTimesTheGapPerSecond) {
  Lamp lamp;
  lamp.dimmer->OnOffLight();
  lamp.Steps(1);
  // 3 + (0.1 - 3) × 0.02 × 3
  EXPECT_NEAR(lamp.light->intensity, 2.826f, 1e-5f);
}

TEST(Light_script, NegativeIntensityIsRaisedToZeroBeforeEasingResumes) {
  Lamp lamp;
  lamp.light->intensity = -2;
  // The first step only lifts -2 to 0. The second eases by 0.02 × 3 of the gap, which is 0.06 × 3
  // = 0.18.
  lamp.Steps(1);
  EXPECT_FLOAT_EQ(lamp.light->intensity, 0);
  lamp.Steps(1);
  EXPECT_NEAR(lamp.light->intensity, 0.18f, 1e-5f);  // on target 3, from 0
}

TEST(Light_script, LongPhysicsStepLandsOnTargetWithoutOvershoot) {
  Lamp lamp(0.1f);
  lamp.world.runtime().time.fixedDeltaTime = 0.5;  // 0.5 × 3 clamps to a whole gap
  lamp.world.Frame(0.5);
  // Without the clamp the step would give 0.1 + 2.9 × 1.5 = 4.45, well above the target.
  EXPECT_FLOAT_EQ(lamp.light->intensity, 3);
}

TEST(Light_script, SwitchAlternatesBetweenDimAndFullLight) {
  Lamp lamp(0.1f);
  // Each step leaves 94% of the gap, so after 300 steps a gap of 2.9 is far below the tolerance of
  // 0.001.
  lamp.Steps(300);
  EXPECT_NEAR(lamp.light->intensity, 3, 1e-3f) << "starts on";
  lamp.dimmer->OnOffLight();
  lamp.Steps(300);
  EXPECT_NEAR(lamp.light->intensity, 0.1f, 1e-3f);
  lamp.dimmer->OnOffLight();
  lamp.Steps(300);
  EXPECT_NEAR(lamp.light->intensity, 3, 1e-3f);
}

TEST(Light_script, DeliveryBoxDimsAndRestoresThroughUpDownLight) {
  Lamp lamp;
  lamp.dimmer->UpDownLight(0.1f, 255);
  lamp.Steps(300);
  EXPECT_NEAR(lamp.light->intensity, 0.1f, 1e-3f);
  lamp.dimmer->UpDownLight(3, 0);
  lamp.Steps(300);
  EXPECT_NEAR(lamp.light->intensity, 3, 1e-3f);
}

TEST(OnOffLight, ShowsAHiddenLightAndHidesAShownOne) {
  World world;
  GameObject* lamp = world.Create("Lamp");
  auto* switcher = world.Create("Switch")->AddComponent<OnOffLight>();
  switcher->Li = lamp;
  world.Begin();
  // A new object is active, so the first press hides it and the second shows it.
  switcher->OnOf_liht();
  EXPECT_FALSE(lamp->activeSelf());
  switcher->OnOf_liht();
  EXPECT_TRUE(lamp->activeSelf());
}

TEST(OnOffLight, WithoutALightOnlyLogs) {
  World world;
  auto* switcher = world.Create("Switch")->AddComponent<OnOffLight>();
  world.Begin();
  switcher->OnOf_liht();
  EXPECT_TRUE(world.runtime().log.Contains("no light object"));
}
