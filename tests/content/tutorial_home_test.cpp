#include <gtest/gtest.h>

#include "platform/animator.h"
#include "platform/ui.h"
#include "tests/support/world.h"

namespace {
const char* const kSteps[] = {"Learn_Welcome", "Learn_Status", "Learn_Sleep", "Learn_Work",
                              "Learn_Phone",   "Learn_Travel", "Learn_Done"};

struct Home {
  World world;
  Home() { world.LoadGameScene("Simulation"); }
  bool Active(const std::string& path) { return world.scene().Find(path)->activeInHierarchy(); }
  // The one tutorial step on screen, or "" when none is.
  std::string ShownStep() {
    std::string shown;
    for (const char* step : kSteps)
      if (Active(std::string("LearnCanvas/") + step)) shown += step;
    return shown;
  }
  // The interface canvas slides out when "IsOn" is false.
  bool CanvasIn() { return world.scene().Find("Canvas")->GetComponent<Animator>()->GetBool("IsOn"); }
  void Next() { world.Tap("LearnCanvas/" + ShownStep() + "/Card/GoNextPanel"); }
};
}  // namespace

TEST(HomeTutorial, WalksEveryStepOnceAndGivesTheInterfaceBack) {
  Home home;
  EXPECT_EQ(home.ShownStep(), "Learn_Welcome");
  EXPECT_FALSE(home.Active("Canvas/NavBar"));

  home.Next();
  EXPECT_EQ(home.ShownStep(), "Learn_Status");
  EXPECT_TRUE(home.Active("LearnCanvas/Hint_StatusBar"));
  EXPECT_FALSE(home.Active("Canvas/RoomControls")) << "pointing at one thing hides the room's buttons";
  EXPECT_TRUE(home.CanvasIn()) << "the status bar the hint points at stays on screen";

  home.Next();
  EXPECT_EQ(home.ShownStep(), "Learn_Sleep");
  EXPECT_FALSE(home.Active("LearnCanvas/Hint_StatusBar"));
  EXPECT_TRUE(home.Active("LearnCanvas/Hint_NavBar"));
  EXPECT_TRUE(home.Active("Canvas/NavBar/GoSleep"));
  EXPECT_TRUE(home.CanvasIn()) << "the bottom bar the hint points at stays on screen";

  for (const char* step : {"Learn_Work", "Learn_Phone", "Learn_Travel", "Learn_Done"}) {
    home.Next();
    EXPECT_EQ(home.ShownStep(), step);
  }
  home.world.Tap("LearnCanvas/Learn_Done/Card/EndLearn");
  EXPECT_EQ(home.ShownStep(), "");
  EXPECT_FALSE(home.Active("LearnCanvas/Hint_NavBar"));
  EXPECT_TRUE(home.Active("Canvas/NavBar"));
  EXPECT_TRUE(home.Active("Canvas/RoomControls"));
}

TEST(HomeTutorial, SkipJumpsToTheLastStep) {
  Home home;
  home.Next();
  home.world.Tap("LearnCanvas/Learn_Status/Card/GoToNum(6)");
  EXPECT_EQ(home.ShownStep(), "Learn_Done");
  EXPECT_FALSE(home.Active("LearnCanvas/Hint_StatusBar"));
  EXPECT_TRUE(home.Active("Canvas/NavBar"));
}

TEST(HomeTutorial, RunsOncePerSavedGameEvenWhenLeftHalfway) {
  Home home;
  home.Next();
  home.world.LoadGameScene("Simulation");  // left before the end, then back home
  EXPECT_EQ(home.ShownStep(), "");
  EXPECT_TRUE(home.Active("Canvas/NavBar"));
  EXPECT_FALSE(home.Active("LearnCanvas/Hint_StatusBar"));

  home.world.prefs().DeleteAll();  // a new game
  home.world.LoadGameScene("Simulation");
  EXPECT_EQ(home.ShownStep(), "Learn_Welcome");
}

TEST(HomeTutorial, EveryStepDimsTheRoomButLeavesTheStatusBarInTheClear) {
  Home home;
  Scene& scene = home.world.scene();
  GameObject* bar = scene.Find("Canvas/StatusBar");
  const Rect barRect = bar->GetComponent<RectTransform>()->CanvasRect();
  for (const char* step : kSteps) {
    SCOPED_TRACE(step);
    ASSERT_EQ(home.ShownStep(), step);
    // Over the status bar, what lies topmost is the bar itself, not the step's dim.
    for (float x : {40.0f, 640.0f, 1240.0f}) {
      GameObject* top = UiUnderPoint(scene, {x, barRect.y + barRect.height / 2});
      ASSERT_NE(top, nullptr);
      Transform* t = &top->transform;
      while (t && t != &bar->transform) t = t->parent();
      EXPECT_NE(t, nullptr) << top->Path();
    }
    // Below it the step's dim covers the rest of the screen, and its card stands where it always did.
    GameObject* panel = scene.Find(std::string("LearnCanvas/") + step);
    EXPECT_EQ(UiUnderPoint(scene, {20, barRect.y - 10}), panel);
    EXPECT_EQ(UiUnderPoint(scene, {1260, 10}), panel);
    Rect card =
        scene.Find(std::string("LearnCanvas/") + step + "/Card")->GetComponent<RectTransform>()->CanvasRect();
    EXPECT_FLOAT_EQ(card.x, 340);
    EXPECT_FLOAT_EQ(card.y, kReferenceHeight - 200 - 320);
    if (std::string(step) != kSteps[std::size(kSteps) - 1]) home.Next();
  }
}
