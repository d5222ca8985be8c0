/*
 * Checks that a rewarded advert ends a running delivery wait only on its reward event, and how its
 * button and refusal sound answer the other events. ChestWorld stores the order in the prefs and
 * wires the objects before world.Begin. One test hands events straight to RewardVideoDelegate,
 * with a fresh world for each; the other goes through a tap and the local advert service, moving
 * the world's time forward to load and close the video.
 */
#include "game/rewards/ads_zelv_chest.h"

#include <gtest/gtest.h>

#include "tests/support/world.h"

namespace {
// A delivery app with box 1 ordered and ten minutes left, and the advert that hurries it.
struct ChestWorld {
  World world;
  // Declared after world because members are initialised in order. The cast to a reference throws
  // if the runtime holds another kind of advert service.
  LocalAdService& ads = dynamic_cast<LocalAdService&>(world.runtime().ads());
  Delivery* delivery = nullptr;
  ADS_ZeLv_chest* advert = nullptr;
  Button* button = nullptr;

  ChestWorld() {
    PrefStore& s = world.prefs();
    s.SetInt("isDelivery", 1);
    s.SetInt("Placement", 1);
    s.SetInt("DronItem", -1);
    // The order starts at the world's current tick count, so none of the 600000 ms has passed yet.
    s.SetString("buy_moment", std::to_string(world.clock().Ticks()));
    s.SetFloat("msToWait", 600000);
    s.SetString("Dron_bonus", std::to_string(world.clock().Ticks()));
    ads.settings.loadSeconds = 1;
    auto* param = world.Create("Stats")->AddComponent<Parametrs>();
    GameObject* app = world.Create("Delivery");
    delivery = app->AddComponent<Delivery>();
    delivery->param = param;
    // Box 1 is the second entry, items[1], so two are needed; the reward case reads its text.
    for (int i = 0; i < 2; ++i) {
      Uno_card_dron entry;
      entry.delay = 600000;
      entry.text = world.Create("Line" + std::to_string(i), app)->AddComponent<Text>();
      entry.slider = world.Create("Bar" + std::to_string(i), app)->AddComponent<Slider>();
      entry.slider->maxValue = 100;
      delivery->items.push_back(entry);
    }
    delivery->Button_buy = world.Create("Button_buy", app);
    delivery->Button_skip = world.Create("Button_skip", app);
    button = world.Create("ShowRewardedAdZeLv", delivery->Button_skip)->AddComponent<Button>();
    advert = app->AddComponent<ADS_ZeLv_chest>();
    advert->Game = app;
    advert->Button_ads_chest = button;
    advert->Btn = button->gameObject().AddComponent<AudioSource>();
    advert->ZapretFX = MakeClip("ZapretFX");
    button->onClick.AddPersistentListener([a = advert] { a->ShowRewardedAdZeLv(); });
    world.Begin();
  }
  // The wait counts as running only while the component and the stored value both still say 1.
  bool Waiting() { return delivery->Placement == 1 && world.prefs().GetInt("Placement") == 1; }
};
}  // namespace

TEST(ADS_ZeLv_chest, EachEventSetsTheButtonAndOnlyTheRewardEndsTheWait) {
  struct Case {
    AdEvent event;
    bool button;
    bool skipped;
    int refusals;
  };
  const Case cases[] = {{AdEvent::Opened, false, false, 0},
                        {AdEvent::Closed, true, false, 0},
                        {AdEvent::RewardEarned, true, true, 0},
                        {AdEvent::Error, true, false, 1},
                        {static_cast<AdEvent>(7), false, false, 0}};
  for (const Case& c : cases) {
    ChestWorld w;
    ASSERT_TRUE(w.button->interactable);
    ASSERT_TRUE(w.Waiting());
    // Starting from a disabled button tells an event that enables it, such as Closed, from one
    // that leaves it alone, such as Opened.
    w.button->interactable = false;  // as while a video shows
    w.advert->RewardVideoDelegate(c.event, {});
    const std::string name = AdEventName(c.event);
    EXPECT_EQ(w.button->interactable, c.button) << name;
    EXPECT_EQ(w.Waiting(), !c.skipped) << name;
    EXPECT_EQ(w.world.runtime().audio.CountOf("ZapretFX"), c.refusals) << name;
    if (c.skipped) {
      EXPECT_EQ(w.world.prefs().GetInt("DronItem"), 1);
      EXPECT_EQ(w.delivery->items[1].text->text, "Вернитесь домой!");
    }
  }
}

TEST(ADS_ZeLv_chest, ClosingTheVideoEarlyKeepsTheWaitAndTheButton) {
  ChestWorld w;
  // The fixture sets loading to 1 second, so after 1.1 a video is ready for the tap.
  w.world.Advance(1.1);
  w.world.Tap("ShowRewardedAdZeLv");
  EXPECT_FALSE(w.button->interactable);
  w.world.Advance(w.ads.settings.closeAfterSeconds + 0.1);
  ASSERT_TRUE(w.ads.Close());
  w.world.Frame();
  EXPECT_TRUE(w.Waiting());
  EXPECT_TRUE(w.button->interactable);
}
