#pragma once
// The shop's door on the street and the moves between street, shop and shop job: the door lets in
// only a player with the mask; every move plays the transition, fades the music and loads the
// target once the transition reports its end (`Doni`).
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/ui.h"

class Shopping : public Behaviour {
 public:
  AudioSource* q = nullptr;  // the background music
  bool isD = false;          // the transition has finished
  AudioSource* Source = nullptr;
  ClipRef Zapret;  // entry refused
  ClipRef Goshop;  // leaving
  int isMask = 0;
  Text* txt = nullptr;

  static constexpr int kStreet = 3;
  static constexpr int kShop = 4;
  static constexpr int kShopJob = 5;

  void Start() override;
  void GoShop(Animator* a);
  void OutShop(Animator* a);
  void GoJob(Animator* a);
  void GoShopBack(Animator* a);
  void Doni() { isD = true; }

 private:
  void Move(Animator* a, const char* state, int target);
  void PlayOnSource(const ClipRef& clip);
  int scene = 0;
};
