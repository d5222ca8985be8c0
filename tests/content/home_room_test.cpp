/*
 * Checks the layout of the home scene's controls: which panel is drawn over which, and that the
 * room's buttons keep clear of each other. The first test compares places in the drawing order,
 * the second the canvas rectangles of the active buttons.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui.h"
#include "tests/support/world.h"

namespace {
// Position in the drawing order, back to front; -1 when the object is not drawn.
int DrawnAt(Scene& scene, const std::string& path) {
  std::vector<GameObject*> order = UiDrawOrder(scene);
  auto it = std::find(order.begin(), order.end(), scene.Find(path));
  return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

bool Overlap(const Rect& a, const Rect& b) {
  // The comparisons are strict, so buttons that only touch do not overlap: one spanning 0 to 100
  // and another starting at 100 pass.
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
}  // namespace

TEST(HomeRoomPanel, MakerPanelOpenedFromItLiesOverIt) {
  World world;
  world.prefs().SetInt("isLearning", 1);
  world.LoadGameScene("Simulation");
  world.Tap("Canvas/NavBar/OpenRoomPanel");
  world.Tap("Overlay/RoomPanel/OpenMakerPanel");
  // Asserted first, since an undrawn room panel would count as -1 and any drawn panel would then
  // seem to lie over it.
  ASSERT_GE(DrawnAt(world.scene(), "Overlay/RoomPanel"), 0);
  EXPECT_GT(DrawnAt(world.scene(), "Overlay/MakerPanel"), DrawnAt(world.scene(), "Overlay/RoomPanel"));

  // Closed, it leaves the room panel where the player was.
  world.Tap("Overlay/MakerPanel/CloseMakerPanel");
  EXPECT_EQ(DrawnAt(world.scene(), "Overlay/MakerPanel"), -1);
  EXPECT_GE(DrawnAt(world.scene(), "Overlay/RoomPanel"), 0);
}

TEST(HomeRoomPanel, RoomButtonsNeverLieOverOneAnother) {
  World world;
  world.prefs().SetInt("isLearning", 1);
  world.LoadGameScene("Simulation");
  world.Tap("Canvas/GoLeft");  // the other viewpoint brings the way back to the right
  ASSERT_TRUE(world.scene().Find("Canvas/GoRight")->activeInHierarchy());

  std::vector<Button*> buttons;
  for (Button* b : world.scene().Find("Canvas")->GetComponentsInChildren<Button>(false))
    if (b->gameObject().activeInHierarchy()) buttons.push_back(b);
  // Starting the inner loop at i + 1 meets each pair once and never compares a button with itself.
  for (size_t i = 0; i < buttons.size(); ++i)
    for (size_t j = i + 1; j < buttons.size(); ++j)
      EXPECT_FALSE(Overlap(buttons[i]->gameObject().GetComponent<RectTransform>()->CanvasRect(),
                           buttons[j]->gameObject().GetComponent<RectTransform>()->CanvasRect()))
          << buttons[i]->gameObject().Path() << " and " << buttons[j]->gameObject().Path();
}
