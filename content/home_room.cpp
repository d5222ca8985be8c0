#include <map>

#include "content/content.h"
#include "content/home_links.h"
#include "content/shops_goods.h"
#include "content/story_tasks.h"
#include "game/scenes/diagnostics.h"
#include "game/scenes/navigation_buttons.h"
#include "game/scenes/room.h"
#include "game/scenes/tv.h"
#include "game/street/acs.h"
#include "game/street/cam_control.h"
#include "game/street/mask.h"
#include "game/work/job.h"

using namespace ui;

namespace {
// A world object built hidden; the room decides whether it shows.
GameObject* Owned(Scene& scene, GameObject* parent, const std::string& name, Vector3 position, Vector3 scale,
                  Color color, const std::string& caption) {
  GameObject* obj = WorldBox(scene, parent, name, position, scale, color, caption);
  obj->SetActive(false);
  return obj;
}

// The laptop on the desk: its first start marks the laptop task done.
GameObject* Laptop(Scene& scene, GameObject* room) {
  GameObject* laptop = Owned(scene, room, "Laptop", {-3.3f, 0.83f, 2.1f}, {0.7f, 0.05f, 0.5f},
                             {0.6f, 0.6f, 0.65f, 1}, "Ноутбук");
  laptop->AddComponent<LaptopTaskOn>();
  return laptop;
}

GameObject* Television(SceneKit& kit, GameObject* room) {
  Scene& scene = kit.scene;
  GameObject* set = scene.CreateObject("Television", room);
  set->transform.localPosition = {0.8f, 1.3f, 4.5f};
  GameObject* body =
      WorldBox(scene, set, "OnTV", {}, {2.2f, 1.3f, 0.2f}, {0.12f, 0.12f, 0.14f, 1}, "Телевизор");
  GameObject* screen = scene.CreateObject("Screen", set);
  screen->transform.localPosition = {0, 0, -0.12f};
  screen->transform.localScale = {2, 1.1f, 0.02f};
  screen->AddComponent<MeshRenderer>()->materials = {Material{{0.55f, 0.8f, 1, 1}}};
  auto* tv = set->AddComponent<TV>();
  tv->TVonFX = MakeClip("tv_on", 0.4f);
  tv->TVoffFX = MakeClip("tv_off", 0.4f);
  tv->Btn = set->AddComponent<AudioSource>();
  tv->Clip = {"channel_news", "channel_cartoons", "channel_music", "channel_sport", "channel_cooking"};
  tv->vPlayer = screen->AddComponent<VideoPlayer>();
  tv->screen = screen;
  body->AddComponent<TapAction>()->onTap.AddPersistentListener([tv] { tv->OnTV(); });
  set->SetActive(false);
  return set;
}

void Viewpoints(SceneKit& kit) {
  Scene& scene = kit.scene;
  auto* views = scene.CreateObject("CamControl", kit.world)->AddComponent<CamControl>();
  // The whole room from the front, then, turning left, its left half from closer and the corner by the door
  // (the backdrops are drawn for exactly these cameras).
  kit.camera->transform.localPosition = {0, 2.3f, -4.3f};
  kit.camera->transform.localEulerAngles = {6, 0, 0};
  views->points.push_back(kit.camera);
  const Vector3 spots[][2] = {{{-2.9f, 2.2f, -2.2f}, {6, -4, 0}}, {{-0.6f, 2.3f, -0.8f}, {8, -30, 0}}};
  for (int i = 0; i < 2; ++i) {
    GameObject* view = scene.CreateObject("View(" + std::to_string(i + 1) + ")", kit.world);
    view->tag = "MainCamera";
    view->transform.localPosition = spots[i][0];
    view->transform.localEulerAngles = spots[i][1];
    view->AddComponent<Camera>();
    view->SetActive(false);
    views->points.push_back(view);
  }
  // Below the room's controls on the right, so the way back never covers them.
  views->Leftbutton = &MakeButton(scene, kit.canvas, "GoLeft", {10, 450, 130, 60}, "Влево", [views] {
                         views->GoLeft();
                       })->gameObject();
  views->Rightbutton = &MakeButton(scene, kit.canvas, "GoRight", {1140, 450, 130, 60}, "Вправо", [views] {
                          views->GoRight();
                        })->gameObject();
}

// The mask hangs on its hook by the door, clear of everything in front of it, and names itself. Taking it
// is also the first task's event.
void TheMask(SceneKit& kit) {
  Scene& scene = kit.scene;
  WorldBox(scene, kit.world, "Shelf", {-1.2f, 1.95f, 4.85f}, {1.4f, 0.1f, 0.4f}, {0.6f, 0.45f, 0.3f, 1});
  GameObject* onHook = WorldBox(scene, kit.world, "TakeMask", {-5.12f, 1.55f, 4.97f}, {0.6f, 0.38f, 0.1f},
                                {0.5f, 0.8f, 0.95f, 1}, "Маска");
  // Small on the wall: a tap reaches it a finger's breadth around.
  onHook->GetComponent<Collider>()->size = {1.4f, 1.6f, 1};
  auto* mask = scene.CreateObject("Mask", kit.world)->AddComponent<Mask>();
  mask->aMask = onHook;
  mask->au = mask->gameObject().AddComponent<AudioSource>();
  mask->bu = MakeClip("mask_take", 0.6f);
  auto* tasks = scene.FindObjectOfType<StoryTasks>(true);
  onHook->AddComponent<TapAction>()->onTap.AddPersistentListener([mask, tasks] {
    mask->TakeMask();
    if (tasks) tasks->taskIsDone(kMaskTask);
  });

  GameObject* panel = Panel(scene, kit.overlay, "MaskPanel", {390, 200, 500, 300});
  mask->mPanel = panel;
  auto* cleaner = panel->AddComponent<Story_cleaner>();
  cleaner->story = Label(scene, panel, "story", {20, 20, 460, 140},
                         "Ты нашёл маску! Теперь можно зайти в магазин на улице.", 26);
  MakeButton(scene, panel, "CleanStory", {40, 190, 200, 64}, "Понятно", [cleaner, panel] {
    cleaner->CleanStory();
    panel->SetActive(false);
  });
  // Given back, it hangs on its hook again, where it can be taken once more.
  MakeButton(
      scene, panel, "nul", {260, 190, 200, 64}, "Вернуть маску",
      [mask, onHook, panel] {
        mask->nul();
        onHook->SetActive(true);
        panel->SetActive(false);
      },
      palette::kButtonAlt);
}

// A bookshelf whose books rise when picked: the room's navigation bar.
void Bookshelf(SceneKit& kit) {
  Scene& scene = kit.scene;
  WorldBox(scene, kit.world, "Bookshelf", {-3, 1.95f, 4.85f}, {1.8f, 0.1f, 0.5f}, {0.6f, 0.45f, 0.3f, 1});
  GameObject* rest = scene.CreateObject("BooksRest", kit.world);
  rest->transform.localPosition = {-3, 2.3f, 4.85f};
  auto* nav = scene.CreateObject("NavigationButtons", kit.world)->AddComponent<NavigationButtons>();
  nav->Null = rest;
  const char* titles[] = {"Детектив", "Фантастика", "Стихи", "Учебник"};
  const Color colors[] = {
      {0.8f, 0.3f, 0.3f, 1}, {0.3f, 0.5f, 0.8f, 1}, {0.4f, 0.7f, 0.4f, 1}, {0.9f, 0.7f, 0.3f, 1}};
  for (int i = 0; i < 4; ++i) {
    GameObject* book = WorldBox(scene, kit.world, "GetButton(" + std::to_string(i) + ")",
                                {-3.6f + 0.4f * static_cast<float>(i), 2.3f, 4.85f}, {0.3f, 0.6f, 0.4f},
                                colors[i], titles[i]);
    book->AddComponent<TapAction>()->onTap.AddPersistentListener([nav, i] { nav->GetButton(i); });
    nav->buttons.push_back(book);
  }
}

// The switch of the room's captions; the room's art gives it a caption over every object it pictures.
Titles_switsh* Titles(SceneKit& kit) {
  return kit.scene.CreateObject("Titles_switsh", kit.world)->AddComponent<Titles_switsh>();
}

void RoomPanel(SceneKit& kit, ObjectsInRoom* placing, Titles_switsh* titles, BtnFX* fx, GameObject* maker) {
  Scene& scene = kit.scene;
  GameObject* panel = Panel(scene, kit.overlay, "RoomPanel", {340, 110, 600, 500});
  Label(scene, panel, "Title", {20, 14, 560, 50}, "Комната", 32);
  const char* places[][2] = {
      {"Kartina", "Повесить картину"}, {"Cvetok", "Поставить цветок"}, {"Kover", "Постелить ковёр"}};
  float y = 76;
  for (const auto& place : places) {
    std::string key = place[0];
    MakeButton(scene, panel, "SetActiveOb(" + key + ")", {40, y, 520, 56}, place[1],
               [placing, key] { placing->SetActiveOb(key); });
    y += 66;
  }
  Toggle* captions = MakeToggle(scene, panel, "turn_switch", {40, y, 520, 50}, "Подписи", false);
  captions->onValueChanged.AddPersistentListener([titles](bool on) { titles->turn_switch(on); });
  SwitchCaption(captions->gameObject().transform.Find("Text")->gameObject().GetComponent<Text>(), "Подписи",
                [captions] { return captions->isOn; });
  MakeButton(scene, panel, "OpenMakerPanel", {40, y + 66, 520, 56}, "Автор игры", [fx, maker] {
    fx->Ener();
    // Over the room panel it was opened from, which waits beneath until the maker's panel closes.
    maker->transform.SetAsLastSibling();
    maker->SetActive(true);
  });
  MarkBack(MakeButton(
      scene, panel, "CloseRoomPanel", {200, y + 140, 200, 56}, "Закрыть",
      [fx, panel] {
        fx->Backs();
        panel->SetActive(false);
      },
      palette::kButtonAlt));
  panel->SetActive(false);
  MakeButton(scene, kit.navBar, "OpenRoomPanel", kit.NextNavSlot(), "Комната", [fx, panel] {
    fx->Ener();
    panel->SetActive(true);
  });
}
}  // namespace

void AddHomeRoom(SceneKit& kit) {
  Scene& scene = kit.scene;
  GameObject* room = scene.CreateObject("Room", kit.world);

  // What the player owns shows by its purchase flag
  WorldBox(scene, room, "Table", {-3.3f, 0.4f, 2}, {1.8f, 0.8f, 1}, {0.7f, 0.55f, 0.4f, 1});
  auto* owned = room->AddComponent<Room>();
  owned->Obj = {
      {"TV", Television(kit, room)},
      {"Tele", Owned(scene, room, "Phone", {-3.95f, 0.83f, 1.9f}, {0.2f, 0.04f, 0.4f}, {0.1f, 0.1f, 0.1f, 1},
                     "Телефон")},
      {"Laptop", Laptop(scene, room)},
      {"Eisbuy",
       Owned(scene, room, "Tree", {4.9f, 1.2f, 3.9f}, {1.1f, 2.4f, 1.1f}, {0.15f, 0.55f, 0.25f, 1}, "Ёлка")},
      // The dumplings and the pillow carry the stat upgrades (built with the home's life).
      {kDumplingsWord, scene.Find("Pelmeni")},
      {kPillowWord, scene.Find("Pillow")},
  };
  // The rest of the catalogue's goods each have their place once bought: the cactus on the windowsill, the
  // goldfish on the shelf by the cup, the kettle and the coffee machine on the kitchen counter, the rest on
  // the floor. Goods without a place stand in a row at the front.
  const std::map<std::string, Vector3> spots = {
      {"Kaktus", {3.25f, 2.2f, 4.8f}},  {"ZolotayaRybka", {-0.75f, 2.3f, 4.85f}},
      {"Chainik", {-3.4f, 1.3f, 4.5f}}, {"Kofemashina", {-2.6f, 1.4f, 4.5f}},
      {"Ganteli", {0.9f, 0.2f, 1.6f}},  {"Gitara", {-5.55f, 0.8f, 3.5f}},
      {"Pristavka", {1, 0.15f, 3.7f}},
  };
  float x = -1.5f;
  for (const Tovar& item : GoodsCatalogue()) {
    if (item.SaveWord == kDumplingsWord || item.SaveWord == kPillowWord) continue;
    auto spot = spots.find(item.SaveWord);
    GameObject* good =
        scene.Instantiate(item.tovar, spot != spots.end() ? spot->second : Vector3{x, 0.5f, 1}, room);
    if (spot == spots.end()) x += 1.3f;
    good->name = item.SaveWord;
    good->SetActive(false);
    owned->Obj.push_back({item.SaveWord, good});
  }

  // What the player places stays
  auto* placing = room->AddComponent<ObjectsInRoom>();
  placing->Ob = {
      {0, "Kartina",
       Owned(scene, room, "Kartina", {-1.2f, 2.95f, 4.9f}, {1.2f, 0.8f, 0.05f}, {0.9f, 0.6f, 0.4f, 1},
             "Картина")},
      {0, "Cvetok",
       Owned(scene, room, "Cvetok", {2.3f, 0.5f, 4.5f}, {0.5f, 1, 0.5f}, {0.3f, 0.7f, 0.3f, 1}, "Цветок")},
      {0, "Kover",
       Owned(scene, room, "Kover", {0.3f, 0.01f, 2.6f}, {3, 0.02f, 2}, {0.7f, 0.3f, 0.35f, 1}, "Ковёр")},
  };

  // The poster on the wall leans with the phone.
  GameObject* poster = WorldBox(scene, kit.world, "Poster", {0.8f, 2.95f, 4.9f}, {1, 1.4f, 0.05f},
                                {0.95f, 0.85f, 0.5f, 1}, "Постер");
  scene.CreateObject("Acs", kit.world)->AddComponent<Acs>()->player = poster;

  Viewpoints(kit);
  TheMask(kit);
  Bookshelf(kit);
  Titles_switsh* titles = Titles(kit);

  GameObject* fxObject = scene.CreateObject("BtnFX", kit.world);
  auto* fx = fxObject->AddComponent<BtnFX>();
  fx->Btn = fxObject->AddComponent<AudioSource>();
  fx->Enr = MakeClip("btn_enter", 0.3f);
  fx->Bck = MakeClip("btn_back", 0.3f);
  RoomPanel(kit, placing, titles, fx, AddMakerLinks(kit, fx));

  GameObject* diagnostics = scene.CreateObject("Diagnostics", kit.world);
  diagnostics->AddComponent<strToInt>()->a = "42";
  diagnostics->AddComponent<test>();
}
