/*
 * Checks how the delivery window and its drone answer a saved order and the toggling of the
 * window. The tests store an order, if they need one, before calling Begin, because Begin is where
 * the component takes it up. They then read the outcome from two separate animators, the window's
 * and the drone's, and from the list of played sounds.
 */
#include "game/delivery/dron.h"

#include <gtest/gtest.h>

#include "tests/support/world.h"

namespace {
struct Window {
  World world;
  Dron* dron = nullptr;
  Window() {
    GameObject* obj = world.Create("Window");
    dron = obj->AddComponent<Dron>();
    dron->anim = obj->AddComponent<Animator>();
    dron->dron = world.Create("Drone")->AddComponent<Animator>();
    dron->source = obj->AddComponent<AudioSource>();
    dron->open = MakeClip("window");
  }
  // Needs at least one sound already played, since back() on an empty list is undefined.
  const PlayedSound& LastSound() { return world.runtime().audio.played.back(); }
};
}  // namespace

TEST(Dron, StartTakesTheSavedOrderOrWritesNone) {
  Window fresh;
  fresh.world.Begin();
  EXPECT_EQ(fresh.dron->DronItem, -1);
  // The fallback 99 differs from -1, so a pass shows that the key was really written.
  EXPECT_EQ(fresh.world.prefs().GetInt("DronItem", 99), -1);

  Window saved;
  saved.world.prefs().SetInt("DronItem", 2);
  saved.world.Begin();
  EXPECT_EQ(saved.dron->DronItem, 2);
  EXPECT_TRUE(saved.dron->dron->GetBool("On"));
}

TEST(Dron, OpeningTheWindowLetsTheWaitingDroneInOnceAnOrder) {
  Window w;
  w.world.prefs().SetInt("DronItem", 1);
  w.world.Begin();
  w.dron->ChangeWnidow();
  EXPECT_TRUE(w.dron->window);
  EXPECT_TRUE(w.dron->anim->GetBool("isOpen"));
  EXPECT_TRUE(w.dron->dron->GetBool("Go"));
  EXPECT_TRUE(w.dron->isHave);
  EXPECT_FLOAT_EQ(w.LastSound().pitch, 1);

  // The fly-in has ended.
  w.dron->dron->SetBool("Go", false);
  // With both flags cleared by hand, a true value in the checks below could only come from a new
  // send.
  w.dron->dron->SetBool("On", false);
  w.dron->ChangeWnidow();
  EXPECT_FALSE(w.dron->window);
  EXPECT_FALSE(w.dron->anim->GetBool("isOpen"));
  EXPECT_FALSE(w.dron->dron->GetBool("Go"));
  EXPECT_FLOAT_EQ(w.LastSound().pitch, 0.8f);
  EXPECT_EQ(w.LastSound().clip, "window");

  // Its box is in: opening the window again sends nobody.
  w.dron->ChangeWnidow();
  w.dron->ChangeWnidow();
  w.world.Frame();
  EXPECT_FALSE(w.dron->dron->GetBool("Go"));
  EXPECT_FALSE(w.dron->dron->GetBool("On"));

  // The next order waits at the shut window until the player opens it.
  w.dron->DronItem = 2;
  // The first delivery left isHave true, so a new item needs it false again before a frame raises
  // On.
  w.dron->isHave = false;
  w.world.Frame();
  EXPECT_TRUE(w.dron->dron->GetBool("On"));
  EXPECT_FALSE(w.dron->dron->GetBool("Go"));
  w.dron->ChangeWnidow();
  EXPECT_TRUE(w.dron->dron->GetBool("Go"));
}

TEST(Dron, WithNothingArrivedTheWindowOnlyOpensAndCloses) {
  Window w;
  w.world.Begin();
  w.dron->ChangeWnidow();
  w.world.Frame();
  EXPECT_TRUE(w.dron->anim->GetBool("isOpen"));
  EXPECT_FALSE(w.dron->dron->GetBool("Go"));
  EXPECT_FALSE(w.dron->dron->GetBool("On"));
  EXPECT_FALSE(w.dron->isHave);
  w.dron->ChangeWnidow();
  EXPECT_FALSE(w.dron->anim->GetBool("isOpen"));
  // Opening and closing play the same clip, so one of each counts as two.
  EXPECT_EQ(w.world.runtime().audio.CountOf("window"), 2);
}
