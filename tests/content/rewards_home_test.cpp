#include <gtest/gtest.h>

#include "game/rewards/ads_zelv_chest.h"
#include "game/rewards/ads_zelv_double_sleep.h"
#include "tests/support/world.h"

namespace {
bool Active(World& world, const std::string& path) {
  GameObject* obj = world.scene().Find(path);
  return obj && obj->activeInHierarchy();
}

// Watches the advert on screen to its end and lets its events arrive.
void WatchToTheEnd(World& world) {
  auto& ads = dynamic_cast<LocalAdService&>(world.runtime().ads());
  ASSERT_TRUE(ads.overlay().showing);
  world.Advance(ads.settings.videoSeconds + 0.1);
  ASSERT_TRUE(ads.Close());
  world.Frame();
}
}  // namespace

TEST(HomeRewards, FirstVisitPaysTheCalendarsFirstDay) {
  World world;
  world.LoadGameScene("Simulation");
  EXPECT_EQ(world.prefs().GetInt("mon"), 550);
  EXPECT_TRUE(Active(world, "Overlay/RewardPanel"));
  EXPECT_TRUE(Active(world, "Overlay/RewardPanel/Day1/Mark"));
  EXPECT_FALSE(Active(world, "Overlay/RewardPanel/Day2/Mark"));
  EXPECT_TRUE(Active(world, "Overlay/RewardPanel/Day7/ico"));
  EXPECT_FALSE(Active(world, "World/sicret"));
  // It waits for the wake-up in front of it, then comes in its turn.
  EXPECT_FALSE(IsUiVisible(*world.scene().Find("Overlay/RewardPanel")));
  world.Tap("Overlay/panel_wakeup/WakeUp");
  EXPECT_TRUE(IsUiVisible(*world.scene().Find("Overlay/RewardPanel")));
  world.Tap("Overlay/RewardPanel/Click");
  EXPECT_FALSE(Active(world, "Overlay/RewardPanel"));
}

TEST(HomeRewards, EachOfTheTwoAdvertsAtHomeHearsOnlyItsOwnVideo) {
  World world;
  PrefStore& s = world.prefs();
  const std::string now = std::to_string(world.clock().Ticks());
  s.SetInt("_isNull_", 1);
  s.SetInt("isLearning", 0);
  s.SetInt("isSleep", 0);
  s.SetString("lastOpen", now);
  s.SetInt("mon", 1000);
  s.SetInt("max_life", 100);
  s.SetInt("max_eat", 100);
  s.SetInt("lif", 100);
  s.SetInt("daily_money", 120);
  s.SetInt("isDelivery", 1);
  s.SetInt("Placement", 1);
  s.SetInt("DronItem", -1);
  s.SetString("buy_moment", now);
  s.SetFloat("msToWait", 600000);
  s.SetString("Dron_bonus", now);
  world.LoadGameScene("Simulation");
  auto* chest = world.scene().FindObjectOfType<ADS_ZeLv_chest>(true);
  ASSERT_NE(chest, nullptr);
  ASSERT_NE(world.scene().FindObjectOfType<ADS_ZeLv_DoubleSleep>(true), nullptr);

  // The delivery's advert registered last; the sleep summary's tap takes the events back.
  world.Tap("Canvas/NavBar/GoSleep");
  world.Advance(3.1);
  world.Tap("Overlay/panel_day/ShowRewardedAdZeLv");
  WatchToTheEnd(world);
  EXPECT_EQ(s.GetInt("mon"), 1120);
  EXPECT_EQ(s.GetInt("daily_money"), 240);
  EXPECT_EQ(s.GetInt("Placement"), 1);

  // And back again: the delivery's advert hurries the box and doubles nothing.
  world.Advance(3.1);
  chest->ShowRewardedAdZeLv();
  WatchToTheEnd(world);
  EXPECT_EQ(s.GetInt("Placement"), -1);
  EXPECT_EQ(s.GetInt("DronItem"), 1);
  EXPECT_EQ(s.GetInt("mon"), 1120);
  EXPECT_EQ(s.GetInt("daily_money"), 240);
}
