/*
 * Completes an advert controller with its sound and tap; call it once per button, since each call
 * adds another audio source and listener.
 */
#include "content/rewards_adverts.h"

void WireAdvertButton(RewardedAdController* advert, Button* button) {
  advert->Btn = button->gameObject().AddComponent<AudioSource>();
  advert->ZapretFX = MakeClip("ZapretFX", 0.4f);
  button->onClick.AddPersistentListener([advert] { advert->ShowRewardedAdZeLv(); });
}
