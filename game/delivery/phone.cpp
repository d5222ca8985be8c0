/*
 * Moves the phone in and out, repaints its battery each frame from the lower of the player's life
 * and eat, and switches between app screens.
 */
#include "game/delivery/phone.h"

#include <algorithm>

void BattatyTransfer::GetTele() {
  GUARD(Tele != nullptr, "no phone animator");
  Tele->SetBool("go", true);
}

void BattatyTransfer::PutTele() {
  GUARD(Tele != nullptr, "no phone animator");
  Tele->SetBool("go", false);
}

void battery::Start() {
  if (Battery_anim) Battery_anim->SetBool("low", false);
}

void battery::Update() {
  if (!param) return;
  const int life = param->life;
  const int eat = param->eat;
  if (life >= 100 && eat >= 100) {
    if (Bat) Bat->SetValue(Bat->maxValue);
    if (Battery_anim) Battery_anim->SetBool("low", false);
    if (Bar) Bar->color = {80 / 255.0f, 130 / 255.0f, 0, 1};
    return;
  }
  min = std::min(life, eat);
  // Red grows and green fades as the charge falls: 50 gives 130 and 100, 10 gives 170 and 20.
  if (Bar)
    Bar->color = {static_cast<float>(180 - min) / 255.0f, static_cast<float>(std::min(2 * min, 130)) / 255.0f,
                  0, 1};
  if (Bat) Bat->SetValue(static_cast<float>(min) / 16.5f);
  const bool low = min <= 16;
  // From 16 down the quotient is below 1, so the slider is held at 1.
  if (low && Bat) Bat->SetValue(1);
  if (Battery_anim) Battery_anim->SetBool("low", low);
}

void ChromeTransfer::ChangePanel(GameObject* NowPanel) {
  if (source) source->PlayOneShot(clip);
  for (GameObject* panel : panels) {
    Show(panel, false);
    Show(NowPanel, true);
  }
}
