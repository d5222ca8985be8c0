// Glide and Pace: motions on frame time that only move how things look.
#include "platform/motion.h"

#include <gtest/gtest.h>

#include "tests/support/world.h"

namespace {
TEST(Glide, StaysBehindItsParentsJumpAndEasesIntoPlace) {
  World world;
  GameObject* tile = world.Create("Tile");
  tile->transform.localPosition = {1, 0, 0};
  GameObject* look = world.Create("Look", tile);
  look->transform.localPosition = {0, 0.5f, 0};
  look->AddComponent<Glide>()->duration = 0.2f;
  world.Begin();
  EXPECT_FLOAT_EQ(look->transform.position().x, 1);

  // The tile jumps a cell to the right; its look starts where the tile was and closes the gap
  // steadily, never overshooting, in exactly the glide's time.
  tile->transform.localPosition = {2.1f, 0, 0};
  world.Frame(0);
  EXPECT_NEAR(look->transform.position().x, 1, 1e-5f);
  EXPECT_NEAR(look->transform.position().y, 0.5f, 1e-5f);
  float last = 1;
  for (int i = 0; i < 11; ++i) {
    world.Frame(1.0 / 60);
    float x = look->transform.position().x;
    EXPECT_GE(x, last);
    EXPECT_LE(x, 2.1f + 1e-5f);
    last = x;
  }
  EXPECT_LT(last, 2.1f);
  world.Frame(1.0 / 60);
  EXPECT_NEAR(look->transform.position().x, 2.1f, 1e-5f);
  EXPECT_NEAR(look->transform.localPosition.y, 0.5f, 1e-5f);

  // A jump during a slide goes on from where the look is seen, not from its old cell.
  tile->transform.localPosition = {2.1f, -1.1f, 0};
  world.Frame(1.0 / 60);
  tile->transform.localPosition = {1, -1.1f, 0};
  world.Frame(0);
  Vector3 seen = look->transform.position();
  EXPECT_NEAR(seen.x, 2.1f, 1e-5f);
  EXPECT_GT(seen.y, 0.5f - 1.1f);
  EXPECT_LT(seen.y, 0.5f);
  world.Advance(0.5);
  EXPECT_NEAR(look->transform.position().x, 1, 1e-5f);
  EXPECT_NEAR(look->transform.position().y, 0.5f - 1.1f, 1e-5f);
}

TEST(Pace, WalksToAndFroAtItsSpeedAndStandsWhenAsked) {
  World world;
  GameObject* walker = world.Create("Walker");
  walker->transform.localPosition = {0, 0, 1};
  auto* look = walker->AddComponent<PictureRenderer>();
  auto* pace = walker->AddComponent<Pace>();
  pace->from = {0, 0, 0};
  pace->to = {0, 0, 4};
  pace->speed = 2;
  bool talking = false;
  pace->stands = [&talking] { return talking; };
  world.Begin();

  // From its place, 1 along, it walks on to the end, turns and comes back.
  world.Advance(1.0);
  EXPECT_NEAR(walker->transform.position().z, 3, 0.05f);
  EXPECT_EQ(pace->heading(), 1);
  EXPECT_FALSE(look->mirrored);
  world.Advance(1.0);
  EXPECT_NEAR(walker->transform.position().z, 3, 0.05f);
  EXPECT_EQ(pace->heading(), -1);
  EXPECT_TRUE(look->mirrored);  // it faces the way it walks
  EXPECT_NEAR(pace->walked(), 4, 0.05f);

  // It never leaves its stretch, however long it walks.
  for (int i = 0; i < 300; ++i) {
    world.Frame(1.0 / 60);
    float z = walker->transform.position().z;
    ASSERT_GE(z, 0);
    ASSERT_LE(z, 4);
  }

  talking = true;
  world.Frame(1.0 / 60);
  Vector3 stood = walker->transform.position();
  float walked = pace->walked();
  world.Advance(2.0);
  EXPECT_FALSE(pace->walking());
  EXPECT_EQ(walker->transform.position(), stood);
  EXPECT_EQ(pace->walked(), walked);
}
}  // namespace
