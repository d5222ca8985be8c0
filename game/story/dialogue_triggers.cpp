#include "game/story/dialogue_triggers.h"

#include "game/story/dialogue_manager.h"

void GetDialog::getDialog() {
  if (tr && !tr->fileName.empty()) DialogueManager::DialogueStart(tr->fileName);
}

void TestScene::Update() {
  const Input& input = runtime().input;
  if (!input.GetMouseButtonDown(0)) return;
  // While the window is open the tap is the window's: a tap on an answer in front of the character
  // must not start the conversation over.
  if (DialogueManager::isActive()) return;
  // A press on a panel in front of the character is the panel's, as every tap on the world is.
  if (UiUnderPoint(scene(), runtime().CanvasPoint(input.mousePosition))) return;
  Camera* camera = Camera::Main(scene());
  if (!camera) return;
  auto hit = PhysicsRaycast(scene(), camera->ScreenPointToRay(input.mousePosition));
  if (!hit) return;
  auto* trigger = hit->collider->gameObject().GetComponent<DialogueTrigger>();
  if (trigger && !trigger->fileName.empty()) DialogueManager::DialogueStart(trigger->fileName);
}
