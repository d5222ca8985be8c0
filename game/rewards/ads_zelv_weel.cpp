#include "game/rewards/ads_zelv_weel.h"

namespace {
constexpr const char* kNoAdvert = "Реклама не грузится!";
}

void ADS_ZeLv_Weel::NotCached() {
  SetText(storyDisplay, kNoAdvert);
}

void ADS_ZeLv_Weel::RewardEarned() {
  SetText(storyDisplay, "Крутим колесо!");
  // A spin already running keeps going; the wheel drops the request.
  if (dia)
    dia->Go();
  else
    LogError("wheel advert: a reward with no wheel to spin");
  SetButton(true);
}

void ADS_ZeLv_Weel::Failed() {
  SetText(storyDisplay, kNoAdvert);
  SetButton(true);
}
