/*
 * Checks what the advert button at the prize wheel does when a rewarded video opens, closes, pays
 * out or fails. A fresh WheelWorld holds the button, the message line and the wheel, wired
 * together before the components start. The tests either hand an ad event straight to the
 * controller, or tap the button and move time on until the local ad service delivers its events.
 * The results are read from the button, the text, the sounds, the wheel and the stored coins.
 */
#include "game/rewards/ads_zelv_weel.h"

#include <gtest/gtest.h>

#include "tests/support/world.h"

namespace {
constexpr const char* kNoAdvert = "Реклама не грузится!";

// A saved player with 100 coins at the wheel, with the wheel's advert button and message line.
struct WheelWorld {
  World world;
  // Bound from world, so world must stay declared above it; the reference cast throws if the
  // runtime holds another kind of ad service.
  LocalAdService& ads = dynamic_cast<LocalAdService&>(world.runtime().ads());
  PrizWeel* wheel = nullptr;
  ADS_ZeLv_Weel* advert = nullptr;
  Button* button = nullptr;
  Text* story = nullptr;

  WheelWorld() {
    world.prefs().SetInt("_isNull_", 1);
    world.prefs().SetInt("mon", 100);
    // With a one-second load, a tap straight after Begin finds no video, while one after 1.1
    // seconds does.
    ads.settings.loadSeconds = 1;
    auto* param = world.Create("Parametrs")->AddComponent<Parametrs>();
    GameObject* face = world.Create("Weel");
    wheel = face->AddComponent<PrizWeel>();
    wheel->param = param;
    wheel->text = world.Create("text")->AddComponent<Text>();
    wheel->Exit = world.Create("Exit")->AddComponent<Button>();
    button = world.Create("ShowRewardedAdZeLv")->AddComponent<Button>();
    story = world.Create("storyDisplay")->AddComponent<Text>();
    advert = face->AddComponent<ADS_ZeLv_Weel>();
    advert->Button_ads_dia = button;
    advert->dia = wheel;
    advert->storyDisplay = story;
    advert->Btn = button->gameObject().AddComponent<AudioSource>();
    advert->ZapretFX = MakeClip("ZapretFX");
    button->onClick.AddPersistentListener([a = advert] { a->ShowRewardedAdZeLv(); });
    world.Begin();
  }
  void RunToTheEnd() {
    // The cap of 3600 frames turns a wheel that does not stop into a failed check instead of a
    // hung test.
    for (int frame = 0; frame < 60 * 60 && wheel->spinning(); ++frame) world.Frame();
    ASSERT_FALSE(wheel->spinning());
  }
};

bool IsPrize(int money) {
  return money == 50 || money == 75 || money == 150 || money == 500;
}
}  // namespace

TEST(ADS_ZeLv_Weel, EachEventSetsTheButtonTheMessageAndOnlyTheRewardSpins) {
  struct Case {
    AdEvent event;
    bool button;
    const char* message;
    bool spins;
    int refusals;
  };
  // The last row is a value outside the four named events: the button stays disabled, as the test
  // left it, and nothing else reacts.
  const Case cases[] = {{AdEvent::Opened, false, "", false, 0},
                        {AdEvent::Closed, true, "", false, 0},
                        {AdEvent::RewardEarned, true, "Крутим колесо!", true, 0},
                        {AdEvent::Error, true, kNoAdvert, false, 1},
                        {static_cast<AdEvent>(0), false, "", false, 0}};
  for (const Case& c : cases) {
    WheelWorld w;
    w.button->interactable = false;  // as while a video shows
    w.advert->RewardVideoDelegate(c.event, {});
    const std::string name = AdEventName(c.event);
    EXPECT_EQ(w.button->interactable, c.button) << name;
    EXPECT_EQ(w.story->text, c.message) << name;
    EXPECT_EQ(w.wheel->spinning(), c.spins) << name;
    EXPECT_EQ(w.world.runtime().audio.CountOf("ZapretFX"), c.refusals) << name;
  }
}

TEST(ADS_ZeLv_Weel, NoVideoReadySaysSoAndLeavesTheButtonUsable) {
  WheelWorld w;
  w.world.Tap("ShowRewardedAdZeLv");  // the first video is still loading
  EXPECT_EQ(w.story->text, kNoAdvert);
  EXPECT_TRUE(w.button->interactable);
  EXPECT_EQ(w.world.runtime().audio.CountOf("ZapretFX"), 1);
  EXPECT_FALSE(w.wheel->spinning());
}

TEST(ADS_ZeLv_Weel, RewardDuringASpinSaysSoButStartsNoSecondSpin) {
  WheelWorld w;
  w.wheel->Go();
  w.world.Frame();
  const int steps = w.wheel->numofsteps;
  const int at = w.wheel->i;
  ASSERT_TRUE(w.wheel->spinning());
  w.advert->RewardVideoDelegate(AdEvent::RewardEarned, {});
  EXPECT_EQ(w.story->text, "Крутим колесо!");
  EXPECT_TRUE(w.button->interactable);
  EXPECT_EQ(w.wheel->numofsteps, steps);
  EXPECT_EQ(w.wheel->i, at);
  // Equal step numbers alone could hide a second spin running beside the first, so the running
  // routines are counted too.
  EXPECT_EQ(w.wheel->RunningRoutines(), 1);
  w.RunToTheEnd();
  // One prize only.
  EXPECT_TRUE(IsPrize(w.world.prefs().GetInt("mon") - 100)) << w.world.prefs().GetInt("mon");
  // No daily_money is stored beforehand in this world, so it must equal the whole rise above 100.
  EXPECT_EQ(w.world.prefs().GetInt("daily_money"), w.world.prefs().GetInt("mon") - 100);
}

TEST(ADS_ZeLv_Weel, AVideoWatchedToItsEndSpinsTheWheelOnce) {
  WheelWorld w;
  w.world.Advance(1.1);
  w.world.Tap("ShowRewardedAdZeLv");
  EXPECT_FALSE(w.button->interactable);
  w.world.Advance(w.ads.settings.videoSeconds + 0.1);
  ASSERT_TRUE(w.ads.Close());
  // The events of the closed video reach the controller by the end of this frame.
  w.world.Frame();
  EXPECT_TRUE(w.wheel->spinning());
  EXPECT_TRUE(w.button->interactable);
  w.RunToTheEnd();
  EXPECT_EQ(w.world.prefs().GetInt("isDoneTaskweel"), 1);
  EXPECT_TRUE(IsPrize(w.world.prefs().GetInt("mon") - 100));
}
