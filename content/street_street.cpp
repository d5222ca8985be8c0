#include "content/content.h"
#include "content/street_doors.h"
#include "game/street/camera_controller.h"
#include "game/street/clocks.h"
#include "game/street/traffic.h"

namespace {
// The street runs along the depth axis; the camera looks across it from the right-hand pavement.
constexpr float kLaneUp = 3;    // cars driving towards +z
constexpr float kLaneDown = 6;  // cars driving towards −z
constexpr float kStreetEnd = 40;

struct CarKind {
  const char* name;
  const char* caption;
  Color color;
  Vector3 scale;
  float speed;  // per physics step, towards +z
};
const CarKind kCarKinds[] = {
    {"Hatchback", "Машина", {0.85f, 0.2f, 0.2f, 1}, {1.6f, 1.3f, 3.4f}, 0.10f},
    {"Taxi", "Такси", {0.95f, 0.75f, 0.2f, 1}, {1.7f, 1.35f, 4.2f}, 0.08f},
    {"Bus", "Автобус", {0.3f, 0.5f, 0.8f, 1}, {2.4f, 2.9f, 7.5f}, 0.05f},
};

Prefab CarTemplate(const CarKind& kind, float direction) {
  return [kind, direction](Scene& scene, GameObject* parent) {
    GameObject* car = WorldBox(scene, parent, kind.name, {}, kind.scale, kind.color, kind.caption);
    car->GetComponent<Collider>()->isTrigger = true;
    car->AddComponent<Car>()->speed = kind.speed * direction;
    return car;
  };
}

void AddLane(SceneKit& kit, int index, float x, float direction, double min, double max) {
  Scene& scene = kit.scene;
  GameObject* spawn = scene.CreateObject("CreateCars(" + std::to_string(index) + ")", kit.world);
  spawn->transform.localPosition = {x, 0.7f, -direction * (kStreetEnd - 2)};
  auto* cars = spawn->AddComponent<CreateCars>();
  for (const CarKind& kind : kCarKinds) cars->cars.push_back(CarTemplate(kind, direction));
  cars->min = min;
  cars->max = max;
  GameObject* end = scene.CreateObject("DestroyCar(" + std::to_string(index) + ")", kit.world);
  end->tag = "DestroyCar";
  end->transform.localPosition = {x, 0.7f, direction * kStreetEnd};
  end->AddComponent<Collider>()->size = {3, 3, 1};
}

void AddClock(SceneKit& kit) {
  Scene& scene = kit.scene;
  // No caption: the hands say what it is, and a caption would cover them.
  GameObject* face = WorldBox(scene, kit.world, "TimeToStop", {-3.3f, 5, 0}, {0.2f, 2, 2}, {1, 1, 1, 1});
  auto* clock = face->AddComponent<TimeToStop>();
  auto hand = [&](const char* name, float length, float width, Color color) {
    GameObject* pivot = scene.CreateObject(name, kit.world);
    pivot->transform.localPosition = {-3.15f, 5, 0};
    GameObject* needle = scene.CreateObject("Needle", pivot);
    needle->transform.localPosition = {0, length / 2, 0};
    needle->transform.localScale = {0.05f, length, width};
    needle->AddComponent<MeshRenderer>()->materials = {Material{color}};
    return pivot;
  };
  clock->HourSt = hand("HourSt", 0.5f, 0.12f, {0.1f, 0.1f, 0.1f, 1});
  clock->MinSt = hand("MinSt", 0.8f, 0.08f, {0.2f, 0.2f, 0.2f, 1});
  clock->SecSt = hand("SecSt", 0.9f, 0.03f, {0.85f, 0.1f, 0.1f, 1});
}
}  // namespace

void AddStreet(SceneKit& kit) {
  Scene& scene = kit.scene;

  // The street and the shop's front with its door
  WorldBox(scene, kit.world, "Road", {4.5f, -0.05f, 0}, {7, 0.1f, 2 * kStreetEnd}, {0.3f, 0.3f, 0.33f, 1});
  WorldBox(scene, kit.world, "ShopFront", {-4, 3, 0}, {1, 6, 14}, {0.85f, 0.8f, 0.7f, 1}, "Магазин");
  // The refusal reads on the sky above the shop's front, not across it.
  ShopDoors doors = AddShopDoors(kit, {240, 72, 800, 66});
  GameObject* door = WorldBox(scene, kit.world, "GoShop", {-3.4f, 1.2f, 3}, {0.3f, 2.4f, 1.6f},
                              {0.45f, 0.3f, 0.2f, 1}, "Войти в магазин");
  Shopping* shopping = doors.shopping;
  Animator* anim = doors.transition;
  HeroLine* hero = kit.hero;
  door->AddComponent<TapAction>()->onTap.AddPersistentListener([shopping, anim, hero] {
    shopping->GoShop(anim);
    // Turned away, the hero remembers where the mask is.
    if (shopping->isMask != 1 && hero) hero->Say("Маска висит дома, на крючке у двери.");
  });

  // Traffic: two lanes with their own rhythm
  AddLane(kit, 0, kLaneUp, 1, 6, 14);
  AddLane(kit, 1, kLaneDown, -1, 8, 16);

  AddClock(kit);

  // The camera looks across the street and slides along it while the player drags sideways.
  GameObject* camera = kit.camera;
  camera->transform.localPosition = {14, 2.5f, 0};
  camera->transform.localEulerAngles = {8, -90, 0};
  auto* drag = camera->AddComponent<CameraController>();
  drag->camera = camera->GetComponent<Camera>();
  drag->speed = 4;
  drag->minZ = scene.CreateObject("CamMinZ", kit.world);
  drag->minZ->transform.localPosition = {14, 2.5f, -15};
  drag->maxZ = scene.CreateObject("CamMaxZ", kit.world);
  drag->maxZ->transform.localPosition = {14, 2.5f, 15};
}
