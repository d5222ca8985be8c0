#include "content/content.h"
#include "game/scenes/modal_queue.h"
#include "game/scenes/tutorial.h"

void AddHomeQueue(SceneKit& kit) {
  Scene& scene = kit.scene;
  auto* queue = scene.CreateObject("ModalQueue")->AddComponent<ModalQueue>();
  queue->shade = ui::Overlay(scene, kit.overlay, "ModalShade", {0.05f, 0.05f, 0.1f, 0.35f});
  queue->shade->AddComponent<CanvasGroup>();
  queue->shade->SetActive(false);
  // The morning's panels in the order a player meets them: waking up, the birthday, the day's reward,
  // the welcome, and the tutorial last, over a room with nothing else on it.
  for (const char* path :
       {"Overlay/panel_wakeup", "Overlay/BirthDay", "Overlay/RewardPanel", "Overlay/WelcomePanel"}) {
    if (GameObject* panel = scene.Find(path))
      queue->Add({panel});
    else
      LogError(std::string("home: no panel ") + path + " to queue");
  }
  // The bonus box's notice waits its turn too, but only tells: the room stays free around it.
  if (GameObject* notice = scene.Find("Overlay/panel_uved")) queue->Add({notice}, false);
  // The tutorial's clear panes keep taps from the room themselves, and leave it in view.
  if (auto* tutorial = scene.FindObjectOfType<learn>(true)) queue->Add(tutorial->panels, false);
}
