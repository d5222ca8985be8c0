/*
 * Checks the items that raise a statistic's maximum by 10 one second after the scene starts, and
 * the stored flag that stops a second raise. Tests seed the store first, start the scene and then
 * step time across the one-second mark.
 */
#include "game/core/stat_upgrades.h"

#include <gtest/gtest.h>

#include "tests/support/world.h"

namespace {
// Works for both upgrade types, as each has a param field; any seeding must happen before the
// call, since it starts the scene.
template <class Upgrade>
Parametrs* StartWith(World& world) {
  auto* param = world.Create("Status")->AddComponent<Parametrs>();
  world.Create("Item")->AddComponent<Upgrade>()->param = param;
  world.Begin();
  return param;
}
}  // namespace

TEST(StatUpgrade, RaisesTheFoodMaximumOnceASecondAfterTheFirstStart) {
  World world;
  Parametrs* param = StartWith<AddedMaxEat>(world);
  // Stops just short of one second; the next step reaches 1.1 and crosses it.
  world.Advance(0.9);
  EXPECT_EQ(param->max_eat, 100);
  world.Advance(0.2);
  EXPECT_EQ(param->max_eat, 110);
  EXPECT_EQ(world.prefs().GetInt("max_eat"), 110);
  EXPECT_EQ(world.prefs().GetInt("Pelmeshki"), 1);
  EXPECT_EQ(param->eat, 100);  // the need itself is not raised
}

TEST(StatUpgrade, AppliedFlagHoldsAcrossStartsAndAStoredZeroDoesNot) {
  World first;
  first.prefs().SetInt("_isNull_", 1);
  first.prefs().SetInt("max_life", 100);
  first.prefs().SetInt("Podushka", 1);
  Parametrs* param = StartWith<AddedMaxLife>(first);
  first.Advance(2);
  EXPECT_EQ(param->max_life, 100);

  World second;
  second.prefs().SetInt("_isNull_", 1);
  second.prefs().SetInt("max_life", 100);
  // A stored 0 counts as not applied, the same as a missing key, so the raise still happens and
  // the flag becomes 1.
  second.prefs().SetInt("Podushka", 0);
  param = StartWith<AddedMaxLife>(second);
  second.Advance(2);
  EXPECT_EQ(param->max_life, 110);
  EXPECT_EQ(second.prefs().GetInt("Podushka"), 1);
}

// Guards against one pending raise replacing or cancelling the other.
TEST(StatUpgrade, BothUpgradesInOneSceneRaiseBothMaxima) {
  World world;
  auto* param = world.Create("Status")->AddComponent<Parametrs>();
  world.Create("Dumplings")->AddComponent<AddedMaxEat>()->param = param;
  world.Create("Pillow")->AddComponent<AddedMaxLife>()->param = param;
  world.Begin();
  world.Advance(1.5);
  EXPECT_EQ(param->max_eat, 110);
  EXPECT_EQ(param->max_life, 110);
}

TEST(StatUpgrade, LeavingWithinTheFirstSecondLeavesItForNextTime) {
  World world;
  auto* param = world.Create("Status")->AddComponent<Parametrs>();
  GameObject* item = world.Create("Dumplings");
  item->AddComponent<AddedMaxEat>()->param = param;
  world.Begin();
  world.Advance(0.5);
  // Destroying the item at 0.5 seconds drops the pending raise, and the flag stays unset so a
  // later start can apply it.
  world.scene().Destroy(item);
  world.Advance(1);
  EXPECT_FALSE(world.prefs().HasKey("Pelmeshki"));
  EXPECT_EQ(param->max_eat, 100);
}
