/*
 * Reads the latest tap once per frame, answers it with sound and motion, then advances the running
 * presses and drops finished or vanished objects.
 */
#include "game/scenes/tap_answer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void TapAnswer::LateUpdate() {
  const TapRecord& tap = runtime().ui.lastTap;
  if (tap.frame == Time().frameCount && tap.frame != answered_) {
    answered_ = tap.frame;
    if (runtime().audio.played.size() == tap.soundsBefore) PlayOnce(source, click);
    if (tap.world)
      if (GameObject* obj = tap.object.get()) Press(*obj);
  }
  const double now = Time().time;
  std::erase_if(pressed_, [now](Pressed& p) {
    GameObject* obj = p.object.get();
    if (!obj) return true;
    double t = (now - p.since) / kPressSeconds;
    if (t >= 1) {
      obj->transform.localScale = p.scale;
      return true;
    }
    // The sine runs from 0 to 1 and back: halfway through, the object is at 0.9 of its size.
    float give = 1 - kPressDepth * static_cast<float>(std::sin(std::numbers::pi * t));
    obj->transform.localScale = p.scale * give;
    return false;
  });
}

void TapAnswer::Press(GameObject& object) {
  // A second press while it still gives starts over from its own size.
  for (Pressed& p : pressed_)
    if (p.object.get() == &object) {
      // Only the time restarts; recording the current, shrunken scale would leave the object
      // smaller afterwards.
      p.since = Time().time;
      return;
    }
  pressed_.push_back({&object, object.transform.localScale, Time().time});
}
