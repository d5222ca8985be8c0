/*
 * Plays the daily reward calendar by loading the same scene again and again while the tests set
 * the clock by hand. Each load builds new objects, so what carries over from one visit to the next
 * is the stored keys: the last reward's time, the day of the week reached, the number of rewards
 * and the wallet. A reward is decided on entering, by comparing the clock with the stored time.
 * The tests cover the normal week, early returns, a clock moved back and forth, and stored values
 * that are damaged or at the top of their range.
 */
#include "game/rewards/reward_q.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/support/world.h"

namespace {
constexpr float kWaitMs = 60'000;
// The same wait in clock ticks, so a test can land exactly on the due instant or one millisecond
// before it.
constexpr uint64_t kWaitTicks = 60'000 * kTicksPerMillisecond;

// A scene with the wallet and the calendar, entered again and again as the player comes home.
struct CalendarWorld {
  World world;
  Parametrs* param = nullptr;
  RewardQ* reward = nullptr;

  CalendarWorld() {
    // Build runs on every load and replaces param and reward, so a pointer copied from them before
    // an Enter is out of date after it. The callback holds this, so the world must stay where it
    // was constructed.
    world.runtime().RegisterScene(50, "Calendar", [this](Scene& scene) { Build(scene); });
  }
  void Build(Scene& scene) {
    param = scene.CreateObject("Status")->AddComponent<Parametrs>();
    GameObject* holder = scene.CreateObject("Calendar");
    reward = holder->AddComponent<RewardQ>();
    reward->zxc = param;
    reward->msToWait = kWaitMs;
    reward->RewardPanel = scene.CreateObject("RewardPanel");
    reward->RewardPanel->SetActive(false);
    for (int k = 0; k < RewardQ::kDays; ++k) {
      GameObject* mark = scene.CreateObject("Mark" + std::to_string(k));
      mark->SetActive(false);
      reward->points.push_back(mark);
    }
    reward->sicret = scene.CreateObject("sicret");
    reward->sicret->SetActive(false);
    // ico starts shown and sicret hidden, so the swap after the first week has to come from
    // RewardQ.
    reward->ico = scene.CreateObject("ico");
  }
  // Enters the scene without moving the clock, so the tests place the instants exactly.
  void Enter() {
    world.runtime().LoadScene(50);
    world.Frame(0);
  }
  // Comes home once the wait is over.
  void EnterNextDay() {
    // Enter leaves the clock alone, so after a paid visit it still stands at the last reward, and
    // this lands exactly when the next one is due.
    world.clock().Set(world.clock().Ticks() + kWaitTicks);
    Enter();
  }
  int MarksShown() const {
    int shown = 0;
    for (GameObject* mark : reward->points) shown += mark->activeSelf() ? 1 : 0;
    return shown;
  }
  PrefStore& prefs() { return world.prefs(); }
};
}  // namespace

TEST(RewardQ, FirstStartPaysFiftyAndShowsTheFirstMark) {
  CalendarWorld w;
  w.Enter();
  // A new player starts with 500 coins and the first day adds 50.
  EXPECT_EQ(w.prefs().GetInt("mon"), 550);
  EXPECT_EQ(w.param->money, 550);
  EXPECT_EQ(w.prefs().GetInt("dayOfReward"), 1);
  EXPECT_EQ(w.prefs().GetInt("presents"), 1);
  EXPECT_EQ(w.prefs().GetInt("is_week"), 0);
  // Makes sure the 0 above is a stored value and not the answer for a missing key.
  EXPECT_TRUE(w.prefs().HasKey("is_week"));
  EXPECT_EQ(w.prefs().GetString("lastOpen"), std::to_string(w.world.clock().Ticks()));
  EXPECT_TRUE(w.reward->RewardPanel->activeSelf());
  EXPECT_TRUE(w.reward->points[0]->activeSelf());
  EXPECT_EQ(w.MarksShown(), 1);
  EXPECT_TRUE(w.reward->ico->activeSelf());
  EXPECT_FALSE(w.reward->sicret->activeSelf());
  w.reward->Click();
  EXPECT_FALSE(w.reward->RewardPanel->activeSelf());
}

TEST(RewardQ, SevenRewardsInARowPayTheWeekAndTheFirstWeekBonus) {
  struct Day {
    int money, diamonds, marks, next;
  };
  // The seventh day pays no coins or diamonds: it raises max_eat from 100 to 120, leaves no mark
  // showing and sets the day back to 0.
  const Day week[] = {{50, 0, 1, 1},  {100, 0, 2, 2}, {200, 0, 3, 3}, {350, 0, 4, 4},
                      {500, 0, 5, 5}, {0, 3, 6, 6},   {0, 0, 0, 0}};
  CalendarWorld w;
  w.Enter();
  int money = 500, diamonds = 0;
  for (int k = 0; k < RewardQ::kDays; ++k) {
    if (k > 0) w.EnterNextDay();
    money += week[k].money;
    diamonds += week[k].diamonds;
    EXPECT_EQ(w.prefs().GetInt("mon"), money) << "day " << k;
    EXPECT_EQ(w.prefs().GetInt("dia"), diamonds) << "day " << k;
    EXPECT_EQ(w.MarksShown(), week[k].marks) << "day " << k;
    EXPECT_EQ(w.prefs().GetInt("dayOfReward"), week[k].next) << "day " << k;
    EXPECT_EQ(w.prefs().GetInt("presents"), k + 1);
    EXPECT_TRUE(w.reward->RewardPanel->activeSelf());
    if (k < RewardQ::kDays - 1) {
      EXPECT_EQ(w.prefs().GetInt("max_eat"), 100) << "day " << k;
      EXPECT_EQ(w.prefs().GetInt("is_week"), 0) << "day " << k;
    }
  }
  EXPECT_EQ(w.prefs().GetInt("max_eat"), 120);
  EXPECT_EQ(w.prefs().GetInt("is_week"), 1);
  EXPECT_TRUE(w.reward->sicret->activeSelf());
  EXPECT_FALSE(w.reward->ico->activeSelf());
  // The bonus stays on show at every later start.
  w.Enter();
  // The clock has not moved, so no reward is due, and the rebuilt scene starts with sicret hidden:
  // the bonus look has to come from what was stored.
  EXPECT_TRUE(w.reward->sicret->activeSelf());
  EXPECT_FALSE(w.reward->ico->activeSelf());
}

TEST(RewardQ, FourteenthRewardPaysTenDiamondsAndChangesNothingElse) {
  CalendarWorld w;
  w.Enter();
  // One reward above and twelve here make thirteen, and 13 modulo 7 leaves day 6 as the next.
  for (int k = 1; k < 13; ++k) w.EnterNextDay();
  ASSERT_EQ(w.prefs().GetInt("dayOfReward"), 6);
  ASSERT_EQ(w.prefs().GetInt("presents"), 13);
  int money = w.prefs().GetInt("mon"), diamonds = w.prefs().GetInt("dia");
  w.EnterNextDay();
  EXPECT_EQ(w.prefs().GetInt("dia"), diamonds + 10);
  EXPECT_EQ(w.prefs().GetInt("mon"), money);
  EXPECT_EQ(w.prefs().GetInt("max_eat"), 120);
  EXPECT_EQ(w.param->max_eat, 120);
  EXPECT_EQ(w.prefs().GetInt("is_week"), 1);
  EXPECT_EQ(w.prefs().GetInt("dayOfReward"), 0);
  EXPECT_EQ(w.prefs().GetInt("presents"), 14);
}

TEST(RewardQ, ComingBackBeforeTheWaitChangesNothing) {
  CalendarWorld w;
  w.Enter();
  // Held as a copy, so later entries cannot change what the store is compared with.
  const auto stored = w.prefs().All();
  const uint64_t paidAt = w.world.clock().Ticks();
  // A millisecond early; staying on in the scene past the wait grants nothing either.
  w.world.clock().Set(paidAt + kWaitTicks - kTicksPerMillisecond);
  w.Enter();
  EXPECT_EQ(w.prefs().All(), stored);
  EXPECT_FALSE(w.reward->RewardPanel->activeSelf());
  EXPECT_EQ(w.MarksShown(), 0);
  w.world.Advance(5);
  EXPECT_EQ(w.prefs().GetInt("presents"), 1);
  // The wait runs from the last reward: exactly then it is due.
  w.world.clock().Set(paidAt + kWaitTicks);
  w.Enter();
  EXPECT_EQ(w.prefs().GetInt("presents"), 2);
  EXPECT_EQ(w.prefs().GetInt("mon"), 650);
}

TEST(RewardQ, AClockSetBackPaysNothingAndKeepsTheLastReward) {
  CalendarWorld w;
  w.Enter();
  const std::string paid = w.prefs().GetString("lastOpen");
  const uint64_t paidAt = w.world.clock().Ticks();
  // An hour back is far more than the wait. Ticks are unsigned, so a plain now minus last would
  // wrap to a huge number and look long overdue.
  w.world.clock().Set(paidAt - 3600 * kTicksPerSecond);
  w.Enter();
  EXPECT_EQ(w.prefs().GetInt("presents"), 1);
  EXPECT_EQ(w.prefs().GetInt("mon"), 550);
  EXPECT_EQ(w.prefs().GetString("lastOpen"), paid);
  EXPECT_FALSE(w.reward->RewardPanel->activeSelf());
}

TEST(RewardQ, MovingTheDateToAndFroPaysOnlyAsTimePasses) {
  CalendarWorld w;
  w.Enter();
  const uint64_t today = w.world.clock().Ticks();
  // A week ahead: that reward is due and paid.
  w.world.clock().Set(today + 7 * kWaitTicks);
  w.Enter();
  // Seven waits have passed, yet one reward is paid: presents goes from 1 to 2, not to 8.
  ASSERT_EQ(w.prefs().GetInt("presents"), 2);
  // Back to today, and ahead to the same day again: nothing more.
  for (uint64_t at : {today, today + kWaitTicks, today + 7 * kWaitTicks}) {
    w.world.clock().Set(at);
    w.Enter();
  }
  EXPECT_EQ(w.prefs().GetInt("presents"), 2);
  EXPECT_EQ(w.prefs().GetInt("mon"), 650);
  // A full wait after the last reward pays the next.
  w.world.clock().Set(today + 8 * kWaitTicks);
  w.Enter();
  EXPECT_EQ(w.prefs().GetInt("presents"), 3);
}

TEST(RewardQ, RewardCounterAndWalletStopAtTheTopOfTheRange) {
  constexpr int kMax = std::numeric_limits<int>::max();
  CalendarWorld w;
  w.prefs().Rules() = PrefRules();  // the sums alone hold the bounds, whatever the reads let through
  w.prefs().SetInt("_isNull_", 1);
  w.prefs().SetInt("presents", kMax);
  // The first day's 50 would pass the top by 40, and signed overflow is undefined, so the sum has
  // to stop at kMax.
  w.prefs().SetInt("mon", kMax - 10);
  w.prefs().SetInt("dayOfReward", 0);
  w.Enter();
  EXPECT_EQ(w.prefs().GetInt("presents"), kMax);
  EXPECT_EQ(w.prefs().GetInt("mon"), kMax);
}

TEST(RewardQ, ALastRewardThatIsNoTimeMakesTheNextOneDue) {
  // More digits than 64 bits can hold, a negative number and a word: none of them is a usable
  // time, so day 2 pays its 200 at once.
  for (const char* last : {"99999999999999999999999", "-5", "завтра"}) {
    SCOPED_TRACE(last);
    CalendarWorld w;
    w.prefs().SetInt("_isNull_", 1);
    w.prefs().SetInt("mon", 1000);
    w.prefs().SetInt("dayOfReward", 2);
    w.prefs().SetString("lastOpen", last);
    w.Enter();
    EXPECT_EQ(w.prefs().GetInt("mon"), 1200);
    EXPECT_EQ(w.prefs().GetString("lastOpen"), std::to_string(w.world.clock().Ticks()));
    EXPECT_TRUE(w.world.runtime().log.Contains("lastOpen holds"));
  }
}

TEST(RewardQ, DamagedCalendarKeysStartTheWeekOverWithoutLosingTheWallet) {
  // Both lie outside days 0 to 6 and would index past the marks, so the week restarts at day 0: 50
  // coins, one mark, day 1 next.
  const char* cases[] = {"9", "-1"};
  for (const char* day : cases) {
    CalendarWorld w;
    w.prefs().SetInt("_isNull_", 1);
    w.prefs().SetInt("mon", 1000);
    w.prefs().SetInt("max_eat", 100);
    w.prefs().SetInt("dayOfReward", std::stoi(day));
    w.prefs().SetString("lastOpen", "not a number");  // reads as long ago
    w.Enter();
    EXPECT_EQ(w.prefs().GetInt("mon"), 1050) << day;
    EXPECT_EQ(w.prefs().GetInt("dayOfReward"), 1) << day;
    EXPECT_EQ(w.MarksShown(), 1) << day;
  }
}
