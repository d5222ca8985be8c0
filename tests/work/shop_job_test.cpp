/*
 * Follows a shift from the fitness check at its start to the pay and wear at its end. The Shift
 * struct stores the needs first, builds a ShopJob with plain objects as its views and panels, and
 * calls Begin, which runs the check and picks what is shown. SetEnd then works on the linked
 * Parametrs, and the results are expected both there and in the store. Tests that end a shift for
 * pay therefore ask for withParametrs.
 */
#include "game/work/shop_job.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/support/world.h"

namespace {

// The shift with its views and panels as plain objects; `stored` runs on the store first.
struct Shift {
  World world;
  Parametrs* param = nullptr;
  ShopJob* job = nullptr;

  // Without withParametrs the job's link stays null, which is enough for the fitness checks, as
  // they read the store.
  explicit Shift(const std::function<void(PrefStore&)>& stored = nullptr, bool withParametrs = false) {
    if (stored) stored(world.prefs());
    if (withParametrs) param = world.Create("Parametrs")->AddComponent<Parametrs>();
    job = world.Create("ShopJob")->AddComponent<ShopJob>();
    job->parametrs = param;
    job->cam1 = world.Create("cam1");
    job->cam2 = world.Create("cam2");
    job->panelStart = world.Create("panelStart");
    job->panelPause = world.Create("panelPause");
    job->panelEnd = world.Create("panelEnd");
    job->panelGoAway = world.Create("panelGoAway");
    // Both hints are children of the refusal panel, so they can be seen only while it is shown.
    job->LowEat = world.Create("LowEat", job->panelGoAway);
    job->LowLife = world.Create("LowLife", job->panelGoAway);
    job->textmoney = world.Create("textmoney")->AddComponent<Text>();
    job->audioSource = job->gameObject().AddComponent<AudioSource>();
    job->audioClip = MakeClip("button");
    world.Begin();
  }
  // cam1 cam2 panelStart panelPause panelEnd panelGoAway, 1 shown, 0 hidden.
  std::string Views() const {
    std::string out;
    for (GameObject* o :
         {job->cam1, job->cam2, job->panelStart, job->panelPause, job->panelEnd, job->panelGoAway})
      out += o->activeSelf() ? '1' : '0';
    return out;
  }
};

void Needs(PrefStore& store, int life, int eat) {
  store.SetInt("lif", life);
  store.SetInt("ea", eat);
}

TEST(ShopJob, FitnessCheckOnTheStoredNeeds) {
  struct Case {
    int life, eat;
    bool fit, lowLife, lowEat;
  };
  // The limits are 75 health and 50 food, and both count as enough: 75 and 50 pass, 74 or 49 does
  // not. Each shortage has its own hint, and plenty of one need does not make up for the other.
  const Case cases[] = {
      {75, 50, true, false, false}, {74, 50, false, true, false}, {75, 49, false, false, true},
      {60, 40, false, true, true},  {90, 40, false, false, true}, {-1, 200, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.life) + " health, " + std::to_string(c.eat) + " food");
    Shift s([&](PrefStore& p) { Needs(p, c.life, c.eat); });
    EXPECT_EQ(s.job->CheckParam(), c.fit);
    EXPECT_EQ(s.job->panelGoAway->activeSelf(), !c.fit);
    // For a fit player the hints sit under a hidden panel, so their own state does not matter.
    if (c.fit) continue;
    EXPECT_EQ(s.job->LowLife->activeSelf(), c.lowLife);
    EXPECT_EQ(s.job->LowEat->activeSelf(), c.lowEat);
  }
}

TEST(ShopJob, MissingNeedsCountAsFullAndAreWritten) {
  Shift s;
  // Nothing was stored, so these values were written by the start itself.
  EXPECT_EQ(s.world.prefs().GetInt("lif"), 100);
  EXPECT_EQ(s.world.prefs().GetInt("ea"), 100);
  EXPECT_EQ(s.Views(), "101000");
}

TEST(ShopJob, UnfitStartShowsOnlyTheRefusal) {
  Shift s([](PrefStore& p) { Needs(p, 10, 10); });
  // The views stay as the scene left them, all shown here.
  EXPECT_EQ(s.Views(), "111111");
}

TEST(ShopJob, ViewsAndPanelsFollowTheShift) {
  Shift s(nullptr, true);
  EXPECT_EQ(s.Views(), "101000");
  // Play shows cam2 with the pause panel. Pausing goes back to cam1 and keeps that panel, and the
  // end swaps it for the end panel.
  s.job->SetGame();
  EXPECT_EQ(s.Views(), "010100");
  s.job->SetPause();
  EXPECT_EQ(s.Views(), "100100");
  EXPECT_EQ(s.world.runtime().audio.CountOf("button"), 2);
  s.job->SetEnd(100);
  EXPECT_EQ(s.Views(), "100010");
  // Starting and pausing each play the button sound; ending does not, so the count stays at 2.
  EXPECT_EQ(s.world.runtime().audio.CountOf("button"), 2);
}

TEST(ShopJob, PayGrowsAsTheMovesFall) {
  struct Case {
    int basis, click, pay;
  };
  // Pay is the basis plus 500 less the moves, and the second part stops at 0: 200 + (500 - 499) =
  // 201, while 500 and 900 moves both pay the bare 200.
  const Case cases[] = {{200, 0, 700}, {200, 499, 201}, {200, 500, 200}, {200, 900, 200}, {300, 100, 700}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.click) + " moves");
    Shift s(nullptr, true);
    s.job->basis = c.basis;
    const int money = s.param->money, skill = s.param->lvl_of_skill;
    s.job->SetEnd(c.click);
    EXPECT_EQ(s.param->money, money + c.pay);
    // Skill grows by the same amount as the money.
    EXPECT_EQ(s.param->lvl_of_skill, skill + c.pay);
    EXPECT_EQ(s.param->daily_skill, c.pay);
    EXPECT_EQ(s.param->daily_money, c.pay);
    EXPECT_EQ(s.world.prefs().GetInt("mon"), money + c.pay);
    EXPECT_EQ(s.world.prefs().GetInt("daily_money"), c.pay);
    EXPECT_EQ(s.job->textmoney->text, std::to_string(c.pay) + " монет");
  }
}

TEST(ShopJob, PayFromADamagedMoveCountStaysWithinTheAllowance) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  // The count acts as if held between 0 and 500. Taken as it is, -1 would pay 701, and 500 - kMin
  // does not fit an int.
  const std::pair<int, int> cases[] = {{kMin, 700}, {-1, 700}, {kMax, 200}};
  for (auto [click, pay] : cases) {
    SCOPED_TRACE(std::to_string(click) + " moves");
    Shift s(nullptr, true);
    // Only 100 short of the limit, so even the smallest pay of 200 would overflow a plain sum.
    s.param->daily_money = kMax - 100;
    s.param->money = kMax - 100;
    s.job->SetEnd(click);
    EXPECT_EQ(s.job->textmoney->text, std::to_string(pay) + " монет");
    EXPECT_EQ(s.param->daily_money, kMax);
    EXPECT_EQ(s.param->money, kMax);
  }
}

TEST(ShopJob, ShiftCostsFoodAndHealthDownToZero) {
  Shift s(nullptr, true);
  s.param->eat = 30;
  s.param->life = 50;
  // A shift costs 50 food and 75 health, so 30 - 50 and 50 - 75 both stop at 0.
  s.job->SetEnd(0);
  EXPECT_EQ(s.param->eat, 0);
  EXPECT_EQ(s.param->life, 0);
  EXPECT_EQ(s.world.prefs().GetInt("ea"), 0);
  EXPECT_EQ(s.world.prefs().GetInt("lif"), 0);

  // No needs are stored here, so both start from 100 and the full costs show: 50 food and 25
  // health are left.
  Shift full(nullptr, true);
  full.job->SetEnd(0);
  EXPECT_EQ(full.world.prefs().GetInt("ea"), 50);
  EXPECT_EQ(full.world.prefs().GetInt("lif"), 25);
}

TEST(ShopJob, EndWithoutStatisticsLogs) {
  Shift s;
  // With no statistics to pay into, the end is logged and no amount is written on the panel.
  s.job->SetEnd(0);
  EXPECT_TRUE(s.world.runtime().log.Contains("no Parametrs"));
  EXPECT_EQ(s.job->textmoney->text, "");
}

}  // namespace
