#include "platform/routine.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/world.h"

namespace {
// Waits on state the routine keeps alive, as a download's routine does.
class Waiter : public Behaviour {
 public:
  std::shared_ptr<int> polls = std::make_shared<int>(0);
  bool finished = false;
  void Start() override { StartRoutine(Run(polls)); }
  Routine Run(std::shared_ptr<int> counter) {
    int* count = counter.get();
    co_await WaitUntil{[count] { return ++*count >= 3; }};
    finished = true;
  }
};
}  // namespace

TEST(WaitUntil, ResumesOnTheFrameThePredicateHoldsAndReleasesTheRoutinesState) {
  World world;
  auto* waiter = world.Create("Waiter")->AddComponent<Waiter>();
  world.Begin();
  for (int i = 0; i < 5; ++i) world.Frame();
  EXPECT_TRUE(waiter->finished);
  EXPECT_EQ(*waiter->polls, 3);
  EXPECT_EQ(waiter->polls.use_count(), 1);  // the finished routine let go of its copy
}
