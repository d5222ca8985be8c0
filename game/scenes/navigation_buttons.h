#pragma once
// The navigation bar that raises its selected button.
#include <vector>

#include "platform/object.h"

class NavigationButtons : public Behaviour {
 public:
  std::vector<GameObject*> buttons;
  GameObject* Null = nullptr;  // its height is the bar's resting height

  void Start() override;
  void GetButton(int num);

 private:
  void LineUp();
};
