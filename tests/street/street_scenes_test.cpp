// The street subsystem in the game's own scenes, played the way the player does.
#include <gtest/gtest.h>

#include "game/street/traffic.h"
#include "tests/support/world.h"

namespace {
// Queues the tap and runs one frame to handle it. ASSERT_NE returns from this helper alone, so
// after a missing object the test records the failure and carries on.
void TapObject(World& world, const std::string& name) {
  GameObject* obj = world.scene().Find(name);
  ASSERT_NE(obj, nullptr) << name;
  world.runtime().QueueObjectTap(obj);
  world.Frame();
}
}  // namespace

TEST(StreetScenes, MaskFromHomeOpensTheShopDoorAndTheMovesReachEveryScene) {
  World world;
  world.LoadGameScene("Street");
  TapObject(world, "GoShop");
  // The street must still be there after twice the 1.5 s that a successful move is given below.
  world.Advance(3);
  EXPECT_EQ(world.runtime().ActiveSceneName(), "Street");
  EXPECT_EQ(world.scene().Find("Canvas/ShopMessage")->GetComponent<Text>()->text,
            "Для того чтобы войти в магазин нужна маска! Придется вернуться домой и поискать маску!");

  world.LoadGameScene("Simulation");
  TapObject(world, "TakeMask");
  EXPECT_EQ(world.prefs().GetInt("isMask"), 1);
  EXPECT_TRUE(world.scene().Find("Overlay/MaskPanel")->activeSelf());

  world.prefs().SetInt("get_job_value", 1);  // hired: the way to the shop job is open
  // isMask is now 1 in the preferences, so the same tap that was refused above opens the door.
  world.LoadGameScene("Street");
  TapObject(world, "GoShop");
  // The test makes no call to Doni here: the scene's own transition has to release the load, and
  // 1.5 s covers both.
  world.Advance(1.5);
  EXPECT_EQ(world.runtime().ActiveSceneName(), "Shop");
  world.Tap("Canvas/NavBar/GoJob");
  world.Advance(1.5);
  EXPECT_EQ(world.runtime().ActiveSceneName(), "ShopJob");
  world.Tap("Canvas/NavBar/GoShopBack");
  world.Advance(1.5);
  EXPECT_EQ(world.runtime().ActiveSceneName(), "Shop");
  world.Tap("Canvas/NavBar/OutShop");
  world.Advance(1.5);
  EXPECT_EQ(world.runtime().ActiveSceneName(), "Street");

  world.LoadGameScene("Simulation");
  // On this second visit the stored flag keeps the mask hidden and the panel closed.
  EXPECT_FALSE(world.scene().Find("TakeMask")->activeSelf());
  EXPECT_FALSE(world.scene().Find("Overlay/MaskPanel")->activeSelf());
}

TEST(StreetScenes, TrafficFlowsAndEndsAtTheStreetsEnds) {
  World world;
  world.LoadGameScene("Street");
  // The highest of five samples, one a minute, so an empty street at one of them does not fail the
  // test.
  size_t most = 0;
  for (int minute = 0; minute < 5; ++minute) {
    world.Advance(60);
    most = std::max(most, world.scene().FindObjectsOfType<Car>().size());
  }
  // If cars were never removed, five minutes at one per 6 to 16 s would leave about 18 to 50 on
  // each lane; with half a minute of travel a lane holds about 5 at most.
  EXPECT_GT(most, 0u);
  // Cars take about half a minute from end to end and come every 6 to 16 seconds on each lane.
  EXPECT_LT(world.scene().FindObjectsOfType<Car>().size(), 20u);
}

TEST(StreetScenes, ClocksShowTheLocalTime) {
  World world;
  world.clock().Set(TicksFromLocal({2026, 3, 14, 15, 42, 30, 0}));
  world.LoadGameScene("City");
  world.Frame(0.02);
  EXPECT_EQ(world.scene().Find("Canvas/CityClock/Texts")->GetComponent<Text>()->text, "15:42:30");
  world.LoadGameScene("Street");
  world.Frame(0.02);
  // 30 s × 6 = 180 degrees, and 15 × 30 + 42 / 2 = 471 for the hour hand.
  EXPECT_EQ(world.scene().Find("SecSt")->transform.eulerAngles().x, 180);
  EXPECT_EQ(world.scene().Find("HourSt")->transform.eulerAngles().x, 471);
}

TEST(StreetScenes, TheAssistantMumblesWhenTapped) {
  World world;
  world.LoadGameScene("Shop");
  TapObject(world, "ShopHuman");
  // This tap comes one frame after the first, while its phrase still plays, so no second clip
  // starts.
  TapObject(world, "ShopHuman");
  int phrases = 0;
  for (const auto& p : world.runtime().audio.played) phrases += p.clip.rfind("hmm_", 0) == 0;
  EXPECT_EQ(phrases, 1);
}
