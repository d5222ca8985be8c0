/*
 * Checks how NavigationButtons brings its buttons to the height of the Null object and lifts the
 * chosen one by 1 above it. Starting the scene chooses button 2, and GetButton chooses another.
 */
#include "game/scenes/navigation_buttons.h"

#include <gtest/gtest.h>

#include "tests/support/world.h"

namespace {
struct Bar {
  explicit Bar(World& world) {
    nav = world.Create("Nav")->AddComponent<NavigationButtons>();
    nav->Null = world.Create("Null");
    // Only the height should be taken from here. The 9s match no button, so a copied x or z would
    // show.
    nav->Null->transform.localPosition = {9, 1.25f, 9};
    for (int i = 0; i < 4; ++i) {
      GameObject* b = world.Create("Button" + std::to_string(i));
      // The heights start at 0, 3, 6 and 9, so none is at 1.25 by chance.
      b->transform.localPosition = {static_cast<float>(i), 3.0f * static_cast<float>(i), 0.5f};
      nav->buttons.push_back(b);
    }
    world.Begin();
  }
  std::vector<float> Heights() const {
    std::vector<float> h;
    for (GameObject* b : nav->buttons) h.push_back(b->transform.localPosition.y);
    return h;
  }
  NavigationButtons* nav = nullptr;
};
}  // namespace

TEST(NavigationButtons, StartLinesUpAndRaisesButtonTwo) {
  World world;
  Bar bar(world);
  EXPECT_EQ(bar.Heights(), (std::vector<float>{1.25f, 1.25f, 2.25f, 1.25f}));
  EXPECT_EQ(bar.nav->buttons[3]->transform.localPosition.x, 3);  // across and depth stay
  EXPECT_EQ(bar.nav->buttons[3]->transform.localPosition.z, 0.5f);
}

TEST(NavigationButtons, RaisesOnlyAButtonItHas) {
  struct Case {
    int num;
    std::vector<float> heights;
  };
  // The cases run in order on one bar: 7 follows 3, so it must also lower button 3 again, though
  // it raises nothing.
  const Case cases[] = {{0, {2.25f, 1.25f, 1.25f, 1.25f}},
                        {3, {1.25f, 1.25f, 1.25f, 2.25f}},
                        {7, {1.25f, 1.25f, 1.25f, 1.25f}},
                        {-1, {1.25f, 1.25f, 1.25f, 1.25f}}};
  World world;
  Bar bar(world);
  for (const Case& c : cases) {
    bar.nav->GetButton(c.num);
    EXPECT_EQ(bar.Heights(), c.heights) << c.num;
  }
}
