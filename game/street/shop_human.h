#pragma once
// The shop assistant: a tap mumbles a random phrase, never two at once.
#include <vector>

#include "platform/audio.h"

class ShopHuman : public Behaviour {
 public:
  AudioSource* Rot = nullptr;  // the assistant's voice
  std::vector<ClipRef> Hmm;    // the phrases

  void Hmmm();
  bool speaking() const { return isSpeak; }

 private:
  Routine Speak(float seconds);
  bool isSpeak = false;
  int i = 0;
};
