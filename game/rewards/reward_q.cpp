/*
 * Pays the next reward of a seven-day cycle when the scene starts, if the wait since the last one
 * is over. Start loads the saved day, week flag and time, and rew pays the day, moves the calendar
 * on and saves it. dayOfReward names the day to be paid next, so the payment has to read it before
 * it advances.
 */
#include "game/rewards/reward_q.h"

#include <iterator>
#include <string>

namespace {
constexpr int kMoney[] = {50, 100, 200, 350, 500};
constexpr int kDiamondDay = 5;
constexpr int kWeekDay = 6;

// Money of a day's reward: 0 for the diamond days and for an index outside the week.
int MoneyOf(int day) {
  return day >= 0 && day < static_cast<int>(std::size(kMoney)) ? kMoney[day] : 0;
}
}  // namespace

void RewardQ::Start() {
  PrefStore& store = Prefs();
  gifts = store.GetInt("presents");
  if (store.HasKey("dayOfReward")) {
    dayOfReward = store.GetInt("dayOfReward");
  } else {
    dayOfReward = 0;
    store.SetInt("dayOfReward", 0);
  }
  if (store.HasKey("is_week")) {
    is_week = store.GetInt("is_week");
  } else {
    is_week = 0;
    store.SetInt("is_week", 0);
  }

  if (store.HasKey("lastOpen")) {
    lastOpen = ParseTicks(store.GetString("lastOpen"));
    if (isReady()) rew();
  } else {
    // The very first start pays the first day at once.
    lastOpen = runtime().clock().Ticks();
    store.SetString("lastOpen", std::to_string(lastOpen));
    rew();
  }

  // The icons are chosen after rew, which may just have completed the first week.
  if (is_week == 0) {
    Show(ico, true);
  } else if (is_week == 1) {
    Show(sicret, true);
    Show(ico, false);
  }
}

bool RewardQ::isReady() const {
  return MsToNext() <= 0;
}

double RewardQ::MsToNext() const {
  const uint64_t now = runtime().clock().Ticks();
  // A clock set back before the last reward pays nothing: moving the date to and fro earns no reward.
  if (now < lastOpen) return static_cast<double>((lastOpen - now) / kTicksPerMillisecond) + msToWait;
  return msToWait - ElapsedMilliseconds(now, lastOpen);
}

void RewardQ::rew() {
  GUARD(zxc != nullptr, "no wallet for the daily reward");
  Show(RewardPanel, true);
  lastOpen = runtime().clock().Ticks();
  Prefs().SetString("lastOpen", std::to_string(lastOpen));
  GiveDayReward();
  // Days 5 and 6 give 0 here, as GiveDayReward has already paid them.
  int money = MoneyOf(dayOfReward);

  dayOfReward = dayOfReward + 1 == kDays ? 0 : dayOfReward + 1;
  Prefs().SetInt("dayOfReward", dayOfReward);
  gifts = AddSaturated(gifts, 1);
  Prefs().SetInt("presents", gifts);

  zxc->AddMoney(money);
  zxc->Note();
  zxc->Save();

  // dayOfReward has already moved on, so after paying day 2 it is 3 and marks 0 to 2 are shown.
  for (int k = 0; k < dayOfReward && k < static_cast<int>(points.size()); ++k) Show(points[k], true);
}

void RewardQ::GiveDayReward() {
  if (dayOfReward == kDiamondDay) {
    zxc->AddDiamonds(3);
  } else if (dayOfReward == kWeekDay && is_week == 0) {
    // The stored flag sends later seventh days to the diamond branch, so max_eat grows once.
    is_week = 1;
    Prefs().SetInt("is_week", 1);
    Show(sicret, true);
    zxc->max_eat = AddSaturated(zxc->max_eat, 20);
  } else if (dayOfReward == kWeekDay) {
    zxc->AddDiamonds(10);
  }
}

void RewardQ::SaveRew() {
  Prefs().SetInt("dayOfReward", dayOfReward);
  Prefs().SetInt("is_week", is_week);
}
