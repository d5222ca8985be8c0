#pragma once
// The colour theme: when a screen opens, every rectangle tagged "ColorQuad" and every text tagged
// "ColorText" under `parent` gets the theme's colour, and the background its own.
#include <vector>

#include "platform/ui.h"

class Color_Editor : public Behaviour {
 public:
  GameObject* parent = nullptr;
  Image* background = nullptr;
  Color colorRetangle;
  Color colorText;
  Color colorBackground;

  void Start() override;

 private:
  void Collect(GameObject& object);
  std::vector<Image*> Ilist;
  std::vector<Text*> Tlist;
};
