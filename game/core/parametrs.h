#pragma once
// The player's statistics and wallet while a scene runs: loaded from the store (or set up
// fresh), shown on the status bar every second, health lowered every 20 seconds, saved after
// every change made through its operations.
#include "platform/runtime.h"

class Parametrs : public Behaviour {
 public:
  Parametrs() { executionOrder = -100; }  // starts before every other component of its scene

  bool isNote = true;
  Slider* lifeSlider = nullptr;
  Slider* eatSlider = nullptr;
  Slider* smileSlider = nullptr;
  Image* Ilife = nullptr;
  Image* Ieat = nullptr;
  Image* Ismile = nullptr;
  int money = 0;
  int eat = 0;
  int life = 0;
  int smile = 0;  // mood, stored as "smi" with the other keys
  int max_eat = 0;
  int max_smile = 0;
  int max_life = 0;
  int max_years = 0;
  int diamonds = 0;
  int days = 0;
  int lvl_of_skill = 0;
  int year = 0;
  int daily_skill = 0;
  int daily_money = 0;
  int daily_diamonds = 0;
  Text* diamondsDisplay = nullptr;
  Text* moneyDisplay = nullptr;
  Text* eatDisplay = nullptr;
  Text* lifeDisplay = nullptr;
  Text* smileDisplay = nullptr;
  Text* daysDisplay = nullptr;
  Text* skill_Display = nullptr;
  Text* year_Display = nullptr;
  Text* deadDisplay = nullptr;

  void Start() override;
  void Note();
  void Save();
  void AddMoney(int plus);
  void AddDiamonds(int plus);
  void AddSkill(int plus);
  void life_style();
  // Takes the stored keys back into memory after another component wrote them
  // directly (the day job), so the next save keeps that component's results.
  void Reload();

  Routine N();
  Routine tired();

  // Tint of a need icon at `value` of `maximum`: red when empty, green when full.
  static Color NeedColor(int value, int maximum);
  // The tint at a fill percentage: (180 − p, min(2p, 130), 0) out of 255, unclamped.
  static Color TintOf(float percent);

 private:
  void LoadSaved();
  int isNull = 0;
};
