#pragma once
// Ends one day and begins the next: the day's summary, the doubling advert's button (one doubling
// a night), the new day's restored health and mood, waking up and the birthday every 365 days (at
// waking, or on coming home awake when the day job has brought it).
#include <string>

#include "game/core/parametrs.h"
#include "platform/animator.h"

class Sleep : public Behaviour {
 public:
  Animator* wakeUp = nullptr;
  Parametrs* param = nullptr;
  Text* text_day = nullptr;
  GameObject* panel_day = nullptr;
  GameObject* panel_wakeup = nullptr;
  bool isSleep = false;
  bool isDoubled = false;  // tonight's earnings were doubled; stored as "isDoubled" until the next day
  Button* ads = nullptr;
  GameObject* CamStat = nullptr;
  GameObject* BirthDay = nullptr;
  Text* BirthMoney = nullptr;
  Text* BirthDiamonds = nullptr;

  void Start() override;
  void GoSleep();
  void GoNextDay();
  void WakeUp();
  void DoubleParams();
  void Happy_Birth_Day();
  void CloseBirthDayPanel();
  void SetInfo(int money, int skill, int diamonds);
  void Save();
  void SaveDoubled();

  static bool IntToBool(int value) { return value != 0; }
  static int BoolToInt(bool value) { return value ? 1 : 0; }
};
