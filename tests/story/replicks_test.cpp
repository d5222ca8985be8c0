/*
 * Checks that Say puts a randomly picked line in the label and its index in i, and that without
 * lines or a label it does no harm.
 */
#include "game/story/replicks.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/world.h"

TEST(Replicks, SaysOneOfItsLinesAtRandom) {
  World world;
  auto* replicks = world.Create("Passerby")->AddComponent<Replicks>();
  replicks->Story = world.Create("Story")->AddComponent<Text>();
  replicks->Word = {"раз", "два", "три"};
  world.Begin();
  std::set<std::string> said;
  // With even odds, 40 draws miss one of the three lines with a chance of about 3 * (2/3)^40, well
  // under one in a million.
  for (int n = 0; n < 40; ++n) {
    replicks->Say();
    // Fatal checks, because i indexes Word just below.
    ASSERT_GE(replicks->i, 0);
    ASSERT_LT(replicks->i, 3);
    EXPECT_EQ(replicks->Story->text, replicks->Word[static_cast<size_t>(replicks->i)]);
    said.insert(replicks->Story->text);
  }
  EXPECT_EQ(said, (std::set<std::string>{"раз", "два", "три"}));
}

TEST(Replicks, WithNothingToSayStaysQuiet) {
  World world;
  auto* replicks = world.Create("Passerby")->AddComponent<Replicks>();
  replicks->Story = world.Create("Story")->AddComponent<Text>();
  replicks->Story->text = "прежнее";
  world.Begin();
  replicks->Say();
  EXPECT_EQ(replicks->Story->text, "прежнее");
  EXPECT_TRUE(world.runtime().log.Contains("Passerby has no lines to say"));
  replicks->Story = nullptr;
  replicks->Word = {"одна"};
  replicks->Say();  // no label to show it in
  EXPECT_EQ(replicks->i, 0);
}
