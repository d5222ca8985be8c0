#pragma once
// The home window and the drone that waits at it while an arrived order is not yet let in.
#include "platform/animator.h"
#include "platform/audio.h"

class Dron : public Behaviour {
 public:
  bool window = false;
  Animator* anim = nullptr;  // the window: "isOpen"
  Animator* dron = nullptr;  // the drone: "On" waits at the window, "Go" flies in
  int keys = 0;
  bool isHave = false;  // the drone was let in for the current order
  int DronItem = -1;    // the order to bring, mirrors "DronItem"
  AudioSource* source = nullptr;
  ClipRef open;

  void Start() override;
  void Update() override;
  void ChangeWnidow();
};
