/*
 * Links the rewarded advert to the delivery found on the Game object: an earned reward ends the
 * wait.
 */
#include "game/rewards/ads_zelv_chest.h"

void ADS_ZeLv_chest::Prepare() {
  dia = Game ? Game->GetComponent<Delivery>() : nullptr;
  if (!dia) LogError("delivery advert: no delivery service on its object");
}

void ADS_ZeLv_chest::RewardEarned() {
  if (dia)
    dia->SkipDelay();
  else
    LogError("delivery advert: a reward with no delivery to hurry");
  SetButton(true);
}
