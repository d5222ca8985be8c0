#pragma once
// The seven-day reward calendar: when its scene starts and the wait since the last reward has
// passed, the next day's reward is paid and its panel shows the days collected. The seventh day
// of the first week gives a one-time bonus; every later seventh day gives diamonds.
#include <cstdint>
#include <vector>

#include "game/core/parametrs.h"

class RewardQ : public Behaviour {
 public:
  GameObject* RewardPanel = nullptr;
  int dayOfReward = 0;              // 0 to 6: the day whose reward comes next
  int is_week = 0;                  // 1 once the first week is complete
  std::vector<GameObject*> points;  // the day marks
  float msToWait = 0;
  GameObject* sicret = nullptr;  // shown once the first week is complete
  GameObject* ico = nullptr;     // shown until then
  Parametrs* zxc = nullptr;
  int gifts = 0;

  static constexpr int kDays = 7;

  void Start() override;
  bool isReady() const;
  // Milliseconds until the next reward is due, 0 or less once it is. A clock set back before the last
  // reward must pass it again and then wait the whole day.
  double MsToNext() const;
  void rew();
  void Click() { Show(RewardPanel, false); }
  void SaveRew();

 private:
  void GiveDayReward();
  uint64_t lastOpen = 0;
};
