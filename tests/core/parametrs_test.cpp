/*
 * Exercises the player's status values: how they load or start fresh, decay with time, change
 * through the Add calls, appear in labels and return to the preferences. StatusWorld builds the
 * component and connects its displays but leaves starting to each test, because stored keys and
 * fields such as isNote must be in place first. The tests then change fields, call methods or
 * advance time, and compare three places that can differ for a while: the field, the label and the
 * stored key. The last test takes the digit grouping by itself.
 */
#include "game/core/parametrs.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/core/point.h"
#include "tests/support/world.h"

namespace {
struct StatusWorld {
  World world;
  // These point to components created in world's scene and are not released here.
  Parametrs* param = nullptr;
  Text* money = nullptr;
  Text* life = nullptr;
  Image* lifeIcon = nullptr;
  Slider* lifeSlider = nullptr;
  StatusWorld() {
    GameObject* obj = world.Create("Status");
    param = obj->AddComponent<Parametrs>();
    money = world.Create("Money", obj)->AddComponent<Text>();
    life = world.Create("Life", obj)->AddComponent<Text>();
    lifeIcon = world.Create("LifeIcon", obj)->AddComponent<Image>();
    lifeSlider = world.Create("LifeSlider", obj)->AddComponent<Slider>();
    param->moneyDisplay = money;
    param->lifeDisplay = life;
    param->Ilife = lifeIcon;
    param->lifeSlider = lifeSlider;
  }
  // Call it once, after the preferences and fields that the start should see are set.
  void Start() { world.Begin(); }
};

// The expected colour for a fill of p: red falls from 180 by one a point, green rises by two and
// stops at 130, which it reaches at p = 65. A fill of 50 gives red 130 and green 100, each over
// 255.
Color Tint(int p) {
  return {static_cast<float>(180 - p) / 255, static_cast<float>(std::min(2 * p, 130)) / 255, 0, 1};
}
}  // namespace

TEST(Parametrs, FreshStartSetsUpAYoungPlayerAndSavesIt) {
  StatusWorld w;
  w.Start();
  PrefStore& s = w.world.prefs();
  EXPECT_EQ(s.GetInt("_isNull_"), 1);
  const std::pair<const char*, int> expected[] = {
      {"years", 18},    {"lif", 100},       {"ea", 100},        {"day", 0},
      {"mon", 500},     {"skill", 0},       {"dia", 0},         {"max_life", 100},
      {"max_eat", 100}, {"daily_skill", 0}, {"daily_money", 0}, {"daily_diamonds", 0}};
  for (auto [key, value] : expected) {
    // A missing key also reads 0, so the value alone would not prove that the zero entries were
    // saved.
    EXPECT_TRUE(s.HasKey(key)) << key;
    EXPECT_EQ(s.GetInt(key), value) << key;
  }
  EXPECT_EQ(w.money->text, "500");
}

TEST(Parametrs, FreshStartKeepsStoredCoinsAndDiamondsOnlyAboveTheFloors) {
  // A new player gets at least 500 coins and 0 diamonds. So 300 and -5 are raised to 500 and 0,
  // 800 and 7 stay, and the last case sits exactly on both floors.
  const struct {
    int mon, dia, money, diamonds;
  } cases[] = {{300, -5, 500, 0}, {800, 7, 800, 7}, {500, 0, 500, 0}};
  for (const auto& c : cases) {
    StatusWorld w;
    w.world.prefs().SetInt("mon", c.mon);
    w.world.prefs().SetInt("dia", c.dia);
    w.Start();
    EXPECT_EQ(w.param->money, c.money) << c.mon;
    EXPECT_EQ(w.param->diamonds, c.diamonds) << c.dia;
  }
}

TEST(Parametrs, SavedPlayerLoadsAsStoredWithoutFloors) {
  StatusWorld w;
  // Marks an existing save, which is loaded as it stands: 100 coins stay 100 although a new player
  // would get 500.
  w.world.prefs().SetInt("_isNull_", 1);
  w.world.prefs().SetInt("mon", 100);
  w.world.prefs().SetInt("lif", 42);
  w.Start();
  EXPECT_EQ(w.param->money, 100);
  EXPECT_EQ(w.param->life, 42);
  EXPECT_EQ(w.param->max_eat, 0);  // missing keys read 0
}

TEST(Parametrs, HealthFallsOnePointEveryTwentySeconds) {
  StatusWorld w;
  w.Start();
  // Sixty seconds hold three decay steps, so 100 becomes 97.
  w.world.Advance(60);
  EXPECT_EQ(w.param->life, 97);
  EXPECT_EQ(w.world.prefs().GetInt("lif"), 97);
}

TEST(Parametrs, AtZeroHealthTheStoreHoldsMinusOneWhileTheLabelShowsZero) {
  StatusWorld w;
  w.world.prefs().SetInt("_isNull_", 1);
  w.world.prefs().SetInt("lif", 0);
  w.world.prefs().SetInt("max_life", 100);
  w.Start();
  // Half a second past the first decay step: life goes from 0 to -1 and is saved like that. The
  // display then lifts it to 0 in memory without saving, so the next step stores -1 again and not
  // -2.
  w.world.Advance(20.5);
  EXPECT_EQ(w.world.prefs().GetInt("lif"), -1);
  w.world.Advance(1.0);
  EXPECT_EQ(w.life->text, "0");
  w.world.Advance(20.0);
  EXPECT_EQ(w.world.prefs().GetInt("lif"), -1);  // raised to 0 in memory, lowered again
}

TEST(Parametrs, NeedIconsAreTintedByFillLevel) {
  EXPECT_EQ(Parametrs::NeedColor(100, 100), Tint(100));
  EXPECT_EQ(Parametrs::NeedColor(0, 100), Tint(0));
  // The expected fill is the value divided by the whole hundreds in the maximum. For 100 of 250
  // that is 100 / 2 = 50, not 40, and for 130 of 120 it is 130 / 1 = 130.
  EXPECT_EQ(Parametrs::NeedColor(100, 250), Tint(50));
  EXPECT_EQ(Parametrs::NeedColor(130, 120), Tint(130));
  EXPECT_EQ(Parametrs::NeedColor(50, 99), Tint(0));  // a maximum below 100 counts as empty
}

TEST(Parametrs, OperationsChangeShowAndSave) {
  StatusWorld w;
  w.Start();
  w.param->money = 200;
  // Spending has no floor: 200 - 300 leaves -100 in the field, the label and the store.
  w.param->AddMoney(-300);
  EXPECT_EQ(w.param->money, -100);
  EXPECT_EQ(w.money->text, "-100");
  EXPECT_EQ(w.world.prefs().GetInt("mon"), -100);
  w.param->AddMoney(-900);
  EXPECT_EQ(w.money->text, "-1.000");
  w.param->AddSkill(25);
  EXPECT_EQ(w.param->lvl_of_skill, 25);
  EXPECT_EQ(w.param->daily_skill, 25);
  // Only skill feeds its daily counter here; adding coins or diamonds leaves theirs at 0.
  w.param->AddMoney(25);
  EXPECT_EQ(w.param->daily_money, 0);
  w.param->AddDiamonds(3);
  EXPECT_EQ(w.world.prefs().GetInt("dia"), 3);
  EXPECT_EQ(w.param->daily_diamonds, 0);
}

TEST(Parametrs, MoodIsStoredWithTheOtherKeys) {
  StatusWorld fresh;
  // A fresh start copies the maximum into the mood, so it must be set before Start.
  fresh.param->max_smile = 80;
  fresh.Start();
  EXPECT_EQ(fresh.param->smile, 80) << "a new player starts in full spirits";
  EXPECT_EQ(fresh.world.prefs().GetInt("smi"), 80);

  StatusWorld saved;
  saved.world.prefs().SetInt("_isNull_", 1);
  saved.world.prefs().SetInt("smi", 40);
  saved.param->max_smile = 100;
  saved.Start();
  EXPECT_EQ(saved.param->smile, 40);
  // Changing the field saves nothing by itself. The next AddMoney writes the mood along with the
  // coins, as 40 - 15 = 25.
  saved.param->smile -= 15;
  saved.param->AddMoney(10);
  EXPECT_EQ(saved.world.prefs().GetInt("smi"), 25);
  saved.param->smile += 1;
  saved.world.Advance(20.5);  // the decay step saves the mood too
  EXPECT_EQ(saved.world.prefs().GetInt("smi"), 26);
}

TEST(Parametrs, AmountsStopAtThe32BitBoundsInsteadOfWrapping) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  StatusWorld w;
  PrefStore& s = w.world.prefs();
  s.Rules() = PrefRules();  // the sums alone hold the bounds, whatever the reads let through
  s.SetInt("_isNull_", 1);
  // Five below the top, so adding 100 would overflow. The other amounts are set just as close to a
  // bound, or on it.
  s.SetInt("mon", kMax - 5);
  s.SetInt("dia", kMin + 5);
  s.SetInt("skill", kMax - 1);
  s.SetInt("daily_skill", kMax);
  s.SetInt("lif", kMin);
  w.param->isNote = false;  // the display would lift the health to 0
  w.Start();
  w.param->AddMoney(100);
  w.param->AddDiamonds(-100);
  w.param->AddSkill(25);
  EXPECT_EQ(s.GetInt("mon"), kMax);
  EXPECT_EQ(s.GetInt("dia"), kMin);
  EXPECT_EQ(s.GetInt("skill"), kMax);
  EXPECT_EQ(s.GetInt("daily_skill"), kMax);
  w.world.Advance(20.5);
  EXPECT_EQ(s.GetInt("lif"), kMin) << "the decay step stops at the bound";
  // What was cut off at the bound is lost: the result is kMax - 200, not the kMax - 105 of an
  // unbounded sum.
  w.param->AddMoney(-200);
  EXPECT_EQ(s.GetInt("mon"), kMax - 200);
}

TEST(Parametrs, WithoutNoteNothingShowsAndNeedsMayStayNegative) {
  StatusWorld w;
  w.param->isNote = false;
  w.Start();
  w.param->life = -4;
  // Two seconds are too short for a decay step, so only the display could have changed the health.
  w.world.Advance(2);
  EXPECT_EQ(w.param->life, -4);
  EXPECT_EQ(w.life->text, "");
}

TEST(Parametrs, ReloadTakesDirectWritesSoTheNextSaveKeepsThem) {
  StatusWorld w;
  w.Start();
  w.world.prefs().SetInt("mon", 1234);  // written behind its back, as the day job does
  w.param->Reload();
  // Long enough for one decay save. Without the Reload it would write the 500 still in memory over
  // the 1234.
  w.world.Advance(21);
  EXPECT_EQ(w.world.prefs().GetInt("mon"), 1234);
  EXPECT_EQ(w.money->text, "1.234");
}

TEST(Parametrs, LifeStyleBoundsTheNeedsAndClearsTheDeathLabel) {
  StatusWorld w;
  Text* dead = w.world.Create("Dead")->AddComponent<Text>();
  dead->text = "RIP";
  w.param->deadDisplay = dead;
  w.Start();
  // A fresh start gives health and food a maximum of 100; the mood's has to be set by hand.
  w.param->max_smile = 100;
  w.param->eat = -5;
  w.param->life = 150;
  w.param->smile = 20;
  // Food is raised from -5 to 0 and health cut from 150 to 100. The label clears only on the
  // second call, once food is above 0 along with the other two.
  w.param->life_style();
  EXPECT_EQ(w.param->eat, 0);
  EXPECT_EQ(w.param->life, 100);
  EXPECT_EQ(dead->text, "RIP");  // food is still 0
  w.param->eat = 10;
  w.param->life_style();
  EXPECT_EQ(dead->text, "");
}

// Grouping works on the text, not on a number, so -2147483648 needs no special case although its
// positive twin does not fit an int. The minus is not counted as a digit: -100 gets no point and
// -1000 gets one. Empty text and a lone minus come back unchanged.
TEST(Point, GroupsDigitsByThreesWithTheSignOutside) {
  const std::pair<const char*, const char*> cases[] = {{"1234", "1.234"},
                                                       {"12345", "12.345"},
                                                       {"123456", "123.456"},
                                                       {"1234567", "1.234.567"},
                                                       {"123456789", "123.456.789"},
                                                       {"999", "999"},
                                                       {"", ""},
                                                       {"-100", "-100"},
                                                       {"-1000", "-1.000"},
                                                       {"1000000", "1.000.000"},
                                                       {"-5", "-5"},
                                                       {"-123456", "-123.456"},
                                                       {"-2147483648", "-2.147.483.648"},
                                                       {"-", "-"}};
  for (auto [in, out] : cases) EXPECT_EQ(Point::SetPoints(in), out) << in;
}
