#include <gtest/gtest.h>

#include "tests/support/world.h"

TEST(HomeLife, FirstDayLineGreetsOnlyTheFirstMorning) {
  World world;
  world.prefs().SetInt("isLearning", 1);
  world.LoadGameScene("Simulation");
  auto shown = [&world](const std::string& path) { return world.scene().Find(path)->activeInHierarchy(); };
  EXPECT_TRUE(shown("Overlay/panel_wakeup/CamStat"));

  world.Tap("Overlay/panel_wakeup/WakeUp");
  world.Tap("Canvas/NavBar/GoSleep");
  world.Tap("Overlay/panel_day/GoNextDay");
  ASSERT_TRUE(shown("Overlay/panel_wakeup"));
  EXPECT_FALSE(shown("Overlay/panel_wakeup/CamStat")) << "day 2 is not the first day";
}
