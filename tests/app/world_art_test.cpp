// The pictures of the street, the city, the shop and the shop job: every picture they name is there whatever
// moves and wherever the camera looks; cars stand on the road with their wheels turning the way they drive;
// the passer-by walks and stops to talk; a puzzle tile slides into its cell.
#include <gtest/gtest.h>

#include <set>

#include "game/story/dialogue_manager.h"
#include "game/street/traffic.h"
#include "platform/motion.h"
#include "platform/render.h"
#include "tests/app/picture.h"
#include "tests/support/world.h"

namespace {
void ExpectNoMissingPictures(World& world) {
  for (const std::string& line : world.runtime().log.Lines())
    if (line.find("pictures:") != std::string::npos) ADD_FAILURE() << line;
}

// A view drawn with the variety of an illustration, not a few flat boxes.
void ExpectIllustrated(World& world, const std::string& what) {
  Picture picture(world.runtime());
  EXPECT_GT(picture.DistinctColours(), 200) << what;
}

PictureRenderer* LookOf(GameObject* obj) {
  return obj ? obj->GetComponent<PictureRenderer>() : nullptr;
}

// A car of each kind sent down each lane, as the lanes send them.
std::vector<GameObject*> SendEveryCar(World& world) {
  std::vector<GameObject*> cars;
  for (CreateCars* lane : world.scene().FindObjectsOfType<CreateCars>()) {
    float z = 0;
    for (const Prefab& kind : lane->cars) {
      Vector3 at = lane->transform().position();
      at.z = z += 9;
      cars.push_back(world.scene().Instantiate(kind, at));
    }
  }
  return cars;
}
}  // namespace

TEST(WorldArt, EveryPictureOfTheStreetCityShopAndShiftIsThere) {
  World world;
  world.prefs().SetInt("isMask", 1);
  world.prefs().SetInt("get_job_value", 1);

  world.LoadGameScene("Street");
  SendEveryCar(world);
  Transform& camera = Camera::Main(world.scene())->transform();
  for (float z : {-15.0f, 0.0f, 15.0f}) {
    camera.SetPosition({14, 2.5f, z});
    ExpectIllustrated(world, "the street at " + std::to_string(z));
  }
  for (int i = 0; i < 8; ++i) {
    world.Advance(0.35);
    Picture step(world.runtime());  // the passer-by's steps, the wheels' turns
  }

  world.LoadGameScene("City");
  for (int i = 0; i < 4; ++i) {
    ExpectIllustrated(world, "the city");
    world.Advance(0.4);  // steam, the cash machine's light
  }

  world.LoadGameScene("Shop");
  for (const char* tab : {"Canvas/Tabs/OnOne", "Canvas/Tabs/OnThree", "Canvas/Tabs/OnFour"}) {
    world.Tap(tab);
    ExpectIllustrated(world, tab);
  }

  world.prefs().SetString("Puzzle", "1|2|3|4|5|6|7|8|9|10|11|12|13|null|14|15");
  world.LoadGameScene("ShopJob");
  ExpectIllustrated(world, "the stockroom");
  world.Tap("Overlay/panelStart/SetGame");
  ExpectIllustrated(world, "the puzzle");
  ExpectNoMissingPictures(world);
}

TEST(WorldArt, CarsStandOnTheRoadAndTheirWheelsTurnTheWayTheyDrive) {
  World world;
  world.LoadGameScene("Street");
  std::vector<GameObject*> cars = SendEveryCar(world);
  ASSERT_EQ(cars.size(), 6u);
  struct Seen {
    std::vector<std::string> frames;
    GameObject* car;
  };
  std::vector<Seen> wheels;
  for (GameObject* car : cars) {
    ASSERT_NE(car, nullptr);
    Transform* look = car->transform.Find("Look");
    ASSERT_NE(look, nullptr) << car->name;
    float bottom = look->position().y - look->lossyScale().y / 2;
    EXPECT_NEAR(bottom, 0, 0.01f) << car->name;
    bool back = car->GetComponent<Car>()->speed < 0;
    EXPECT_EQ(LookOf(&look->gameObject())->mirrored, back) << car->name;
    Transform* wheel = car->transform.Find("Wheel");
    ASSERT_NE(wheel, nullptr) << car->name;
    // Nearer the camera than the body, so drawn over it.
    Camera* camera = Camera::Main(world.scene());
    Vector3 eye = camera->transform().position(), ahead = camera->forward();
    auto depth = [&](const Transform& t) {
      Vector3 d = t.position() - eye;
      return d.x * ahead.x + d.y * ahead.y + d.z * ahead.z;
    };
    EXPECT_LT(depth(*wheel), depth(*look)) << car->name;
    wheels.push_back({{}, car});
  }
  for (int step = 0; step < 40; ++step) {
    for (Seen& w : wheels)
      w.frames.push_back(LookOf(&w.car->transform.Find("Wheel")->gameObject())->Current());
    world.Advance(0.02);
  }
  for (const Seen& w : wheels) {
    std::set<std::string> distinct(w.frames.begin(), w.frames.end());
    EXPECT_EQ(distinct.size(), 3u) << w.car->name;
    // Forward along the street the spokes turn clockwise (frame 0, 1, 2, 0...), back the other way.
    int turns = 0;
    for (size_t i = 1; i < w.frames.size(); ++i) {
      if (w.frames[i] == w.frames[i - 1]) continue;
      int from = w.frames[i - 1].back() - '0', to = w.frames[i].back() - '0';
      turns += (to - from + 3) % 3 == 1 ? 1 : -1;
    }
    bool back = w.car->GetComponent<Car>()->speed < 0;
    EXPECT_TRUE(back ? turns < -5 : turns > 5) << w.car->name << " turned " << turns;
  }
}

TEST(WorldArt, ThePasserByWalksHisStretchAndStopsToTalk) {
  World world;
  world.LoadGameScene("Street");
  GameObject* man = world.scene().Find("World/Passerby");
  ASSERT_NE(man, nullptr);
  auto* pace = man->GetComponent<Pace>();
  ASSERT_NE(pace, nullptr);
  std::set<std::string> steps;
  std::set<bool> facings;
  float z0 = man->transform.position().z;
  for (int i = 0; i < 60; ++i) {
    world.Advance(0.1);
    steps.insert(LookOf(man)->Current());
    facings.insert(LookOf(man)->mirrored);
  }
  EXPECT_NE(man->transform.position().z, z0);
  EXPECT_EQ(steps, (std::set<std::string>{"street/passerby_walk_0", "street/passerby_walk_1",
                                          "street/passerby_walk_2"}));
  EXPECT_EQ(facings.size(), 2u);  // he has turned at an end of his stretch

  // Tapped, he turns to the player and stands while they talk.
  Camera* camera = Camera::Main(world.scene());
  world.runtime().input.mousePosition = camera->WorldToScreenPoint(man->transform.position());
  world.runtime().input.mouseDown[0] = true;
  world.runtime().QueueObjectTap(man);
  world.Frame();
  ASSERT_TRUE(DialogueManager::isActive());
  Vector3 stood = man->transform.position();
  world.Advance(2);
  EXPECT_EQ(man->transform.position(), stood);
  EXPECT_EQ(LookOf(man)->Current(), "street/passerby");
}

TEST(WorldArt, APuzzleTileSlidesIntoTheCellItTakes) {
  World world;
  world.prefs().SetString("Puzzle", "1|2|3|4|5|6|7|8|9|10|11|12|13|null|14|15");
  world.prefs().SetString("PuzzleInfo", "0");
  world.LoadGameScene("ShopJob");
  world.Tap("Overlay/panelStart/SetGame");
  GameObject* tile = world.scene().Find("World/GameControl/ID-14");
  ASSERT_NE(tile, nullptr);
  Transform* look = tile->transform.Find("Look");
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(LookOf(&look->gameObject())->label, "14");
  float from = tile->transform.position().x;

  world.runtime().QueueObjectTap(tile);
  world.Frame();
  float to = tile->transform.position().x;
  ASSERT_LT(to, from - 1);  // the tile took the empty cell on its left at once
  float seen = look->position().x;
  EXPECT_GT(seen, to + 0.5f);  // its picture is still on its way there
  EXPECT_LT(seen, from);
  world.Advance(0.2);
  EXPECT_NEAR(look->position().x, to, 1e-4f);
  EXPECT_NEAR(look->position().y, tile->transform.position().y, 1e-4f);
}
