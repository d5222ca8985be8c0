/*
 * The four door methods share Move, which starts the animation, the music fade and the sound, then
 * leaves a routine to load the target scene once Doni has set isD. GoShop alone checks the mask
 * first.
 */
#include "game/street/shopping.h"

#include "game/scenes/travel.h"
#include "platform/runtime.h"

namespace {
const char* const kNeedMask =
    "Для того чтобы войти в магазин нужна маска! Придется вернуться домой и поискать маску!";
}

void Shopping::Start() {
  isMask = Prefs().GetInt("isMask");
  if (txt) txt->text = "";
}

void Shopping::PlayOnSource(const ClipRef& clip) {
  GUARD(Source != nullptr, "no sound source");
  Source->PlayOneShot(clip);
}

void Shopping::Move(Animator* a, const char* state, int target) {
  scene = target;
  if (a) a->Play(state);
  StartRoutine(FadeOut(q));
  PlayOnSource(Goshop);
  StartRoutine(LoadSceneWhenDone(runtime(), isD, scene));
}

void Shopping::GoShop(Animator* a) {
  // Read again: the mask may have been taken at home since the street started.
  isMask = Prefs().GetInt("isMask");
  // Exactly 1 opens the door; with any other value the refusal sounds, the hint appears and no
  // move starts.
  if (isMask == 1) {
    Move(a, "CS", kShop);
  } else {
    PlayOnSource(Zapret);
    if (txt) txt->text = kNeedMask;
  }
}

void Shopping::OutShop(Animator* a) {
  Move(a, "Shop_panel_down", kStreet);
}
void Shopping::GoJob(Animator* a) {
  Move(a, "Shop_panel_down", kShopJob);
}
void Shopping::GoShopBack(Animator* a) {
  Move(a, "Shop_panel_down", kShop);
}
