#pragma once
// The street food stand: one dish at a time, paid at once, cooked in real time from the saved
// order instant (so it keeps cooking across scene changes and restarts), then eaten.
#include <cstdint>
#include <vector>

#include "game/core/parametrs.h"

struct OneShava {
  int cost = 0;
  Toggle* toggle = nullptr;  // the dish's mark on the menu
};

class Shaverma : public Behaviour {
 public:
  std::vector<OneShava> produkts;
  GameObject* bat = nullptr;
  Parametrs* param = nullptr;
  AudioSource* source = nullptr;
  ClipRef buy;
  ClipRef otkaz;
  ClipRef eating;
  int isCooking = -1;
  Text* txt = nullptr;
  Slider* slider = nullptr;
  Button* eati = nullptr;
  float ShavaToWait = 50000;  // milliseconds
  float secle = 0;
  Color white{1, 1, 1, 1};
  Color black{0, 0, 0, 1};
  Text* moneyText = nullptr;
  Text* eatText = nullptr;

  void Start() override;
  void Update() override;
  void Buy(int num);
  void Eat();
  void SetTask();
  void Close();
  void Note();
  bool isGetShava();

 private:
  bool OnMenu(int num) const { return num >= 0 && num < static_cast<int>(produkts.size()); }
  void MarkOnly(int num);  // every mark off, then dish `num` on (none for -1)
  void SetStatus(const std::string& text, Color color);
  void CookFor(const OneShava& dish);  // the dish's cooking time and a bar of as many seconds
  uint64_t ShavaBegin = 0;
};

class GoToShava : public Behaviour {
 public:
  GameObject* cam = nullptr;
  GameObject* button = nullptr;
  GameObject* buttons = nullptr;
  void GoShava(bool TF);
};
