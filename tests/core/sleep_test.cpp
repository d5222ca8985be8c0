/*
 * Drives Sleep and Parametrs through a night in a small scene: going to bed lists the day's
 * earnings, an optional doubling credits them again, the next day restores statistics, and waking
 * may bring a birthday. The SleepWorld constructor seeds the store, wires the objects and then
 * starts the scene, so values a test sets on param afterwards replace what was loaded. Where
 * several calls are made they follow the order GoSleep, DoubleParams or GoNextDay, then WakeUp.
 * Results are checked on the live components and in the preference store, because both have to
 * agree.
 */
#include "game/core/sleep.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/core/point.h"
#include "tests/support/world.h"

namespace {
struct SleepWorld {
  World world;
  Parametrs* param = nullptr;
  Sleep* sleep = nullptr;
  Button* ads = nullptr;
  // Passing false leaves the store empty, which is how a new game is simulated; the default gives
  // a player awake with known statistics.
  explicit SleepWorld(bool savedPlayer = true) {
    if (savedPlayer) {
      PrefStore& s = world.prefs();
      s.SetInt("_isNull_", 1);
      s.SetInt("isSleep", 0);
      s.SetInt("max_life", 100);
      s.SetInt("max_eat", 100);
      // Life and food start well below their maxima of 100, so the next-day test can tell a
      // restored statistic (life 40 to 100) from an untouched one (food stays 30).
      s.SetInt("lif", 40);
      s.SetInt("ea", 30);
      s.SetInt("mon", 1000);
      s.SetInt("years", 20);
    }
    param = world.Create("Status")->AddComponent<Parametrs>();
    // Set on the component, not in the store; the next-day test expects mood to climb from 10 to
    // this value.
    param->max_smile = 100;
    GameObject* bed = world.Create("Bed");
    sleep = bed->AddComponent<Sleep>();
    sleep->param = param;
    sleep->wakeUp = world.Create("Screen")->AddComponent<Animator>();
    sleep->wakeUp->AddState("Idle");
    // GoNextDay is expected to leave the animator in this state, so the name has to match exactly.
    sleep->wakeUp->AddState("WakeUp_black", 1);
    sleep->text_day = world.Create("Summary")->AddComponent<Text>();
    sleep->panel_day = world.Create("DayPanel");
    sleep->panel_wakeup = world.Create("WakePanel");
    sleep->CamStat = world.Create("CamStat");
    sleep->BirthDay = world.Create("BirthDay");
    sleep->BirthMoney = world.Create("BirthMoney")->AddComponent<Text>();
    sleep->BirthDiamonds = world.Create("BirthDiamonds")->AddComponent<Text>();
    ads = world.Create("Ads")->AddComponent<Button>();
    sleep->ads = ads;
    // Hidden before the start, so a panel found active later was opened by the code under test.
    for (GameObject* panel : {sleep->panel_day, sleep->panel_wakeup, sleep->CamStat, sleep->BirthDay})
      panel->SetActive(false);
    // Comes last because the start reads the store and uses the references wired above.
    world.Begin();
  }
};
}  // namespace

TEST(Sleep, NewGameBeginsAsleepOnDayOneWithTheWakeUpPanel) {
  SleepWorld w(false);
  EXPECT_EQ(w.param->days, 1);
  EXPECT_EQ(w.world.prefs().GetInt("isSleep"), 1);
  EXPECT_TRUE(w.sleep->isSleep);
  EXPECT_TRUE(w.sleep->panel_wakeup->activeSelf());
  EXPECT_TRUE(w.sleep->CamStat->activeSelf());
  EXPECT_TRUE(w.sleep->wakeUp->GetBool("isSleep"));
  EXPECT_EQ(w.world.prefs().GetInt("day"), 1);
}

TEST(Sleep, GoingToSleepShowsTheDaysEarningsMoneyDiamondsSkill) {
  SleepWorld w;
  w.param->daily_money = 120;
  w.param->daily_diamonds = 2;
  w.param->daily_skill = 15;
  w.sleep->GoSleep();
  // Compared whole: the order money, diamonds, skill and the newline after the last line are all
  // part of the expectation.
  EXPECT_EQ(w.sleep->text_day->text, "Денег за день: 120\nАлмазов за день: 2\nОпыта за день: 15\n");
  EXPECT_TRUE(w.sleep->panel_day->activeSelf());
  EXPECT_TRUE(w.ads->interactable);
  EXPECT_EQ(w.world.prefs().GetInt("isSleep"), 1);
}

TEST(Sleep, OnlyADayThatEarnedSomethingOffersTheDoubling) {
  struct Case {
    int money, diamonds, skill;
    bool offered;
  };
  // One row per counter shows that a single non-zero counter is enough; only the all-zero day gets
  // no offer.
  const Case cases[] = {{0, 0, 0, false}, {120, 0, 0, true}, {0, 2, 0, true}, {0, 0, 15, true}};
  for (const Case& c : cases) {
    // A fresh world per case keeps the saved sleep flag and the button state from leaking into the
    // next one.
    SleepWorld w;
    w.param->daily_money = c.money;
    w.param->daily_diamonds = c.diamonds;
    w.param->daily_skill = c.skill;
    w.sleep->GoSleep();
    EXPECT_EQ(w.ads->interactable, c.offered) << c.money << " " << c.diamonds << " " << c.skill;
    EXPECT_TRUE(w.sleep->panel_day->activeSelf());
  }
}

TEST(Sleep, DoublingCreditsTheEarningsAgainAndSavesAtOnce) {
  SleepWorld w;
  w.param->daily_money = 120;
  w.param->daily_diamonds = 2;
  w.param->daily_skill = 15;
  // Taken before GoSleep, so the sums below also show that going to bed credits nothing itself:
  // money goes from 1000 to 1120 through the doubling alone.
  int money = w.param->money, diamonds = w.param->diamonds, skill = w.param->lvl_of_skill;
  w.sleep->GoSleep();
  w.sleep->DoubleParams();
  EXPECT_EQ(w.param->money, money + 120);
  EXPECT_EQ(w.param->diamonds, diamonds + 2);
  EXPECT_EQ(w.param->lvl_of_skill, skill + 15);
  // The daily counters double along with the totals and the summary is rewritten, 120 becoming
  // 240.
  EXPECT_EQ(w.sleep->text_day->text, "Денег за день: 240\nАлмазов за день: 4\nОпыта за день: 30\n");
  // The offer closes after one use, so the same earnings cannot be claimed again from the button.
  EXPECT_FALSE(w.ads->interactable);
  // The doubled reward is in the store before the next decay step: closing now loses nothing.
  EXPECT_EQ(w.world.prefs().GetInt("mon"), money + 120);
  EXPECT_EQ(w.world.prefs().GetInt("daily_money"), 240);
}

TEST(Sleep, DoublingAtTheTopOfTheRangeStopsThere) {
  constexpr int kMax = std::numeric_limits<int>::max();
  SleepWorld w;
  w.param->money = kMax - 100;
  // Twice this is 19 above the int maximum, so the daily counter has to saturate as well as the
  // total, which has room for only 100 more.
  w.param->daily_money = kMax / 2 + 10;
  w.param->daily_diamonds = kMax;
  w.param->diamonds = 5;
  w.sleep->GoSleep();
  w.sleep->DoubleParams();
  EXPECT_EQ(w.param->money, kMax);
  EXPECT_EQ(w.param->daily_money, kMax);
  EXPECT_EQ(w.param->diamonds, kMax);
  EXPECT_EQ(w.param->daily_diamonds, kMax);
  // Looks at the raw stored value, so both the int type and the number must be right, not just
  // what GetInt would return.
  EXPECT_EQ(w.world.prefs().All().at("mon"), PrefValue(kMax)) << "as stored";
}

TEST(Sleep, NextDayRestoresHealthAndMoodAndClearsTheCounters) {
  SleepWorld w;
  w.param->daily_money = 50;
  w.param->smile = 10;
  w.sleep->GoSleep();
  w.sleep->GoNextDay();
  // No day was seeded, so the night moves the count from 0 to 1, just as it moves 364 to 365 in
  // the birthday test.
  EXPECT_EQ(w.param->days, 1);
  EXPECT_EQ(w.param->life, 100);
  EXPECT_EQ(w.param->smile, 100);
  // Food is the one need a night does not refill.
  EXPECT_EQ(w.param->eat, 30);
  EXPECT_EQ(w.param->daily_money, 0);
  EXPECT_EQ(w.sleep->wakeUp->currentState(), "WakeUp_black");
  EXPECT_FALSE(w.ads->interactable);
  EXPECT_TRUE(w.sleep->panel_wakeup->activeSelf());
  EXPECT_FALSE(w.sleep->panel_day->activeSelf());
}

TEST(Sleep, WakingAfter365DaysIsABirthdayWithGiftsOutsideTheEarnings) {
  SleepWorld w;
  w.param->days = 364;
  w.sleep->GoSleep();
  w.sleep->GoNextDay();
  // An assertion, since the birthday checks below mean nothing unless the night reached exactly
  // 365.
  ASSERT_EQ(w.param->days, 365);
  w.sleep->WakeUp();
  EXPECT_EQ(w.param->days, 0);
  EXPECT_EQ(w.param->year, 21);
  EXPECT_TRUE(w.sleep->BirthDay->activeSelf());
  // The gift is only known by its range, so it is worked out from the seeded 1000 and held to 500
  // up to 999; diamonds likewise to 1 up to 9.
  int gift = w.param->money - 1000;
  EXPECT_GE(gift, 500);
  EXPECT_LT(gift, 1000);
  EXPECT_GE(w.param->diamonds, 1);
  EXPECT_LT(w.param->diamonds, 10);
  EXPECT_EQ(w.sleep->BirthMoney->text, Point::SetPoints(std::to_string(gift)));
  // A gift is not income: had it counted, the next bedtime would offer to double it.
  EXPECT_EQ(w.param->daily_money, 0);
  EXPECT_EQ(w.world.prefs().GetInt("mon"), w.param->money);
  w.sleep->CloseBirthDayPanel();
  EXPECT_FALSE(w.sleep->BirthDay->activeSelf());
}

TEST(Sleep, TheBirthdayKeepsTheDaysLivedPastIt) {
  SleepWorld w;
  // Only 365 days are taken off, so 369 leaves 4 instead of restarting the year at 0.
  w.param->days = 369;
  w.sleep->WakeUp();
  EXPECT_EQ(w.param->days, 4);
  EXPECT_EQ(w.param->year, 21);
  EXPECT_TRUE(w.sleep->BirthDay->activeSelf());
}

TEST(Sleep, ABirthdayTheDayJobBroughtComesOnComingHomeAwake) {
  struct Case {
    int day;
    bool asleep;
    int days, year;
    bool birthday;
  };
  // Awake at the start, 371 days become 6 and the year goes up; asleep, the same 371 stays as it
  // is.
  const Case cases[] = {{365, false, 0, 21, true},
                        {371, false, 6, 21, true},
                        {364, false, 364, 20, false},
                        {371, true, 371, 20, false}};  // asleep: it comes at the waking
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + (c.asleep ? " asleep" : " awake"));
    World world;
    PrefStore& s = world.prefs();
    s.SetInt("_isNull_", 1);
    s.SetInt("isSleep", c.asleep ? 1 : 0);
    s.SetInt("years", 20);
    // The day goes into the store before the start, because here the start itself, not WakeUp, has
    // to notice the birthday.
    s.SetInt("day", c.day);
    s.SetInt("mon", 1000);
    auto* param = world.Create("Status")->AddComponent<Parametrs>();
    auto* sleep = world.Create("Bed")->AddComponent<Sleep>();
    // Just the statistics and the birthday panel are wired, so the start must cope with the other
    // references unset.
    sleep->param = param;
    sleep->BirthDay = world.Create("BirthDay");
    sleep->BirthDay->SetActive(false);
    world.Begin();
    EXPECT_EQ(s.GetInt("day"), c.days);
    EXPECT_EQ(s.GetInt("years"), c.year);
    EXPECT_EQ(sleep->BirthDay->activeSelf(), c.birthday);
    // Compares two truths: money has grown exactly when a birthday was due, so an unwanted gift
    // fails too.
    EXPECT_EQ(s.GetInt("mon") > 1000, c.birthday);
  }
}

TEST(Sleep, WakingBeforeABirthdayChangesNoStatistic) {
  SleepWorld w;
  w.param->days = 100;
  w.sleep->WakeUp();
  EXPECT_EQ(w.param->days, 100);
  EXPECT_EQ(w.param->money, 1000);
  EXPECT_FALSE(w.sleep->BirthDay->activeSelf());
  // Waking still records the new state in the store and the animator, even though no statistic
  // moves.
  EXPECT_EQ(w.world.prefs().GetInt("isSleep"), 0);
  EXPECT_FALSE(w.sleep->wakeUp->GetBool("isSleep"));
}
