#pragma once
// What every rewarded-advert button of the scenes shares: its refusal sound and its tap.
#include "game/rewards/rewarded_ad.h"

// The button plays the advert through `advert`; the refusal sounds from the button itself.
void WireAdvertButton(RewardedAdController* advert, Button* button);
