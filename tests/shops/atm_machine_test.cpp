/*
 * Runs a cash machine that sells one diamond for coins at a rate that moves every second. The
 * helper stores the player's money and diamonds before creating the wallet, wires the labels and
 * sounds, and then begins the world. NextRate is checked alone as a static function; the other
 * tests read the rate from its label and compare it with what Buy pays.
 */
#include "game/shops/atm_machine.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/world.h"

namespace {

// A saved player with `diamonds` and 1000 coins at the cash machine.
struct CashMachine {
  World world;
  Parametrs* param = nullptr;
  ATMmachine* atm = nullptr;

  explicit CashMachine(int diamonds) {
    world.prefs().SetInt("_isNull_", 1);
    world.prefs().SetInt("mon", 1000);
    world.prefs().SetInt("dia", diamonds);
    param = world.Create("Parametrs")->AddComponent<Parametrs>();
    GameObject* machine = world.Create("ATM");
    atm = machine->AddComponent<ATMmachine>();
    atm->param = param;
    atm->yourmoney = world.Create("yourmoney")->AddComponent<Text>();
    atm->yourdiamonds = world.Create("yourdiamonds")->AddComponent<Text>();
    atm->exchange = world.Create("exchange")->AddComponent<Text>();
    atm->source = machine->AddComponent<AudioSource>();
    atm->clip = MakeClip("refuse");
    atm->Buyclip = MakeClip("cash");
    world.Begin();
  }
  // The rate shown, with the digit grouping taken out.
  int Rate() const {
    // The dots must go before parsing, because stoi stops at the first one: "1.000" would read as
    // 1 and not 1000.
    std::string digits = atm->exchange->text;
    std::erase(digits, '.');
    return std::stoi(digits);
  }
};

TEST(ATMmachine, TheRateWandersWithinFiftyAndAThousand) {
  // Each row is rate, change and result. 995 + 9 = 1004 is held at 1000 and 55 - 10 = 45 is raised
  // to 50, while 59 - 8 = 51 stays as it is.
  const std::tuple<int, int, int> cases[] = {
      {995, 9, 1000}, {55, -10, 50}, {500, 3, 503}, {500, -10, 490}, {1000, 9, 1000},
      {991, 9, 1000}, {60, -10, 50}, {51, -1, 50},  {59, -8, 51},
  };
  for (const auto& [rate, change, next] : cases)
    EXPECT_EQ(ATMmachine::NextRate(rate, change), next) << rate << change;
}

TEST(ATMmachine, ShowsARateAtOnceAndMovesItBySmallStepsEverySecond) {
  CashMachine c(0);
  int rate = c.Rate();
  EXPECT_GE(rate, 50);
  EXPECT_LE(rate, 899 + 9);  // one step from a starting rate below 900
  EXPECT_EQ(c.atm->yourmoney->text, "1.000");
  EXPECT_EQ(c.atm->yourdiamonds->text, "0");
  int changes = 0;
  for (int second = 0; second < 600; ++second) {
    c.world.Advance(1);
    int next = c.Rate();
    EXPECT_GE(next, 50);
    EXPECT_LE(next, 1000);
    EXPECT_LE(std::abs(next - rate), 10);
    changes += next != rate ? 1 : 0;
    rate = next;
  }
  // Not every second has to change the rate, since a step can be zero or be cut off at a limit;
  // the bound leaves room for 99 such seconds in 600.
  EXPECT_GT(changes, 500);
}

TEST(ATMmachine, WithoutDiamondsOnlyTheRefusalSounds) {
  CashMachine c(0);
  // A copy of the whole store, so a write to any key during Buy would show in the comparison.
  auto before = c.world.prefs().All();
  c.atm->Buy();
  EXPECT_EQ(c.world.prefs().All(), before);
  EXPECT_EQ(c.param->money, 1000);
  EXPECT_EQ(c.world.runtime().audio.CountOf("refuse"), 1);
  EXPECT_EQ(c.world.runtime().audio.CountOf("cash"), 0);
}

TEST(ATMmachine, SellsOneDiamondAtTheRateOfTheMoment) {
  CashMachine c(1);
  c.world.Advance(0.5);
  // No time passes between this reading and Buy, so the sale has to use the very rate on show.
  int rate = c.Rate();
  c.atm->Buy();
  EXPECT_EQ(c.param->diamonds, 0);
  EXPECT_EQ(c.param->money, 1000 + rate);
  EXPECT_EQ(c.world.prefs().GetInt("mon"), 1000 + rate);
  EXPECT_EQ(c.world.prefs().GetInt("dia"), 0);
  EXPECT_EQ(c.world.runtime().audio.CountOf("cash"), 1);
  // The only diamond is gone, so this second sale must leave the money alone.
  c.atm->Buy();
  EXPECT_EQ(c.param->money, 1000 + rate);
  c.world.Advance(1);
  EXPECT_EQ(c.atm->yourdiamonds->text, "0");
  // The sum lies between 1050 and 2000, so it has four digits and the dot belongs after the first:
  // 1503 reads "1.503".
  EXPECT_EQ(c.atm->yourmoney->text, std::to_string(1000 + rate).insert(1, "."));
}

}  // namespace
