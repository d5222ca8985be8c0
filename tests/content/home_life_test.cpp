/*
 * Follows the player through going to bed and waking up in the home scene: the first morning's
 * line, the shade that covers the room at night, and the doubling of the day's earnings. A night
 * runs from the sleep button through the summary to the next day and the wake-up, and the tests
 * tap these in that order. State set through the prefs has to be there before the scene loads,
 * while changes during play go to the live objects.
 */
#include <gtest/gtest.h>

#include "game/core/sleep.h"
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
  // Asserted first, because a closed morning panel would hide the line as well and let the next
  // check pass for nothing.
  ASSERT_TRUE(shown("Overlay/panel_wakeup"));
  EXPECT_FALSE(shown("Overlay/panel_wakeup/CamStat")) << "day 2 is not the first day";
}

namespace {
// The centre of a control, in canvas coordinates, where a player's finger lands on it.
Vector2 CentreOf(World& world, const std::string& path) {
  // Needs an existing path with a RectTransform; nothing is checked here.
  Rect r = world.scene().Find(path)->GetComponent<RectTransform>()->CanvasRect();
  return {r.x + r.width / 2, r.y + r.height / 2};
}
}  // namespace

TEST(HomeLife, TheNightShadeTakesEveryTapBehindIt) {
  World world;
  world.prefs().SetInt("isLearning", 1);
  world.LoadGameScene("Simulation");
  world.Tap("Overlay/panel_wakeup/WakeUp");
  world.Tap("Overlay/RewardPanel/Click");
  // One point is kept for the whole test, so each later check presses the same spot and only what
  // covers it differs.
  const Vector2 bedButton = CentreOf(world, "Canvas/NavBar/GoSleep");
  auto* goSleep = world.scene().Find("Canvas/NavBar/GoSleep")->GetComponent<Button>();
  ASSERT_EQ(HitTestUi(world.scene(), bedButton), goSleep) << "awake, the room's controls answer";

  world.Tap("Canvas/NavBar/GoSleep");
  EXPECT_EQ(HitTestUi(world.scene(), bedButton), nullptr) << "the summary's night covers the bottom bar";
  world.Tap("Overlay/panel_day/GoNextDay");
  world.Advance(2);
  EXPECT_EQ(HitTestUi(world.scene(), bedButton), nullptr) << "and so does the morning's";
  EXPECT_EQ(HitTestUi(world.scene(), CentreOf(world, "Overlay/panel_wakeup/WakeUp")),
            world.scene().Find("Overlay/panel_wakeup/WakeUp")->GetComponent<Button>());

  world.Tap("Overlay/panel_wakeup/WakeUp");
  EXPECT_EQ(HitTestUi(world.scene(), bedButton), goSleep);
}

TEST(HomeLife, OneDoublingANightEvenAfterTheGameIsStartedAgain) {
  World world;
  PrefStore& store = world.prefs();
  store.SetInt("isLearning", 1);
  world.LoadGameScene("Simulation");
  world.Tap("Overlay/panel_wakeup/WakeUp");
  // Written to the save, then loaded again, so that the scene starts with 120 coins earned today.
  store.SetInt("daily_money", 120);
  world.LoadGameScene("Simulation");
  auto adButton = [&world] {
    return world.scene().Find("Overlay/panel_day/ShowRewardedAdZeLv")->GetComponent<Button>();
  };
  world.Tap("Canvas/NavBar/GoSleep");
  ASSERT_TRUE(adButton()->interactable);
  // Called directly in place of a watched advert: 120 becomes 240.
  world.scene().FindObjectOfType<Sleep>()->DoubleParams();
  const int doubled = store.GetInt("mon");
  ASSERT_EQ(store.GetInt("daily_money"), 240);

  // Started again that night, the player goes to bed once more: the summary offers no second doubling.
  world.LoadGameScene("Simulation");
  world.Tap("Canvas/NavBar/GoSleep");
  EXPECT_FALSE(adButton()->interactable);
  world.scene().FindObjectOfType<Sleep>()->DoubleParams();  // a late reward event changes nothing either
  EXPECT_EQ(store.GetInt("mon"), doubled);
  EXPECT_EQ(store.GetInt("daily_money"), 240);

  // The next night's earnings can be doubled again.
  world.Tap("Overlay/panel_day/GoNextDay");
  world.Tap("Overlay/panel_wakeup/WakeUp");
  // Set on the live object because the scene is already running; fresh earnings give the new night
  // something to double.
  world.scene().FindObjectOfType<Parametrs>()->daily_money = 30;
  world.Tap("Canvas/NavBar/GoSleep");
  EXPECT_TRUE(adButton()->interactable);
}
