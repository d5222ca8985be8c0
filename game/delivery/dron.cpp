#include "game/delivery/dron.h"

#include "platform/runtime.h"

void Dron::Start() {
  if (!Prefs().HasKey("DronItem")) {
    DronItem = -1;
    Prefs().SetInt("DronItem", -1);
  } else {
    DronItem = Prefs().GetInt("DronItem");
  }
}

void Dron::Update() {
  if (DronItem >= 0 && !isHave && dron) dron->SetBool("On", true);
}

void Dron::ChangeWnidow() {
  GUARD(anim != nullptr, "no window animator");
  bool isOpen = anim->GetBool("isOpen");
  if (source) source->Stop();
  if (isOpen) {
    if (source) {
      source->pitch = 0.8f;
      source->PlayOneShot(open);
    }
    window = false;
    anim->SetBool("isOpen", false);
    return;
  }
  if (source) {
    source->pitch = 1;
    source->PlayOneShot(open);
  }
  window = true;
  anim->SetBool("isOpen", true);
  // Only a drone waiting at the window comes in: once per order, and never later through a shut window.
  if (DronItem >= 0 && !isHave) {
    if (dron) dron->SetBool("Go", true);
    isHave = true;
  }
}
