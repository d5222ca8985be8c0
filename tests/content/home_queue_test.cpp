#include <gtest/gtest.h>

#include "tests/support/world.h"

namespace {
// The panels a player meets on the game's very first start, in order, each with the button that closes it.
const std::pair<const char*, const char*> kMorning[] = {
    {"Overlay/panel_wakeup", "Overlay/panel_wakeup/WakeUp"},
    {"Overlay/RewardPanel", "Overlay/RewardPanel/Click"},
    {"Overlay/WelcomePanel", "Overlay/WelcomePanel/ClosePanel"},
    {"LearnCanvas/Learn_Welcome", "LearnCanvas/Learn_Welcome/Card/Skip"},
};

bool Shown(World& world, const char* path) {
  return IsUiVisible(*world.scene().Find(path));
}

Vector2 Middle(World& world, const char* path) {
  Rect r = world.scene().Find(path)->GetComponent<RectTransform>()->CanvasRect();
  return {r.x + r.width / 2, r.y + r.height / 2};
}
}  // namespace

TEST(HomeMorning, FirstStartShowsOnePanelAtATimeAndEndsOnTheOpenRoom) {
  World world;
  world.prefs().SetInt("isStartIs", 1);  // the main menu has just been shown
  world.LoadGameScene("Simulation");
  int taps = 0;
  for (size_t turn = 0; turn < std::size(kMorning); ++turn) {
    SCOPED_TRACE(kMorning[turn].first);
    world.Advance(0.3);  // its fade-in
    for (size_t other = 0; other < std::size(kMorning); ++other)
      EXPECT_EQ(Shown(world, kMorning[other].first), other == turn) << kMorning[other].first;
    // What waits takes no tap: a press where a later panel's button lies reaches this one, or its shade.
    for (size_t later = turn + 1; later < std::size(kMorning); ++later)
      EXPECT_NE(HitTestUi(world.scene(), Middle(world, kMorning[later].second)),
                world.scene().Find(kMorning[later].second)->GetComponent<Selectable>());
    world.Tap(kMorning[turn].second);
    ++taps;
  }
  EXPECT_EQ(taps, static_cast<int>(std::size(kMorning)));
  world.Advance(0.5);
  EXPECT_FALSE(Shown(world, "Overlay/ModalShade"));
  EXPECT_TRUE(Shown(world, "Canvas/NavBar/GoSleep"));
  EXPECT_EQ(UiUnderPoint(world.scene(), {640, 360}), nullptr) << "the room takes taps";
}

TEST(HomeMorning, TheShadeLiesRightBehindThePanelInFront) {
  World world;
  world.LoadGameScene("Simulation");
  GameObject* shade = world.scene().Find("Overlay/ModalShade");
  ASSERT_NE(shade, nullptr);
  for (const char* front : {"Overlay/panel_wakeup", "Overlay/RewardPanel"}) {
    SCOPED_TRACE(front);
    GameObject* panel = world.scene().Find(front);
    EXPECT_TRUE(Shown(world, "Overlay/ModalShade"));
    EXPECT_EQ(shade->transform.GetSiblingIndex() + 1, panel->transform.GetSiblingIndex());
    // Beside the panel, the shade keeps the room's buttons from the press.
    EXPECT_EQ(UiUnderPoint(world.scene(), Middle(world, "Canvas/RoomControls/OnOffLight")), shade);
    world.Tap(std::string(front) == "Overlay/panel_wakeup" ? "Overlay/panel_wakeup/WakeUp"
                                                           : "Overlay/RewardPanel/Click");
  }
  EXPECT_FALSE(shade->activeSelf()) << "the tutorial shields the room itself, and leaves it in view";
}

TEST(HomeMorning, ALaterVisitOpensNoPanel) {
  World world;
  world.LoadGameScene("Simulation");
  for (const auto& [panel, close] : kMorning)
    if (Shown(world, panel)) world.Tap(close);
  world.LoadGameScene("Simulation");  // the same day, back from the city
  for (const auto& [panel, close] : kMorning) EXPECT_FALSE(Shown(world, panel)) << panel;
  EXPECT_FALSE(Shown(world, "Overlay/ModalShade"));
}
