#pragma once
// The first-run tutorial: once per saved game, a row of panels shown one at a time with the main
// interface hidden. Its steps only move forward and do nothing once the tutorial is over.
#include <vector>

#include "game/scenes/interface_switches.h"

class learn : public Behaviour {
 public:
  learn() { executionOrder = 10; }  // after the button group, which shows itself when it starts

  std::vector<GameObject*> panels;  // the steps in order
  GameObject* MainCanvas = nullptr;
  OnOff_Buttons* OB = nullptr;

  void Start() override;
  void GoNextPanel();
  void GoToNum(int num);
  void OffAll();
  void ActiveObject(GameObject* obj);  // hides the button group, then shows obj
  void DectiveObject(GameObject* obj);
  void OnCanvas();  // shows the main interface, during the tutorial or after it
  void EndLearn();

  bool learning() const { return isLearning == 1; }

 private:
  void ShowOnly(int index);
  int NowPanel = 0;
  int isLearning = 0;
};
