#include "game/scenes/fx_maneger.h"

#include "game/scenes/sound_switch.h"
#include "game/scenes/travel.h"
#include "platform/runtime.h"

void FXManeger::Start() {
  // The switch's face follows the app's sound, which the main menu already set from the store.
  flag_aubio = runtime().audio.masterVolume == 0 ? 1 : 0;
  ApplySound(runtime(), flag_aubio, On_audio, Off_audio);
}

void FXManeger::onoff_audio() {
  flag_aubio = SwitchSound(runtime(), On_audio, Off_audio);
}

void FXManeger::ChangeMusic() {
  GUARD(MusicSourse, "no music source");
  // A new press takes over a change still running: two changes fading the same track up and
  // down at once would hold it at half volume for good.
  StopAllRoutines();
  StartRoutine(Phhhh());
}

Routine FXManeger::Phhhh() {
  if (PhhhSourse && pshh) PhhhSourse->PlayOneShot(pshh);
  StartRoutine(FadeOut(MusicSourse));
  co_await WaitUntil{[this] { return MusicSourse->volume <= 0; }};
  ++NofMusic;
  if (NofMusic >= static_cast<int>(audios.size()) || NofMusic < 0) NofMusic = 0;
  if (NofMusic < static_cast<int>(audios.size())) {
    MusicSourse->clip = audios[NofMusic];
    MusicSourse->Play();
  } else {
    LogWarning("FXManeger: no music clips to change to");
  }
  StartRoutine(FadeIn(MusicSourse));
}
