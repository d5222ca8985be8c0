#pragma once
// Small interface pieces: a switch for a group of titles, the sounds of interface buttons, and a
// label cleaner.
#include <vector>

#include "platform/audio.h"
#include "platform/ui.h"

class Titles_switsh : public Behaviour {
 public:
  std::vector<GameObject*> txt;
  void Start() override { turn_switch(false); }
  void turn_switch(bool TF);
};

class BtnFX : public Behaviour {
 public:
  AudioSource* Btn = nullptr;
  ClipRef Enr;  // entering
  ClipRef Bck;  // going back
  void Ener();
  void Backs();

 private:
  void Cut(const ClipRef& clip);
};

class Story_cleaner : public Behaviour {
 public:
  Text* story = nullptr;
  void CleanStory();
};
