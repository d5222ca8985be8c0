/*
 * Tests ordering a box, its countdown and its arrival, with time set by hand. MoreInfo selects an
 * entry and Buy_Item pays for it, storing the moment of purchase and the wait; later frames
 * compare these with the clock until the drone receives the entry. Placement holds the entry still
 * counting down, isDelivery the order as a whole and DronItem what the drone has brought, each -1
 * when there is none. A separate test covers Deliveri, which keeps a choice between two looks.
 */
#include "game/delivery/delivery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/delivery/dron.h"
#include "tests/support/world.h"

namespace {
constexpr uint64_t kMs = kTicksPerMillisecond;

// A delivery app of three boxes: the bonus box, a 65-second box for 300 and a one-second box for 100.
struct Service {
  World world;
  Parametrs* param = nullptr;
  Delivery* delivery = nullptr;
  Dron* dron = nullptr;

  Service() {
    param = world.Create("Stats")->AddComponent<Parametrs>();
    GameObject* obj = world.Create("Delivery");
    delivery = obj->AddComponent<Delivery>();
    delivery->param = param;
    delivery->source = obj->AddComponent<AudioSource>();
    delivery->buy = MakeClip("buy");
    delivery->otkaz = MakeClip("otkaz");
    delivery->puk = MakeClip("puk");
    // In milliseconds, like the saved msToWait; entry 0's 5000 is also the length of the bonus
    // period.
    const float delays[] = {5000, 65000, 1000};
    const int costs[] = {50, 300, 100};
    for (int i = 0; i < 3; ++i) {
      Uno_card_dron entry;
      entry.cost = costs[i];
      entry.more = "box " + std::to_string(i);
      entry.delay = delays[i];
      entry.text = world.Create("Line" + std::to_string(i))->AddComponent<Text>();
      entry.slider = world.Create("Bar" + std::to_string(i))->AddComponent<Slider>();
      // Bars run to 100, so their values in the tests read as percentages.
      entry.slider->maxValue = 100;
      delivery->items.push_back(entry);
    }
    delivery->More = world.Create("More")->AddComponent<Text>();
    delivery->Price = world.Create("Price")->AddComponent<Text>();
    delivery->Button_buy = world.Create("Button_buy");
    delivery->Button_skip = world.Create("Button_skip");
    // Matches the state with no order waiting; the buy and skip controls take turns from here on.
    delivery->Button_skip->SetActive(false);
    delivery->buyButton = delivery->Button_buy->AddComponent<Button>();
    delivery->panel_uved = world.Create("panel_uved");
    dron = world.Create("Window")->AddComponent<Dron>();
    // Lets Delivery hand an arrived entry to the drone, which is how DronItem changes on the
    // component as well as in the store.
    delivery->d = dron;
  }
  // A saved game with nothing ordered and the bonus box taken just now.
  void Idle() {
    prefs().SetInt("isDelivery", -1);
    prefs().SetInt("Placement", -1);
    prefs().SetInt("DronItem", -1);
    // Resets the bonus period, so the bonus box is not yet due unless a test stores an older
    // moment.
    prefs().SetString("Dron_bonus", std::to_string(Now()));
  }
  void Begin() { world.Begin(); }
  PrefStore& prefs() { return world.prefs(); }
  uint64_t Now() { return world.clock().Ticks(); }
  // Moves the wall clock to `ms` after `from` and lets one frame see it.
  void At(uint64_t from, int64_t ms) {
    // The product is signed and then converted, so a negative ms wraps around and the unsigned sum
    // still lands before `from`; -1000 sets the clock one second back.
    world.clock().Set(from + static_cast<uint64_t>(ms * static_cast<int64_t>(kMs)));
    world.Frame(0);
  }
  std::string Line(int n) { return delivery->items[n].text->text; }
  float Bar(int n) { return delivery->items[n].slider->value(); }
  // Selecting comes first because Buy_Item acts on the current selection. The moment is read just
  // before buying and equals the stored one, as the clock stands still between calls.
  uint64_t Order(int n) {
    delivery->MoreInfo(n);
    uint64_t at = Now();
    delivery->Buy_Item();
    return at;
  }
  int Sounds(const std::string& clip) { return world.runtime().audio.CountOf(clip); }
};
}  // namespace

TEST(Delivery, FirstStartHasTheBonusBoxWaitingAtHomeAndNoBonusNotice) {
  Service s;
  s.Begin();
  // The default of 99 makes a missing key fail, so the first start must really write these values.
  EXPECT_EQ(s.prefs().GetInt("Placement", 99), -1);
  EXPECT_EQ(s.prefs().GetInt("isDelivery", 99), 0);
  EXPECT_EQ(s.prefs().GetInt("DronItem", 99), 0);
  EXPECT_EQ(s.dron->DronItem, 0);
  EXPECT_EQ(s.Line(0), "Вернитесь домой!");
  EXPECT_FALSE(s.delivery->panel_uved->activeSelf());
  EXPECT_FALSE(s.delivery->isBonus);
  // The bonus period is counted back in ticks, not milliseconds, on the first start.
  EXPECT_EQ(s.prefs().GetString("Dron_bonus"), std::to_string(s.Now() - 5000));
}

TEST(Delivery, CountdownShowsWholeSecondsLeftAndTheBarFills) {
  Service s;
  s.Idle();
  s.Begin();
  uint64_t bought = s.Order(1);
  // The player begins with 500, so a box for 300 leaves 200.
  EXPECT_EQ(s.param->money, 200);
  EXPECT_EQ(s.prefs().GetInt("mon"), 200);
  EXPECT_EQ(s.prefs().GetString("buy_moment"), std::to_string(bought));
  EXPECT_FLOAT_EQ(s.prefs().GetFloat("msToWait"), 65000);
  EXPECT_TRUE(s.delivery->Button_skip->activeSelf());
  EXPECT_FALSE(s.delivery->Button_buy->activeSelf());

  // 64.6 seconds are left and the fraction is dropped, giving 01:04.
  s.At(bought, 400);
  EXPECT_EQ(s.Line(1), "01:04");
  EXPECT_LT(s.Bar(1), 2);
  s.At(bought, 5100);
  EXPECT_EQ(s.Line(1), "00:59");
  // The display reaches 00:00 half a second early, but the order stays open until the full wait
  // has passed.
  s.At(bought, 64500);
  EXPECT_EQ(s.Line(1), "00:00");
  EXPECT_GT(s.Bar(1), 99);
  EXPECT_EQ(s.prefs().GetInt("Placement"), 1);

  // Exactly 65 seconds is enough: the end of the wait is inclusive.
  s.At(bought, 65000);
  EXPECT_EQ(s.Line(1), "Вернитесь домой!");
  EXPECT_EQ(s.prefs().GetInt("Placement"), -1);
  EXPECT_EQ(s.prefs().GetInt("isDelivery"), 1);
  EXPECT_EQ(s.prefs().GetInt("DronItem"), 1);
  EXPECT_EQ(s.dron->DronItem, 1);
  EXPECT_TRUE(s.delivery->Button_buy->activeSelf());
}

TEST(Delivery, LongWaitShowsMinutesPastOneHundred) {
  Service s;
  s.Idle();
  // 125 minutes. Half a second in, 124 minutes and 59.5 seconds remain, and the minutes are not
  // carried over into hours.
  s.delivery->items[2].delay = 125 * 60 * 1000.0f;
  s.Begin();
  uint64_t bought = s.Order(2);
  s.At(bought, 500);
  EXPECT_EQ(s.Line(2), "124:59");
}

TEST(Delivery, ClockSetBackMakesTheOrderReady) {
  Service s;
  s.Idle();
  s.Begin();
  uint64_t bought = s.Order(1);
  // The clock is now before the purchase. The order counts as ready, so a changed clock cannot
  // stretch the wait.
  s.At(bought, -1000);
  EXPECT_EQ(s.Line(1), "Вернитесь домой!");
  EXPECT_EQ(s.prefs().GetInt("Placement"), -1);
  EXPECT_EQ(s.prefs().GetInt("DronItem"), 1);
}

TEST(Delivery, BonusFromTheFutureIsDueAtOnce) {
  Service s;
  s.Idle();
  // An hour ahead of now. Waiting for that moment would withhold the bonus far beyond its five
  // seconds.
  s.prefs().SetString("Dron_bonus", std::to_string(s.Now() + 3600 * kTicksPerSecond));
  s.Begin();
  EXPECT_TRUE(s.delivery->isBonus);
  EXPECT_TRUE(s.delivery->panel_uved->activeSelf());
}

TEST(Delivery, RefusedPurchasesOnlySound) {
  struct Case {
    const char* what;
    int entry;
    int money;
    bool arrivedBox;
  };
  // Each case breaks one condition alone: 299 is one short of the price, while the other two have
  // ample money.
  const Case cases[] = {
      {"too little money", 1, 299, false},
      {"a box waiting at home", 1, 1000, true},
      {"the bonus box before its time", 0, 1000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Service s;
    s.Idle();
    if (c.arrivedBox) {
      // Both keys are needed for a box that has arrived: the order is still open and the drone
      // already holds it.
      s.prefs().SetInt("isDelivery", 2);
      s.prefs().SetInt("DronItem", 2);
    }
    s.Begin();
    s.param->money = c.money;
    s.delivery->MoreInfo(c.entry);
    s.world.Frame(0);  // the frame's writes land before the snapshot
    auto before = s.prefs().All();
    s.delivery->Buy_Item();
    EXPECT_EQ(s.Sounds("otkaz"), 1);
    EXPECT_EQ(s.Sounds("buy"), 0);
    EXPECT_EQ(s.param->money, c.money);
    // Comparing the whole store catches a refused purchase that writes anything at all, not just
    // money.
    EXPECT_EQ(s.prefs().All(), before);
    EXPECT_FALSE(s.delivery->Button_skip->activeSelf());
  }
}

TEST(Delivery, BonusBoxIsOfferedOnceItsPeriodHasPassed) {
  Service s;
  s.Idle();
  // Six seconds ago, one more than the bonus period of five.
  s.prefs().SetString("Dron_bonus", std::to_string(s.Now() - 6000 * kMs));
  s.Begin();
  EXPECT_TRUE(s.delivery->isBonus);
  EXPECT_TRUE(s.delivery->panel_uved->activeSelf());
  // The start selects the bonus box; its buy button takes it.
  EXPECT_EQ(s.delivery->num, 0);
  EXPECT_TRUE(s.delivery->buyButton->interactable);

  uint64_t bought = s.Order(0);
  EXPECT_EQ(s.Sounds("buy"), 1);
  EXPECT_FALSE(s.delivery->isBonus);
  // Buying the bonus box starts the next period at the purchase, without waiting for the box to be
  // opened.
  EXPECT_EQ(s.prefs().GetString("Dron_bonus"), std::to_string(bought));
  EXPECT_EQ(s.param->money, 450);
  EXPECT_EQ(s.prefs().GetInt("isDelivery"), 0);
  EXPECT_EQ(s.prefs().GetInt("Placement"), 0);
}

TEST(Delivery, SkipDelayEndsTheWaitAtOnce) {
  Service s;
  s.Idle();
  s.Begin();
  uint64_t bought = s.Order(1);
  s.At(bought, 1000);
  s.delivery->SkipDelay();
  // The bar is filled outright after just one of 65 seconds, and the arrival completes within the
  // call, with no frame run.
  EXPECT_FLOAT_EQ(s.Bar(1), 100);
  EXPECT_EQ(s.Line(1), "Вернитесь домой!");
  EXPECT_TRUE(s.delivery->Button_buy->activeSelf());
  EXPECT_FALSE(s.delivery->Button_skip->activeSelf());
  EXPECT_EQ(s.prefs().GetInt("Placement"), -1);
  EXPECT_EQ(s.prefs().GetInt("isDelivery"), 1);
  EXPECT_EQ(s.dron->DronItem, 1);
}

TEST(Delivery, SkipDelayWithoutAWaitingOrderDoesNothing) {
  // Covers no order at all and an order whose wait is already over; in both, Placement is -1 and
  // there is nothing to skip.
  for (bool arrived : {false, true}) {
    SCOPED_TRACE(arrived ? "arrived" : "idle");
    Service s;
    s.Idle();
    if (arrived) s.prefs().SetInt("isDelivery", 1);
    s.Begin();
    s.world.Frame(0);
    auto before = s.prefs().All();
    s.delivery->SkipDelay();
    EXPECT_EQ(s.prefs().All(), before);
    EXPECT_TRUE(s.world.runtime().log.Contains("no order is waiting"));
  }
}

TEST(Delivery, StartWhileWaitingShowsTheOrderedEntryAndTheSkipControl) {
  Service s;
  s.Idle();
  // Bought 1.5 seconds ago, so 63.5 of the 65 seconds remain and the line reads 01:03.
  uint64_t bought = s.Now() - 1500 * kMs;
  s.prefs().SetInt("isDelivery", 1);
  s.prefs().SetInt("Placement", 1);
  s.prefs().SetString("buy_moment", std::to_string(bought));
  s.prefs().SetFloat("msToWait", 65000);
  s.Begin();
  // The waiting order takes the selection that entry 0 gets on an ordinary start.
  EXPECT_EQ(s.delivery->num, 1);
  EXPECT_EQ(s.delivery->More->text, "box 1");
  EXPECT_EQ(s.delivery->Price->text, "Стоимость: 300");
  EXPECT_TRUE(s.delivery->Button_skip->activeSelf());
  EXPECT_FALSE(s.delivery->Button_buy->activeSelf());
  EXPECT_EQ(s.Line(1), "01:03");
}

TEST(Delivery, AStoredWaitOfNoSaneTimeIsOverWithOneLogLine) {
  struct Case {
    float msToWait;
    const char* buyMoment;  // "" for now
  };
  // The first four rows spoil the wait and the last three the moment of purchase, so each message
  // can be tied to one key.
  const Case cases[] = {
      {std::nanf(""), ""},
      {std::numeric_limits<float>::infinity(), ""},
      {1e30f, ""},
      {-65000, ""},
      {65000, "99999999999999999999999"},  // past the calendar's end
      {65000, "-1"},
      {65000, "вчера"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.msToWait) + " " + c.buyMoment);
    Service s;
    s.Idle();
    s.prefs().SetInt("isDelivery", 1);
    s.prefs().SetInt("Placement", 1);
    s.prefs().SetString("buy_moment", *c.buyMoment ? c.buyMoment : std::to_string(s.Now()));
    s.prefs().SetFloat("msToWait", c.msToWait);
    s.Begin();
    // Extra frames show that the bad value is dealt with once; a check repeated per frame would
    // add log lines.
    for (int frame = 0; frame < 3; ++frame) s.world.Frame();
    EXPECT_EQ(s.Line(1), "Вернитесь домой!");
    EXPECT_EQ(s.prefs().GetInt("Placement"), -1);
    EXPECT_EQ(s.prefs().GetInt("DronItem"), 1) << "the box is on its way, so the next order can follow";
    EXPECT_EQ(s.world.runtime().log.Lines().size(), 1u);
    // The one line has to name the key that was at fault.
    EXPECT_TRUE(s.world.runtime().log.Contains(*c.buyMoment ? "buy_moment" : "msToWait"));
  }
}

TEST(Delivery, AWaitSavedWithoutItsOrderWaitsOnForTheOrderPaidFor) {
  Service s;
  s.Idle();
  uint64_t bought = s.Now() - 1500 * kMs;
  // Idle left isDelivery at -1, so the two keys disagree. The paid order wins and isDelivery is
  // restored to 1 from Placement.
  s.prefs().SetInt("Placement", 1);  // paid for, while the order itself reads as none
  s.prefs().SetString("buy_moment", std::to_string(bought));
  s.prefs().SetFloat("msToWait", 65000);
  s.Begin();
  EXPECT_EQ(s.delivery->isDelivery, 1);
  EXPECT_EQ(s.prefs().GetInt("isDelivery"), 1);
  const auto& lines = s.world.runtime().log.Lines();
  // Counts matching lines, so the repair must be reported exactly once and other messages do not
  // matter.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.find("waits on") != std::string::npos; }),
            1);
  EXPECT_EQ(s.Line(1), "01:03");
  EXPECT_TRUE(s.delivery->Button_skip->activeSelf());
  s.At(bought, 65000);
  EXPECT_EQ(s.Line(1), "Вернитесь домой!");
  EXPECT_EQ(s.prefs().GetInt("Placement"), -1);
  EXPECT_EQ(s.prefs().GetInt("DronItem"), 1);
}

TEST(Delivery, OrderOutsideTheCatalogueStillArrivesWithoutTouchingTheCatalogue) {
  Service s;
  s.Idle();
  // The catalogue has three entries, so 7 has no line, bar or description to update, yet the paid
  // order must still finish.
  s.prefs().SetInt("isDelivery", 7);
  s.prefs().SetInt("Placement", 7);
  s.prefs().SetString("buy_moment", std::to_string(s.Now()));
  s.prefs().SetFloat("msToWait", 1000);
  s.Begin();
  EXPECT_TRUE(s.world.runtime().log.Contains("not in the catalogue"));
  s.delivery->MoreInfo(-1);
  s.delivery->MoreInfo(3);
  // A selection outside the entries is ignored before its sound plays, and that includes the
  // start's attempt to select entry 7.
  EXPECT_EQ(s.Sounds("puk"), 0);
  s.world.Advance(1.1);
  EXPECT_EQ(s.prefs().GetInt("Placement"), -1);
  // The number is passed on unchanged, not replaced with a known entry.
  EXPECT_EQ(s.prefs().GetInt("DronItem"), 7);
}

TEST(Delivery, SelectingAnEntryShowsItsDescriptionAndPrice) {
  Service s;
  s.Idle();
  s.Begin();
  s.delivery->MoreInfo(2);
  EXPECT_EQ(s.delivery->More->text, "box 2");
  EXPECT_EQ(s.delivery->Price->text, "Стоимость: 100");
  EXPECT_TRUE(s.delivery->buyButton->interactable);
  s.delivery->MoreInfo(0);
  // The bonus period has just begun, so the bonus box can be read about but not bought.
  EXPECT_FALSE(s.delivery->buyButton->interactable);
  EXPECT_EQ(s.Sounds("puk"), 3);  // the start selects entry 0 too
}

TEST(Deliveri, TheChoiceOfLookIsOfferedUntilMadeAndKept) {
  World world;
  // Builds a second instance on the same world and store, which imitates coming back later with
  // the choice already saved.
  auto make = [&world] {
    auto* looks = world.Create("Deliveri")->AddComponent<Deliveri>();
    looks->Ya = world.Create("Ya");
    looks->Del = world.Create("Del");
    looks->choice = world.Create("choice");
    return looks;
  };
  Deliveri* first = make();
  world.Begin();
  // The start hides both looks and the panel while nothing is chosen; only DorY brings the choice
  // up.
  EXPECT_FALSE(first->Ya->activeSelf());
  EXPECT_FALSE(first->Del->activeSelf());
  EXPECT_FALSE(first->choice->activeSelf());
  first->DorY();
  EXPECT_TRUE(first->choice->activeSelf());
  first->D();
  EXPECT_TRUE(first->Del->activeSelf());
  EXPECT_FALSE(first->choice->activeSelf());
  // Saving the choice is what lets the later instance show the same look without asking.
  EXPECT_EQ(world.prefs().GetInt("SetUp"), 2);

  Deliveri* later = make();
  // Runs the start of the instance created after Begin.
  world.Frame();
  EXPECT_TRUE(later->Del->activeSelf());
  EXPECT_FALSE(later->Ya->activeSelf());
  later->DorY();
  // Once a look is saved, DorY no longer opens the panel.
  EXPECT_FALSE(later->choice->activeSelf());
}
