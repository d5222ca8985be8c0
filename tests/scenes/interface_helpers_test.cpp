/*
 * Checks three small interface components: one shows and hides a list of objects together, one
 * plays the button sounds and one empties a story label. Each test puts its component into a world
 * of its own, fills in the public fields, calls Begin and then uses the methods as a button would.
 */
#include "game/scenes/interface_helpers.h"

#include <gtest/gtest.h>

#include "tests/support/world.h"

TEST(Titles_switsh, StartsHiddenAndFollowsTheSwitch) {
  World world;
  auto* titles = world.Create("Titles")->AddComponent<Titles_switsh>();
  titles->txt = {world.Create("A"), world.Create("B")};
  world.Begin();
  EXPECT_FALSE(titles->txt[0]->activeSelf());
  EXPECT_FALSE(titles->txt[1]->activeSelf());
  titles->turn_switch(true);
  EXPECT_TRUE(titles->txt[0]->activeSelf());
  EXPECT_TRUE(titles->txt[1]->activeSelf());
  titles->turn_switch(false);
  EXPECT_FALSE(titles->txt[1]->activeSelf());
}

TEST(BtnFX, ANewPressCutsThePreviousSound) {
  World world;
  auto* fx = world.Create("BtnFX")->AddComponent<BtnFX>();
  fx->Btn = fx->gameObject().AddComponent<AudioSource>();
  fx->Enr = MakeClip("enter", 2);
  fx->Bck = MakeClip("back", 2);
  world.Begin();
  fx->Ener();
  EXPECT_TRUE(fx->Btn->isPlaying());
  // No time passes between the two presses, so the first sound cannot have ended by itself. The
  // change of clip comes from the press alone.
  fx->Backs();
  EXPECT_EQ(fx->Btn->clip->name, "back");
  const auto& played = world.runtime().audio.played;
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0].clip, "enter");
  EXPECT_EQ(played[1].clip, "back");
}

TEST(Story_cleaner, EmptiesTheLabel) {
  World world;
  auto* cleaner = world.Create("Cleaner")->AddComponent<Story_cleaner>();
  cleaner->story = world.Create("Story")->AddComponent<Text>();
  cleaner->story->text = "Ты нашёл маску!";
  world.Begin();
  cleaner->CleanStory();
  EXPECT_EQ(cleaner->story->text, "");
}
