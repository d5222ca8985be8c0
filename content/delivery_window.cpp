#include <cmath>

#include "content/art_kit.h"
#include "content/delivery_catalogue.h"
#include "content/delivery_phone.h"
#include "game/delivery/box.h"

using namespace ui;

namespace {
// The height of the box's middle as it stands on the floor.
constexpr float kBoxOnFloor = 0.5f;
// When, into its flight, the drone lets the box go.
constexpr double kDropTime = 1.0;
// The box's picture, over the box and the room above it for its flaps when open (world units).
constexpr Vector3 kBoxLook{1.3f, 1.5f, 0.05f};
constexpr Vector3 kBoxLookOffset{0, 0.3f, 0};

Animator* WindowAnimator(GameObject* window) {
  auto* anim = window->AddComponent<Animator>();
  anim->AddState("Closed");
  anim->AddState("Open");
  anim->AddTransition("", "Open", "isOpen", 1);
  anim->AddTransition("", "Closed", "isOpen", 0);
  return anim;
}

// What every box is wired to; the clone is built from it.
struct BoxWiring {
  CollectionController* collection;
  Dron* dron;
  Delivery* delivery;
  Light_script* light;
  MeshRenderer* look;  // the template's renderer, whose look the clone takes
};

GameObject* BuildBox(Scene& scene, GameObject* parent, const BoxWiring& wiring) {
  GameObject* root = scene.CreateObject("BOX(Clone)", parent);
  auto* box = root->AddComponent<BOX>();
  box->CC = wiring.collection;
  box->d = wiring.dron;
  box->dd = wiring.delivery;
  box->Light_script = wiring.light;

  GameObject* model =
      WorldBox(scene, root, "Model", {0, 0, 0}, {1.2f, 0.9f, 1.2f}, {0.75f, 0.55f, 0.35f, 1}, "Коробка");
  if (wiring.look) model->GetComponent<MeshRenderer>()->materials = wiring.look->materials;
  box->box = model;
  GameObject* fx = scene.CreateObject("FX", root);
  fx->AddComponent<ParticleSystem>()->maxParticles = 40;
  fx->SetActive(false);
  box->FX = fx;

  // The box's own panel: its card slots and what can be done with it.
  GameObject* canvas = CanvasRoot(scene, "BoxCanvas", 5);
  canvas->transform.SetParent(&model->transform);
  GameObject* panel = Panel(scene, canvas, "BoxPanel", {290, 140, 700, 420}, {1, 0.97f, 0.9f, 1});
  Label(scene, panel, "Title", {20, 10, 660, 50}, "Посылка прилетела!", 32);
  Image* parcel = Icon(scene, panel, "Parcel", {30, 4, 54, 62}, "");
  parcel->sprite = PictureSprite("drone/box");
  for (int i = 0; i < kBoxSlots; ++i) {
    GameObject* slot =
        Panel(scene, panel, "Slot" + std::to_string(i + 1), {35 + i * 220.0f, 70, 190, 250}, {1, 1, 1, 1});
    auto* face = slot->AddComponent<Chest_card>();
    face->controller = wiring.collection;
    face->border = slot->GetComponent<Image>();
    // Face down until the box is opened; dealt, it wears its rarity's frame.
    face->border->sprite = PictureSprite("cards/back", {28, 28, 28, 28});
    face->img = Icon(scene, slot, "img", {35, 10, 120, 106}, "");
    // Two lines for a long name, so it never runs into the description below.
    face->name = Label(scene, slot, "name", {5, 120, 180, 54}, "", 20);
    face->more = Label(scene, slot, "more", {5, 178, 180, 68}, "", 14, TextAnchor::UpperCenter);
    face->Active(0);
    box->CH.push_back(face);
  }
  Button* open = MakeButton(
      scene, panel, "SetActive_bool", {200, 340, 300, 60}, "Открыть коробку",
      [box] { box->SetActive_bool(); }, palette::kButtonAlt);
  Button* take = MakeButton(scene, panel, "Destroy_Myself", {200, 340, 300, 60}, "Забрать карточки",
                            [box] { box->Destroy_Myself(); });
  take->gameObject().SetActive(false);

  // The lid: once open, the box offers to take the cards.
  box->a = root->AddComponent<Animator>();
  box->a->AddState("Closed");
  GameObject* openButton = &open->gameObject();
  GameObject* takeButton = &take->gameObject();
  box->a->AddState("Open").events.push_back({0, [openButton, takeButton, parcel] {
                                               openButton->SetActive(false);
                                               takeButton->SetActive(true);
                                               parcel->sprite = PictureSprite("drone/box_open");
                                             }});
  box->a->AddTransition("Closed", "Open", "IsOpen", 1);
  const Animator* lid = box->a;
  WearAround(model, "drone/box", kBoxLook, kBoxLookOffset)->choose = [lid] {
    return lid->currentState() == "Open" ? "drone/box_open" : "drone/box";
  };
  return root;
}

// The drone: away, waiting at the window, flying in to drop the box and leaving again. Its path runs on
// the state's clock: hovering behind the glass, in through the open window, down to the floor to let the
// box go, and out again before the window shuts.
void DroneAnimator(Animator* fly, CamTransfer2* fall, GameObject* model, GameObject* hint,
                   OnOff_Buttons* controls) {
  fly->AddState("Away").events.push_back({0, [model, hint] {
                                            model->SetActive(false);
                                            hint->SetActive(false);
                                          }});
  AnimatorState& waiting = fly->AddState("Waiting", 2.0);
  waiting.loop = true;
  waiting.events.push_back({0, [model, hint] {
                              model->SetActive(true);
                              hint->SetActive(true);
                            }});
  AnimatorState& in = fly->AddState("FlyIn", 2.0);
  in.events.push_back({0, [fall, hint, controls] {
                         Show(fall->cam, true);
                         hint->SetActive(false);
                         if (controls) controls->OffBut();
                       }});
  in.events.push_back({kDropTime, [fall] { fall->DropBox(); }});
  in.events.push_back({1.5, [fall] { fall->CloseWindow(); }});
  in.events.push_back({2.0, [fall] {
                         fall->End();
                         fall->GoFromCam();
                       }});
  fly->AddTransition("Away", "Waiting", "On", 1);
  // Only a drone waiting at the window can fly in.
  fly->AddTransition("Waiting", "FlyIn", "Go", 1);
  fly->AddTransition("Waiting", "Away", "On", 0);
  fly->AddTransition("FlyIn", "Away", "Go", 0);

  // The flight about the window, in the room's terms: behind the glass, in, down to the floor in front of
  // it, and out; the path object under which the drone flies is neither turned nor scaled.
  const Vector3 glass = fall->window->gameObject().transform.position();
  const Vector3 base = fly->gameObject().transform.position();
  auto at = [glass, base](Vector3 fromGlass) { return glass + fromGlass - base; };
  const Vector3 hover = at({0, -0.4f, 2});
  const Vector3 ground = Vector3{glass.x, kBoxOnFloor, glass.z - 1.5f} - base;
  auto* path = fly->gameObject().AddComponent<AnimatorPath>();
  path->animator = fly;
  path->moved = &model->transform;
  path->keys["Waiting"] = {{0, hover}, {1, hover + Vector3{0, 0.06f, 0}}, {2, hover}};
  path->keys["FlyIn"] = {{0, hover},
                         {0.45, at({0, -0.35f, -0.2f})},
                         {0.85, ground},
                         {kDropTime + 0.05, ground},
                         {1.3, at({0, -0.2f, -0.1f})},
                         {1.48, at({0.1f, 0, 1.7f})},
                         {2.0, at({1.6f, 0.5f, 2.4f})}};
}

// The drone's pictures: its rotors blur as it flies, and the box hangs below it until it is let go. Outside
// it is seen through the window; through it, it is in the room.
void DroneLooks(SceneKit& kit, GameObject* model, GameObject* carried, const Animator* fly,
                const GameObject* window) {
  const Runtime* runtime = &kit.scene.runtime();
  PictureRenderer* drone = WearAround(model, "drone/drone", {1.9f, 0.65f, 0.05f}, {0, 0.725f, 0});
  drone->choose = [runtime] {
    return static_cast<long>(runtime->time.time * 24) % 2 ? "drone/drone_spin" : "drone/drone";
  };
  drone->seenThrough = window;
  PictureRenderer* parcel = WearAround(carried, "drone/box", kBoxLook, kBoxLookOffset);
  parcel->choose = [fly] {
    return fly->currentState() == "FlyIn" && fly->stateTime() >= kDropTime ? "" : "drone/box";
  };
  parcel->seenThrough = window;
}

// How long until the bonus box comes back, while no order is under way; availability is decided when
// the home opens, so a period that runs out meanwhile says when it will be offered.
class BonusClock : public Behaviour {
 public:
  Delivery* delivery = nullptr;
  GameObject* chip = nullptr;
  Text* label = nullptr;

  void LateUpdate() override {
    if (!delivery || !label) return;
    const bool idle = delivery->isDelivery == -1 && delivery->Placement == -1;
    Show(chip, idle);
    if (!idle) return;
    if (delivery->isBonus) {
      label->text = "Бонусная коробка готова: закажи её в телефоне";
    } else if (delivery->isGetBonus()) {
      label->text = "Бонусная коробка будет в телефоне, когда снова придёшь домой";
    } else {
      const int left = static_cast<int>(std::ceil(delivery->secle));
      auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
      label->text = "Бонусная коробка через " + std::to_string(left / 3600) + ":" + two(left / 60 % 60) +
                    ":" + two(left % 60);
    }
  }
};

// The letterbox of the fly-in view.
GameObject* FlyInView(SceneKit& kit) {
  Scene& scene = kit.scene;
  GameObject* view = Box(scene, kit.overlay, "DronCam", {0, 0, kReferenceWidth, kReferenceHeight});
  Panel(scene, view, "Top", {0, 0, kReferenceWidth, 90}, {0, 0, 0, 1});
  Panel(scene, view, "Bottom", {0, kReferenceHeight - 90, kReferenceWidth, 90}, {0, 0, 0, 1});
  Label(scene, view, "Text", {0, kReferenceHeight - 80, kReferenceWidth, 70}, "Дрон влетает в окно…", 30,
        TextAnchor::MiddleCenter, palette::kTextLight);
  view->SetActive(false);
  return view;
}
}  // namespace

void BuildWindow(SceneKit& kit, const DeliveryParts& parts) {
  Scene& scene = kit.scene;
  auto* controls = scene.FindObjectOfType<OnOff_Buttons>(true);
  auto* light = scene.FindObjectOfType<Light_script>(true);

  GameObject* window =
      WorldBox(scene, kit.world, "Window", {4, 2.6f, 5}, {2.4f, 1.8f, 0.15f}, {0.7f, 0.85f, 1, 1}, "Окно");
  auto* dron = window->AddComponent<Dron>();
  dron->anim = WindowAnimator(window);
  dron->source = window->AddComponent<AudioSource>();
  dron->open = MakeClip("window");
  parts.delivery->d = dron;

  // The drone outside the window, carrying the box; it shows while it waits there.
  GameObject* path = scene.CreateObject("DronePath", kit.world);
  // Above the window's top edge, so the waiting drone shows over it.
  path->transform.localPosition = {4, 4, 6.5f};
  GameObject* model =
      WorldBox(scene, path, "Drone", {0, 0, 0}, {1.2f, 0.4f, 1.2f}, {0.3f, 0.3f, 0.35f, 1}, "Дрон");
  // The box hangs where it will land: the drone's position is the box's, as big as the box it drops.
  GameObject* carried =
      WorldBox(scene, model, "CarriedBox", {0, 0, 0}, {1, 2.25f, 1}, {0.75f, 0.55f, 0.35f, 1});
  model->SetActive(false);
  // While the drone waits, the window is ringed and a note says what to do.
  GameObject* hint = Box(scene, kit.canvas, "DronHint", {0, 0, kReferenceWidth, kReferenceHeight});
  GameObject* note = Panel(scene, hint, "Note", {10, 84, 520, 44}, {1, 0.95f, 0.8f, 0.95f});
  note->GetComponent<Image>()->raycastTarget = false;
  Label(scene, note, "Text", {12, 0, 496, 44}, "Дрон с посылкой у окна! Нажми на окно.", 22,
        TextAnchor::MiddleLeft);
  MakePointer(scene, hint, "Pointer", window);
  hint->SetActive(false);

  auto* fall = path->AddComponent<CamTransfer2>();
  fall->cam = FlyInView(kit);
  fall->B = controls;
  fall->Dron = &model->transform;
  fall->dron = path->AddComponent<Animator>();
  fall->window = dron->anim;
  fall->mat = {Material{{0.75f, 0.55f, 0.35f, 1}}, Material{{0.35f, 0.55f, 0.9f, 1}},
               Material{{0.95f, 0.5f, 0.7f, 1}}};
  fall->x = 0;
  fall->Dron_chest_box = {carried->GetComponent<MeshRenderer>()};
  dron->dron = fall->dron;
  DroneLooks(kit, model, carried, fall->dron, window);

  // The template of the box, kept hidden beside the window; every drop clones it.
  GameObject* templateBox = WorldBox(scene, kit.world, "BOX", {4, 0.5f, 3.5f}, {1.2f, 0.9f, 1.2f},
                                     {0.75f, 0.55f, 0.35f, 1}, "Коробка");
  templateBox->SetActive(false);
  fall->Chest_box = {templateBox->GetComponent<MeshRenderer>()};
  BoxWiring wiring{parts.collection, dron, parts.delivery, light, fall->Chest_box.front()};
  fall->box = [wiring](Scene& s, GameObject* parent) { return BuildBox(s, parent, wiring); };
  DroneAnimator(fall->dron, fall, model, hint, controls);

  GameObject* chip = Panel(scene, kit.canvas, "BonusClock", {10, 88, 560, 36}, {1, 1, 1, 0.85f});
  chip->GetComponent<Image>()->raycastTarget = false;
  // On its own object: the chip it hides must not take the clock with it.
  auto* clock = scene.CreateObject("BonusClock", kit.world)->AddComponent<BonusClock>();
  clock->delivery = parts.delivery;
  clock->chip = chip;
  clock->label = Label(scene, chip, "Text", {12, 0, 536, 36}, "", 20, TextAnchor::MiddleLeft);

  // The window opens and closes at a tap on it.
  window->AddComponent<TapAction>()->onTap.AddPersistentListener([dron] { dron->ChangeWnidow(); });
}
