#pragma once
// The mask lying in the home: taken once, after which the shop's door lets the player in.
#include "platform/audio.h"

class Mask : public Behaviour {
 public:
  GameObject* aMask = nullptr;   // the mask lying in the room
  GameObject* mPanel = nullptr;  // shown once the mask has been taken
  AudioSource* au = nullptr;
  ClipRef bu;  // taking the mask

  void Start() override;
  void TakeMask();
  void nul();  // gives the mask back: the flag only, the room keeps what it shows

 private:
  int isMask = 0;
};
