#include <algorithm>
#include <cmath>
#include <limits>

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
constexpr int kWeekBonusEat = 20;  // the first week's surprise: a bigger food store
const char* const kPrizes[RewardQ::kDays] = {"50 монет",  "100 монет", "200 монет", "350 монет",
                                             "500 монет", "3 алмаза",  "10 алмазов"};

// The calendar's panel names what today brought. The first week's surprise says what it was, ticks the
// whole week, and once the panel closes rings the new fridge in the room for a while.
class TodayReward : public Behaviour {
 public:
  TodayReward() { executionOrder = 1; }  // right after the calendar has paid

  static constexpr double kShowFridgeSeconds = 6;

  RewardQ* reward = nullptr;
  Text* today = nullptr;
  GameObject* fridge = nullptr;  // the pointer at the new fridge
  HeroLine* hero = nullptr;

  void Awake() override { weekBefore_ = Prefs().GetInt("is_week", 0); }

  void Start() override {
    Show(fridge, false);
    if (!reward || !reward->RewardPanel || !reward->RewardPanel->activeSelf() || !today) return;
    const int given = (reward->dayOfReward + RewardQ::kDays - 1) % RewardQ::kDays;
    surprise_ = given == RewardQ::kDays - 1 && weekBefore_ == 0;
    if (!surprise_) {
      today->text = std::string("Сегодня: ") + kPrizes[given] + ".";
      return;
    }
    const int maxEat = reward->zxc ? reward->zxc->max_eat : 0;
    today->text = "Сегодня сюрприз: большой холодильник! Запас еды +" + std::to_string(kWeekBonusEat) +
                  ", теперь до " + std::to_string(maxEat) + ".";
    for (GameObject* mark : reward->points) Show(mark, true);
  }

  // The panel's button: the fridge is shown where it stands once the panel is out of the way.
  void Closed() {
    if (!surprise_) return;
    surprise_ = false;
    Show(fridge, true);
    since_ = Time().time;
    if (hero) hero->Say("Новый холодильник уже стоит в комнате!");
  }

  void Update() override {
    if (since_ >= 0 && Time().time - since_ >= kShowFridgeSeconds) {
      Show(fridge, false);
      since_ = -1;
    }
  }

 private:
  int weekBefore_ = 0;
  bool surprise_ = false;
  double since_ = -1;
};

void AddCalendar(SceneKit& kit) {
  Scene& scene = kit.scene;
  GameObject* calendar = WorldBox(scene, kit.world, "Calendar", {2.3f, 2.3f, 4.9f}, {1, 1.2f, 0.05f},
                                  {0.98f, 0.98f, 1, 1}, "Календарь");
  auto* reward = calendar->AddComponent<RewardQ>();
  reward->zxc = kit.param;
  reward->msToWait = kDayMs;

  // The big fridge of the first week's bonus: room for more food, by the kitchen counter.
  reward->sicret = WorldBox(scene, kit.world, "sicret", {-5.9f, 1, 4.45f}, {1, 2, 0.9f},
                            {0.85f, 0.92f, 0.95f, 1}, "Холодильник");
  reward->sicret->SetActive(false);

  GameObject* panel = Panel(scene, kit.overlay, "RewardPanel", {260, 120, 760, 460});
  reward->RewardPanel = panel;
  Label(scene, panel, "Title", {20, 14, 720, 50}, "Ежедневная награда", 34);
  Label(scene, panel, "Hint", {20, 62, 720, 30}, "Заходи домой каждый день за новым подарком!", 20);
  const char* const* prizes = kPrizes;
  for (int k = 0; k < RewardQ::kDays; ++k) {
    GameObject* cell = Panel(scene, panel, "Day" + std::to_string(k + 1), {30 + k * 100.0f, 104, 92, 186},
                             {0.93f, 0.95f, 1, 1});
    Label(scene, cell, "Caption", {0, 8, 92, 36}, "День " + std::to_string(k + 1), 20);
    Label(scene, cell, "Prize", {4, 50, 84, 80}, prizes[k], 18);
    if (k == RewardQ::kDays - 1) {
      // Covers the diamonds until the first week is complete.
      GameObject* surprise = Panel(scene, cell, "ico", {4, 50, 84, 80}, {1, 0.85f, 0.4f, 1});
      Label(scene, surprise, "Text", {0, 0, 84, 80}, "Сюрприз!", 18);
      reward->ico = surprise;
    }
    Text* mark = Label(scene, cell, "Mark", {0, 128, 92, 52}, "✓", 40, TextAnchor::MiddleCenter, kMark);
    mark->gameObject().SetActive(false);
    reward->points.push_back(&mark->gameObject());
  }
  // Tapped, the calendar tells what comes next and when.
  HeroLine* hero = kit.hero;
  calendar->AddComponent<TapAction>()->onTap.AddPersistentListener([reward, hero] {
    if (!hero) return;
    const std::string next =
        kPrizes[reward->dayOfReward >= 0 && reward->dayOfReward < RewardQ::kDays ? reward->dayOfReward : 0];
    // In whole minutes, rounded up: a day away reads 24:00, the last minute 0:01; a clock set back
    // years before the last reward counts every minute to it, as far as the hours can be written.
    const double minutes = std::ceil(reward->MsToNext() / 60000);
    if (minutes <= 0) {
      hero->Say("Следующий подарок — " + next + " — ждёт: он придёт, когда снова зайду домой.");
      return;
    }
    const int left = static_cast<int>(std::min(minutes, double{std::numeric_limits<int>::max()}));
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    hero->Say("Следующий подарок — " + next + " — через " + std::to_string(left / 60) + ":" + two(left % 60) +
              ".");
  });
  auto* news = calendar->AddComponent<TodayReward>();
  news->reward = reward;
  news->hero = kit.hero;
  news->today = Label(scene, panel, "Today", {20, 296, 720, 60}, "", 22);
  news->fridge = Box(scene, kit.canvas, "FridgeHint", {0, 0, kReferenceWidth, kReferenceHeight});
  MakePointer(scene, news->fridge, "Pointer", reward->sicret);
  MakeButton(scene, panel, "Click", {230, 368, 300, 68}, "Забрать", [reward, news] {
    reward->Click();
    news->Closed();
  });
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
