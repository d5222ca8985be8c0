#pragma once
// A New Year gift as the home would grant it; nothing grants one yet.
#include <string>

#include "platform/ui.h"

struct gift {
  int AddMoney = 0;
  int AddDiamonds = 0;
  int AddMaxLife = 0;
  int AddMaxFood = 0;
  int AddMaxSmile = 0;
  SpriteRef sprite;
  std::string Name;
  std::string DopInfo;
  std::string ObjectKey;
};
