#include <cmath>

#include "content/art_kit.h"
#include "content/content.h"
#include "game/story/dialogue_manager.h"
#include "game/street/traffic.h"
#include "platform/motion.h"

namespace {
using Fit = PictureFit;

// The house fronts along the far pavement, left to right on the screen (along +z), all in the plane of the
// shop's front. The shop's own house stands in the middle, from -7 to 7.
struct House {
  const char* picture;
  float from, to, height;
};
const House kHouses[] = {
    {"street/house_block", -35.6f, -23.6f, 15}, {"street/house_old", -23.6f, -13.6f, 8},
    {"street/pavilion", -13.6f, -7, 4.4f},      {"street/house_old", 7, 17, 8},
    {"street/house_block", 17, 29, 15},         {"street/pavilion", 29, 35.6f, 4.4f},
};
// The plane of the house fronts, a little behind the door, the sign and the clock so that they are drawn over
// it.
constexpr float kFacade = -3.75f;

// A car kind's look: its body, and where its turning wheels sit (along the car, from its middle; and their
// radius). Every picture faces right, the way the far lane drives.
struct CarLook {
  const char* name;
  const char* picture;
  float rear, front, radius;
  float roof;  // the picture's height over the car's: a car lower than the camera shows its roof's top
};
const CarLook kCarLooks[] = {
    {"Hatchback", "street/hatchback", -1.1f, 1.1f, 0.3f, 1.12f},
    {"Taxi", "street/taxi", -1.35f, 1.35f, 0.32f, 1.12f},
    {"Bus", "street/bus", -2.3f, 2.1f, 0.5f, 1},
};
constexpr int kWheelTurns = 3;  // pictures of the wheel, a third of its spokes' spacing apart

// The car stands on the road, though its lane sends it out at `sentAt` high; its wheels turn as far as it
// has driven.
void DressCar(GameObject* car, float sentAt) {
  const CarLook* look = nullptr;
  for (const CarLook& l : kCarLooks)
    if (car->name == l.name) look = &l;
  if (!look) return;
  Vector3 size = car->transform.lossyScale();
  float lift = size.y / 2 - sentAt;
  bool back = car->GetComponent<Car>() && car->GetComponent<Car>()->speed < 0;
  // Drawn on the side the camera sees, where the wheels turn, so that they meet their arches wherever the
  // car is on the screen; the wheels stand far enough out to be drawn over it under the camera's tilt.
  WearAround(car, look->picture, {0.05f, size.y * look->roof, size.z},
             {size.x / 2 - 0.05f, lift + size.y * (look->roof - 1) / 2, 0}, Fit::Fill)
      ->mirrored = back;
  const float radius = look->radius;
  for (float along : {look->rear, look->front}) {
    float z = back ? -along : along;
    GameObject* wheel = Scenery(car, "Wheel", "", {0.04f, 2 * radius, 2 * radius},
                                {size.x / 2 + 0.15f, lift - size.y / 2 + radius, z}, Fit::Fill);
    wheel->GetComponent<PictureRenderer>()->choose = [car, radius] {
      // Five spokes: the wheel looks the same every fifth of a turn.
      float turns = car->transform.position().z / (radius * 6.2832f) * 5 * kWheelTurns;
      int frame = static_cast<int>(std::floor(turns)) % kWheelTurns;
      return "street/wheel_" + std::to_string(frame < 0 ? frame + kWheelTurns : frame);
    };
  }
}

void Traffic(Scene& scene) {
  for (CreateCars* lane : scene.FindObjectsOfType<CreateCars>(true)) {
    float sentAt = lane->transform().position().y;
    for (Prefab& kind : lane->cars)
      kind = [build = kind, sentAt](Scene& s, GameObject* parent) {
        GameObject* car = build(s, parent);
        if (car) DressCar(car, sentAt);
        return car;
      };
  }
}

void Houses(SceneKit& kit) {
  for (const House& h : kHouses)
    Scenery(kit.world, "House", h.picture, {0.1f, h.height, h.to - h.from},
            {kFacade, h.height / 2, (h.from + h.to) / 2}, Fit::Fill);
  // Lamps and trees along the far kerb, the broken line between the lanes.
  for (float z : {-27.0f, -9.0f, 9.0f, 27.0f})
    Scenery(kit.world, "Lamp", "street/lamp_post", {0.2f, 5.5f, 1.4f}, {0.7f, 2.75f, z}, Fit::Fill);
  for (float z : {-17.5f, 15.5f})
    Scenery(kit.world, "Tree", "street/tree", {0.3f, 5, 3.2f}, {-0.6f, 2.5f, z}, Fit::Fill);
  for (float z = -35; z <= 35; z += 10)
    Scenery(kit.world, "LaneMarks", "street/lane_marks", {0.3f, 0.01f, 10}, {4.5f, 0.01f, z}, Fit::Fill);
  // Snow: trodden patches on both pavements, heaps swept to the near kerb.
  const Vector3 patches[] = {{9.4f, -21, 2.6f}, {8.9f, -9, 3.4f},     {9.8f, 6.5f, 2.2f}, {9.1f, 18, 3},
                             {-1.2f, -25, 3},   {-0.9f, -3.5f, 2.4f}, {-1.4f, 12, 2.8f},  {-1.0f, 29, 3}};
  for (Vector3 p : patches)
    Scenery(kit.world, "Snow", "street/snow_patch", {1.4f, 0.01f, p.z}, {p.x, 0.13f, p.y}, Fit::Fill);
  for (float z : {-31.0f, -14.0f, -2.5f, 11.5f, 24.0f})
    Scenery(kit.world, "SnowHeap", "street/snow_heap", {0.4f, 0.4f, 1.5f}, {8.35f, 0.2f, z}, Fit::Fill);
}

// The shop: its ground floor with the fascia, the flats above, the sign with its name, the door, the clock.
void Shop(SceneKit& kit) {
  Scene& scene = kit.scene;
  if (GameObject* front = scene.Find("World/ShopFront")) {
    Vector3 at = front->transform.position();
    WearAround(front, "street/shop_front", {0.1f, 6, 14}, {kFacade - at.x, 0, 0}, Fit::Fill);
    Scenery(kit.world, "ShopHouse", "street/shop_house", {0.1f, 9, 14}, {kFacade, 10.5f, at.z}, Fit::Fill);
    PictureRenderer* sign = Scenery(kit.world, "ShopSign", "street/shop_sign", {0.05f, 1.05f, 4.6f},
                                    {-3.5f, 5.26f, -4}, Fit::Fill)
                                ->GetComponent<PictureRenderer>();
    sign->label = "Магазин";
    sign->labelColor = {0.32f, 0.54f, 0.36f, 1};
  }
  if (GameObject* door = scene.Find("World/GoShop")) {
    Wear(door, "street/shop_door", Fit::Fill);
    CaptionOver(door, "Войти в магазин", 2.3f);
  }
  if (GameObject* clock = scene.Find("World/TimeToStop")) {
    Wear(clock, "street/clock", Fit::Fill);
    Vector3 at = clock->transform.position();
    Scenery(kit.world, "ClockPin", "street/clock_pin", {0.02f, 0.26f, 0.26f}, {-3.05f, at.y, at.z},
            Fit::Fill);
  }
}

// The passer-by strolls up and down the near pavement, stopping to talk.
void Passerby(SceneKit& kit) {
  GameObject* man = kit.scene.Find("World/Passerby");
  if (!man) return;
  man->transform.localPosition = {9.2f, 0.9f, 1.2f};
  auto* pace = man->AddComponent<Pace>();
  pace->from = {9.2f, 0.9f, 0.6f};
  pace->to = {9.2f, 0.9f, 3.8f};
  pace->speed = 0.8f;
  pace->stands = [] { return DialogueManager::isActive(); };
  Wear(man, "street/passerby")->choose = [pace] {
    if (!pace->walking()) return std::string("street/passerby");
    // Stride, legs passing, the other stride, passing again: a step every 0.3 units walked.
    static const char* const steps[] = {"street/passerby_walk_0", "street/passerby_walk_1",
                                        "street/passerby_walk_2", "street/passerby_walk_1"};
    return std::string(steps[static_cast<int>(pace->walked() / 0.3f) % 4]);
  };
}
}  // namespace

void AddStreetArt(SceneKit& kit) {
  SetBackdrop(kit.camera, "street/backdrop");
  // The road and the pavements are the backdrop's: they look the same wherever the camera slides.
  if (GameObject* road = kit.scene.Find("World/Road"))
    if (auto* mesh = road->GetComponent<MeshRenderer>()) mesh->enabled = false;
  Houses(kit);
  Shop(kit);
  Traffic(kit.scene);
  Passerby(kit);
}
