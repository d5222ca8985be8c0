#include "game/street/camera_controller.h"

#include <gtest/gtest.h>

#include "tests/support/world.h"

namespace {
// A drag camera between depths −5 and 5, on a 1280 × 720 screen.
class DragCamera : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* obj = world.Create("Main Camera");
    drag = obj->AddComponent<CameraController>();
    drag->camera = obj->AddComponent<Camera>();
    drag->minZ = world.Create("MinZ");
    drag->minZ->transform.localPosition = {0, 0, -5};
    drag->maxZ = world.Create("MaxZ");
    drag->maxZ->transform.localPosition = {0, 0, 5};
  }
  Input& input() { return world.runtime().input; }
  float z() const { return drag->transform().position().z; }
  void Press(float x) {
    input().mousePosition = {x, 360};
    input().mouseDown[0] = input().mouseHeld[0] = true;
    world.Frame();
  }
  void Hold(float x, int frames) {
    input().mousePosition = {x, 360};
    for (int i = 0; i < frames; ++i) world.Frame();
  }

  World world;
  CameraController* drag = nullptr;
};
}  // namespace

TEST_F(DragCamera, HeldDragKeepsMovingUntilItStopsAtMaxZ) {
  drag->speed = 1000;  // speed × frame time ≥ 1: the camera jumps to its target each frame
  world.Begin();
  Press(640);     // the middle of the screen: viewport x 0.5
  Hold(1280, 1);  // half a screen to the right: the target is half a unit further
  EXPECT_FLOAT_EQ(z(), 0.5f);
  Hold(1280, 30);
  EXPECT_FLOAT_EQ(z(), 5);
  EXPECT_FLOAT_EQ(drag->target(), 5);
  Hold(640, 3);  // back at the start: it stays
  EXPECT_FLOAT_EQ(z(), 5);
}

TEST_F(DragCamera, EasesTowardsTheTarget) {
  drag->speed = 6;  // a tenth of the way per frame at 60 frames a second
  world.Begin();
  Press(640);
  Hold(0, 1);  // the target is half a unit back from where the camera stands
  EXPECT_NEAR(z(), -0.05f, 1e-4f);
  input().mouseHeld[0] = false;
  for (int i = 0; i < 300; ++i) world.Frame();
  EXPECT_NEAR(z(), drag->target(), 1e-3f);
  EXPECT_GE(drag->target(), -5);
}

TEST_F(DragCamera, AFingerDragsAsFarAsThePointerAndAloneDrivesTheCamera) {
  drag->speed = 1000;
  world.Begin();
  // The platform reports the first finger as the pointer too: down and held with it.
  input().touches = {Touch{0, {640, 300}, {}, TouchPhase::Began}};
  Press(640);
  input().touches = {Touch{0, {768, 300}, {128, 0}, TouchPhase::Moved}};
  Hold(768, 1);
  EXPECT_FLOAT_EQ(z(), 0.1f) << "a tenth of the screen's width, as the pointer would";
  input().touches = {Touch{0, {768, 300}, {}, TouchPhase::Stationary}};
  Hold(768, 30);
  EXPECT_FLOAT_EQ(z(), 0.1f) << "a resting finger leaves the camera where it is";
  input().touches = {Touch{0, {1280, 300}, {512, 0}, TouchPhase::Moved}};
  Hold(1280, 1);
  EXPECT_FLOAT_EQ(z(), 0.6f);
  input().touches.clear();
  input().mouseHeld[0] = false;

  // The same movement by the pointer alone.
  Press(640);
  Hold(768, 1);
  EXPECT_FLOAT_EQ(z(), 0.7f);
}
