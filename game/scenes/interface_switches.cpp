/*
 * Routes both button actions through one Switch, which sets the animator's "IsOn" and then shows
 * or hides the group; without a canvas control it warns and still switches the buttons.
 */
#include "game/scenes/interface_switches.h"

#include "platform/log.h"

void CanvasControl::OnCanvas() {
  GUARD(anim, "no canvas animator");
  anim->SetBool("IsOn", true);
}

void CanvasControl::OffCanvas() {
  GUARD(anim, "no canvas animator");
  anim->SetBool("IsOn", false);
}

void OnOff_Buttons::OnBut() {
  Switch(true);
}
void OnOff_Buttons::OffBut() {
  Switch(false);
}

void OnOff_Buttons::Switch(bool on) {
  if (cc)
    on ? cc->OnCanvas() : cc->OffCanvas();
  else
    LogWarning("OnOff_Buttons: no canvas control on " + gameObject().Path());
  for (GameObject* button : buttons) Show(button, on);
}
