/*
 * Checks that ShopHuman starts a phrase only when none is playing, and that without phrases it
 * logs a message and plays nothing.
 */
#include "game/street/shop_human.h"

#include <gtest/gtest.h>

#include "tests/support/world.h"

namespace {
int Phrases(World& world) {
  int n = 0;
  // rfind from position 0 can match only at the start of the name, and a match adds 1.
  for (const auto& p : world.runtime().audio.played) n += p.clip.rfind("hmm_", 0) == 0;
  return n;
}
}  // namespace

TEST(ShopHuman, SaysOnePhraseAtATime) {
  World world;
  auto* human = world.Create("ShopHuman")->AddComponent<ShopHuman>();
  human->Rot = human->gameObject().AddComponent<AudioSource>();
  human->Hmm = {MakeClip("hmm_0", 1.0f), MakeClip("hmm_1", 1.0f), MakeClip("hmm_2", 1.0f)};
  world.Begin();

  human->Hmmm();
  world.Frame();
  human->Hmmm();  // still speaking
  EXPECT_EQ(Phrases(world), 1);
  EXPECT_TRUE(human->speaking());
  // The three clips last one second each, so 1.1 s outlasts whichever was picked.
  world.Advance(1.1);
  EXPECT_FALSE(human->speaking());
  human->Hmmm();
  EXPECT_EQ(Phrases(world), 2);
}

TEST(ShopHuman, WithoutPhrasesStaysSilent) {
  World world;
  auto* human = world.Create("ShopHuman")->AddComponent<ShopHuman>();
  human->Rot = human->gameObject().AddComponent<AudioSource>();
  world.Begin();
  human->Hmmm();
  human->Hmmm();
  EXPECT_TRUE(world.runtime().audio.played.empty());
  EXPECT_FALSE(human->speaking());
  EXPECT_TRUE(world.runtime().log.Contains("no phrases"));
}
