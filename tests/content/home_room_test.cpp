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
}  // namespace

TEST(HomeRoomPanel, MakerPanelOpenedFromItLiesOverIt) {
  World world;
  world.prefs().SetInt("isLearning", 1);
  world.LoadGameScene("Simulation");
  world.Tap("Canvas/NavBar/OpenRoomPanel");
  world.Tap("Overlay/RoomPanel/OpenMakerPanel");
  ASSERT_GE(DrawnAt(world.scene(), "Overlay/RoomPanel"), 0);
  EXPECT_GT(DrawnAt(world.scene(), "Overlay/MakerPanel"), DrawnAt(world.scene(), "Overlay/RoomPanel"));

  // Closed, it leaves the room panel where the player was.
  world.Tap("Overlay/MakerPanel/CloseMakerPanel");
  EXPECT_EQ(DrawnAt(world.scene(), "Overlay/MakerPanel"), -1);
  EXPECT_GE(DrawnAt(world.scene(), "Overlay/RoomPanel"), 0);
}
