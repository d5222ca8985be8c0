/*
 * Sends the same screen tap twice at a box in the world, first with an interface panel over it and
 * then with the panel hidden, and counts the taps that reach the box.
 */
#include "platform/runtime.h"

#include <gtest/gtest.h>

#include "content/scene_kit.h"
#include "content/ui_kit.h"
#include "tests/support/world.h"

namespace {
class TapProbe : public Behaviour {
 public:
  int taps = 0;
  void OnMouseDown() override { ++taps; }
};

TEST(Runtime, ScreenTapOnAPanelDoesNotReachTheWorldBehindIt) {
  World world;
  GameObject* camera = world.Create("Main Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<Camera>();
  auto* probe =
      WorldBox(world.scene(), nullptr, "Bed", {0, 0, 5}, {2, 2, 2}, {1, 1, 1, 1})->AddComponent<TapProbe>();
  GameObject* canvas = ui::CanvasRoot(world.scene(), "Canvas");
  GameObject* panel = ui::Panel(world.scene(), canvas, "Day", {540, 260, 200, 200});
  GameObject* fade = ui::Overlay(world.scene(), canvas, "Fade", {0, 0, 0, 0});
  // The overlay stays active for both taps, so it must not take part in hit testing or it could
  // swallow the second.
  fade->GetComponent<Image>()->raycastTarget = false;
  world.Begin();
  // Inside the panel, which spans 540 to 740 and 260 to 460.
  Vector2 centre{640, 360};

  world.runtime().QueueScreenTap(centre);
  world.Frame();
  EXPECT_EQ(probe->taps, 0);  // the panel holds no control, yet it covers the bed

  panel->SetActive(false);
  world.runtime().QueueScreenTap(centre);
  world.Frame();
  EXPECT_EQ(probe->taps, 1);  // a screen that takes no taps lets them through
}
}  // namespace
