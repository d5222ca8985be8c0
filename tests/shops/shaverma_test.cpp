/*
 * Orders, cooks and eats dishes at a stand and checks the wallet, the stored order and the widgets
 * together. Buy takes the price and stores the dish index in SavermaCooking and the clock's ticks
 * in Shava_Begin; later frames compare the clock with that instant, and Eat feeds the player and
 * frees the stand. An index of -1 means no order. Because the order lives in the preferences, it
 * survives scene changes and restarts, which several tests replay. Stand wires everything and
 * calls Begin last, so stored values have to be given to its constructor.
 */
#include "game/shops/shaverma.h"

#include <gtest/gtest.h>

#include "tests/support/world.h"

namespace {

// A saved player with `money` coins at a stand whose menu costs 90, 100 and 60.
struct Stand {
  World world;
  Parametrs* param = nullptr;
  Shaverma* stand = nullptr;

  explicit Stand(int money, const std::function<void(PrefStore&)>& stored = nullptr) {
    world.prefs().SetInt("_isNull_", 1);
    world.prefs().SetInt("mon", money);
    world.prefs().SetInt("ea", 40);
    // Runs after the defaults, so a test can override them, and before the wallet and the stand
    // exist, so both start from the result. The default nullptr makes an empty function, which
    // tests false.
    if (stored) stored(world.prefs());
    param = world.Create("Parametrs")->AddComponent<Parametrs>();
    GameObject* kiosk = world.Create("Shaverma");
    stand = kiosk->AddComponent<Shaverma>();
    stand->param = param;
    // A dish is named by its position here: 0 costs 90, 1 costs 100 and 2 costs 60.
    for (int cost : {90, 100, 60})
      stand->produkts.push_back({cost, world.Create("Mark")->AddComponent<Toggle>()});
    stand->bat = world.Create("bat");
    stand->source = kiosk->AddComponent<AudioSource>();
    stand->buy = MakeClip("buy");
    stand->otkaz = MakeClip("otkaz");
    stand->eating = MakeClip("eating");
    stand->txt = world.Create("txt")->AddComponent<Text>();
    stand->slider = world.Create("slider")->AddComponent<Slider>();
    stand->eati = world.Create("eati")->AddComponent<Button>();
    // The two colours tell the states of the status line apart: black while idle, white once a
    // dish is ordered.
    stand->white = {1, 1, 1, 1};
    stand->black = {0, 0, 0, 1};
    stand->moneyText = world.Create("moneyText")->AddComponent<Text>();
    stand->eatText = world.Create("eatText")->AddComponent<Text>();
    world.Begin();
  }
  PrefStore& prefs() { return world.prefs(); }
  // Returns a reference to the live label text, so each call sees what the latest frame wrote.
  const std::string& status() const { return stand->txt->text; }
  bool CanEat() const { return stand->eati->interactable; }
  std::vector<bool> Marks() const {
    std::vector<bool> on;
    for (const OneShava& dish : stand->produkts) on.push_back(dish.toggle->isOn);
    return on;
  }
  int Played(const char* clip) { return world.runtime().audio.CountOf(clip); }
};

// Copies every stored key into a fresh world, as a restart of the game finds them.
void CopyStore(PrefStore& from, PrefStore& to) {
  for (const auto& [key, value] : from.All()) {
    // get_if yields null unless the value holds that type, so a value is written back with the
    // type it had. Integer, float and string keys stay distinct in the new store.
    if (auto* i = std::get_if<int32_t>(&value)) to.SetInt(key, *i);
    if (auto* f = std::get_if<float>(&value)) to.SetFloat(key, *f);
    if (auto* s = std::get_if<std::string>(&value)) to.SetString(key, *s);
  }
}

TEST(Shaverma, StartsIdleAndWritesTheMissingOrder) {
  Stand s(500);
  // The fallback of 99 proves that -1 was really written at the start and is not just a default.
  EXPECT_EQ(s.prefs().GetInt("SavermaCooking", 99), -1);
  EXPECT_EQ(s.status(), "Закажите блюда!");
  EXPECT_EQ(s.stand->txt->color, (Color{0, 0, 0, 1}));
  EXPECT_FALSE(s.CanEat());
  EXPECT_EQ(s.stand->slider->maxValue, 10);
  EXPECT_FALSE(s.stand->bat->activeSelf());
  EXPECT_EQ(s.stand->moneyText->text, "500");
  EXPECT_EQ(s.stand->eatText->text, "40%");
}

TEST(Shaverma, OrdersWithExactlyThePriceAndSavesTheOrder) {
  // The wallet holds exactly the price, so a test for "more than" in place of "at least" would
  // refuse this order.
  Stand s(90);
  uint64_t now = s.world.clock().Ticks();
  s.stand->Buy(0);
  EXPECT_EQ(s.param->money, 0);
  EXPECT_EQ(s.prefs().GetInt("mon"), 0);
  EXPECT_EQ(s.prefs().GetInt("SavermaCooking"), 0);
  // The instant is kept as decimal text. The clock does not move between reading it and ordering,
  // so the two match to the tick.
  EXPECT_EQ(s.prefs().GetString("Shava_Begin"), std::to_string(now));
  EXPECT_EQ(s.Marks(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(s.stand->txt->color, (Color{1, 1, 1, 1}));
  EXPECT_EQ(s.Played("buy"), 1);
  EXPECT_EQ(s.stand->moneyText->text, "0");
}

TEST(Shaverma, RefusesShortMoneyOrASecondOrderWithTheSoundOnly) {
  // One coin short of the 90 that dish 0 costs.
  Stand shortOfMoney(89);
  auto before = shortOfMoney.prefs().All();
  shortOfMoney.stand->Buy(0);
  EXPECT_EQ(shortOfMoney.prefs().All(), before);
  EXPECT_EQ(shortOfMoney.Played("otkaz"), 1);
  EXPECT_EQ(shortOfMoney.Marks(), (std::vector<bool>{false, false, false}));

  Stand s(1000);
  s.stand->Buy(0);
  // The waits add up: the second order is tried 1 second after the first, and again at 21 seconds,
  // well past the nine it needs. Both are refused, so the money stays at 1000 - 90 = 910.
  for (double wait : {1.0, 20.0}) {  // cooking, then ready
    s.world.Advance(wait);
    auto stored = s.prefs().All();
    s.stand->Buy(2);
    EXPECT_EQ(s.prefs().All(), stored);
    EXPECT_EQ(s.param->money, 910);
    EXPECT_EQ(s.Marks(), (std::vector<bool>{true, false, false}));
  }
  EXPECT_EQ(s.Played("otkaz"), 2);
}

TEST(Shaverma, ADishOfNinetyCooksNineSecondsOnASliderOfNine) {
  Stand s(500);
  s.stand->Buy(0);
  // Cooking time in seconds is the price divided by ten, and the slider's range follows it, so its
  // value reads as seconds cooked.
  EXPECT_EQ(s.stand->slider->maxValue, 9);
  EXPECT_EQ(s.stand->slider->value(), 0);
  s.world.Advance(4.5);
  EXPECT_EQ(s.status(), "готовица...");
  EXPECT_FALSE(s.CanEat());
  EXPECT_NEAR(s.stand->slider->value(), 4.5, 0.05);
  // The total is now 8.9 seconds, just short of nine; the 0.2 below takes it to 9.1, so the change
  // is pinned to a narrow window.
  s.world.Advance(4.4);
  EXPECT_EQ(s.status(), "готовица...");
  s.world.Advance(0.2);
  EXPECT_EQ(s.status(), "можна кушат");
  EXPECT_TRUE(s.CanEat());
  s.world.Advance(10);
  EXPECT_EQ(s.stand->slider->value(), 9);  // clamped to its range
}

TEST(Shaverma, EatingAddsAThirdOfThePriceAndFreesTheStand) {
  // The gain is a third of the price in whole numbers: 90 gives 30, 100 gives 33 with the
  // remainder dropped, and 60 gives 20.
  const std::pair<int, int> cases[] = {{0, 30}, {1, 33}, {2, 20}};
  for (const auto& [dish, gain] : cases) {
    SCOPED_TRACE(dish);
    Stand s(500, [](PrefStore& p) { p.SetInt("max_eat", 50); });
    s.stand->Buy(dish);
    // Eleven seconds is enough for every dish on the menu, as the dearest takes ten.
    s.world.Advance(11);
    s.stand->Eat();
    EXPECT_EQ(s.param->eat, 40 + gain);  // above the maximum of 50 when it comes to that
    // Wallet and store are checked separately, since a meal kept only in memory would be lost at
    // the next start.
    EXPECT_EQ(s.prefs().GetInt("ea"), 40 + gain);
    EXPECT_EQ(s.prefs().GetInt("SavermaCooking"), -1);
    EXPECT_EQ(s.stand->isCooking, -1);
    EXPECT_EQ(s.status(), "Закажите блюда!");
    EXPECT_EQ(s.stand->txt->color, (Color{0, 0, 0, 1}));
    EXPECT_EQ(s.stand->slider->value(), 0);
    EXPECT_EQ(s.Marks(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(s.CanEat());
    EXPECT_EQ(s.stand->eatText->text, std::to_string(40 + gain) + "%");
    EXPECT_EQ(s.Played("eating"), 1);
  }
}

TEST(Shaverma, ARestoredOrderKeepsItsOwnCookingTime) {
  struct Case {
    int dish;          // on the menu of 90, 100 and 60
    double restartAt;  // seconds after the order
    bool readyAtOnce;
    double stillCooking;  // seconds left after the restart, when it is not ready at once
  };
  // Dish 2 needs 6 seconds and is long done after 20. Dish 1 needs 10 and has 6 left after 4. Dish
  // 0 needs 9, so at 9.5 it is ready, which the idle slider range of ten would get wrong.
  const Case cases[] = {{2, 20, true, 0}, {1, 4, false, 6}, {0, 9.5, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dish) + " restarted after " + std::to_string(c.restartAt) + " s");
    Stand first(500);
    first.stand->Buy(c.dish);
    first.world.Frame();

    // The game starts again.
    World world;
    CopyStore(first.prefs(), world.prefs());
    // The clock has to be set before Begin, so that the start already sees the time that passed
    // while the game was closed.
    world.clock().Set(first.world.clock().Ticks() +
                      static_cast<uint64_t>(c.restartAt * static_cast<double>(kTicksPerSecond)));
    // This stand gets no sounds, sign or money and food labels, so the restart, and the meal at
    // the end, also show that it works without them.
    auto* param = world.Create("Parametrs")->AddComponent<Parametrs>();
    auto* stand = world.Create("Shaverma")->AddComponent<Shaverma>();
    stand->param = param;
    for (int cost : {90, 100, 60})
      stand->produkts.push_back({cost, world.Create("Mark")->AddComponent<Toggle>()});
    stand->txt = world.Create("txt")->AddComponent<Text>();
    stand->slider = world.Create("slider")->AddComponent<Slider>();
    stand->eati = world.Create("eati")->AddComponent<Button>();
    world.Begin();
    EXPECT_EQ(stand->isCooking, c.dish);
    EXPECT_TRUE(stand->produkts[static_cast<size_t>(c.dish)].toggle->isOn);
    // The range comes from the restored dish, not from the idle value of ten.
    EXPECT_EQ(stand->slider->maxValue, stand->produkts[static_cast<size_t>(c.dish)].cost / 10);
    if (c.readyAtOnce) {
      EXPECT_EQ(stand->txt->text, "можна кушат");
      EXPECT_TRUE(stand->eati->interactable);
      continue;
    }
    EXPECT_EQ(stand->txt->text, "готовица...");
    // For dish 1 this is 4 + 5.8 = 9.8 seconds after the order, and the next step makes it 10.2,
    // so the ten-second mark falls between the two checks.
    world.Advance(c.stillCooking - 0.2);
    EXPECT_EQ(stand->txt->text, "готовица...");
    EXPECT_FALSE(stand->eati->interactable);
    world.Advance(0.4);
    EXPECT_EQ(stand->txt->text, "можна кушат");
    stand->Eat();
    EXPECT_EQ(param->eat, 40 + 33);
  }
}

TEST(Shaverma, KeepsCookingAcrossASceneChange) {
  World world;
  world.prefs().SetInt("_isNull_", 1);
  world.prefs().SetInt("mon", 500);
  world.prefs().SetInt("ea", 100);
  world.LoadGameScene("City");
  world.Tap("GoShava(true)");
  world.Tap("Overlay/ShavaView/Buy(0)");
  EXPECT_EQ(world.prefs().GetInt("SavermaCooking"), 0);

  world.LoadGameScene("Street");
  // Time passes while another scene is loaded, so the dish can only progress through the stored
  // instant and not through frames counted by the stand.
  world.clock().Advance(5);
  world.LoadGameScene("City");
  world.Tap("GoShava(true)");
  // A reference into the reloaded scene's label: it follows later changes of the text, but must
  // not be used once that scene is replaced.
  const std::string& status = world.scene().Find("Overlay/ShavaView/txt")->GetComponent<Text>()->text;
  EXPECT_EQ(status, "готовица...");
  world.clock().Advance(4);  // the classic shawarma's nine seconds since the order
  world.Frame();
  EXPECT_EQ(status, "можна кушат");
  world.Tap("Overlay/ShavaView/Eat");
  // 100 plus a third of 90 gives 130.
  EXPECT_EQ(world.prefs().GetInt("ea"), 130);
  EXPECT_EQ(world.prefs().GetInt("isDoneTaskeat"), 1);
  EXPECT_EQ(world.prefs().GetInt("SavermaCooking"), -1);
}

TEST(Shaverma, AClockSetBackBeforeTheOrderMakesTheDishReady) {
  Stand s(500);
  s.stand->Buy(1);
  // The order now lies an hour in the future. The dish counts as ready, so the player does not
  // have to wait for the clock to catch up.
  s.world.clock().Set(s.world.clock().Ticks() - 3600 * kTicksPerSecond);
  s.world.Frame();
  EXPECT_EQ(s.status(), "можна кушат");
  EXPECT_TRUE(s.CanEat());
}

TEST(Shaverma, AnOrderInstantThatIsNoTimeMakesTheDishReady) {
  // A number too large for 64 bits, a negative one, and text that is no number at all.
  for (const char* begin : {"99999999999999999999999", "-5", "полдень"}) {
    SCOPED_TRACE(begin);
    Stand s(500, [begin](PrefStore& p) {
      p.SetInt("SavermaCooking", 1);
      p.SetString("Shava_Begin", begin);
    });
    s.world.Frame();
    EXPECT_EQ(s.status(), "можна кушат");
    EXPECT_TRUE(s.CanEat());
    // The log still holds a single line after the start and a further frame, so the bad value is
    // reported once and not on every frame.
    EXPECT_EQ(s.world.runtime().log.Lines().size(), 1u);
    EXPECT_TRUE(s.world.runtime().log.Contains("Shava_Begin holds"));
  }
}

TEST(Shaverma, ADishOutsideTheMenuOnlyLogs) {
  Stand s(500);
  auto before = s.prefs().All();
  // The valid indices are 0 to 2, so 3 is the first one past the end and -1 lies below the start.
  s.stand->Buy(3);
  s.stand->Buy(-1);
  s.stand->Eat();  // nothing ordered
  EXPECT_EQ(s.prefs().All(), before);
  EXPECT_EQ(s.param->money, 500);
  EXPECT_EQ(s.param->eat, 40);
  EXPECT_TRUE(s.world.runtime().log.Contains("no dish 3"));
  EXPECT_TRUE(s.world.runtime().log.Contains("no dish is ordered"));

  // A saved order the menu no longer has frees the stand instead of blocking it for good.
  Stand stale(500, [](PrefStore& p) { p.SetInt("SavermaCooking", 7); });
  // The order is dropped both in memory and in the store; with either left at 7, the stand would
  // look occupied now or after the next start.
  EXPECT_EQ(stale.stand->isCooking, -1);
  EXPECT_EQ(stale.prefs().GetInt("SavermaCooking"), -1);
  stale.stand->Buy(0);
  EXPECT_EQ(stale.stand->isCooking, 0);
}

TEST(Shaverma, TheTaskAndTheFarewellSign) {
  Stand s(0);
  // The task flag can be set without buying or eating anything: the player has no money here.
  s.stand->SetTask();
  EXPECT_EQ(s.prefs().GetInt("isDoneTaskeat"), 1);
  s.stand->Close();
  EXPECT_TRUE(s.stand->bat->activeSelf());
}

TEST(GoToShava, ShowsTheStandAndHidesTheOtherControls) {
  World world;
  auto* go = world.Create("GoToShava")->AddComponent<GoToShava>();
  go->cam = world.Create("cam");
  go->button = world.Create("button");
  go->buttons = world.Create("buttons");
  world.Begin();
  // Opening and then closing checks that the call is reversible: the camera follows the argument
  // and the two control objects take the opposite state.
  for (bool open : {true, false}) {
    go->GoShava(open);
    EXPECT_EQ(go->cam->activeSelf(), open);
    EXPECT_EQ(go->button->activeSelf(), !open);
    EXPECT_EQ(go->buttons->activeSelf(), !open);
  }
}

}  // namespace
