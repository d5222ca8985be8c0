/*
 * Builds a six-panel tutorial scene, drives learn through its methods and reads back which objects
 * are active. The fixture stores isLearning when a later visit is wanted, wires the canvas, button
 * group and panels, and calls Begin last, when the component settles whether the tutorial runs. On
 * a first visit the place only moves forward; on a later visit the same calls leave the scene
 * alone.
 */
#include "game/scenes/tutorial.h"

#include <gtest/gtest.h>

#include "tests/support/world.h"

namespace {
constexpr int kPanels = 6;

struct Tutorial {
  World world;
  learn* tutorial = nullptr;
  std::vector<GameObject*> panels;
  GameObject* mainCanvas = nullptr;
  GameObject* roomButton = nullptr;
  GameObject* pointer = nullptr;

  explicit Tutorial(bool ranBefore = false) {
    // This has to be stored before Begin, because the start-up behaviour depends on it.
    if (ranBefore) world.prefs().SetInt("isLearning", 1);
    mainCanvas = world.Create("MainCanvas");
    GameObject* canvas = world.Create("Canvas");
    auto* control = canvas->AddComponent<CanvasControl>();
    control->anim = canvas->AddComponent<Animator>();
    auto* group = world.Create("OnOff_Buttons")->AddComponent<OnOff_Buttons>();
    group->cc = control;
    roomButton = world.Create("RoomButton");
    group->buttons = {roomButton};
    pointer = world.Create("Pointer");
    pointer->SetActive(false);
    tutorial = world.Create("learn")->AddComponent<learn>();
    tutorial->MainCanvas = mainCanvas;
    tutorial->OB = group;
    for (int i = 0; i < kPanels; ++i) {
      GameObject* panel = world.Create("Panel" + std::to_string(i));
      // Panels 1, 3 and 5 start active, so showing only panel 0 on a first visit needs both hiding
      // and showing.
      panel->SetActive(i % 2 == 1);  // a scene state the tutorial must not touch on a later visit
      panels.push_back(panel);
    }
    tutorial->panels = panels;
    world.Begin();
  }
  // Indices of the panels shown.
  std::vector<int> Shown() const {
    std::vector<int> out;
    for (int i = 0; i < kPanels; ++i)
      if (panels[i]->activeSelf()) out.push_back(i);
    return out;
  }
  // Counts steps from the current place, not from panel 0: GoTo(4) after one step ends on panel 5.
  void GoTo(int panel) {
    for (int i = 0; i < panel; ++i) tutorial->GoNextPanel();
  }
};
using Panels = std::vector<int>;
}  // namespace

TEST(learn, FirstStartHidesTheInterfaceShowsOnlyPanelZeroAndStoresAtOnce) {
  Tutorial t;
  EXPECT_EQ(t.Shown(), Panels{0});
  EXPECT_FALSE(t.mainCanvas->activeSelf());
  EXPECT_EQ(t.world.prefs().GetInt("isLearning", 0), 1);
  EXPECT_TRUE(t.tutorial->learning());
}

TEST(learn, LaterStartTouchesNothingAndEveryStepDoesNothing) {
  Tutorial t(true);
  const Panels before = t.Shown();
  EXPECT_EQ(before, (Panels{1, 3, 5}));
  EXPECT_TRUE(t.mainCanvas->activeSelf());
  t.tutorial->GoNextPanel();
  t.tutorial->GoToNum(4);
  t.tutorial->OffAll();
  // The pointer starts hidden and panel 1 starts shown, so either call would be noticed if it
  // acted.
  t.tutorial->ActiveObject(t.pointer);
  t.tutorial->DectiveObject(t.panels[1]);
  EXPECT_EQ(t.Shown(), before);
  EXPECT_FALSE(t.pointer->activeSelf());
  EXPECT_TRUE(t.roomButton->activeSelf());
}

TEST(learn, NextPanelShowsOnlyTheNextAndPastTheLastHidesAll) {
  Tutorial t;
  t.tutorial->GoNextPanel();
  EXPECT_EQ(t.Shown(), Panels{1});
  t.GoTo(kPanels - 2);
  EXPECT_EQ(t.Shown(), Panels{kPanels - 1});
  t.tutorial->GoNextPanel();
  EXPECT_EQ(t.Shown(), Panels{});
}

TEST(learn, JumpsOnlyForward) {
  struct Case {
    int jump;
    Panels shown;
  };
  // From panel 3, targets 2, 3 and -1 change nothing, 5 moves ahead, and 40 lies past the last
  // panel, which leaves none shown.
  const Case cases[] = {{2, {3}}, {3, {3}}, {5, {5}}, {-1, {3}}, {40, {}}};
  for (const Case& c : cases) {
    Tutorial t;
    t.GoTo(3);
    t.tutorial->GoToNum(c.jump);
    EXPECT_EQ(t.Shown(), c.shown) << "jump to " << c.jump;
  }
}

TEST(learn, JumpAfterSteppingBackwardIsStillMeasuredFromTheFurthestPanel) {
  Tutorial t;
  t.tutorial->GoToNum(4);
  t.tutorial->GoToNum(2);
  EXPECT_EQ(t.Shown(), Panels{4});
  // The refused jump to 2 did not move the place, so the next step goes from 4 to 5 and not to 3.
  t.tutorial->GoNextPanel();
  EXPECT_EQ(t.Shown(), Panels{5});
}

TEST(learn, OffAllHidesPanelsButKeepsThePlace) {
  Tutorial t;
  t.GoTo(2);
  t.tutorial->OffAll();
  EXPECT_EQ(t.Shown(), Panels{});
  // The place is kept apart from visibility: with panel 2 hidden, the next step still shows panel
  // 3.
  t.tutorial->GoNextPanel();
  EXPECT_EQ(t.Shown(), Panels{3});
}

TEST(learn, ActiveObjectHidesTheButtonGroupThenShowsTheObject) {
  Tutorial t;
  t.tutorial->ActiveObject(t.pointer);
  EXPECT_TRUE(t.pointer->activeSelf());
  // The room button is hidden through the OnOff_Buttons group given to the tutorial as OB, which
  // lists it.
  EXPECT_FALSE(t.roomButton->activeSelf());
  t.tutorial->DectiveObject(t.pointer);
  EXPECT_FALSE(t.pointer->activeSelf());
}

TEST(learn, AfterTheEndOnlyOnCanvasStillActs) {
  Tutorial t;
  t.tutorial->EndLearn();
  t.tutorial->ActiveObject(t.pointer);
  EXPECT_FALSE(t.pointer->activeSelf());
  t.tutorial->DectiveObject(t.panels[0]);
  // Panel 0 is still on view after EndLearn, so it staying active shows that DectiveObject was
  // ignored.
  EXPECT_TRUE(t.panels[0]->activeSelf());
  t.tutorial->GoNextPanel();
  EXPECT_EQ(t.Shown(), Panels{0});
  t.tutorial->OnCanvas();
  EXPECT_TRUE(t.mainCanvas->activeSelf());
}
