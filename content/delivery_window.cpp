#include <cmath>

#include "content/delivery_catalogue.h"
#include "content/delivery_phone.h"
#include "game/delivery/box.h"

using namespace ui;

namespace {
// Inside the room, in front of the window, where the drone lets the box go.
constexpr Vector3 kDropPoint{0, -3.5f, -3};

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
  for (int i = 0; i < kBoxSlots; ++i) {
    GameObject* slot =
        Panel(scene, panel, "Slot" + std::to_string(i + 1), {35 + i * 220.0f, 70, 190, 250}, {1, 1, 1, 1});
    auto* face = slot->AddComponent<Chest_card>();
    face->controller = wiring.collection;
    face->border = slot->GetComponent<Image>();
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
  box->a->AddState("Open").events.push_back({0, [openButton, takeButton] {
                                               openButton->SetActive(false);
                                               takeButton->SetActive(true);
                                             }});
  box->a->AddTransition("Closed", "Open", "IsOpen", 1);
  return root;
}

// The drone: away, waiting at the window, flying in to drop the box and leaving again.
void DroneAnimator(Animator* fly, CamTransfer2* fall, GameObject* model, GameObject* hint,
                   OnOff_Buttons* controls) {
  const Vector3 outside = model->transform.localPosition;
  fly->AddState("Away").events.push_back({0, [model, hint] {
                                            model->SetActive(false);
                                            hint->SetActive(false);
                                          }});
  fly->AddState("Waiting").events.push_back({0, [model, hint] {
                                               model->SetActive(true);
                                               hint->SetActive(true);
                                             }});
  AnimatorState& in = fly->AddState("FlyIn", 2.0);
  in.events.push_back({0, [fall, hint, controls] {
                         Show(fall->cam, true);
                         hint->SetActive(false);
                         if (controls) controls->OffBut();
                       }});
  in.events.push_back({0.6, [model] { model->transform.localPosition = kDropPoint; }});
  in.events.push_back({1.0, [fall] { fall->DropBox(); }});
  in.events.push_back({1.5, [fall] { fall->CloseWindow(); }});
  in.events.push_back({2.0, [fall, model, outside] {
                         model->transform.localPosition = outside;
                         fall->End();
                         fall->GoFromCam();
                       }});
  fly->AddTransition("Away", "Waiting", "On", 1);
  // Only a drone waiting at the window can fly in.
  fly->AddTransition("Waiting", "FlyIn", "Go", 1);
  fly->AddTransition("Waiting", "Away", "On", 0);
  fly->AddTransition("FlyIn", "Away", "Go", 0);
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
  GameObject* carried =
      WorldBox(scene, model, "CarriedBox", {0, -1.2f, 0}, {0.7f, 1.6f, 0.7f}, {0.75f, 0.55f, 0.35f, 1});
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
