// The pictures of things: every card has its own picture and every screen that shows cards, the phone, the
// drone, the wheel and the shops' goods finds all it names; the wheel's sectors agree with its prizes; the
// drone comes in through the open window, sets the box down on the floor and is out before the window shuts.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/delivery_catalogue.h"
#include "game/delivery/box.h"
#include "game/rewards/priz_weel.h"
#include "game/shops/shop_fish.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "tests/app/picture.h"
#include "tests/support/world.h"

namespace {
// A home after its tutorial, the player awake, every card owned, the gift box waiting at the window.
void LoadHome(World& world) {
  world.prefs().SetInt("isLearning", 1);
  world.prefs().SetInt("isSleep", 0);
  world.prefs().SetInt("dia", 3);
  for (const UnoCollecion& card : CollectionCards()) world.prefs().SetInt(card.Key(), 1);
  world.LoadGameScene("Simulation");
  if (GameObject* reward = world.scene().Find("Overlay/RewardPanel")) reward->SetActive(false);
}

std::string PictureOf(Scene& scene, const std::string& path) {
  GameObject* obj = scene.Find(path);
  auto* look = obj ? obj->GetComponent<PictureRenderer>() : nullptr;
  return look ? look->Current() : "(none)";
}

// The lines the pictures and the scenes' dressing log when something they name is not there.
void ExpectNothingMissing(World& world) {
  for (const std::string& line : world.runtime().log.Lines())
    if (line.find("pictures:") != std::string::npos || line.find("art:") != std::string::npos ||
        line.find("missing") != std::string::npos)
      ADD_FAILURE() << line;
}

enum class Hue { Red, White, Green, Blue, Other };
Hue HueOf(Color c) {
  if (c.r > 0.7f && c.g < 0.45f && c.b < 0.45f) return Hue::Red;
  if (c.r > 0.85f && c.g > 0.85f && c.b > 0.8f) return Hue::White;
  if (c.g > c.r + 0.1f && c.g > c.b + 0.1f) return Hue::Green;
  if (c.b > c.r + 0.2f && c.b > c.g + 0.05f) return Hue::Blue;
  return Hue::Other;
}
Hue HueOf(const std::string& colour) {
  if (colour == "Красный") return Hue::Red;
  if (colour == "Белый") return Hue::White;
  if (colour == "Зеленый") return Hue::Green;
  if (colour == "Синий") return Hue::Blue;
  return Hue::Other;
}
}  // namespace

TEST(ItemsArt, EveryCardHasAPictureOfItsOwnAndEveryRarityAFrame) {
  std::set<std::string> pictures;
  for (const UnoCollecion& card : CollectionCards()) {
    ASSERT_TRUE(card.img) << card.name;
    EXPECT_TRUE(Resources::LoadText("art/" + card.img->picture + ".svg").has_value()) << card.img->picture;
    pictures.insert(card.img->picture);
  }
  EXPECT_EQ(pictures.size(), CollectionCards().size()) << "two cards share a picture";
  std::set<std::string> frames;
  for (const SpriteRef& frame : CardFrames()) {
    EXPECT_TRUE(frame->sliced()) << frame->picture;
    EXPECT_TRUE(Resources::LoadText("art/" + frame->picture + ".svg").has_value()) << frame->picture;
    frames.insert(frame->picture);
  }
  EXPECT_EQ(frames.size(), 6u);
}

TEST(ItemsArt, EveryScreenOfThingsFindsThePicturesItNames) {
  World world;
  LoadHome(world);
  Scene* scene = &world.scene();
  auto draw = [&] {
    world.Frame();
    Picture picture(world.runtime());
    EXPECT_GT(picture.DistinctColours(), 200);
  };
  // The phone, its collection, every card on its own
  world.Tap("Canvas/NavBar/GetTele");
  world.Advance(0.5);
  draw();
  world.Tap("Canvas/Phone/Screen/Menu/ChangePanel(CardsApp)");
  draw();
  world.Tap("Canvas/Phone/Screen/Apps/CardsApp/ListPanel/View/Content/SeeCardMore(0)");
  for (size_t i = 0; i < CollectionCards().size(); ++i) {
    world.Advance(0.4);
    draw();
    world.Tap("Canvas/Phone/Screen/Apps/CardsApp/UnoPanel/ButtonLR(1)");
  }
  world.Tap("Canvas/Phone/Screen/Menu/GoToCam(PhoneCamera)");
  draw();
  world.Tap("Overlay/PhoneCamera/GoFromCam(PhoneCamera)");
  world.Tap("Canvas/Phone/Screen/PutTele");
  world.Advance(0.5);

  // The drone in, the box dealt, the fish shop
  auto* dron = scene->FindObjectOfType<Dron>(true);
  ASSERT_NE(dron, nullptr);
  draw();
  dron->ChangeWnidow();
  for (int i = 0; i < 5; ++i) {
    world.Advance(0.5);
    draw();
  }
  ASSERT_NE(scene->Find("BOX(Clone)"), nullptr) << "no box came";
  world.Tap("SetActive_bool");
  draw();
  EXPECT_EQ(PictureOf(*scene, "BOX(Clone)/Model/Look"), "drone/box_open");
  world.Tap("Destroy_Myself");
  world.Advance(3.5);
  auto* fish = scene->FindObjectOfType<Shop_fish>(true);
  ASSERT_NE(fish, nullptr);
  fish->node_fish();
  draw();
  ExpectNothingMissing(world);

  // The shop's tabs and the wheel; the food stand in town
  world.LoadGameScene("Shop");
  for (const char* tab : {"OnOne", "OnThree", "OnTwo"}) {
    world.Tap(std::string("Canvas/Tabs/") + tab);
    draw();
  }
  world.LoadGameScene("City");
  world.Tap("GoShava(true)");
  draw();
  ExpectNothingMissing(world);
}

TEST(ItemsArt, TheSectorUnderThePointerIsTheColourOfThePrize) {
  World world;
  world.LoadGameScene("Shop");
  world.Tap("Canvas/Tabs/OnTwo");
  GameObject* wheel = world.scene().Find("Overlay/Cam2/Weel");
  ASSERT_NE(wheel, nullptr);
  // Just inside the rim, under the pointer's tip: past the coins, short of the sectors' dark edge.
  Rect r = wheel->GetComponent<RectTransform>()->CanvasRect();
  const float x = r.x + r.width / 2,
              y = kReferenceHeight - (r.y + r.height / 2) - r.height / 2 * 151.0f / 200;
  // Each sector's middle, and turns off the middle either way.
  for (float angle :
       {0.0f, 45.0f, 90.0f, 135.0f, 180.0f, 225.0f, 270.0f, 315.0f, 15.0f, 60.0f, 160.0f, 340.0f}) {
    wheel->transform.localEulerAngles.z = angle;
    Picture picture(world.runtime());
    PrizWeel::Prize prize = PrizWeel::PrizeFor(static_cast<int>(angle));
    EXPECT_EQ(HueOf(picture.At(x, y)), HueOf(prize.colour)) << "turned " << angle << ", won " << prize.colour;
  }
}

TEST(ItemsArt, TheDroneComesInAtTheOpenWindowLandsTheBoxAndIsOutBeforeItShuts) {
  World world;
  LoadHome(world);
  Scene& scene = world.scene();
  GameObject* window = scene.Find("World/Window");
  GameObject* drone = scene.Find("World/DronePath/Drone");
  auto* dron = window ? window->GetComponent<Dron>() : nullptr;
  ASSERT_TRUE(window && drone && dron);
  const float wall = window->transform.position().z;
  world.Advance(0.5);
  ASSERT_TRUE(drone->activeInHierarchy()) << "the gift box's drone is not at the window";
  EXPECT_GT(drone->transform.position().z, wall) << "the waiting drone is not outside";
  EXPECT_EQ(PictureOf(scene, "World/DronePath/Drone/CarriedBox/Look"), "drone/box");

  dron->ChangeWnidow();
  Vector3 last = drone->transform.position();
  float nearest = 1e9f, longestStep = 0;
  bool landed = false, outWhenShut = false;
  for (int frame = 0; frame < 130 && dron->dron->currentState() == "FlyIn"; ++frame) {
    const bool open = dron->anim->GetBool("isOpen");
    world.Frame();
    Vector3 at = drone->transform.position();
    if (drone->activeInHierarchy()) longestStep = std::max(longestStep, (at - last).Length());
    last = at;
    nearest = std::min(nearest, at.z);
    if (open && !dron->anim->GetBool("isOpen")) outWhenShut = at.z > wall;
    if (GameObject* box = scene.Find("BOX(Clone)"); box && !landed) {
      landed = true;
      // Set down where the drone holds it, its foot on the floor.
      EXPECT_LT((box->transform.position() - at).Length(), 0.05f);
      EXPECT_NEAR(box->transform.position().y - 0.45f, 0, 0.1f);
      EXPECT_EQ(PictureOf(scene, "World/DronePath/Drone/CarriedBox/Look"), "");
      EXPECT_EQ(PictureOf(scene, "BOX(Clone)/Model/Look"), "drone/box");
    }
  }
  EXPECT_TRUE(landed);
  EXPECT_LT(nearest, wall - 1) << "the drone never came into the room";
  EXPECT_TRUE(outWhenShut) << "the window shut on the drone";
  EXPECT_LT(longestStep, 0.5f) << "the drone jumps instead of flying";
}
