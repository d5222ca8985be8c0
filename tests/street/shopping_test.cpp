/*
 * Takes a Shopping door through its moves between street, shop and shop job. A move plays a sound,
 * starts the transition and leaves a routine running while the music fades; Doni, called here in
 * the transition's place, lets that routine load the target scene. GoShop also needs the mask:
 * without it the door plays the refusal, writes the message and no scene follows.
 */
#include "game/street/shopping.h"

#include <gtest/gtest.h>

#include "tests/support/world.h"

namespace {
const char* const kNeedMask =
    "Для того чтобы войти в магазин нужна маска! Придется вернуться домой и поискать маску!";

// A door with its music, sounds, message line and transition, in a world that knows the three scenes.
class ShoppingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The callback builds the scene, so finding "Arrived" later proves that the load ran and not
    // just that the name changed.
    for (auto [index, name] : {std::pair{3, "Street"}, {4, "Shop"}, {5, "ShopJob"}})
      world.runtime().RegisterScene(index, name, [](Scene& s) { s.CreateObject("Arrived"); });
    GameObject* obj = world.Create("Shopping");
    door = obj->AddComponent<Shopping>();
    music = world.Create("Music")->AddComponent<AudioSource>();
    door->q = music;
    door->Source = obj->AddComponent<AudioSource>();
    door->Zapret = MakeClip("zapret");
    door->Goshop = MakeClip("goshop");
    door->txt = world.Create("Message")->AddComponent<Text>();
    // Some text to begin with, so that the emptying at the start can be seen.
    door->txt->text = "старое";
    transition = world.Create("Fade")->AddComponent<Animator>();
    transition->AddState("Idle");
    transition->AddState("CS", 100);
    transition->AddState("Shop_panel_down", 100);
  }
  std::string SceneName() { return world.runtime().ActiveSceneName(); }

  World world;
  Shopping* door = nullptr;
  AudioSource* music = nullptr;
  Animator* transition = nullptr;
};
}  // namespace

TEST_F(ShoppingTest, StartReadsTheMaskAndEmptiesTheMessage) {
  world.prefs().SetInt("isMask", 1);
  world.Begin();
  EXPECT_EQ(door->isMask, 1);
  EXPECT_EQ(door->txt->text, "");
}

TEST_F(ShoppingTest, WithoutTheMaskTheDoorRefusesAndTheStreetStays) {
  // A missing key, 0 and 2 are refused alike: the door wants exactly 1.
  for (int stored : {-1, 0, 2}) {
    SCOPED_TRACE(stored);
    if (stored >= 0) world.prefs().SetInt("isMask", stored);  // -1: the key is missing
    world.Begin();
    door->GoShop(transition);
    EXPECT_TRUE(world.runtime().audio.Played("zapret"));
    EXPECT_FALSE(world.runtime().audio.Played("goshop"));
    EXPECT_EQ(door->txt->text, kNeedMask);
    EXPECT_NE(transition->currentState(), "CS");
    // Doni after a refusal must load nothing and leave the music at full volume.
    door->Doni();
    world.Advance(3);
    EXPECT_EQ(SceneName(), "Test");
    EXPECT_FLOAT_EQ(music->volume, 1);
    EXPECT_EQ(door->txt->text, kNeedMask);  // the message stays
    // The next pass reuses this world, and its Played checks must see its own sounds.
    world.runtime().audio.played.clear();
  }
}

TEST_F(ShoppingTest, MaskTakenAfterTheStreetStartedLetsThePlayerIn) {
  world.Begin();
  ASSERT_EQ(door->isMask, 0);
  // door->isMask is still 0 from the start, so GoShop has to read the preference again at the
  // door.
  world.prefs().SetInt("isMask", 1);  // written at home meanwhile
  door->GoShop(transition);
  EXPECT_EQ(transition->currentState(), "CS");
  EXPECT_TRUE(world.runtime().audio.Played("goshop"));
  EXPECT_FALSE(world.runtime().audio.Played("zapret"));
  world.Advance(0.5);
  door->Doni();
  // Three times the routine's 0.1 s wait, enough for it to notice Doni.
  world.Advance(0.3);
  EXPECT_EQ(SceneName(), "Shop");
  EXPECT_NE(world.scene().Find("Arrived"), nullptr);
}

TEST_F(ShoppingTest, NoSceneLoadsUntilTheTransitionSaysDoni) {
  world.prefs().SetInt("isMask", 1);
  world.Begin();
  door->GoShop(transition);
  world.Advance(30);
  EXPECT_EQ(SceneName(), "Test");
  EXPECT_FLOAT_EQ(music->volume, 0);      // the music has faded out meanwhile
  EXPECT_EQ(door->RunningRoutines(), 1);  // still looking every 0.1 s
  door->Doni();
  world.Advance(0.2);
  EXPECT_EQ(SceneName(), "Shop");
}

TEST_F(ShoppingTest, TheOtherMovesIgnoreTheMask) {
  struct Move {
    // A pointer to member lets one loop run the three moves, which share a signature.
    void (Shopping::*go)(Animator*);
    const char* target;
  };
  for (Move move : {Move{&Shopping::OutShop, "Street"}, Move{&Shopping::GoJob, "ShopJob"},
                    Move{&Shopping::GoShopBack, "Shop"}}) {
    SCOPED_TRACE(move.target);
    // Each move gets its own world, since a load replaces the scene the door was in; isMask is
    // left unset in it.
    World fresh;
    for (auto [index, name] : {std::pair{3, "Street"}, {4, "Shop"}, {5, "ShopJob"}})
      fresh.runtime().RegisterScene(index, name, [](Scene&) {});
    auto* shopping = fresh.Create("Shopping")->AddComponent<Shopping>();
    auto* q = fresh.Create("Music")->AddComponent<AudioSource>();
    shopping->q = q;
    shopping->Source = shopping->gameObject().AddComponent<AudioSource>();
    shopping->Goshop = MakeClip("goshop");
    auto* anim = fresh.Create("Fade")->AddComponent<Animator>();
    anim->AddState("Shop_panel_down", 100);
    fresh.Begin();
    (shopping->*move.go)(anim);
    EXPECT_EQ(anim->currentState(), "Shop_panel_down");
    EXPECT_TRUE(fresh.runtime().audio.Played("goshop"));
    fresh.Advance(1.2);
    EXPECT_FLOAT_EQ(q->volume, 0);  // silent after about a second
    shopping->Doni();
    fresh.Advance(0.2);
    EXPECT_EQ(fresh.runtime().ActiveSceneName(), move.target);
  }
}
