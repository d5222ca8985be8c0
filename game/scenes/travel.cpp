/*
 * Starts a sound fade and a transition animation together, then loads the target scene once the
 * transition is reported finished. Also records the active scene's name and shows a panel when its
 * stored flag is 1.
 */
#include "game/scenes/travel.h"

#include <algorithm>

#include "platform/runtime.h"

Routine FadeOut(AudioSource* source) {
  if (!source) co_return;
  while (source->volume > 0) {
    co_await Wait(0.1);
    source->volume = std::max(0.0f, source->volume - 0.1f);  // a source never goes below silence
  }
}

Routine FadeIn(AudioSource* source) {
  if (!source) co_return;
  while (source->volume < 1) {
    co_await Wait(0.1);
    source->volume = std::min(1.0f, source->volume + 0.1f);
  }
}

void GoOnCity::Travel(Animator* anim, const char* state, int target) {
  StartRoutine(AudioFade());
  if (anim) anim->Play(state);
  // Set before the loading routine starts, because that routine reads the target by reference.
  scene = target;
  StartRoutine(launchLevel());
}

void GoOnCity::GoCity(Animator* anim) { Travel(anim, "Canvass1", 2); }
void GoOnCity::GoHome(Animator* anim) { Travel(anim, "Canvass", 1); }
void GoOnCity::GoStreet(Animator* anim) { Travel(anim, "Canvass", 3); }
void GoOnCity::GoPod(Animator* anim) { Travel(anim, "СQ", 2); }

// Both references must outlive the routine; a copied `isD` would never show the change it waits
// for.
Routine LoadSceneWhenDone(Runtime& runtime, const bool& isD, const int& scene) {
  while (!isD) co_await Wait(0.1);
  auto load = runtime.LoadSceneAsync(scene);
  if (!load->isDone) co_await NextFrame();
}

Routine GoOnCity::launchLevel() { return LoadSceneWhenDone(runtime(), isD, scene); }

Routine GoOnCity::AudioFade() { return FadeOut(q); }

void SavingScene::Start() { Prefs().SetString("scene_number", runtime().ActiveSceneName()); }

void OnlySrart::Start() {
  // The flag is cleared once used, so the next start hides the panel.
  isStart = Prefs().GetInt("isStartIs");
  if (isStart == 1) {
    Show(Panel, true);
    isStart = 0;
    Prefs().SetInt("isStartIs", 0);
  } else {
    Show(Panel, false);
  }
}
