/*
 * Plays the home tutorial from a new game and checks its order, its two ways to end, that it runs
 * once per save, and that its pointers ring things the player can reach. Home loads Simulation
 * with nothing stored and closes the morning's panels, after which the first step can show. Tests
 * move along with Next, which finds the current step through ShownStep and taps that step's own
 * button. The geometry helpers serve the last test, which compares canvas rectangles and asks what
 * lies under a point.
 */
#include <gtest/gtest.h>

#include "game/scenes/pointer.h"
#include "platform/physics.h"
#include "platform/ui.h"
#include "tests/support/world.h"

namespace {
// The order matters: the tests expect the steps to appear in exactly this sequence.
const std::vector<std::string> kAllSteps = {"Learn_Welcome", "Learn_Status", "Learn_Sleep",  "Learn_Work",
                                            "Learn_Phone",   "Learn_Mask",   "Learn_Travel", "Learn_Done"};

// The home on a new game's first start, its morning's panels closed, so the tutorial has its turn.
struct Home {
  World world;
  Home() {
    world.LoadGameScene("Simulation");
    world.Tap("Overlay/panel_wakeup/WakeUp");
    world.Tap("Overlay/RewardPanel/Click");
    world.Frame();
  }
  GameObject* Find(const std::string& path) { return world.scene().Find(path); }
  bool Active(const std::string& path) { return Find(path)->activeInHierarchy(); }
  // The one tutorial step on screen, or "" when none is.
  std::string ShownStep() {
    // Visible names are joined, so two steps at once give Learn_WelcomeLearn_Status, which equals
    // no single step and fails the comparison.
    std::string shown;
    for (const std::string& step : kAllSteps)
      if (IsUiVisible(*Find("LearnCanvas/" + step))) shown += step;
    return shown;
  }
  // Needs exactly one step on screen, since the button's path is built from its name.
  void Next() {
    world.Tap("LearnCanvas/" + ShownStep() + "/Card/GoNextPanel");
    world.Frame();  // the new step's pointer finds its target
  }
};

Rect RectOf(GameObject* obj) {
  return obj->GetComponent<RectTransform>()->CanvasRect();
}

// The comparisons are strict, so rectangles that only touch do not overlap. With spans 0 to 10 and
// 10 to 20, the second test is 10 < 10, which is false.
bool Overlaps(Rect a, Rect b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Climbs from the object through its parents, so the root itself and a label deep inside a button
// both count. A null object gives false.
bool Within(const GameObject* obj, const GameObject* root) {
  for (const Transform* t = obj ? &obj->transform : nullptr; t; t = t->parent())
    if (&t->gameObject() == root) return true;
  return false;
}
}  // namespace

TEST(HomeTutorial, WalksEveryStepOnceAndGivesTheInterfaceBack) {
  Home home;
  EXPECT_EQ(home.ShownStep(), "Learn_Welcome");
  EXPECT_FALSE(home.Active("Canvas/NavBar"));
  home.Next();
  EXPECT_EQ(home.ShownStep(), "Learn_Status");
  home.Next();
  EXPECT_EQ(home.ShownStep(), "Learn_Sleep");
  EXPECT_TRUE(home.Active("Canvas/NavBar/GoSleep")) << "the step names the button it points at";
  // The first three steps were checked by name above, so the loop starts by moving from index 2 to
  // index 3.
  for (size_t i = 3; i < kAllSteps.size(); ++i) {
    home.Next();
    EXPECT_EQ(home.ShownStep(), kAllSteps[i]);
  }
  home.world.Tap("LearnCanvas/Learn_Done/Card/EndLearn");
  EXPECT_EQ(home.ShownStep(), "");
  EXPECT_TRUE(home.Active("Canvas/NavBar"));
  EXPECT_TRUE(home.Active("Canvas/RoomControls"));
}

TEST(HomeTutorial, SkipEndsItInOneTap) {
  Home home;
  home.Next();
  home.world.Tap("LearnCanvas/Learn_Status/Card/Skip");
  EXPECT_EQ(home.ShownStep(), "");
  EXPECT_TRUE(home.Active("Canvas/NavBar"));
  EXPECT_EQ(UiUnderPoint(home.world.scene(), {640, 360}), nullptr) << "the room takes taps again";
}

TEST(HomeTutorial, RunsOncePerSavedGameEvenWhenLeftHalfway) {
  Home home;
  // Moving to the second step is enough progress for the tutorial to count as run.
  home.Next();
  home.world.LoadGameScene("Simulation");  // left before the end, then back home
  EXPECT_EQ(home.ShownStep(), "");
  EXPECT_TRUE(home.Active("Canvas/NavBar"));

  home.world.prefs().DeleteAll();  // a new game
  home.world.LoadGameScene("Simulation");
  EXPECT_FALSE(IsUiVisible(*home.Find("LearnCanvas/Learn_Welcome"))) << "the morning's panels come first";
  home.world.Tap("Overlay/panel_wakeup/WakeUp");
  home.world.Tap("Overlay/RewardPanel/Click");
  EXPECT_EQ(home.ShownStep(), "Learn_Welcome");
}

TEST(HomeTutorial, TheWelcomeNamesTheMoneyTheStatusBarShows) {
  Home home;
  const std::string text = home.Find("LearnCanvas/Learn_Welcome/Card/Text")->GetComponent<Text>()->text;
  const std::string money = home.Find("Canvas/StatusBar/Money")->GetComponent<Text>()->text;
  // A new player starts with 500 coins, so 550 means that the reward panel has added 50.
  EXPECT_EQ(money, "550") << "the first morning's reward is in the pocket";
  EXPECT_NE(text.find("в кармане " + money + " монет"), std::string::npos) << text;
}

// Each step that names a thing rings it, and nothing the player sees lies over it: not the step's card,
// not a panel. The step's clear pane only keeps the room's taps away while the tutorial talks.
TEST(HomeTutorial, EveryStepPointsAtWhatItNamesAndNothingCoversIt) {
  Home home;
  Scene& scene = home.world.scene();
  int pointed = 0;
  for (const std::string& step : kAllSteps) {
    SCOPED_TRACE(step);
    ASSERT_EQ(home.ShownStep(), step);
    GameObject* panel = home.Find("LearnCanvas/" + step);
    Transform* found = panel->transform.Find("Pointer");
    // Steps without a pointer skip all the checks below.
    if (found) {
      ++pointed;
      auto* pointer = found->gameObject().GetComponent<Pointer>();
      ASSERT_NE(pointer->target, nullptr);
      Rect target;
      ASSERT_TRUE(Pointer::TargetRect(*pointer->target, target)) << "the target is in view";
      EXPECT_TRUE(IsUiVisible(pointer->ring->gameObject()));
      Rect ring = pointer->ring->CanvasRect();
      // The ring has to enclose the target from left to right: a target from 100 to 180 accepts a
      // ring from 95 to 190.
      EXPECT_LE(ring.x, target.x);
      EXPECT_GE(ring.x + ring.width, target.x + target.width);
      EXPECT_FALSE(Overlaps(RectOf(home.Find("LearnCanvas/" + step + "/Card")), target))
          << "the card lies over what it names";

      // With the clear pane set aside, the press at the target's middle reaches the target itself.
      auto* pane = panel->GetComponent<Image>();
      // The pane would otherwise be the topmost hit and hide what lies beneath. It is switched
      // back on below, before the last check needs it.
      pane->raycastTarget = false;
      Vector2 middle{target.x + target.width / 2, target.y + target.height / 2};
      GameObject* top = UiUnderPoint(scene, middle);
      // A target with a RectTransform is part of the interface, so the UI hit must fall within it.
      // A room object needs an empty UI at that point, and then a ray from the camera has to
      // strike it first.
      if (pointer->target->GetComponent<RectTransform>()) {
        EXPECT_TRUE(Within(top, pointer->target)) << (top ? top->Path() : "nothing");
      } else {
        // The message is evaluated only when the check fails, and then top is not null.
        EXPECT_EQ(top, nullptr) << top->Path();
        auto hit = PhysicsRaycast(scene, Camera::Main(scene)->ScreenPointToRay(middle));
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(&hit->collider->gameObject(), pointer->target) << hit->collider->gameObject().Path();
      }
      pane->raycastTarget = true;
      EXPECT_EQ(UiUnderPoint(scene, middle), panel) << "while it talks, the room waits";
    }
    // The last step has no successor, so the walk stops there.
    if (step != kAllSteps.back()) home.Next();
  }
  // Guards against a hollow pass: with the pointers gone, the loop would check almost nothing.
  EXPECT_GE(pointed, 6);
}
