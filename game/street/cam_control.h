#pragma once
// The viewpoint selector: exactly the current viewpoint shows, two buttons step between them, and
// the last one is remembered under "NowPointNum".
#include <vector>

#include "platform/object.h"

class CamControl : public Behaviour {
 public:
  float speed = 0;
  std::vector<GameObject*> points;
  int NowPointNum = 0;
  GameObject* Leftbutton = nullptr;   // steps to the next higher index
  GameObject* Rightbutton = nullptr;  // steps to the next lower index

  void Start() override;
  void GoLeft();
  void GoRight();

 private:
  void ShowOnly(int index);
  void SetButtons();
};
