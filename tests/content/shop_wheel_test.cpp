#include <gtest/gtest.h>

#include "platform/ui.h"
#include "tests/support/world.h"

// Leaving the shop mid-spin would lose the prize of a watched advert: the wheel's view must shield
// every way out but its own exit, which a spin closes.
TEST(ShopWheelView, ShieldsTheBottomBar) {
  World world;
  world.LoadGameScene("Shop");
  world.Tap("Canvas/Tabs/OnTwo");
  ASSERT_TRUE(world.scene().Find("Overlay/Cam2")->activeInHierarchy());

  int covered = 0;
  for (Button* b : world.scene().Find("Canvas/NavBar")->GetComponentsInChildren<Button>(false)) {
    if (!b->gameObject().activeInHierarchy()) continue;
    Rect r = b->gameObject().GetComponent<RectTransform>()->CanvasRect();
    Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
    EXPECT_NE(HitTestUi(world.scene(), centre), b)
        << b->gameObject().Path() << " can be tapped past the wheel";
    ++covered;
  }
  EXPECT_GT(covered, 0);
}
