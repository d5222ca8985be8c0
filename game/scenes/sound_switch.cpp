/*
 * Derives the mute flag from the live master volume, then applies and stores it.
 */
#include "game/scenes/sound_switch.h"

void ApplySound(Runtime& runtime, int flag, GameObject* onFace, GameObject* offFace) {
  runtime.audio.masterVolume = flag != 0 ? 0.0f : 1.0f;
  if (onFace) onFace->SetActive(flag == 0);
  if (offFace) offFace->SetActive(flag != 0);
}

int SwitchSound(Runtime& runtime, GameObject* onFace, GameObject* offFace) {
  // A nonzero volume gives 1, which mutes; silence gives 0, which restores full volume.
  int flag = runtime.audio.masterVolume != 0 ? 1 : 0;
  ApplySound(runtime, flag, onFace, offFace);
  runtime.prefs().SetInt("flag_audio", flag);
  return flag;
}
