/*
 * Offers a rewarded advert at the shop's prize wheel, with the controller on the wheel's object
 * and the button looked up by name under the wheel's parent.
 */
#include "content/content.h"
#include "content/rewards_adverts.h"
#include "game/rewards/ads_zelv_weel.h"

using namespace ui;

void AddRewardsShop(SceneKit& kit) {
  auto* wheel = kit.scene.FindObjectOfType<PrizWeel>(true);
  // Each lookup passes null on, so a missing wheel, view, child or Button component ends in the
  // single check below.
  Transform* view = wheel ? wheel->transform().parent() : nullptr;
  Transform* found = view ? view->Find("ShowRewardedAdZeLv") : nullptr;
  Button* button = found ? found->gameObject().GetComponent<Button>() : nullptr;
  if (!button) {
    LogError("rewards: the shop has no wheel with an advert button");
    return;
  }
  auto* advert = wheel->gameObject().AddComponent<ADS_ZeLv_Weel>();
  advert->Button_ads_dia = button;
  advert->dia = wheel;
  // The wheel's own message line: the shop's one lies under the wheel's view.
  advert->storyDisplay = Label(kit.scene, &view->gameObject(), "storyDisplay", {620, 470, 620, 50}, "", 26,
                               TextAnchor::MiddleLeft);
  WireAdvertButton(advert, button);
}
