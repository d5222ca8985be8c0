/*
 * Checks conversion between calendar time and ticks, elapsed time, the parsing of stored instants
 * and dates, and the bounds of the random ranges.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/random.h"

TEST(Clock, TicksRoundTripThroughTheCalendar) {
  const LocalDateTime cases[] = {{1, 1, 1, 0, 0, 0, 0}, {2024, 2, 29, 23, 59, 59, 999}, {2026, 12, 22, 15, 42, 30, 0}};
  for (const auto& t : cases) {
    LocalDateTime back = LocalFromTicks(TicksFromLocal(t));
    EXPECT_EQ(back.year, t.year);
    EXPECT_EQ(back.month, t.month);
    EXPECT_EQ(back.day, t.day);
    EXPECT_EQ(back.hour, t.hour);
    EXPECT_EQ(back.minute, t.minute);
    EXPECT_EQ(back.second, t.second);
    EXPECT_EQ(back.millisecond, t.millisecond);
  }
  // One day after the first instant: 86,400 seconds of 10,000,000 ticks each.
  EXPECT_EQ(TicksFromLocal({1, 1, 2, 0, 0, 0, 0}), 864'000'000'000ULL);
  EXPECT_EQ((LocalDateTime{2026, 12, 22}).dayOfWeek(), 2);  // a Tuesday
}

TEST(Clock, ElapsedTimeOfAClockSetBackIsHuge) {
  uint64_t then = TicksFromLocal({2026, 6, 1, 12, 0, 0, 0});
  // The 9999 extra ticks are one short of a millisecond and are dropped.
  EXPECT_FLOAT_EQ(ElapsedMilliseconds(then + 65'000 * kTicksPerMillisecond + 9999, then), 65000.0f);
  // The unsigned difference wraps: about 1.8e19 ticks, or 1.8e15 milliseconds.
  EXPECT_GT(ElapsedMilliseconds(then - kTicksPerSecond, then), 1e15f);
}

TEST(Clock, ParsesStoredInstantsAndDates) {
  EXPECT_EQ(ParseTicks("638000000000000000"), 638000000000000000ULL);
  // One stray character voids the whole text; 0 stands for unreadable.
  EXPECT_EQ(ParseTicks("12a"), 0u);
  EXPECT_EQ(ParseTicks(""), 0u);
  EXPECT_TRUE(ParseLocalDateTime("2026-12-22T15:42:30"));
  EXPECT_FALSE(ParseLocalDateTime("2026-13-22T15:42:30"));
  EXPECT_FALSE(ParseLocalDateTime("2026-12-22 15:42"));
}

TEST(Random, IntegerRangeExcludesItsTopAndFloatRangeIncludesBoth) {
  Random random(7);
  bool sawLow = false, sawHigh = false;
  // Over 500 values, 2000 draws miss a given one about 2% of the time, so another seed could fail.
  for (int i = 0; i < 2000; ++i) {
    int v = random.Range(500, 1000);
    ASSERT_GE(v, 500);
    ASSERT_LT(v, 1000);
    sawLow |= v == 500;
    sawHigh |= v == 999;
    float f = random.Range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(random.Range(5, 5), 5);
}
