#pragma once
// The advert that ends a delivery's wait at once.
#include "game/delivery/delivery.h"
#include "game/rewards/rewarded_ad.h"

class ADS_ZeLv_chest : public RewardedAdController {
 public:
  GameObject* Game = nullptr;  // carries the delivery service
  Button* Button_ads_chest = nullptr;

 protected:
  Button* AdButton() const override { return Button_ads_chest; }
  void Prepare() override;
  void Closed() override { SetButton(true); }
  void RewardEarned() override;
  void Failed() override { SetButton(true); }

 private:
  Delivery* dia = nullptr;
};
