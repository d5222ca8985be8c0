// The home room in the game's home scene: what shows once bought, the television, the maker's links.
#include <gtest/gtest.h>

#include "content/ui_kit.h"
#include "game/scenes/test_reqests.h"
#include "tests/support/world.h"

namespace {
// Tells whether the object at a path is active together with all its parents, so a thing inside a
// hidden parent counts as not shown. A path that finds nothing records a failure, which keeps a
// misspelt path from satisfying EXPECT_FALSE(Shown(...)).
bool Shown(World& world, const std::string& path) {
  GameObject* obj = world.scene().Find(path);
  EXPECT_NE(obj, nullptr) << path;
  return obj && obj->activeInHierarchy();
}
}  // namespace

TEST(HomeRoomScene, ShowsOnlyWhatHasBeenBought) {
  World world;
  world.LoadGameScene("Simulation");
  for (const char* path : {"World/Room/Television", "World/Room/Phone", "World/Room/Laptop",
                           "World/Room/Tree", "World/Pelmeni", "World/Pillow"})
    EXPECT_FALSE(Shown(world, path)) << path;

  for (const char* word : {"TV", "Laptop", "Pelmeni"}) world.prefs().SetInt(word, 1);
  // A 2 does not count as bought, only a 1 does, so this word must not bring anything more into
  // the room.
  world.prefs().SetInt("Tele", 2);
  // The words are looked at when the scene starts, so the room has to be loaded again before the
  // purchases show.
  world.LoadGameScene("Simulation");
  EXPECT_TRUE(Shown(world, "World/Room/Television"));
  EXPECT_TRUE(Shown(world, "World/Room/Laptop"));
  EXPECT_TRUE(Shown(world, "World/Pelmeni"));
  EXPECT_FALSE(Shown(world, "World/Room/Phone"));
  EXPECT_FALSE(Shown(world, "World/Room/Tree"));
  EXPECT_FALSE(Shown(world, "World/Pillow"));
}

TEST(HomeRoomScene, TheTelevisionKeepsItsChannelAcrossVisits) {
  World world;
  world.prefs().SetInt("TV", 1);
  world.LoadGameScene("Simulation");
  // The tap is only queued here and takes effect in the Frame that follows.
  world.runtime().QueueObjectTap(world.scene().Find("World/Room/Television/OnTV"));
  world.Frame();
  // The default of -1 means that no channel was stored, so 0 or more proves that the tap stored
  // one.
  int channel = world.prefs().GetInt("flagTV", -1);
  ASSERT_GE(channel, 0);
  // The clip's name is copied, because the player object belongs to this visit. After the two
  // loads below the screen is looked up afresh and compared with the copy.
  std::string clip = world.scene().Find("World/Room/Television/Screen")->GetComponent<VideoPlayer>()->clip;
  world.LoadGameScene("City");
  world.LoadGameScene("Simulation");
  EXPECT_TRUE(Shown(world, "World/Room/Television/Screen"));
  EXPECT_EQ(world.scene().Find("World/Room/Television/Screen")->GetComponent<VideoPlayer>()->clip, clip);
}

TEST(HomeRoomScene, RoomPanelPlacesObjectsAndOpensTheMakersLinks) {
  World world;
  world.prefs().SetInt("isLearning", 1);  // the tutorial has been seen; the bottom bar shows
  world.LoadGameScene("Simulation");
  world.Tap("Canvas/NavBar/OpenRoomPanel");
  // The argument is part of the object's name: tapping SetActiveOb(Kartina) stores 1 under
  // Kartina_objective.
  world.Tap("Overlay/RoomPanel/SetActiveOb(Kartina)");
  EXPECT_EQ(world.prefs().GetInt("Kartina_objective"), 1);
  EXPECT_TRUE(Shown(world, "World/Room/Kartina"));

  world.Tap("Overlay/RoomPanel/OpenMakerPanel");
  EXPECT_TRUE(world.runtime().audio.Played("btn_enter"));
  std::vector<std::string> handed;
  // Collects each address in the order of the taps. The lambda holds the list by reference, so
  // handed has to stay alive while links are tapped.
  world.runtime().web().onOpenUrl = [&](const std::string& url) { handed.push_back(url); };
  for (const char* link : {"inst", "vk", "youtube", "telegram", "site", "getVKmarket"})
    world.Tap(std::string("Overlay/MakerPanel/") + link);
  // Six taps must give six addresses. The test stops here otherwise, since a loop over an empty
  // list would pass without checking anything.
  ASSERT_EQ(handed.size(), 6u);
  for (const std::string& url : handed) EXPECT_TRUE(IsWebAddress(url)) << url;

  // The theme coloured the panel's buttons when it opened; offline, the picture keeps its placeholder.
  GameObject* inst = world.scene().Find("Overlay/MakerPanel/inst");
  EXPECT_NE(inst->GetComponent<Image>()->color, ui::palette::kButton);
  world.Frame();
  auto* picture = world.scene().Find("Overlay/MakerPanel/Picture")->GetComponent<testReqests>();
  EXPECT_EQ(picture->tex, nullptr);
  EXPECT_EQ(picture->img->sprite->name, "maker_news");
}

TEST(HomeRoomScene, ViewpointsStepAndComeBackOnTheNextVisit) {
  World world;
  world.LoadGameScene("Simulation");
  EXPECT_FALSE(Shown(world, "Canvas/GoRight"));
  // One step to the left moves from the starting point 0 to point 1, which also makes the way back
  // to the right available.
  world.Tap("Canvas/GoLeft");
  EXPECT_EQ(world.prefs().GetInt("NowPointNum"), 1);
  EXPECT_TRUE(Shown(world, "World/View(1)"));
  EXPECT_FALSE(Shown(world, "World/Main Camera"));
  // Showing the view's object is not enough: the scene's main camera must resolve to the one on
  // it.
  EXPECT_EQ(Camera::Main(world.scene()), world.scene().Find("World/View(1)")->GetComponent<Camera>());
  // The new visit takes its viewpoint from NowPointNum, so it opens at View(1) and not at the
  // starting camera.
  world.LoadGameScene("Simulation");
  EXPECT_TRUE(Shown(world, "World/View(1)"));
  EXPECT_TRUE(Shown(world, "Canvas/GoRight"));
}

TEST(HomeRoomScene, BoughtGoodsStandInTheRoomAndTheDumplingsRaiseTheFoodMaximum) {
  World world;
  world.prefs().SetInt("isLearning", 1);
  world.LoadGameScene("Simulation");
  EXPECT_FALSE(Shown(world, "World/Room/Kaktus"));
  EXPECT_FALSE(Shown(world, "World/Pelmeni"));
  // Waits longer than the 1.5 seconds that are enough for the upgrade further down, so an
  // unchanged maximum means that none is coming.
  world.Advance(2);
  EXPECT_EQ(world.prefs().GetInt("max_eat"), 100);  // not bought: no upgrade

  world.prefs().SetInt("Kaktus", 1);
  world.prefs().SetInt("Pelmeni", 1);
  world.LoadGameScene("Simulation");
  EXPECT_TRUE(Shown(world, "World/Room/Kaktus"));
  EXPECT_TRUE(Shown(world, "World/Pelmeni"));
  world.Advance(1.5);
  // The upgrade adds 10 to the food maximum, from 100 to 110, and Pelmeshki holds 1 afterwards.
  EXPECT_EQ(world.prefs().GetInt("max_eat"), 110);
  EXPECT_EQ(world.prefs().GetInt("Pelmeshki"), 1);
}
