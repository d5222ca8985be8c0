#include "content/content.h"
#include "content/rewards_adverts.h"
#include "game/core/sleep.h"
#include "game/rewards/ads_zelv_chest.h"
#include "game/rewards/ads_zelv_double_sleep.h"
#include "game/rewards/reward_q.h"

using namespace ui;

namespace {
constexpr float kDayMs = 24.0f * 60 * 60 * 1000;  // one reward a day
constexpr Color kMark{0.2f, 0.65f, 0.3f, 1};

void AddCalendar(SceneKit& kit) {
  Scene& scene = kit.scene;
  GameObject* calendar = WorldBox(scene, kit.world, "Calendar", {2.3f, 2.3f, 4.9f}, {1, 1.2f, 0.05f},
                                  {0.98f, 0.98f, 1, 1}, "Календарь");
  auto* reward = calendar->AddComponent<RewardQ>();
  reward->zxc = kit.param;
  reward->msToWait = kDayMs;

  // The big fridge of the first week's bonus: room for more food.
  reward->sicret = WorldBox(scene, kit.world, "sicret", {-5.9f, 1, 4.45f}, {1, 2, 0.9f},
                            {0.85f, 0.92f, 0.95f, 1}, "Большой холодильник");
  reward->sicret->SetActive(false);

  GameObject* panel = Panel(scene, kit.overlay, "RewardPanel", {260, 130, 760, 440});
  reward->RewardPanel = panel;
  Label(scene, panel, "Title", {20, 14, 720, 50}, "Ежедневная награда", 34);
  Label(scene, panel, "Hint", {20, 62, 720, 30}, "Заходи домой каждый день за новым подарком!", 20);
  const char* prizes[RewardQ::kDays] = {"50 монет",  "100 монет", "200 монет", "350 монет",
                                        "500 монет", "3 алмаза",  "10 алмазов"};
  for (int k = 0; k < RewardQ::kDays; ++k) {
    GameObject* cell = Panel(scene, panel, "Day" + std::to_string(k + 1), {30 + k * 100.0f, 104, 92, 200},
                             {0.93f, 0.95f, 1, 1});
    Label(scene, cell, "Caption", {0, 8, 92, 36}, "День " + std::to_string(k + 1), 20);
    Label(scene, cell, "Prize", {4, 50, 84, 80}, prizes[k], 18);
    if (k == RewardQ::kDays - 1) {
      // Covers the diamonds until the first week is complete.
      GameObject* surprise = Panel(scene, cell, "ico", {4, 50, 84, 80}, {1, 0.85f, 0.4f, 1});
      Label(scene, surprise, "Text", {0, 0, 84, 80}, "Сюрприз!", 18);
      reward->ico = surprise;
    }
    Text* mark = Label(scene, cell, "Mark", {0, 136, 92, 56}, "✓", 40, TextAnchor::MiddleCenter, kMark);
    mark->gameObject().SetActive(false);
    reward->points.push_back(&mark->gameObject());
  }
  MakeButton(scene, panel, "Click", {230, 340, 300, 68}, "Забрать", [reward] { reward->Click(); });
  panel->SetActive(false);
}

void AddDoubleSleepAdvert(SceneKit& kit) {
  auto* sleep = kit.scene.FindObjectOfType<Sleep>(true);
  if (!sleep || !sleep->ads) {
    LogError("rewards: the home has no sleep summary to double");
    return;
  }
  auto* advert = sleep->gameObject().AddComponent<ADS_ZeLv_DoubleSleep>();
  advert->Button_ads_dia = sleep->ads;
  advert->dia = sleep;
  WireAdvertButton(advert, sleep->ads);
}

void AddDeliveryAdvert(SceneKit& kit) {
  auto* delivery = kit.scene.FindObjectOfType<Delivery>(true);
  Transform* found = delivery && delivery->Button_skip
                         ? delivery->Button_skip->transform.Find("ShowRewardedAdZeLv")
                         : nullptr;
  Button* button = found ? found->gameObject().GetComponent<Button>() : nullptr;
  if (!button) {
    LogError("rewards: the delivery app has no advert button");
    return;
  }
  auto* advert = delivery->gameObject().AddComponent<ADS_ZeLv_chest>();
  advert->Game = &delivery->gameObject();
  advert->Button_ads_chest = button;
  WireAdvertButton(advert, button);
}
}  // namespace

void AddRewardsHome(SceneKit& kit) {
  AddCalendar(kit);
  AddDoubleSleepAdvert(kit);
  AddDeliveryAdvert(kit);
}
