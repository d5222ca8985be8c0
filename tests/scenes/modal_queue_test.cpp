/*
 * Checks that panels asking to be shown at the same time appear one after another. A panel asks by
 * being set active, and the queue settles whose turn it is in the next frame. Turns follow the
 * order of the Add calls, not the order of asking, and the shade goes once no panel is left.
 */
#include "game/scenes/modal_queue.h"

#include <gtest/gtest.h>

#include "content/ui_kit.h"
#include "tests/support/world.h"

namespace {
struct Queue {
  World world;
  ModalQueue* queue = nullptr;
  std::vector<GameObject*> panels;
  // Panels are added by rising index, so an index is also the panel's place in the queue.
  explicit Queue(int count) {
    GameObject* canvas = ui::CanvasRoot(world.scene(), "Overlay");
    queue = world.Create("Queue")->AddComponent<ModalQueue>();
    queue->shade = ui::Overlay(world.scene(), canvas, "Shade");
    queue->shade->SetActive(false);
    for (int i = 0; i < count; ++i) {
      GameObject* panel = ui::Panel(world.scene(), canvas, "Panel" + std::to_string(i), {100, 100, 400, 300});
      panel->SetActive(false);
      panels.push_back(panel);
      queue->Add({panel});
    }
    world.Begin();
  }
  // Indices of the panels a player sees.
  std::vector<int> InView() {
    // Goes by visibility, because a waiting panel stays active and is only kept out of sight with
    // an alpha of 0.
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(panels.size()); ++i)
      if (IsUiVisible(*panels[i])) out.push_back(i);
    return out;
  }
  void Set(int i, bool shown) {
    panels[i]->SetActive(shown);
    world.Frame();
  }
};
}  // namespace

TEST(ModalQueue, PanelsShownTogetherTakeTurnsInTheQueuesOrder) {
  Queue q(3);
  q.Set(2, true);
  // Panel 2 is already in view when panel 0 asks. Panel 0 stands earlier in the queue, so it takes
  // over and panel 2 goes back to waiting.
  q.Set(0, true);
  EXPECT_EQ(q.InView(), std::vector<int>{0});
  EXPECT_TRUE(q.queue->Waiting(*q.panels[2]));
  q.Set(0, false);
  EXPECT_EQ(q.InView(), std::vector<int>{2});
  EXPECT_FALSE(q.queue->Waiting(*q.panels[2]));
  q.Set(2, false);
  EXPECT_TRUE(q.InView().empty());
  EXPECT_FALSE(q.queue->shade->activeSelf());
}

TEST(ModalQueue, APanelClosedWhileItWaitsLeavesTheQueue) {
  Queue q(2);
  q.Set(0, true);
  q.Set(1, true);
  q.Set(1, false);  // its own component changed its mind
  q.Set(0, false);
  EXPECT_TRUE(q.InView().empty());
  EXPECT_FALSE(q.panels[1]->activeSelf()) << "the queue shows nothing its component did not";
}

TEST(ModalQueue, ThePanelWhoseTurnComesFadesInAndTakesTapsAtOnce) {
  Queue q(2);
  q.Set(0, true);
  q.Set(1, true);
  auto* group = q.panels[1]->GetComponent<CanvasGroup>();
  EXPECT_EQ(group->alpha, 0);
  // Both panels share one rectangle, so the same point serves for both turns.
  EXPECT_NE(UiUnderPoint(q.world.scene(), {300, 470}), nullptr);
  q.Set(0, false);
  EXPECT_GT(group->alpha, 0);
  EXPECT_LT(group->alpha, 1);
  EXPECT_EQ(UiUnderPoint(q.world.scene(), {300, 470}), q.panels[1]);
  q.world.Advance(ModalQueue::kFadeInSeconds);
  EXPECT_EQ(group->alpha, 1);
}
