#pragma once
// The television: switched on with a random channel and off again; the channel is remembered
// under "flagTV" (−1 when off) and shows again at the next visit.
#include <string>
#include <vector>

#include "platform/audio.h"

class TV : public Behaviour {
 public:
  ClipRef TVonFX, TVoffFX;
  AudioSource* Btn = nullptr;
  std::vector<std::string> Clip;  // the channels' video clips
  VideoPlayer* vPlayer = nullptr;
  GameObject* screen = nullptr;  // the lit screen

  void Start() override;
  void OnTV();
  int channel() const { return flagTV; }

 private:
  void Tune();
  int flagTV = -1;
};
