/*
 * Each frame walks the turns in the order they were added and gives the screen to the first one
 * with an active panel. It changes only the alpha and raycast blocking of the panels, not their
 * active state, so their own components stay in charge. Waiting reads its answer from the raycast
 * flag the last pass left.
 */
#include "game/scenes/modal_queue.h"

#include <algorithm>

namespace {
bool Wants(const CanvasGroup* group) {
  return group->gameObject().activeInHierarchy();
}
}  // namespace

void ModalQueue::Add(std::vector<GameObject*> turn, bool shaded) {
  Turn added{{}, shaded};
  for (GameObject* panel : turn) {
    if (!panel) {
      LogError("modal queue: a turn names a missing panel");
      continue;
    }
    auto* group = panel->GetComponent<CanvasGroup>();
    added.panels.push_back(group ? group : panel->AddComponent<CanvasGroup>());
  }
  turns_.push_back(std::move(added));
}

void ModalQueue::LateUpdate() {
  const float step = static_cast<float>(Time().deltaTime / kFadeInSeconds);
  CanvasGroup* front = nullptr;
  bool taken = false;
  for (Turn& turn : turns_) {
    bool wanted = false;
    for (CanvasGroup* group : turn.panels) {
      if (!Wants(group)) continue;
      wanted = true;
      if (taken) {
        group->alpha = 0;
        group->blocksRaycasts = false;
      } else {
        // A panel that waited starts from 0: at 0.016 s a frame the step is 0.08, so it is opaque
        // after 13 frames.
        group->alpha = std::min(1.0f, group->alpha + step);
        group->blocksRaycasts = true;
        if (turn.shaded && !front) front = group;
      }
    }
    // Updated after the whole turn, so panels of one turn that are open together don't hide each
    // other.
    taken = taken || wanted;
  }
  LayShade(front);
}

void ModalQueue::LayShade(CanvasGroup* front) {
  if (!shade) return;
  Show(shade, front != nullptr);
  if (!front) {
    shaded_ = nullptr;
    return;
  }
  if (front != shaded_) {
    // Just behind the panel, on its canvas: the panel comes last, the shade right before it.
    shade->transform.SetParent(front->gameObject().transform.parent());
    shade->transform.SetAsLastSibling();
    front->gameObject().transform.SetAsLastSibling();
    shaded_ = front;
  }
  if (auto* group = shade->GetComponent<CanvasGroup>()) group->alpha = front->alpha;
}

bool ModalQueue::Waiting(const GameObject& panel) const {
  for (const Turn& turn : turns_)
    for (const CanvasGroup* group : turn.panels)
      if (&group->gameObject() == &panel) return Wants(group) && !group->blocksRaycasts;
  return false;
}
