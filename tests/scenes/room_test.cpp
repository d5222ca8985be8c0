/*
 * Checks what stands in the home room when a visit starts. Room shows or hides each of its objects
 * by whether the matching word in the prefs holds 1, while ObjectsInRoom shows what the player has
 * placed. A placement is stored as 1 under the object's key with _objective added, so it lasts
 * into the next visit.
 */
#include "game/scenes/room.h"

#include <gtest/gtest.h>

#include "tests/support/world.h"

TEST(Room, ShowsOnlyObjectsWhoseWordHoldsOne) {
  World world;
  world.prefs().SetInt("TV", 1);
  world.prefs().SetInt("Tele", 2);
  world.prefs().SetInt("Laptop", 0);
  world.prefs().SetString("Eisbuy", "1");  // another type reads as the default
  auto* room = world.Create("Room")->AddComponent<Room>();
  for (const char* word : {"TV", "Tele", "Laptop", "Eisbuy", "Missing"})
    room->Obj.push_back({word, world.Create(word)});
  // The other objects start active, so a 0 for them below means that Room hid them. This one
  // starts hidden and must not be shown for a word that was never stored.
  room->Obj[4].Object->SetActive(false);
  world.Begin();
  std::string shown;
  for (const SekCol& e : room->Obj) shown += e.Object->activeSelf() ? '1' : '0';
  EXPECT_EQ(shown, "10000");
}

TEST(Room, AMissingObjectEndsThePassAndLaterEntriesKeepTheirState) {
  World world;
  world.prefs().SetInt("A", 1);
  world.prefs().SetInt("C", 1);
  auto* room = world.Create("Room")->AddComponent<Room>();
  GameObject* a = world.Create("A");
  a->SetActive(false);
  GameObject* c = world.Create("C");
  c->SetActive(false);
  // The pass stops at B, which has no object. A comes before it and is shown, while C stays hidden
  // although its word holds 1.
  room->Obj = {{"A", a}, {"B", nullptr}, {"C", c}};
  world.Begin();
  EXPECT_TRUE(a->activeSelf());
  EXPECT_FALSE(c->activeSelf());
  EXPECT_TRUE(world.runtime().log.Contains("no object for the word \"B\""));
}

namespace {
// Stands for one visit to the room, with Kartina at index 0 and Cvetok at index 1. Both start
// hidden, so an active one was shown by the component.
struct Placing {
  explicit Placing(World& world) {
    objects = world.Create("Room")->AddComponent<ObjectsInRoom>();
    for (const char* key : {"Kartina", "Cvetok"}) {
      GameObject* obj = world.Create(key);
      obj->SetActive(false);
      objects->Ob.push_back({0, key, obj});
    }
    world.Begin();
  }
  ObjectsInRoom* objects = nullptr;
};
}  // namespace

TEST(ObjectsInRoom, PlacedObjectsStayAcrossVisits) {
  World world;
  world.prefs().SetInt("Cvetok_objective", 1);
  {
    Placing room(world);
    EXPECT_FALSE(room.objects->Ob[0].Object->activeSelf());
    EXPECT_TRUE(room.objects->Ob[1].Object->activeSelf());
    room.objects->SetActiveOb("Kartina");
    EXPECT_TRUE(room.objects->Ob[0].Object->activeSelf());
    EXPECT_EQ(world.prefs().GetInt("Kartina_objective"), 1);
    EXPECT_EQ(world.prefs().GetInt("Cvetok_objective"), 1);
  }
  // The first room has gone out of scope by now, so nothing uses its pointers after the load. The
  // placements reach the second room through the prefs.
  world.runtime().LoadScene(99);
  Placing again(world);
  EXPECT_TRUE(again.objects->Ob[0].Object->activeSelf());
  EXPECT_TRUE(again.objects->Ob[1].Object->activeSelf());
}

TEST(ObjectsInRoom, UnknownKeyStoresNothingButShowsWhatIsPlaced) {
  World world;
  world.prefs().SetInt("Cvetok_objective", 1);
  Placing room(world);
  room.objects->Ob[1].Object->SetActive(false);  // hidden meanwhile by something else
  // No entry has this key, so nothing is stored, but the pass over the placed objects still runs
  // and brings Cvetok back.
  room.objects->SetActiveOb("Divan");
  EXPECT_TRUE(room.objects->Ob[1].Object->activeSelf());
  EXPECT_FALSE(world.prefs().HasKey("Divan_objective"));
  EXPECT_FALSE(world.prefs().HasKey("Kartina_objective"));
  EXPECT_FALSE(room.objects->Ob[0].Object->activeSelf());  // not placed: left as the scene has it
}

TEST(ObjectsInRoom, PlacingTwiceChangesNothingMore) {
  World world;
  Placing room(world);
  room.objects->SetActiveOb("Kartina");
  // auto makes a copy, so this is a snapshot to compare with and does not change along with the
  // store.
  auto before = world.prefs().All();
  room.objects->SetActiveOb("Kartina");
  EXPECT_EQ(world.prefs().All(), before);
  EXPECT_EQ(world.prefs().GetInt("Kartina_objective"), 1);
}
