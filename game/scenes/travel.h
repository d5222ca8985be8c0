#pragma once
// Travel between home, city and street, the scene recorded as the place to resume, and the
// panel shown once after the main menu.
#include "platform/animator.h"
#include "platform/audio.h"

class GoOnCity : public Behaviour {
 public:
  AudioSource* q = nullptr;  // the soundtrack that fades out
  bool isD = false;          // the transition has finished

  void Start() override { isD = false; }
  void GoHome(Animator* anim);
  void GoCity(Animator* anim);
  void GoStreet(Animator* anim);
  void GoPod(Animator* anim);
  void Done() { isD = true; }

  Routine launchLevel();
  Routine AudioFade();

 private:
  void Travel(Animator* anim, const char* state, int target);
  int scene = 0;
};

// Fades an audio source out in steps of 0.1 every 0.1 seconds (shared by every travel).
Routine FadeOut(AudioSource* source);
// Brings an audio source back up to full volume in the same steps (the music change).
Routine FadeIn(AudioSource* source);

class SavingScene : public Behaviour {
 public:
  void Start() override;
};

class OnlySrart : public Behaviour {
 public:
  int isStart = 0;
  GameObject* Panel = nullptr;
  void Start() override;
};

// Looks at `isD` every 0.1 seconds and, once the transition has finished, loads scene number `scene`
// (shared by every travel; both are read from the travelling component as they are then).
Routine LoadSceneWhenDone(Runtime& runtime, const bool& isD, const int& scene);
