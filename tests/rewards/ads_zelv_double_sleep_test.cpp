/*
 * Checks that a rewarded advert adds a day's earnings a second time, and that its button cannot be
 * used again for the same summary once a video has been shown. DoubleSleepWorld stores the
 * balances and daily sums, wires the objects, begins the world and calls GoSleep, so each test
 * starts with the summary ready and the button enabled. The tests then either pass events straight
 * to RewardVideoDelegate or tap the button and let the local advert service play, close, fail or
 * refuse.
 */
#include "game/rewards/ads_zelv_double_sleep.h"

#include <gtest/gtest.h>

#include "tests/support/world.h"

namespace {
// The sleep summary of a day that earned 120 coins, 2 diamonds and 15 skill, with its advert.
struct DoubleSleepWorld {
  World world;
  LocalAdService& ads = dynamic_cast<LocalAdService&>(world.runtime().ads());
  Parametrs* param = nullptr;
  Sleep* sleep = nullptr;
  ADS_ZeLv_DoubleSleep* advert = nullptr;
  Button* button = nullptr;

  DoubleSleepWorld() {
    PrefStore& s = world.prefs();
    s.SetInt("_isNull_", 1);
    s.SetInt("isSleep", 0);
    s.SetInt("mon", 1000);
    s.SetInt("dia", 5);
    s.SetInt("skill", 40);
    s.SetInt("daily_money", 120);
    s.SetInt("daily_diamonds", 2);
    s.SetInt("daily_skill", 15);
    ads.settings.loadSeconds = 1;
    param = world.Create("Status")->AddComponent<Parametrs>();
    GameObject* bed = world.Create("Bed");
    sleep = bed->AddComponent<Sleep>();
    sleep->param = param;
    sleep->text_day = world.Create("Summary")->AddComponent<Text>();
    sleep->panel_day = world.Create("DayPanel");
    button = world.Create("ShowRewardedAdZeLv", sleep->panel_day)->AddComponent<Button>();
    sleep->ads = button;
    advert = bed->AddComponent<ADS_ZeLv_DoubleSleep>();
    advert->Button_ads_dia = button;
    advert->dia = sleep;
    advert->Btn = button->gameObject().AddComponent<AudioSource>();
    advert->ZapretFX = MakeClip("ZapretFX");
    button->onClick.AddPersistentListener([a = advert] { a->ShowRewardedAdZeLv(); });
    world.Begin();
    sleep->GoSleep();
  }
  // The reward adds the daily sums to the balances: 1000 + 120 = 1120 coins, 5 + 2 = 7 diamonds,
  // 40 + 15 = 55 skill.
  bool Doubled() const { return param->money == 1120 && param->diamonds == 7 && param->lvl_of_skill == 55; }
  // This is not the opposite of Doubled: a reward that reached only some of the three balances
  // fails both, so the tests check both.
  bool Untouched() const { return param->money == 1000 && param->diamonds == 5 && param->lvl_of_skill == 40; }
};
}  // namespace

TEST(ADS_ZeLv_DoubleSleep, EveryEventLeavesTheButtonDisabledAndOnlyTheRewardDoubles) {
  struct Case {
    AdEvent event;
    bool doubled;
    int refusals;
  };
  const Case cases[] = {{AdEvent::Opened, false, 0},
                        {AdEvent::Closed, false, 0},
                        {AdEvent::RewardEarned, true, 0},
                        {AdEvent::Error, false, 1}};
  for (const Case& c : cases) {
    DoubleSleepWorld w;
    // The button must start enabled, or finding it disabled after the event would prove nothing.
    ASSERT_TRUE(w.button->interactable);
    w.advert->RewardVideoDelegate(c.event, {});
    const std::string name = AdEventName(c.event);
    EXPECT_FALSE(w.button->interactable) << name;
    EXPECT_EQ(w.Doubled(), c.doubled) << name;
    EXPECT_EQ(w.Untouched(), !c.doubled) << name;
    EXPECT_EQ(w.world.runtime().audio.CountOf("ZapretFX"), c.refusals) << name;
  }
  // Any other code changes nothing.
  DoubleSleepWorld w;
  // Kept out of the table because here the button stays enabled, while the table's loop expects it
  // disabled after every row.
  w.advert->RewardVideoDelegate(static_cast<AdEvent>(5), {});
  EXPECT_TRUE(w.button->interactable);
  EXPECT_TRUE(w.Untouched());
}

TEST(ADS_ZeLv_DoubleSleep, WatchingToTheEndDoublesTheSummaryAndSavesIt) {
  DoubleSleepWorld w;
  w.world.Advance(1.1);
  w.world.Tap("ShowRewardedAdZeLv");
  EXPECT_TRUE(w.ads.overlay().showing);
  // The video runs past its full length before it is closed, which is what separates this from the
  // early close in the next test.
  w.world.Advance(w.ads.settings.videoSeconds + 0.1);
  ASSERT_TRUE(w.ads.Close());
  w.world.Frame();
  EXPECT_TRUE(w.Doubled());
  EXPECT_EQ(w.world.prefs().GetInt("mon"), 1120);
  // The daily sums double along with the balance, so 120 becomes 240 in the prefs and the summary
  // text shows 240, 4 and 30.
  EXPECT_EQ(w.world.prefs().GetInt("daily_money"), 240);
  EXPECT_EQ(w.sleep->text_day->text, "Денег за день: 240\nАлмазов за день: 4\nОпыта за день: 30\n");
  EXPECT_FALSE(w.button->interactable);
}

TEST(ADS_ZeLv_DoubleSleep, ButtonStaysDisabledWhateverTheOutcomeOfAShownVideo) {
  enum class Outcome { ClosedEarly, Failed };
  for (Outcome outcome : {Outcome::ClosedEarly, Outcome::Failed}) {
    DoubleSleepWorld w;
    w.world.Advance(1.1);
    w.world.Tap("ShowRewardedAdZeLv");
    if (outcome == Outcome::ClosedEarly) {
      w.world.Advance(w.ads.settings.closeAfterSeconds + 0.1);
      ASSERT_TRUE(w.ads.Close());
    } else {
      ASSERT_TRUE(w.ads.Fail("broke off"));
    }
    // Five seconds is well beyond the 1 second load time, so a button that came back late would be
    // caught.
    w.world.Advance(5);
    EXPECT_FALSE(w.button->interactable);
    EXPECT_TRUE(w.Untouched());
    // Only the next night's summary offers it again, once that day has earned something.
    w.sleep->GoNextDay();
    w.param->daily_money = 10;
    w.sleep->GoSleep();
    EXPECT_TRUE(w.button->interactable);
  }
}

TEST(ADS_ZeLv_DoubleSleep, NoVideoReadyRefusesAndLeavesTheButtonUsable) {
  DoubleSleepWorld w;
  // Set before the load time has passed, so no video is ready at the tap even though 2 seconds
  // exceed the 1 second load.
  w.ads.settings.fillRate = 0;
  w.world.Advance(2);
  w.world.Tap("ShowRewardedAdZeLv");
  // A refused tap keeps the button enabled, unlike the Error event, which disables it; both play
  // the refusal sound once.
  EXPECT_TRUE(w.button->interactable);
  EXPECT_EQ(w.world.runtime().audio.CountOf("ZapretFX"), 1);
  EXPECT_TRUE(w.Untouched());
}
