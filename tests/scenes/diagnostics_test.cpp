/*
 * Checks how strToInt turns text into a number when it starts, and which number lists test builds
 * and logs.
 */
#include "game/scenes/diagnostics.h"

#include <gtest/gtest.h>

#include "tests/support/world.h"

TEST(strToInt, ReadsAWholeIntegerOrGivesZero) {
  struct Case {
    const char* a;
    int b;
  };
  // Blanks around the number are allowed, but blanks or letters inside it, two signs or a value
  // beyond int give 0.
  const Case cases[] = {{"42", 42}, {"-7", -7},   {" 12 ", 12}, {"+5", 5},          {"abc", 0},
                        {"", 0},    {"12abc", 0}, {"4 2", 0},   {"99999999999", 0}, {"+-3", 0}};
  for (const Case& c : cases) {
    World world;
    auto* convert = world.Create("strToInt")->AddComponent<strToInt>();
    convert->a = c.a;
    // A value no row expects, so a 0 must have been written by the component.
    convert->b = 123;
    world.Begin();
    EXPECT_EQ(convert->b, c.b) << '"' << c.a << '"';
  }
}

TEST(test, ArrStrListsTheNumbersEachFollowedByABlank) {
  test sample;
  EXPECT_EQ(sample.ArrStr(5), "0 1 2 3 4 ");
  EXPECT_EQ(sample.A, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(sample.ArrStr(0), "");
  EXPECT_TRUE(sample.A.empty());
}

TEST(test, StartWritesThreeListsToTheLog) {
  World world;
  world.Create("test")->AddComponent<test>();
  world.Begin();
  const auto& lines = world.runtime().log.Lines();
  auto first = std::find_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.ends_with("0 1 2 3 4 "); });
  ASSERT_NE(first, lines.end());
  // Guards the reads of first[1] and first[2] below.
  ASSERT_GE(lines.end() - first, 3);
  EXPECT_NE(first[1].find("19 "), std::string::npos);
  EXPECT_NE(first[2].find("99 "), std::string::npos);
  EXPECT_EQ(world.Create("probe")->scene().FindObjectOfType<test>()->A.size(), 100u);
}
