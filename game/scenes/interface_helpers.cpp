/*
 * Gives small interface parts their actions: a group of titles follows one flag, button sounds
 * share one source so that each cuts the last, and a label is emptied on request.
 */
#include "game/scenes/interface_helpers.h"

#include "platform/log.h"

void Titles_switsh::turn_switch(bool TF) {
  for (GameObject* title : txt) Show(title, TF);
}

void BtnFX::Cut(const ClipRef& clip) {
  GUARD(Btn != nullptr, "no sound source");
  Btn->Stop();  // a new press cuts the previous sound
  Btn->clip = clip;
  Btn->loop = false;
  Btn->Play();
}

void BtnFX::Ener() {
  Cut(Enr);
}
void BtnFX::Backs() {
  Cut(Bck);
}

void Story_cleaner::CleanStory() {
  GUARD(story != nullptr, "no label to clean");
  story->text = "";
}
