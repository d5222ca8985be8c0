#pragma once
// The player's phone: sliding it in and out, its battery that shows the lower of health and food,
// switching between its app screens, and switching a camera view on and off.
#include <vector>

#include "game/core/parametrs.h"
#include "platform/animator.h"
#include "platform/audio.h"

class BattatyTransfer : public Behaviour {
 public:
  GameObject* Batt = nullptr;
  Animator* Tele = nullptr;  // "go": the phone is in view

  void GetTele();
  void PutTele();
};

class battery : public Behaviour {
 public:
  Slider* Bat = nullptr;
  Image* Bar = nullptr;
  Parametrs* param = nullptr;
  int min = 0;                       // the charge last computed
  Animator* Battery_anim = nullptr;  // "low": the warning

  void Start() override;
  void Update() override;
};

class ChromeTransfer : public Behaviour {
 public:
  std::vector<GameObject*> panels;  // the app screens
  AudioSource* source = nullptr;
  ClipRef clip;

  // Shows one app screen and hides the others.
  void ChangePanel(GameObject* NowPanel);
  void Inactive(GameObject* s) { Show(s, false); }
};

class CamTransfer : public Behaviour {
 public:
  void GoToCam(GameObject* cam) { Show(cam, true); }
  void GoFromCam(GameObject* cam) { Show(cam, false); }
};
