#pragma once
// Small interface switches the tutorial and the delivery use: a group of buttons shown or
// hidden together with the animated interface canvas, the canvas's "IsOn" switch, and a panel.
#include <vector>

#include "platform/animator.h"

class CanvasControl : public Behaviour {
 public:
  Animator* anim = nullptr;  // its bool "IsOn" slides the interface in or out
  void OnCanvas();
  void OffCanvas();
};

class OnOff_Buttons : public Behaviour {
 public:
  std::vector<GameObject*> buttons;
  CanvasControl* cc = nullptr;

  void Start() override { OnBut(); }
  void OnBut();
  void OffBut();

 private:
  void Switch(bool on);
};

class HidePanel : public Behaviour {
 public:
  GameObject* panel = nullptr;
  void Hide_Panel() { Show(panel, false); }
  void Add_Panel() { Show(panel, true); }
};
