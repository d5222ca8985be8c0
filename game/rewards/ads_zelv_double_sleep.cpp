/*
 * Passes an earned advert reward to the sleep summary's doubling.
 */
#include "game/rewards/ads_zelv_double_sleep.h"

void ADS_ZeLv_DoubleSleep::RewardEarned() {
  SetButton(false);
  GUARD(dia != nullptr, "no sleep to double");
  dia->DoubleParams();
}
