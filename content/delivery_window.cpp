#include "content/delivery_catalogue.h"
#include "content/delivery_phone.h"
#include "game/delivery/dron.h"

using namespace ui;

namespace {
Animator* WindowAnimator(GameObject* window) {
  auto* anim = window->AddComponent<Animator>();
  anim->AddState("Closed");
  anim->AddState("Open");
  anim->AddTransition("", "Open", "isOpen", 1);
  anim->AddTransition("", "Closed", "isOpen", 0);
  return anim;
}
}  // namespace

void BuildWindow(SceneKit& kit, const DeliveryParts& parts) {
  Scene& scene = kit.scene;
  GameObject* window = WorldBox(scene, kit.world, "Window", {4, 2.6f, 5}, {2.4f, 1.8f, 0.15f}, {0.7f, 0.85f, 1, 1}, "Окно");
  auto* dron = window->AddComponent<Dron>();
  dron->anim = WindowAnimator(window);
  dron->source = window->AddComponent<AudioSource>();
  dron->open = MakeClip("window");
  parts.delivery->d = dron;

  // The drone outside the window: it shows while it waits there.
  GameObject* path = scene.CreateObject("DronePath", kit.world);
  path->transform.localPosition = {4, 2.6f, 6.5f};
  GameObject* model = WorldBox(scene, path, "Drone", {0, 0, 0}, {1.2f, 0.4f, 1.2f}, {0.3f, 0.3f, 0.35f, 1}, "Дрон");
  model->SetActive(false);
  Text* hint = Label(scene, kit.canvas, "DronHint", {640, 134, 630, 36}, "Дрон с посылкой ждёт у окна! Открой окно.", 22,
                     TextAnchor::MiddleRight);
  hint->gameObject().SetActive(false);
  auto* fly = path->AddComponent<Animator>();
  dron->dron = fly;
  GameObject* hintObject = &hint->gameObject();
  fly->AddState("Away").events.push_back({0, [model, hintObject] {
    model->SetActive(false);
    hintObject->SetActive(false);
  }});
  fly->AddState("Waiting").events.push_back({0, [model, hintObject] {
    model->SetActive(true);
    hintObject->SetActive(true);
  }});
  fly->AddTransition("Away", "Waiting", "On", 1);
  fly->AddTransition("Waiting", "Away", "On", 0);

  MakeButton(scene, kit.canvas, "ChangeWnidow", {1100, 80, 170, 50}, "Окно", [dron] { dron->ChangeWnidow(); });
}
