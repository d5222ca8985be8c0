#pragma once
// The advert that spins the prize wheel; the wheel's message line tells how it went.
#include "game/rewards/priz_weel.h"
#include "game/rewards/rewarded_ad.h"

class ADS_ZeLv_Weel : public RewardedAdController {
 public:
  Button* Button_ads_dia = nullptr;
  PrizWeel* dia = nullptr;
  Text* storyDisplay = nullptr;

 protected:
  Button* AdButton() const override { return Button_ads_dia; }
  void NotCached() override;
  void Closed() override { SetButton(true); }
  void RewardEarned() override;
  void Failed() override;
};
