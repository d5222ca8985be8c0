/*
 * Checks what a working day does to the player's stored values, by calling Onejob on a JOB in a
 * small World and reading the keys back. Values are stored first, then Begin starts the
 * components, then the days are worked. Pay and costs are drawn from ranges whose upper end is
 * left out, so tests that need exact sums use a range holding one value. One test adds a live
 * Parametrs, whose own copies must agree with the store.
 */
#include "game/work/job.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "tests/support/world.h"

namespace {

// The order matters: story number n, counted from 1, is expected to show entry n - 1.
const char* kStories[] = {"один",  "два",  "три",    "четыре", "пять",
                          "шесть", "семь", "восемь", "девять", "десять"};

// Each need costs exactly `cost`, because the range runs from cost up to but not including cost +
// 1. Pay is exact only when payMax is payMin + 1: 100 and 101 pay 100.
JOB* MakeJob(World& world, int payMin, int payMax, int cost) {
  auto* job = world.Create("Office")->AddComponent<JOB>();
  job->minr_money = payMin;
  job->maxr_money = payMax;
  job->minr_life = job->minr_eat = job->minr_smile = cost;
  job->maxr_life = job->maxr_eat = job->maxr_smile = cost + 1;
  std::string* lines[] = {&job->one, &job->two,   &job->three, &job->four, &job->five,
                          &job->six, &job->seven, &job->vosem, &job->nine, &job->ten};
  for (int i = 0; i < 10; ++i) *lines[i] = kStories[i];
  job->storyDisplay = world.Create("Story")->AddComponent<Text>();
  return job;
}

// No two keys share a value, so a result that lands under the wrong key shows up in the checks.
void Player(PrefStore& p) {
  p.SetInt("lif", 80);
  p.SetInt("ea", 70);
  p.SetInt("smi", 60);
  p.SetInt("day", 4);
  p.SetInt("mon", 1000);
  p.SetInt("skill", 50);
  p.SetInt("dia", 9);
}

TEST(JOB, OneDayPaysCostsAndTellsAStory) {
  World world;
  Player(world.prefs());
  JOB* job = MakeJob(world, 100, 101, 0);
  world.Begin();
  for (int day = 1; day <= 30; ++day) {
    // Read again each day, because the gain depends on which story is drawn.
    const int skill = world.prefs().GetInt("skill");
    job->Onejob();
    EXPECT_EQ(world.prefs().GetInt("mon"), 1000 + 100 * day);
    EXPECT_EQ(world.prefs().GetInt("day"), 4 + day);
    EXPECT_EQ(world.prefs().GetInt("lif"), 80);
    EXPECT_EQ(world.prefs().GetInt("ea"), 70);
    EXPECT_EQ(world.prefs().GetInt("smi"), 60);
    EXPECT_EQ(world.prefs().GetInt("dia"), 9);
    ASSERT_GE(job->rrandom, 1);
    ASSERT_LE(job->rrandom, 10);
    // Skill grows by the story's number plus the day's pay: story 4 with a pay of 100 adds 104.
    EXPECT_EQ(world.prefs().GetInt("skill"), skill + job->rrandom + 100);
    EXPECT_EQ(job->storyDisplay->text, kStories[job->rrandom - 1]);
  }
}

TEST(JOB, TheDaysPayAndSkillCountInTheDaysEarnings) {
  World world;
  Player(world.prefs());
  world.prefs().SetInt("daily_money", 40);
  world.prefs().SetInt("daily_skill", 5);
  JOB* job = MakeJob(world, 100, 101, 0);
  world.Begin();
  job->Onejob();
  // The pay is added to what the day already earned: 40 + 100 = 140, and 240 after a second job.
  EXPECT_EQ(world.prefs().GetInt("daily_money"), 140);
  EXPECT_EQ(world.prefs().GetInt("daily_skill"), 5 + job->rrandom + 100);
  const int skill = world.prefs().GetInt("daily_skill");
  job->Onejob();
  EXPECT_EQ(world.prefs().GetInt("daily_money"), 240);
  EXPECT_EQ(world.prefs().GetInt("daily_skill"), skill + job->rrandom + 100);
}

TEST(JOB, StoredValuesAtTheirBoundsStayThere) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  World world;
  PrefStore& p = world.prefs();
  p.Rules() = PrefRules();  // the sums alone hold the bounds, whatever the reads let through
  // A pay of 100 would pass the top by 50, and a cost of 10 would pass the bottom by 7 for "ea",
  // so the sums must stop at the int limits instead of wrapping.
  p.SetInt("mon", kMax - 50);
  p.SetInt("skill", kMax);
  p.SetInt("day", kMax);
  p.SetInt("daily_money", kMax);
  p.SetInt("lif", kMin);
  p.SetInt("ea", kMin + 3);
  p.SetInt("smi", kMin);
  JOB* job = MakeJob(world, 100, 101, 10);
  world.Begin();
  job->Onejob();
  EXPECT_EQ(p.GetInt("mon"), kMax);
  EXPECT_EQ(p.GetInt("skill"), kMax);
  EXPECT_EQ(p.GetInt("day"), kMax);
  EXPECT_EQ(p.GetInt("daily_money"), kMax);
  EXPECT_EQ(p.GetInt("lif"), kMin);
  EXPECT_EQ(p.GetInt("ea"), kMin);
  EXPECT_EQ(p.GetInt("smi"), kMin);
}

TEST(JOB, EveryStoryCanComeUp) {
  World world;
  JOB* job = MakeJob(world, 0, 0, 0);
  world.Begin();
  std::set<int> seen;
  // With even draws the chance that 300 days miss one of ten stories is about 2 in 10^13, and the
  // fixed seed makes the outcome repeat.
  for (int i = 0; i < 300; ++i) {
    job->Onejob();
    seen.insert(job->rrandom);
  }
  // Ten different numbers with 1 as the smallest and 10 as the largest leave no gap.
  EXPECT_EQ(seen.size(), 10u);
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 10);
}

TEST(JOB, PayAndCostsStayWithinTheirRanges) {
  World world;
  Player(world.prefs());
  auto* job = MakeJob(world, 150, 301, 0);
  job->minr_life = 5;
  job->maxr_life = 11;
  world.Begin();
  for (int i = 0; i < 200; ++i) {
    world.prefs().SetInt("lif", 100);  // measured well above the floor health reads at
    const int money = world.prefs().GetInt("mon"), life = world.prefs().GetInt("lif");
    job->Onejob();
    const int pay = world.prefs().GetInt("mon") - money, cost = life - world.prefs().GetInt("lif");
    ASSERT_GE(pay, 150);
    // The upper end, 301, is never paid, and likewise a cost of 11 is never taken.
    ASSERT_LE(pay, 300);
    ASSERT_GE(cost, 5);
    ASSERT_LE(cost, 10);
  }
}

TEST(JOB, NeedsWornBelowNothingReadAsTheirFloor) {
  World world;
  Player(world.prefs());
  JOB* job = MakeJob(world, 0, 0, 10);
  world.Begin();
  for (int i = 0; i < 20; ++i) job->Onejob();
  // Each day takes 10 from what the last one left, read no lower than the floor.
  EXPECT_EQ(world.prefs().All().at("lif"), PrefValue(-1 - 10));
  EXPECT_EQ(world.prefs().All().at("ea"), PrefValue(0 - 10));
  // All() shows the raw stored number, while GetInt lifts it to the key's floor. Health falls from
  // 80 to 0 in eight days, the ninth stores -10, which reads as -1, and each later day stores -11.
  EXPECT_EQ(world.prefs().GetInt("lif"), -1);
  EXPECT_EQ(world.prefs().GetInt("ea"), 0);
  EXPECT_EQ(world.prefs().GetInt("smi"), 0);
}

TEST(JOB, MissingDiamondsAreWrittenAsZero) {
  World world;
  // The store starts without any player values here, so the key can only come from the day's work.
  JOB* job = MakeJob(world, 0, 0, 0);
  world.Begin();
  job->Onejob();
  EXPECT_TRUE(world.prefs().HasKey("dia"));
  EXPECT_EQ(world.prefs().GetInt("dia"), 0);
}

// The city holds a live Parametrs that saves its own copies every 20 seconds.
TEST(JOB, LiveStatisticsKeepTheJobsResults) {
  World world;
  world.prefs().SetInt("_isNull_", 1);
  Player(world.prefs());
  world.prefs().SetInt("max_life", 100);
  world.prefs().SetInt("max_eat", 100);
  auto* param = world.Create("Parametrs")->AddComponent<Parametrs>();
  JOB* job = MakeJob(world, 100, 101, 5);
  job->param = param;
  world.Begin();
  param->eat += 20;  // eaten just now, not saved yet
  // The job must start from the live values: 70 stored + 20 eaten - 5 spent gives 85, while the
  // stored food alone would give 65.
  job->Onejob();
  EXPECT_EQ(param->money, 1100);
  EXPECT_EQ(param->days, 5);
  EXPECT_EQ(param->eat, 85);
  EXPECT_EQ(param->daily_money, 100);
  // Long enough to pass one 20-second save. Had the job changed only the store, that save would
  // put the old copies back.
  world.Advance(25);
  EXPECT_EQ(world.prefs().GetInt("mon"), 1100);
  EXPECT_EQ(world.prefs().GetInt("day"), 5);
  EXPECT_EQ(world.prefs().GetInt("skill"), 50 + job->rrandom + 100);
  EXPECT_EQ(world.prefs().GetInt("ea"), 85);
  EXPECT_EQ(world.prefs().GetInt("lif"), 80 - 5 - 1);  // one decay step since
}

TEST(LaptopTaskOn, MarksTheLaptopTaskWhenItsObjectStarts) {
  World world;
  GameObject* laptop = world.Create("Laptop");
  laptop->AddComponent<LaptopTaskOn>();
  // Hidden before Begin, so the component does not start with the rest of the scene; showing it
  // and running a frame does that.
  laptop->SetActive(false);
  world.Begin();
  EXPECT_FALSE(world.prefs().HasKey("isDoneTasknotebook"));
  laptop->SetActive(true);
  world.Frame();
  EXPECT_EQ(world.prefs().GetInt("isDoneTasknotebook"), 1);
}

}  // namespace
