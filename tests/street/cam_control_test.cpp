/*
 * Checks that a CamControl keeps its active viewpoint, its two step buttons and the stored
 * NowPointNum in agreement. GoLeft raises the index and GoRight lowers it, so the left button
 * disappears at the last point and the right one at the first. Views wires a control into a world
 * and starts it; a test that needs a stored index writes it before that.
 */
#include "game/street/cam_control.h"

#include <gtest/gtest.h>

#include "tests/support/world.h"

namespace {
struct Views {
  explicit Views(World& world, int count = 3) {
    control = world.Create("CamControl")->AddComponent<CamControl>();
    for (int i = 0; i < count; ++i) control->points.push_back(world.Create("Point" + std::to_string(i)));
    control->Leftbutton = world.Create("Left");
    control->Rightbutton = world.Create("Right");
    // Points and buttons must be wired by now: the start shows the stored viewpoint and sets the
    // buttons.
    world.Begin();
  }
  // Which viewpoints show, as a string of 0 and 1.
  std::string Shown() const {
    std::string s;
    for (GameObject* p : control->points) s += p->activeSelf() ? '1' : '0';
    return s;
  }
  bool Left() const { return control->Leftbutton->activeSelf(); }
  bool Right() const { return control->Rightbutton->activeSelf(); }
  CamControl* control = nullptr;
};
}  // namespace

TEST(CamControl, StepsUpToTheLastViewpointAndRemembersIt) {
  World world;
  {
    Views views(world);
    EXPECT_EQ(views.Shown(), "100");
    EXPECT_FALSE(views.Right());
    EXPECT_TRUE(views.Left());
    views.control->GoLeft();
    views.control->GoLeft();
    EXPECT_EQ(views.Shown(), "001");
    EXPECT_FALSE(views.Left());
    EXPECT_TRUE(views.Right());
    EXPECT_EQ(world.prefs().GetInt("NowPointNum"), 2);
    views.control->GoLeft();  // no higher viewpoint: nothing changes
    EXPECT_EQ(views.control->NowPointNum, 2);
  }
  // The preferences outlive the load, so the new control opens at index 2 without a step.
  world.runtime().LoadScene(99);
  Views again(world);
  EXPECT_EQ(again.Shown(), "001");
  again.control->GoRight();
  EXPECT_EQ(again.Shown(), "010");
  EXPECT_TRUE(again.Left());
  EXPECT_TRUE(again.Right());
  EXPECT_EQ(world.prefs().GetInt("NowPointNum"), 1);
}

TEST(CamControl, StoredIndexOutsideTheListShowsTheNearestViewpoint) {
  struct Case {
    int stored;
    const char* shown;
    bool left, right;
  };
  // Three points make 0 to 2 the valid range: 3 and 5 come down to 2, and -4 comes up to 0.
  for (Case c : {Case{5, "001", false, true}, Case{3, "001", false, true}, Case{-4, "100", true, false}}) {
    SCOPED_TRACE(c.stored);
    World world;
    world.prefs().SetInt("NowPointNum", c.stored);
    Views views(world);
    EXPECT_EQ(views.Shown(), c.shown);
    EXPECT_EQ(views.Left(), c.left);
    EXPECT_EQ(views.Right(), c.right);
  }
  World world;
  world.prefs().SetInt("NowPointNum", 5);
  Views views(world);
  // The step counts from the corrected index: 5 is shown as 2, so one step gives 1, not 4.
  views.control->GoRight();
  EXPECT_EQ(views.Shown(), "010");
  EXPECT_EQ(world.prefs().GetInt("NowPointNum"), 1);
}

TEST(CamControl, ASingleViewpointOffersNoSteps) {
  World world;
  Views views(world, 1);
  EXPECT_EQ(views.Shown(), "1");
  EXPECT_FALSE(views.Left());
  EXPECT_FALSE(views.Right());
}
