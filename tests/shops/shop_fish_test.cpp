/*
 * Each test builds an Aquarium, which fills a preference store, wires a Shop_fish to a Parametrs,
 * a task list, labels and a particle system, and only then starts the world. The tests buy or
 * release fish, or move the clock, and compare the fields, the labels and the store. The count of
 * fish drives the rest: in a started tank the next price is the count plus one, and the time
 * between mood steps is five seconds divided by the count. Fifteen fish is the limit, and diamonds
 * and mood live in the shared Parametrs.
 */
#include "game/shops/shop_fish.h"

#include <gtest/gtest.h>

#include "game/story/story_tasks.h"
#include "platform/render.h"
#include "tests/support/world.h"

namespace {

// A saved player with `diamonds` and a mood of `smile` out of `maxSmile`, at the aquarium.
struct Aquarium {
  World world;
  Parametrs* param = nullptr;
  Shop_fish* shop = nullptr;

  // The store is filled before any component exists, and stored runs after the defaults, so a test
  // can override them as well as add keys.
  Aquarium(int diamonds, int smile, int maxSmile, const std::function<void(PrefStore&)>& stored = nullptr) {
    world.prefs().SetInt("_isNull_", 1);
    world.prefs().SetInt("dia", diamonds);
    world.prefs().SetInt("smi", smile);
    if (stored) stored(world.prefs());
    param = world.Create("Parametrs")->AddComponent<Parametrs>();
    param->max_smile = maxSmile;
    param->smileDisplay = world.Create("smileDisplay")->AddComponent<Text>();
    param->Ismile = world.Create("Ismile")->AddComponent<Image>();
    param->smileSlider = world.Create("smileSlider")->AddComponent<Slider>();
    auto* tasks = world.Create("StoryTasks")->AddComponent<StoryTasks>();
    tasks->param = param;
    TaskClass fishes;
    // The key ends up in the name of the stored flag: buying a fish sets isDoneTaskfishes.
    fishes.key = "fishes";
    tasks->Tasks.push_back(fishes);

    GameObject* tank = world.Create("Aquarium");
    shop = tank->AddComponent<Shop_fish>();
    shop->main = param;
    shop->FishCanvas = world.Create("FishCanvas");
    shop->audioSource = tank->AddComponent<AudioSource>();
    shop->zapret = MakeClip("zapret");
    shop->fishes = world.Create("Fishes", tank)->AddComponent<ParticleSystem>();
    shop->text_count = world.Create("text_count")->AddComponent<Text>();
    shop->text_cost = world.Create("text_cost")->AddComponent<Text>();
    shop->text_diamonds = world.Create("text_diamonds")->AddComponent<Text>();
    // Starting comes last because the shop reads its count and fills its labels at start-up. The
    // tests check those labels right after construction, without running a frame.
    world.Begin();
  }
  PrefStore& prefs() { return world.prefs(); }
};

TEST(Shop_fish, StartsWithTheStoredFishOrWritesNone) {
  Aquarium empty(0, 50, 100);
  // The fallback of 99 tells a written 0 from a missing key, so this passes only if start-up
  // stored the zero.
  EXPECT_EQ(empty.prefs().GetInt("count_of_fish", 99), 0);
  EXPECT_EQ(empty.shop->cost, 1);
  EXPECT_EQ(empty.shop->fishes->maxParticles, 0);
  EXPECT_EQ(empty.shop->text_count->text, "0");
  EXPECT_EQ(empty.shop->text_cost->text, "1");

  Aquarium four(1234, 50, 100, [](PrefStore& s) { s.SetInt("count_of_fish", 4); });
  EXPECT_EQ(four.shop->count_of_fish, 4);
  EXPECT_EQ(four.shop->cost, 5);
  // Five seconds shared by four fish gives 5 / 4 = 1.25.
  EXPECT_FLOAT_EQ(four.shop->period, 1.25f);
  EXPECT_EQ(four.shop->fishes->maxParticles, 4);
  EXPECT_EQ(four.shop->text_diamonds->text, "1234");  // plain digits in the aquarium
}

TEST(Shop_fish, BuysAFishWithExactlyItsPriceAndMarksTheTask) {
  // The first fish costs 1 and the second 2, so three diamonds are spent to the last one.
  Aquarium a(3, 50, 100);
  a.shop->add_fish();
  a.shop->add_fish();
  EXPECT_EQ(a.param->diamonds, 0);
  EXPECT_EQ(a.prefs().GetInt("dia"), 0);
  EXPECT_EQ(a.shop->count_of_fish, 2);
  EXPECT_EQ(a.prefs().GetInt("count_of_fish"), 2);
  EXPECT_EQ(a.shop->cost, 3);
  EXPECT_FLOAT_EQ(a.shop->period, 2.5f);
  EXPECT_EQ(a.shop->fishes->maxParticles, 2);
  EXPECT_EQ(a.shop->text_count->text, "2");
  EXPECT_EQ(a.shop->text_cost->text, "3");
  EXPECT_EQ(a.shop->text_diamonds->text, "0");
  EXPECT_EQ(a.prefs().GetInt("isDoneTaskfishes"), 1);
}

TEST(Shop_fish, RefusesTooFewDiamondsOrAFullTankWithTheSoundOnly) {
  struct Case {
    const char* name;
    int diamonds, fish;
  };
  // With two fish the next one costs 3, so two diamonds fall one short. In the second case money
  // is plentiful, which leaves the full tank as the only ground for refusal.
  const Case cases[] = {{"one diamond short", 2, 2}, {"fifteen fish", 100000, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int fish = c.fish;
    Aquarium a(c.diamonds, 50, 100, [fish](PrefStore& s) { s.SetInt("count_of_fish", fish); });
    // The snapshot is taken after start-up, which may write keys of its own. Comparing the whole
    // store also catches a task flag set by a refused purchase.
    auto before = a.prefs().All();
    a.shop->add_fish();
    EXPECT_EQ(a.prefs().All(), before);
    EXPECT_EQ(a.param->diamonds, c.diamonds);
    EXPECT_EQ(a.shop->count_of_fish, c.fish);
    EXPECT_EQ(a.world.runtime().audio.CountOf("zapret"), 1);
  }
}

TEST(Shop_fish, AllFifteenCostOneHundredTwenty) {
  Aquarium a(120, 50, 100);
  // The prices 1 + 2 + ... + 15 add up to 120. The sixteenth call is refused, and the single
  // zapret sound shows that none of the first fifteen were.
  for (int i = 0; i < 16; ++i) a.shop->add_fish();
  EXPECT_EQ(a.shop->count_of_fish, 15);
  EXPECT_EQ(a.param->diamonds, 0);
  EXPECT_EQ(a.world.runtime().audio.CountOf("zapret"), 1);
}

TEST(Shop_fish, AfterAReleaseTheNextFishCostsWhatItWouldHaveBefore) {
  Aquarium a(6, 50, 100, [](PrefStore& s) { s.SetInt("count_of_fish", 5); });
  // Releasing five fish empties the tank but leaves the price at 6. Once that is paid, the price
  // follows the count again and drops to 2, so a release can't be used to buy the next fish
  // cheaply.
  a.shop->nullfish();
  EXPECT_EQ(a.shop->count_of_fish, 0);
  EXPECT_EQ(a.prefs().GetInt("count_of_fish"), 0);
  EXPECT_EQ(a.shop->fishes->maxParticles, 0);
  EXPECT_EQ(a.shop->text_count->text, "0");
  EXPECT_EQ(a.shop->text_cost->text, "6");
  a.shop->add_fish();
  EXPECT_EQ(a.param->diamonds, 0);
  EXPECT_EQ(a.shop->count_of_fish, 1);
  EXPECT_EQ(a.shop->text_cost->text, "2");
}

TEST(Shop_fish, TheMoodRisesFasterWithMoreFishButNeverAboveTheMaximum) {
  struct Case {
    int fish;
    int rise;  // over ten seconds
  };
  const Case cases[] = {{1, 2}, {2, 4}, {10, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fish);
    int fish = c.fish;
    Aquarium a(0, 10, 100, [fish](PrefStore& s) { s.SetInt("count_of_fish", fish); });
    a.world.Advance(0.75);  // off the step instants
    // The starting mood is read here rather than taken as 10, because ten fish step every half
    // second and have already stepped once. Between 0.75 and 10.75 seconds one fish steps at 5 and
    // 10, and ten fish step twenty times.
    int start = a.param->smile;
    a.world.Advance(10);
    EXPECT_EQ(a.param->smile - start, c.rise);
  }
  // Fifteen fish step three times a second, so five seconds offer far more than the two points
  // left below the maximum.
  Aquarium full(0, 98, 100, [](PrefStore& s) { s.SetInt("count_of_fish", 15); });
  full.world.Advance(5);
  EXPECT_EQ(full.param->smile, 100);
  EXPECT_EQ(full.param->smileDisplay->text, "100");
}

TEST(Shop_fish, NoFishNoMood) {
  Aquarium a(0, 10, 100);
  a.world.Advance(10);
  EXPECT_EQ(a.param->smile, 10);
}

TEST(Shop_fish, AMoodStepShowsTheMoodInItsColour) {
  struct Case {
    int smile, maxSmile;
    Color colour;
  };
  // The expected colours fit a red of 180 minus the percentage and a green of twice the
  // percentage, held at 130. The percentage is taken after the step: 71 becomes 72, giving red 108
  // and green 130. In the third row 101 of 200 is 50.5 %, which whole-number division would turn
  // into 130 and 100.
  const Case cases[] = {
      {71, 100, {108 / 255.0f, 130 / 255.0f, 0, 1}},
      {49, 100, {130 / 255.0f, 100 / 255.0f, 0, 1}},
      {100, 200, {129.5f / 255.0f, 101 / 255.0f, 0, 1}},  // 101 ÷ 2 in float
      {20, 50, {180 / 255.0f, 0, 0, 1}},                  // a maximum below 100 counts as 0 %
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.smile);
    Aquarium a(0, c.smile, c.maxSmile);
    // Buff is called directly on an empty tank, so one call adds exactly one point whatever the
    // count and the clock.
    a.shop->Buff();
    EXPECT_EQ(a.param->smile, c.smile + 1);
    EXPECT_EQ(a.param->smileDisplay->text, std::to_string(c.smile + 1));
    EXPECT_FLOAT_EQ(a.param->Ismile->color.r, c.colour.r);
    EXPECT_FLOAT_EQ(a.param->Ismile->color.g, c.colour.g);
    EXPECT_EQ(a.param->Ismile->color.b, 0);
    EXPECT_EQ(a.param->smileSlider->maxValue, c.maxSmile);
    EXPECT_EQ(a.param->smileSlider->value(), c.smile + 1);
  }
}

TEST(Shop_fish, ALateVisitStepsFromWhenTheHomeStarts) {
  Aquarium a(0, 10, 100);
  a.world.Advance(100);  // a hundred seconds elsewhere since the game was launched
  // The first shop has already started with no fish and keeps its own count, so the mood can only
  // rise through the second shop, which reads this value when it starts.
  a.prefs().SetInt("count_of_fish", 1);
  auto* late = a.world.Create("LateAquarium")->AddComponent<Shop_fish>();
  late->main = a.param;
  // These frames let the new shop start. Counting from the launch would owe it 100 / 5 = 20 steps,
  // and they would show up here.
  for (int i = 0; i < 10; ++i) a.world.Frame();
  EXPECT_EQ(a.param->smile, 10) << "no steps at once";
  a.world.Advance(5);
  EXPECT_EQ(a.param->smile, 11) << "one fish: one step every five seconds";
  a.world.Advance(5);
  EXPECT_EQ(a.param->smile, 12);
}

TEST(Shop_fish, TheFirstFishOfAnEmptyTankStepsFromItsPurchase) {
  Aquarium a(5, 10, 100);
  // A minute with an empty tank must not be saved up: at one fish's pace it would be worth twelve
  // steps at the moment of purchase.
  a.world.Advance(60);
  a.shop->add_fish();
  for (int i = 0; i < 10; ++i) a.world.Frame();
  EXPECT_EQ(a.param->smile, 10);
  a.world.Advance(5);
  EXPECT_EQ(a.param->smile, 11);
}

TEST(Shop_fish, AStoredCountOutsideTheTankIsKeptWithinIt) {
  struct Case {
    int stored, kept, diamondsAfterBuying;
  };
  // A negative count would make the next fish pay the player; more than fifteen is a full tank.
  const Case cases[] = {{-3, 0, 99}, {40, 15, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    int fish = c.stored;
    Aquarium a(100, 50, 100, [fish](PrefStore& s) { s.SetInt("count_of_fish", fish); });
    EXPECT_EQ(a.shop->count_of_fish, c.kept);
    EXPECT_EQ(a.shop->cost, c.kept + 1);
    a.shop->add_fish();
    EXPECT_EQ(a.param->diamonds, c.diamondsAfterBuying);
    // The log names the value as it was stored, not the corrected one.
    EXPECT_TRUE(a.world.runtime().log.Contains("count_of_fish holds " + std::to_string(c.stored)));
  }
}

TEST(Shop_fish, ThePanelOpensWithFreshLabelsAndCloses) {
  Aquarium a(7, 50, 100);
  // The diamonds change behind the shop's back, so its label still says 7 until opening the panel
  // refreshes it.
  a.param->diamonds = 9;
  a.shop->node_fish();
  EXPECT_TRUE(a.shop->FishCanvas->activeSelf());
  EXPECT_EQ(a.shop->text_diamonds->text, "9");
  a.shop->DeactivePanel();
  EXPECT_FALSE(a.shop->FishCanvas->activeSelf());
}

}  // namespace
