/*
 * Turns an animator's current state and the time spent in it into a StateLook, and supplies easing
 * curves that clamp their input to 0..1.
 */
#include "app/animator_look.h"

#include <algorithm>
#include <cmath>
#include <string_view>

StateLook LookOf(const Animator& animator) {
  StateLook look;
  if (animator.currentState() == animator.defaultState()) return look;
  look.atRest = false;
  look.leaving = animator.IsLeaving();
  const AnimatorState* state = animator.FindState(animator.currentState());
  // An unknown or zero-length state keeps the default progress of 1, and the division below is
  // spared a zero.
  if (!state || state->length <= 0) return look;
  float t = static_cast<float>(animator.stateTime() / state->length);
  if (state->loop) {
    look.looping = true;
    // Keeps the fraction: 2.25 lengths into the loop gives 0.25.
    look.cycle = t - std::floor(t);
  } else {
    look.progress = std::clamp(t, 0.0f, 1.0f);
  }
  return look;
}

const Animator* AnimatorOn(const GameObject& object) {
  auto* animator = object.GetComponent<Animator>();
  return animator && animator->enabled ? animator : nullptr;
}

float EaseOut(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return 1 - (1 - t) * (1 - t) * (1 - t);
}

float EaseIn(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * t;
}

float EaseInOut(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}
