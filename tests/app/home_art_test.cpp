// The home's pictures: every picture it names is there, whatever the player owns, the hour or the view;
// the hero stands by day and sleeps in the bed; the captions wait for the room's switch.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/hit_test.h"
#include "app/ui_geometry.h"
#include "game/core/sleep.h"
#include "game/scenes/interface_helpers.h"
#include "game/street/cam_control.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "tests/app/picture.h"
#include "tests/support/world.h"

namespace {
const char* const kOwned[] = {"TV",
                              "Tele",
                              "Laptop",
                              "Eisbuy",
                              "Pelmeni",
                              "Pillow",
                              "Kaktus",
                              "Chainik",
                              "Ganteli",
                              "Gitara",
                              "Kofemashina",
                              "Pristavka",
                              "ZolotayaRybka",
                              "Kartina_objective",
                              "Cvetok_objective",
                              "Kover_objective",
                              "is_week"};

// A home where everything has been bought, placed and earned, the tutorial done, the player up and the
// day's reward taken.
void LoadFurnishedHome(World& world) {
  world.prefs().SetInt("isLearning", 1);
  world.prefs().SetInt("isSleep", 0);
  for (const char* key : kOwned) world.prefs().SetInt(key, 1);
  world.LoadGameScene("Simulation");
  for (const char* card : {"GuitarOnWall", "CoffeeMachine", "CupOnShelf"})
    if (GameObject* item = world.scene().Find(std::string("World/") + card)) item->SetActive(true);
  if (GameObject* secret = world.scene().Find("World/sicret")) secret->SetActive(true);
  // The morning's panels put away, and the shade behind them with them.
  for (const char* panel : {"Overlay/panel_wakeup", "Overlay/BirthDay", "Overlay/RewardPanel",
                            "Overlay/WelcomePanel", "Overlay/panel_uved"})
    if (GameObject* shown = world.scene().Find(panel)) shown->SetActive(false);
  world.Frame();
}

std::string PictureOf(Scene& scene, const std::string& path) {
  GameObject* obj = scene.Find(path);
  auto* look = obj ? obj->GetComponent<PictureRenderer>() : nullptr;
  return look ? look->Current() : "(none)";
}

}  // namespace

TEST(HomeArt, EveryPictureTheHomeNamesIsThereInEveryViewAndHour) {
  World world;
  LoadFurnishedHome(world);
  auto* views = world.scene().FindObjectOfType<CamControl>(true);
  ASSERT_NE(views, nullptr);
  for (int hour : {7, 13, 19, 23}) {
    world.clock().Set(TicksFromLocal({2024, 12, 30, hour, 0, 0, 0}));
    while (views->NowPointNum > 0) views->GoRight();
    for (int view = 0; view < static_cast<int>(views->points.size()); ++view, views->GoLeft()) {
      ASSERT_EQ(views->NowPointNum, view);
      ASSERT_NE(world.scene().FindObjectOfType<Camera>()->gameObject().GetComponent<Backdrop>(), nullptr);
      Picture picture(world.runtime());
      EXPECT_GT(picture.DistinctColours(), 200) << "view " << view << " at " << hour;
    }
  }
  // The other moments: the window opened for the drone, the night in bed.
  if (auto* window = world.scene().Find("World/Window")->GetComponent<Animator>()) window->Play("Open");
  world.Tap("Canvas/NavBar/GoSleep");
  Picture night(world.runtime());
  for (const std::string& line : world.runtime().log.Lines())
    if (line.find("pictures:") != std::string::npos || line.find("home art:") != std::string::npos)
      ADD_FAILURE() << line;
}

TEST(HomeArt, TheSkyFollowsTheClock) {
  World world;
  LoadFurnishedHome(world);
  struct Case {
    int hour;
    const char* sky;
  };
  for (const Case& c : {Case{6, "home/sky_morning"}, Case{12, "home/sky_day"}, Case{18, "home/sky_evening"},
                        Case{22, "home/sky_night"}, Case{2, "home/sky_night"}}) {
    world.clock().Set(TicksFromLocal({2024, 12, 30, c.hour, 30, 0, 0}));
    EXPECT_EQ(PictureOf(world.scene(), "World/Sky"), c.sky) << c.hour;
  }
}

TEST(HomeArt, TheHeroStandsByDayAndSleepsInTheBed) {
  World world;
  LoadFurnishedHome(world);
  auto* sleep = world.scene().FindObjectOfType<Sleep>(true);
  ASSERT_NE(sleep, nullptr);
  sleep->isSleep = false;
  EXPECT_EQ(PictureOf(world.scene(), "World/Hero"), "home/hero");
  EXPECT_EQ(PictureOf(world.scene(), "World/Bed"), "home/bed");
  world.Tap("Canvas/NavBar/GoSleep");
  ASSERT_TRUE(sleep->isSleep);
  EXPECT_EQ(PictureOf(world.scene(), "World/Hero"), "");
  EXPECT_EQ(PictureOf(world.scene(), "World/Bed"), "home/bed_asleep");
}

TEST(HomeArt, CaptionsWaitForTheRoomSwitch) {
  World world;
  LoadFurnishedHome(world);
  auto* titles = world.scene().FindObjectOfType<Titles_switsh>(true);
  ASSERT_NE(titles, nullptr);
  ASSERT_GE(titles->txt.size(), 20u);  // one over every pictured object a player would name
  auto shown = [&] {
    int n = 0;
    for (GameObject* tag : titles->txt) n += tag->activeSelf();
    return n;
  };
  EXPECT_EQ(shown(), 0);
  titles->turn_switch(true);
  EXPECT_EQ(shown(), static_cast<int>(titles->txt.size()));
  for (GameObject* tag : titles->txt) EXPECT_NE(tag->GetComponent<NameTag>(), nullptr);
}

TEST(HomeArt, TheHeroBreathesOnGameTime) {
  World world;
  LoadFurnishedHome(world);
  GameObject* hero = world.scene().Find("World/Hero");
  auto* sleep = world.scene().FindObjectOfType<Sleep>(true);
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(sleep, nullptr);
  Camera* camera = Camera::Main(world.scene());
  float x = camera->WorldToScreenPoint(hero->transform.position()).x * kReferenceWidth /
            static_cast<float>(world.runtime().screen.width);
  // The top of the hero's head: the highest row near the hero that changes when he is not there.
  auto crown = [&] {
    sleep->isSleep = true;
    Picture without(world.runtime());
    sleep->isSleep = false;
    Picture with(world.runtime());
    for (int y = 0; y < static_cast<int>(kReferenceHeight); ++y)
      for (float dx = -6; dx <= 6; dx += 3)
        if (!Near(with.At(x + dx, static_cast<float>(y)), without.At(x + dx, static_cast<float>(y)), 0.02f))
          return y;
    return -1;
  };
  std::vector<int> crowns;
  for (int step = 0; step < 4; ++step) {
    crowns.push_back(crown());
    world.Advance(0.9);  // a quarter of a breath
  }
  crowns.push_back(crown());
  ASSERT_GT(crowns.front(), 0);
  EXPECT_GE(*std::max_element(crowns.begin(), crowns.end()) - *std::min_element(crowns.begin(), crowns.end()),
            2);
  EXPECT_NEAR(crowns.front(), crowns.back(), 1);  // a whole breath later, the same pose
}

// The pointer, the tutorial's rings and the driver find an object by its collider; the painter draws its
// picture in its own box, or in a look of its own beside it (the open laptop over its flat base, a shelf
// with its brackets). Wherever the picture is drawn, a tap there is the object's.
TEST(HomeArt, EveryPictureLiesWhereATapReachesItsObject) {
  World world;
  LoadFurnishedHome(world);
  Camera* camera = Camera::Main(world.scene());
  ASSERT_NE(camera, nullptr);
  int checked = 0;
  for (const auto& obj : world.scene().Objects()) {
    auto* collider = obj->GetComponent<Collider>();
    if (!collider || !obj->activeInHierarchy()) continue;
    const GameObject* look = obj.get();
    if (!obj->GetComponent<PictureRenderer>()) {
      Transform* child = obj->transform.Find("Look");
      if (!child || !child->gameObject().GetComponent<PictureRenderer>()) continue;
      look = &child->gameObject();
    }
    SCOPED_TRACE(obj->Path());
    std::optional<Rect> tap = camera->CanvasBounds(collider->WorldCorners());
    const Transform& t = look->transform;
    std::optional<Rect> drawn =
        camera->CanvasBounds(BoxCorners(t.position(), t.lossyScale(), t.eulerAngles()));
    ASSERT_TRUE(tap && drawn);
    EXPECT_LE(tap->x, drawn->x + 0.5f);
    EXPECT_LE(tap->y, drawn->y + 0.5f);
    EXPECT_GE(tap->x + tap->width, drawn->x + drawn->width - 0.5f);
    EXPECT_GE(tap->y + tap->height, drawn->y + drawn->height - 0.5f);
    ++checked;
  }
  EXPECT_GE(checked, 30);
}

// The mask hangs small on the wall by the door, but a finger finds it: a tap beside its picture still
// reaches it.
TEST(HomeArt, TheMaskOnItsHookTakesAFingersTap) {
  World world;
  LoadFurnishedHome(world);
  GameObject* mask = world.scene().Find("World/TakeMask");
  ASSERT_NE(mask, nullptr);
  Camera* camera = Camera::Main(world.scene());
  std::optional<Rect> tap = camera->CanvasBounds(mask->GetComponent<Collider>()->WorldCorners());
  const Transform& t = mask->transform;
  std::optional<Rect> drawn = camera->CanvasBounds(BoxCorners(t.position(), t.lossyScale(), t.eulerAngles()));
  ASSERT_TRUE(tap && drawn);
  EXPECT_GE(tap->width, 44);
  EXPECT_GE(tap->height, 36);
  // Right of the picture, at its height (on its left the first week's fridge stands in front), and below it.
  const float right = drawn->x + drawn->width;
  for (Vector2 at : {Vector2{(right + tap->x + tap->width) / 2, drawn->y + drawn->height / 2},
                     Vector2{drawn->x + drawn->width / 2, (tap->y + drawn->y) / 2}}) {
    EXPECT_TRUE(TargetAt(world.runtime(), ToScreen(at)).Reaches(*mask))
        << at.x << "," << at.y << " reaches " << DescribeTarget(TargetAt(world.runtime(), ToScreen(at)));
  }
  world.TapObject("World/TakeMask");
  EXPECT_FALSE(mask->activeSelf()) << "taken";
}
