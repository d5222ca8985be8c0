/*
 * Runs coroutines owned by a Behaviour inside a simulated World and checks when they resume and
 * when they end. A test adds a component, calls Begin, starts a routine and then moves the clock
 * with Frame or Advance. StartRoutine runs the body up to its first unmet wait; later steps come
 * with the frames. The component's public fields record what the body did, and RunningRoutines and
 * SecondsToNextTimer show what is still pending.
 */
#include "platform/routine.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "tests/support/world.h"

namespace {
// Records what its routines did, frame by frame.
class Ticker : public Behaviour {
 public:
  std::vector<double> beats;
  int steps = 0;
  bool flag = false;
  bool reachedFlag = false;
  // Records before it waits, so n completed waits leave n + 1 entries. The loop has no exit: the
  // routine ends with its owner.
  Routine Beat(double every) {
    for (;;) {
      beats.push_back(Time().time);
      co_await Wait(every);
    }
  }
  Routine Frames() {
    for (;;) {
      ++steps;
      co_await NextFrame();
    }
  }
  Routine UntilFlag() {
    // Capturing this rather than the flag's value lets each poll read the flag afresh.
    co_await WaitUntil{[this] { return flag; }};
    reachedFlag = true;
  }
};
}  // namespace

TEST(Routine, RunsAtOnceThenOnEveryWait) {
  World world;
  auto* t = world.Create("t")->AddComponent<Ticker>();
  world.Begin();
  t->StartRoutine(t->Beat(1.0));
  ASSERT_EQ(t->beats.size(), 1u);  // the first step ran inside StartRoutine
  world.Advance(3.0);
  // Sixty frames of 1/60 s make a second: the waits fire on time, not a frame late.
  ASSERT_EQ(t->beats.size(), 4u);
  // Measured from the first beat, so the test does not depend on the clock's reading at Begin.
  EXPECT_NEAR(t->beats[3] - t->beats[0], 3.0, 1e-6);
}

TEST(Routine, NextFrameResumesOncePerLaterFrame) {
  World world;
  auto* t = world.Create("t")->AddComponent<Ticker>();
  world.Begin();
  t->StartRoutine(t->Frames());
  EXPECT_EQ(t->steps, 1);
  world.Frame();
  world.Frame();
  // One step inside StartRoutine and one for each of the two frames.
  EXPECT_EQ(t->steps, 3);
}

TEST(Routine, WaitUntilHoldsUntilThePredicate) {
  World world;
  auto* t = world.Create("t")->AddComponent<Ticker>();
  world.Begin();
  t->StartRoutine(t->UntilFlag());
  world.Advance(1.0);
  EXPECT_FALSE(t->reachedFlag);
  t->flag = true;
  world.Frame();
  EXPECT_TRUE(t->reachedFlag);
  EXPECT_EQ(t->RunningRoutines(), 0);
}

TEST(Routine, EndsWhenItsObjectIsHiddenOrRemoved) {
  World world;
  GameObject* a = world.Create("a");
  GameObject* b = world.Create("b");
  auto* hidden = a->AddComponent<Ticker>();
  auto* removed = b->AddComponent<Ticker>();
  world.Begin();
  hidden->StartRoutine(hidden->Frames());
  removed->StartRoutine(removed->Frames());
  a->SetActive(false);
  EXPECT_EQ(hidden->RunningRoutines(), 0);
  // The raw pointer dangles once the object is destroyed; the Ref can still be asked.
  Ref<Ticker> ref(removed);
  world.scene().Destroy(b);
  world.Frame();
  EXPECT_FALSE(ref);  // the object went at the end of the frame, its routine with it
  world.Advance(1.0);
  a->SetActive(true);
  // Still the single step from StartRoutine: none was taken while hidden, and showing the object
  // does not bring the routine back.
  EXPECT_EQ(hidden->steps, 1);
}

namespace {
// Waits on state the routine keeps alive, as a download's routine does.
class Waiter : public Behaviour {
 public:
  std::shared_ptr<int> polls = std::make_shared<int>(0);
  bool finished = false;
  void Start() override { StartRoutine(Run(polls)); }
  Routine Run(std::shared_ptr<int> counter) {
    // The predicate borrows the int; the coroutine's own parameter keeps it alive while polls go
    // on.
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
  // Five frames ran but the predicate was asked three times: false at 1 and 2, true at 3, then no
  // more.
  EXPECT_EQ(*waiter->polls, 3);
  EXPECT_EQ(waiter->polls.use_count(), 1);  // the finished routine let go of its copy
}

TEST(Routine, TheNextTimerIsTheNearestWaitAndNowForAFrameOrACondition) {
  World world;
  auto* t = world.Create("t")->AddComponent<Ticker>();
  world.Begin();
  EXPECT_EQ(world.runtime().SecondsToNextTimer(), std::numeric_limits<double>::infinity());
  t->StartRoutine(t->Beat(2.0));
  world.Advance(0.5);
  EXPECT_NEAR(world.runtime().SecondsToNextTimer(), 1.5, 1e-6);
  // A delayed Destroy counts as a timer too, and 0.25 s is nearer than the 1.5 s left of the wait.
  world.scene().Destroy(world.Create("gone"), 0.25);
  EXPECT_NEAR(world.runtime().SecondsToNextTimer(), 0.25, 1e-6);
  world.Advance(0.5);
  // The delayed Destroy is past; the wait has 2.0 − 0.5 − 0.5 s left.
  EXPECT_NEAR(world.runtime().SecondsToNextTimer(), 1.0, 1e-6);
  // Hidden, its routines end and nothing is due.
  t->gameObject().SetActive(false);
  EXPECT_EQ(world.runtime().SecondsToNextTimer(), std::numeric_limits<double>::infinity());
  t->gameObject().SetActive(true);
  t->StartRoutine(t->UntilFlag());
  EXPECT_EQ(world.runtime().SecondsToNextTimer(), 0);
  t->flag = true;
  // This frame finishes UntilFlag, so the zero below comes from the routine waiting for its next
  // frame.
  world.Frame();
  t->StartRoutine(t->Frames());
  EXPECT_EQ(world.runtime().SecondsToNextTimer(), 0);
}
