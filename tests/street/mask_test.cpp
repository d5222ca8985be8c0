/*
 * Follows the mask at home through the isMask preference: a first visit shows it, taking it swaps
 * it for the panel and stores 1, and nul stores 0 again. The flag decides what is shown when the
 * scene starts; clearing it later leaves the room as it is.
 */
#include "game/street/mask.h"

#include <gtest/gtest.h>

#include "tests/support/world.h"

namespace {
struct MaskScene {
  explicit MaskScene(World& world) {
    mask = world.Create("Mask")->AddComponent<Mask>();
    mask->aMask = world.Create("OnShelf");
    mask->mPanel = world.Create("Panel");
    mask->au = mask->gameObject().AddComponent<AudioSource>();
    mask->bu = MakeClip("mask_take");
    // The start sets both objects from the stored flag, so they are wired before it.
    world.Begin();
  }
  Mask* mask = nullptr;
};
}  // namespace

TEST(Mask, FirstVisitShowsTheMaskAndHidesThePanel) {
  World world;
  MaskScene home(world);
  EXPECT_TRUE(home.mask->aMask->activeSelf());
  EXPECT_FALSE(home.mask->mPanel->activeSelf());
}

TEST(Mask, TakingItStoresTheFlagAndSecondVisitShowsNeitherMaskNorPanel) {
  World world;
  {
    MaskScene home(world);
    home.mask->TakeMask();
    EXPECT_TRUE(world.runtime().audio.Played("mask_take"));
    EXPECT_FALSE(home.mask->aMask->activeSelf());
    EXPECT_TRUE(home.mask->mPanel->activeSelf());
    EXPECT_EQ(world.prefs().GetInt("isMask"), 1);
  }
  world.runtime().LoadScene(99);  // the home again
  MaskScene again(world);
  EXPECT_FALSE(again.mask->aMask->activeSelf());
  EXPECT_FALSE(again.mask->mPanel->activeSelf());
}

TEST(Mask, GivingItBackClearsOnlyTheFlag) {
  World world;
  MaskScene home(world);
  home.mask->TakeMask();
  home.mask->nul();
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(world.prefs().GetInt("isMask", -1), 0);
  EXPECT_FALSE(home.mask->aMask->activeSelf());  // the room keeps what it shows
}
