// Escape (the phone's back button) in the real scenes: the topmost panel or conversation closes, else the
// scene's way back is taken.
#include <gtest/gtest.h>

#include "app/pointer_input.h"
#include "game/story/dialogue_manager.h"
#include "tests/support/world.h"

namespace {

bool Shown(World& world, const std::string& path) {
  GameObject* obj = world.scene().Find(path);
  return obj && obj->activeInHierarchy();
}

void Back(World& world) {
  PointerInput(world.runtime()).Back();
  world.Frame();
}

// A player who has already seen the tutorial and is up.
void UpAndAbout(World& world) {
  world.prefs().SetInt("_isNull_", 1);
  world.prefs().SetInt("isLearning", 0);
  world.prefs().SetInt("isSleep", 0);
}

}  // namespace

TEST(Back, InTheShopClosesTheConversationThenTheTaskListThenGoesOut) {
  World world;
  UpAndAbout(world);
  world.LoadGameScene("Shop");
  world.Tap("Canvas/NavBar/OpenDaily");
  world.Tap("Canvas/NavBar/getDialog");  // the list is small enough to leave the bottom bar in reach
  ASSERT_TRUE(DialogueManager::isActive());
  Back(world);
  EXPECT_FALSE(DialogueManager::isActive());
  EXPECT_TRUE(Shown(world, "Overlay/daily"));
  Back(world);
  EXPECT_FALSE(Shown(world, "Overlay/daily"));
  EXPECT_EQ(world.runtime().ActiveSceneName(), "Shop");
  Back(world);
  world.Advance(2);
  EXPECT_EQ(world.runtime().ActiveSceneName(), "Street");
  Back(world);
  world.Advance(2);
  EXPECT_EQ(world.runtime().ActiveSceneName(), "Simulation");
}

TEST(Back, AtHomeFoldsTheListClosesTheSettingsAndThenStays) {
  World world;
  UpAndAbout(world);
  world.LoadGameScene("Simulation");
  world.Tap("Overlay/RewardPanel/Click");  // the calendar's gift, which back does not take for the player
  world.Tap("Canvas/RoomControls/Add_Panel");
  auto* list = world.scene().Find("Overlay/SettingsPanel/checkdropdown")->GetComponent<Dropdown>();
  list->expanded = true;
  Back(world);
  EXPECT_FALSE(list->expanded);
  EXPECT_TRUE(Shown(world, "Overlay/SettingsPanel"));
  Back(world);
  EXPECT_FALSE(Shown(world, "Overlay/SettingsPanel"));
  Back(world);  // the home is where the way back ends
  world.Advance(2);
  EXPECT_EQ(world.runtime().ActiveSceneName(), "Simulation");
}

TEST(Back, OnTheLastCopysQuestionKeepsTheCardAndLeavesThePhoneOpen) {
  World world;
  UpAndAbout(world);
  world.prefs().SetInt("Collection_cat", 1);
  world.LoadGameScene("Simulation");
  world.Tap("Overlay/RewardPanel/Click");
  world.Tap("Canvas/NavBar/GetTele");
  world.Advance(0.3);
  const std::string app = "Canvas/Phone/Screen/Apps/CardsApp/";
  world.Tap("Canvas/Phone/Screen/Menu/ChangePanel(CardsApp)");
  world.Frame();
  world.Tap(app + "ListPanel/View/Content/SeeCardMore(0)");
  world.Frame();
  world.Tap(app + "UnoPanel/SellCard");
  ASSERT_TRUE(Shown(world, app + "UnoPanel/LastCopy"));
  // The question is the topmost thing: back answers it as «Оставить», not by putting the phone away.
  Back(world);
  EXPECT_FALSE(Shown(world, app + "UnoPanel/LastCopy"));
  EXPECT_TRUE(Shown(world, app + "UnoPanel"));
  EXPECT_EQ(world.prefs().GetInt("Collection_cat"), 1);
}

TEST(Back, PutsTheBonusBoxsNoticeAwayBeforeTheTaskListUnderIt) {
  World world;
  UpAndAbout(world);
  world.prefs().SetInt("isDelivery", -1);
  world.prefs().SetInt("Placement", -1);
  world.prefs().SetInt("DronItem", -1);
  world.prefs().SetString("Dron_bonus", "0");  // the bonus box has long been due
  world.LoadGameScene("Simulation");
  world.Tap("Overlay/RewardPanel/Click");
  world.Advance(0.5);  // the notice's turn comes after the day's reward
  ASSERT_TRUE(Shown(world, "Overlay/panel_uved"));
  world.Tap("Canvas/NavBar/OpenDaily");
  Back(world);
  EXPECT_FALSE(Shown(world, "Overlay/panel_uved"));
  EXPECT_TRUE(Shown(world, "Overlay/daily"));
  Back(world);
  EXPECT_FALSE(Shown(world, "Overlay/daily"));
}

TEST(Back, InTheMenuLeavesTheSettingsAndRefusesTheNewGame) {
  World world;
  world.prefs().SetInt("mon", 900);
  world.LoadGameScene("Menu");
  world.Tap("Canvas/Menu/Buttons/ShowSettings");
  Back(world);
  EXPECT_TRUE(Shown(world, "Canvas/Menu/Buttons"));
  EXPECT_FALSE(Shown(world, "Canvas/Menu/Settings"));
  world.Tap("Canvas/Menu/Buttons/Rili");
  Back(world);
  EXPECT_FALSE(Shown(world, "Canvas/Panel_yesli"));
  EXPECT_EQ(world.prefs().GetInt("mon"), 900);
  Back(world);  // and the menu itself is not left by back
  EXPECT_FALSE(world.runtime().quitRequested());
}
