#include "content/art_kit.h"
#include "content/content.h"
#include "game/core/sleep.h"
#include "game/delivery/dron.h"
#include "game/scenes/interface_helpers.h"
#include "game/street/cam_control.h"
#include "platform/animator.h"
#include "platform/runtime.h"

namespace {
using Fit = PictureFit;

// An object of the room, the picture it wears, and the caption the «Подписи» switch shows over it
// (`lift` world units above its centre).
struct Look {
  const char* path;
  const char* picture;
  Fit fit;
  const char* caption;
  float lift;
};

// What wears its picture on its own box. The objects bought or placed later are here too: their pictures
// wait with them, hidden.
const Look kLooks[] = {
    {"World/Aquarium", "home/aquarium", Fit::Stand, "Аквариум", -0.1f},
    {"World/Calendar", "home/calendar", Fit::Fill, "Календарь", 0.8f},
    {"World/Poster", "home/poster", Fit::Fill, "Постер", 0.9f},
    {"World/Torsher", "home/floor_lamp", Fit::Stand, "Торшер", 1.0f},
    {"World/sicret", "home/fridge", Fit::Stand, "Холодильник", 1.3f},
    {"World/Pelmeni", "goods/pelmeni", Fit::Stand, "Пельмени", 0.35f},
    {"World/Pillow", "goods/pillow", Fit::Stand, "Подушка", -0.1f},
    {"World/TakeMask", "home/mask", Fit::Stand, "Маска", 0.35f},
    {"World/GetButton(0)", "home/book_detective", Fit::Stand, nullptr, 0},
    {"World/GetButton(1)", "home/book_scifi", Fit::Stand, nullptr, 0},
    {"World/GetButton(2)", "home/book_poems", Fit::Stand, nullptr, 0},
    {"World/GetButton(3)", "home/book_textbook", Fit::Stand, nullptr, 0},
    {"World/Room/Table", "home/table", Fit::Stand, "Стол", -0.05f},
    {"World/Room/Phone", "home/phone", Fit::Fill, "Телефон", 0.2f},
    {"World/Room/Kartina", "home/painting", Fit::Fill, "Картина", 0.75f},
    {"World/Room/Cvetok", "home/flower", Fit::Stand, "Цветок", 0.75f},
    {"World/Room/Kover", "home/rug", Fit::Fill, "Ковёр", 0.0f},
    {"World/Room/Kaktus", "goods/cactus", Fit::Stand, "Кактус", 0.25f},
    {"World/Room/ZolotayaRybka", "goods/goldfish_bowl", Fit::Stand, "Золотая рыбка", 0.5f},
    {"World/Room/Chainik", "goods/kettle", Fit::Stand, "Чайник", 0.55f},
    {"World/Room/Kofemashina", "goods/coffee_machine", Fit::Stand, "Кофемашина", 0.95f},
    {"World/Room/Ganteli", "goods/dumbbells", Fit::Stand, "Гантели", 0.45f},
    {"World/Room/Gitara", "goods/guitar", Fit::Stand, "Гитара", 0.75f},
    {"World/Room/Pristavka", "goods/console", Fit::Stand, "Приставка", 0.4f},
    {"World/GuitarOnWall", "home/wall_guitar", Fit::Stand, "Гитара", 0.95f},
    {"World/CoffeeMachine", "home/coffee_maker", Fit::Stand, "Кофемашина", 0.5f},
    {"World/CupOnShelf", "home/cup", Fit::Stand, "Кубок", 0.95f},
};

// The sky behind the window by the hour: dawn, day, dusk and night.
std::string SkyAt(int hour) {
  if (hour >= 5 && hour < 10) return "home/sky_morning";
  if (hour >= 10 && hour < 17) return "home/sky_day";
  if (hour >= 17 && hour < 21) return "home/sky_evening";
  return "home/sky_night";
}

void Caption(Titles_switsh* titles, GameObject* obj, const char* text, float lift) {
  if (text && titles) titles->txt.push_back(CaptionOver(obj, text, lift));
}

// The hero stands in the room, breathing, while awake, and sleeps in the bed.
void Hero(SceneKit& kit, Sleep* sleep) {
  GameObject* hero = Scenery(kit.world, "Hero", "home/hero", {0.6f, 1.7f, 0.4f}, {-0.3f, 0.85f, 2.4f});
  hero->GetComponent<PictureRenderer>()->choose = [sleep] {
    return sleep && sleep->isSleep ? "" : "home/hero";
  };
  auto* breath = hero->AddComponent<Animator>();
  breath->AddState("Still");
  breath->AddState("Breathe", 3.6).loop = true;
  breath->Play("Breathe");
}

void Bed(SceneKit& kit, Sleep* sleep, Titles_switsh* titles) {
  GameObject* bed = kit.scene.Find("World/Bed");
  if (!bed) return;
  Wear(bed, "home/bed")->choose = [sleep] {
    return sleep && sleep->isSleep ? "home/bed_asleep" : "home/bed";
  };
  Caption(titles, bed, "Кровать", 0.75f);
}

void Television(SceneKit& kit, Titles_switsh* titles) {
  GameObject* set = kit.scene.Find("World/Room/Television");
  if (!set) return;
  GameObject* body = set->transform.Find("OnTV") ? &set->transform.Find("OnTV")->gameObject() : nullptr;
  if (body) Wear(body, "home/tv", Fit::Fill);
  // The lit screen shows its channel's moving picture on the set's dark glass.
  if (Transform* screen = set->transform.Find("Screen"))
    if (auto* mesh = screen->gameObject().GetComponent<MeshRenderer>()) mesh->enabled = false;
  Scenery(set, "Stand", "home/tv_stand", {2.3f, 0.66f, 0.6f}, {0, -0.97f, 0});
  if (body) Caption(titles, body, "Телевизор", 1.0f);
}

// The window's frame over the sky of the hour; the sky lies far behind it, so what flies outside passes
// between the two, and shows only through the glass.
void Window(SceneKit& kit, Titles_switsh* titles) {
  GameObject* window = kit.scene.Find("World/Window");
  if (!window) return;
  auto* dron = window->GetComponent<Dron>();
  const Animator* sash = dron ? dron->anim : nullptr;
  Wear(window, "home/window", Fit::Fill)->choose = [sash] {
    return sash && sash->currentState() == "Open" ? "home/window_open" : "home/window";
  };
  Runtime* runtime = &kit.scene.runtime();
  GameObject* sky = Scenery(kit.world, "Sky", "", {6.5f, 3, 0.05f}, {4.8f, 2.6f, 7.5f}, Fit::Fill);
  auto* look = sky->GetComponent<PictureRenderer>();
  look->choose = [runtime] { return SkyAt(runtime->clock().Now().hour); };
  look->seenThrough = window;
  Caption(titles, window, "Окно", -1.1f);
}

// The ceiling lamp, and the light it casts while on: a glow about its shade and a pool on the floor, as
// bright as the room light.
void Lights(SceneKit& kit) {
  Scenery(kit.world, "CeilingLamp", "home/ceiling_lamp", {0.8f, 0.9f, 0.8f}, {0.3f, 3.55f, 2.8f});
  if (GameObject* ceiling = kit.scene.Find("World/RoomLight")) {
    Vector3 at = ceiling->transform.position();
    Scenery(ceiling, "Glow", "home/lamp_glow", {2.4f, 1.6f, 0.1f}, Vector3{0.3f, 3.25f, 2.7f} - at,
            Fit::Fill);
    Scenery(ceiling, "Pool", "home/light_pool", {5, 0.01f, 3.2f}, Vector3{0.3f, 0, 2.9f} - at, Fit::Fill);
  }
  GameObject* lamp = kit.scene.Find("World/Torsher/TorsherLight");
  if (!lamp) return;
  Vector3 at = lamp->transform.position();
  Scenery(lamp, "Glow", "home/lamp_glow", {1.3f, 1.1f, 0.1f}, Vector3{1.75f, 1.42f, 3.25f} - at, Fit::Fill);
  Scenery(lamp, "Pool", "home/light_pool", {2.4f, 0.01f, 1.8f}, Vector3{1.75f, 0, 3.35f} - at, Fit::Fill);
}

void Shelves(SceneKit& kit, Titles_switsh* titles) {
  if (GameObject* books = kit.scene.Find("World/Bookshelf")) {
    WearAround(books, "home/shelf_long", {1.9f, 0.34f, 0.5f}, {0, -0.12f, 0}, Fit::Fill);
    Caption(titles, books, "Книги", 1.05f);
  }
  if (GameObject* shelf = kit.scene.Find("World/Shelf")) {
    WearAround(shelf, "home/shelf_short", {1.5f, 0.34f, 0.4f}, {0, -0.12f, 0}, Fit::Fill);
    Caption(titles, shelf, "Полка", -0.25f);
  }
  if (GameObject* laptop = kit.scene.Find("World/Room/Laptop")) {
    WearAround(laptop, "home/laptop", {0.7f, 0.5f, 0.45f}, {0, 0.23f, 0.05f});
    Caption(titles, laptop, "Ноутбук", 0.75f);
  }
}

// The New Year tree's lights take turns, on game time.
void Tree(SceneKit& kit, Titles_switsh* titles) {
  GameObject* tree = kit.scene.Find("World/Room/Tree");
  if (!tree) return;
  const Runtime* runtime = &kit.scene.runtime();
  Wear(tree, "home/tree")->choose = [runtime] {
    return static_cast<long>(runtime->time.time / 0.7) % 2 ? "home/tree_twinkle" : "home/tree";
  };
  Caption(titles, tree, "Ёлка", 1.45f);
}

// What only furnishes the room: the aquarium's cabinet and the kitchen counter.
void Furniture(SceneKit& kit) {
  if (GameObject* tank = kit.scene.Find("World/Aquarium")) {
    Scenery(tank, "Stand", "home/aquarium_stand", {1.65f, 0.7f, 0.7f}, {0, -0.85f, 0});
    if (Transform* fishes = tank->transform.Find("Fishes")) Wear(&fishes->gameObject(), "home/fish");
  }
  Scenery(kit.world, "KitchenCounter", "home/kitchen_counter", {1.6f, 0.9f, 0.7f}, {-3, 0.45f, 4.5f});
}
}  // namespace

void AddHomeArt(SceneKit& kit) {
  Scene& scene = kit.scene;
  auto* titles = scene.FindObjectOfType<Titles_switsh>(true);
  auto* sleep = scene.FindObjectOfType<Sleep>(true);

  // Each viewpoint's walls and floor
  const char* backdrops[] = {"home/room_front", "home/room_left", "home/room_corner"};
  if (auto* views = scene.FindObjectOfType<CamControl>(true))
    for (size_t i = 0; i < views->points.size() && i < std::size(backdrops); ++i)
      if (views->points[i]) SetBackdrop(views->points[i], backdrops[i]);

  for (const Look& look : kLooks) {
    GameObject* obj = scene.Find(look.path);
    if (!obj) {
      LogWarning(std::string("home art: no object ") + look.path);
      continue;
    }
    Wear(obj, look.picture, look.fit);
    Caption(titles, obj, look.caption, look.lift);
  }
  Bed(kit, sleep, titles);
  Hero(kit, sleep);
  Television(kit, titles);
  Window(kit, titles);
  Lights(kit);
  Shelves(kit, titles);
  Tree(kit, titles);
  Furniture(kit);
}
