#pragma once
// The home's sound switch and music change: the switch mutes or unmutes the app like the main
// menu's; the music button fades the track out, moves to the next clip and fades it back in.
#include <vector>

#include "platform/audio.h"

class FXManeger : public Behaviour {
 public:
  GameObject* On_audio = nullptr;
  GameObject* Off_audio = nullptr;
  AudioSource* MusicSourse = nullptr;
  std::vector<ClipRef> audios;
  int NofMusic = 0;  // the clip of `audios` playing
  AudioSource* PhhhSourse = nullptr;
  ClipRef pshh;  // the switching sound

  void Start() override;
  void onoff_audio();
  void ChangeMusic();
  Routine Phhhh();

 private:
  int flag_aubio = 0;
};
