/*
 * Switches a light object directly, or sets a target intensity that the physics step then
 * approaches gradually.
 */
#include "game/scenes/room_light.h"

#include <algorithm>

#include "platform/runtime.h"

void OnOffLight::OnOf_liht() {
  GUARD(Li, "no light object to switch");
  Li->SetActive(!Li->activeSelf());
}

void Light_script::Start() {
  OnOff = true;
  UpDownLight(kOnIntensity, 0);
}

void Light_script::OnOffLight() {
  OnOff = !OnOff;
  if (OnOff)
    UpDownLight(kOnIntensity, 0);
  else
    UpDownLight(kOffIntensity, 255);
}

void Light_script::UpDownLight(float intens, float tr) {
  inten = intens;
  a = tr;
}

void Light_script::FixedUpdate() {
  if (!L) return;
  // A light pushed below darkness is lifted back to 0 first, then eased from there.
  if (L->intensity < 0) {
    L->intensity = 0;
    return;
  }
  const float step = static_cast<float>(Time().fixedDeltaTime);
  // With a step of 0.02 each pass covers 6% of the gap: from 0.1 toward 3 it adds 0.174. The clamp
  // prevents overshoot on long steps.
  L->intensity += (inten - L->intensity) * std::clamp(step * 3, 0.0f, 1.0f);
}
