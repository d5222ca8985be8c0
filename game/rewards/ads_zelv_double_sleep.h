#pragma once
// The advert that doubles the day's earnings from the sleep summary. Its button stays disabled
// after any outcome of a shown video: one doubling a night.
#include "game/core/sleep.h"
#include "game/rewards/rewarded_ad.h"

class ADS_ZeLv_DoubleSleep : public RewardedAdController {
 public:
  Button* Button_ads_dia = nullptr;
  Sleep* dia = nullptr;

 protected:
  Button* AdButton() const override { return Button_ads_dia; }
  void Opened() override { SetButton(false); }
  void Closed() override { SetButton(false); }
  void RewardEarned() override;
  void Failed() override { SetButton(false); }
};
