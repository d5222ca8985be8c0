/*
 * Switches a TV on and off and compares the stored flagTV value with the screen, the clip and the
 * sounds. The stored value is a channel index, or -1 for off, and OnTV toggles between the two.
 * The Television helper calls Begin in its constructor, so a test that needs a stored channel
 * writes it before building the set.
 */
#include "game/scenes/tv.h"

#include <gtest/gtest.h>

#include "tests/support/world.h"

namespace {
struct Television {
  explicit Television(World& world, int channels = 5, bool screenOn = false) {
    GameObject* set = world.Create("Television");
    tv = set->AddComponent<TV>();
    tv->TVonFX = MakeClip("tv_on");
    tv->TVoffFX = MakeClip("tv_off");
    tv->Btn = set->AddComponent<AudioSource>();
    for (int i = 0; i < channels; ++i) tv->Clip.push_back("channel_" + std::to_string(i));
    tv->screen = world.Create("Screen", set);
    tv->screen->SetActive(screenOn);
    tv->vPlayer = set->AddComponent<VideoPlayer>();
    world.Begin();
  }
  TV* tv = nullptr;
};
}  // namespace

TEST(TV, FirstStartStoresOffAndKeepsTheScreenAsBuilt) {
  World world;
  Television set(world, 5, true);
  // The fallback of 99 tells a stored -1 from a key that was never written.
  EXPECT_EQ(world.prefs().GetInt("flagTV", 99), -1);
  EXPECT_TRUE(set.tv->screen->activeSelf());
  EXPECT_EQ(set.tv->channel(), -1);
}

TEST(TV, SwitchedOnChannelIsStoredAndShowsAgainAfterAVisit) {
  World world;
  std::string clip;
  {
    Television set(world);
    set.tv->OnTV();
    int channel = world.prefs().GetInt("flagTV");
    // The choice of channel is not fixed, so the test accepts 0 to 4 and then ties the clip name
    // to the index stored.
    EXPECT_GE(channel, 0);
    EXPECT_LT(channel, 5);
    EXPECT_EQ(world.prefs().GetInt("isDoneTaskTV"), 1);
    EXPECT_TRUE(set.tv->screen->activeSelf());
    EXPECT_TRUE(world.runtime().audio.Played("tv_on"));
    clip = set.tv->vPlayer->clip;
    EXPECT_EQ(clip, "channel_" + std::to_string(channel));
  }
  // The first set is out of scope before its scene is left; only the preferences and the copied
  // clip name carry over to the next visit.
  world.runtime().LoadScene(99);
  Television again(world);
  EXPECT_TRUE(again.tv->screen->activeSelf());
  EXPECT_EQ(again.tv->vPlayer->clip, clip);

  again.tv->OnTV();
  EXPECT_EQ(world.prefs().GetInt("flagTV"), -1);
  EXPECT_FALSE(again.tv->screen->activeSelf());
  EXPECT_TRUE(world.runtime().audio.Played("tv_off"));
}

TEST(TV, WithoutChannelsNothingPlays) {
  World world;
  Television set(world, 0);
  set.tv->OnTV();
  EXPECT_EQ(set.tv->channel(), -1);
  EXPECT_EQ(world.prefs().GetInt("flagTV"), -1);
  EXPECT_FALSE(world.prefs().HasKey("isDoneTaskTV"));
  EXPECT_FALSE(set.tv->screen->activeSelf());
  EXPECT_TRUE(world.runtime().audio.played.empty());
  EXPECT_TRUE(world.runtime().log.Contains("no channels"));
}

TEST(TV, StoredChannelTheSetDoesNotHaveShowsAsOff) {
  World world;
  world.prefs().SetInt("flagTV", 7);
  Television set(world, 3, true);
  // Three channels allow 0 to 2, so a stored 7 counts as off. The screen was built active, which
  // shows that the start itself hides it.
  EXPECT_FALSE(set.tv->screen->activeSelf());
  EXPECT_EQ(set.tv->channel(), -1);
  set.tv->OnTV();  // switches on with a channel it has
  EXPECT_GE(set.tv->channel(), 0);
  EXPECT_LT(set.tv->channel(), 3);
}
