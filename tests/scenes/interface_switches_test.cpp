/*
 * Checks a button group that shows or hides its buttons and switches the canvas in the same call.
 * OnOff_Buttons hands the switch on to a CanvasControl, which sets IsOn on its Animator. Either
 * link may be absent, and then a line goes to the log while the rest still works.
 */
#include "game/scenes/interface_switches.h"

#include <gtest/gtest.h>

#include "tests/support/world.h"

namespace {
struct Group {
  World world;
  Animator* anim = nullptr;
  OnOff_Buttons* group = nullptr;
  std::vector<GameObject*> buttons;

  // Without withCanvas the canvas objects still exist, but group->cc stays null. The buttons begin
  // hidden, so finding them shown after Begin proves that the group did it.
  explicit Group(bool withCanvas = true) {
    GameObject* canvas = world.Create("Canvas");
    auto* control = canvas->AddComponent<CanvasControl>();
    anim = canvas->AddComponent<Animator>();
    control->anim = anim;
    group = world.Create("Buttons")->AddComponent<OnOff_Buttons>();
    if (withCanvas) group->cc = control;
    for (const char* name : {"Phone", "Sleep", "Travel"}) {
      GameObject* b = world.Create(name);
      b->SetActive(false);
      buttons.push_back(b);
    }
    group->buttons = buttons;
    world.Begin();
  }
  // A mixed group fails for true and for false alike, so a button left behind is noticed.
  bool AllShown(bool shown) const {
    for (GameObject* b : buttons)
      if (b->activeSelf() != shown) return false;
    return true;
  }
};
}  // namespace

TEST(OnOff_Buttons, ShowsButtonsAndSwitchesCanvasOnWhenItStarts) {
  Group g;
  EXPECT_TRUE(g.AllShown(true));
  EXPECT_TRUE(g.anim->GetBool("IsOn"));
}

TEST(OnOff_Buttons, OffAndOnMoveButtonsAndCanvasTogether) {
  Group g;
  g.group->OffBut();
  EXPECT_TRUE(g.AllShown(false));
  EXPECT_FALSE(g.anim->GetBool("IsOn"));
  g.group->OnBut();
  EXPECT_TRUE(g.AllShown(true));
  EXPECT_TRUE(g.anim->GetBool("IsOn"));
}

TEST(OnOff_Buttons, WithoutCanvasControlStillSwitchesButtonsAndLogs) {
  Group g(false);
  g.group->OffBut();
  EXPECT_TRUE(g.AllShown(false));
  EXPECT_TRUE(g.world.runtime().log.Contains("no canvas control"));
}

TEST(CanvasControl, WithoutAnimatorLogsInsteadOfCrashing) {
  World world;
  auto* control = world.Create("Canvas")->AddComponent<CanvasControl>();
  world.Begin();
  control->OnCanvas();
  control->OffCanvas();
  EXPECT_TRUE(world.runtime().log.Contains("no canvas animator"));
}
