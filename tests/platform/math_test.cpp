#include "platform/math.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
}  // namespace

TEST(AddSaturated, SumsStopAtThe32BitBoundsInsteadOfWrapping) {
  struct Case {
    int64_t a, b;
    int sum;
  };
  const Case cases[] = {
      {120, 30, 150},
      {5, -300, -295},
      {kMax - 10, 100, kMax},
      {kMax, kMax, kMax},  // a doubling at the top
      {kMin + 10, -100, kMin},
      {kMin, kMin, kMin},
      {kMin, 1, kMin + 1},               // back from the bound by the step taken
      {200, 500 - int64_t{kMin}, kMax},  // the moves left of an allowance from a damaged count
      {kMax, -int64_t{kMax}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(AddSaturated(c.a, c.b), c.sum) << c.a << " + " << c.b;
}
