/*
 * Checks the frame loop: the order in which components wake, start and update, the timing of fixed
 * steps, removals, prefab clones and scene loads, and the saving of preferences at the frame's
 * end. Probe and Switcher write their callbacks into a shared journal, and the tests compare it
 * with the exact sequence expected. The store tests build their own Runtime instead of a World,
 * because they need a backend whose commits they can count and make fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/world.h"

namespace {
// Points at the running test's log and is null between tests. Probe and Switcher write through it
// unchecked, so they belong only in FrameTest tests.
std::vector<std::string>* journal = nullptr;

class Probe : public Behaviour {
 public:
  explicit Probe(std::string n, int order = 0) : name(std::move(n)) { executionOrder = order; }
  std::string name;
  int fixedSteps = 0;
  void Awake() override { journal->push_back(name + ".Awake"); }
  void Start() override { journal->push_back(name + ".Start"); }
  void Update() override { journal->push_back(name + ".Update"); }
  void LateUpdate() override { journal->push_back(name + ".LateUpdate"); }
  // Counted rather than journalled, so the expected sequences do not depend on how many fixed
  // steps a frame holds.
  void FixedUpdate() override { ++fixedSteps; }
};

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override { journal = &log; }
  void TearDown() override { journal = nullptr; }
  std::vector<std::string> log;
};
}  // namespace

TEST_F(FrameTest, StartsEveryComponentBeforeUpdatesInExecutionOrder) {
  World world;
  world.Create("late")->AddComponent<Probe>("late", 5);
  world.Create("first")->AddComponent<Probe>("first", -100);
  world.Begin();
  // Awake follows the order of creation; the other three follow executionOrder, lowest first, and
  // each phase ends for both objects before the next begins.
  std::vector<std::string> expected{"late.Awake",   "first.Awake", "first.Start",      "late.Start",
                                    "first.Update", "late.Update", "first.LateUpdate", "late.LateUpdate"};
  EXPECT_EQ(log, expected);
}

TEST_F(FrameTest, InactiveObjectStartsOnTheFrameItIsShown) {
  World world;
  GameObject* obj = world.Create("hidden");
  // Hidden before the component is added, so that not even Awake runs until it is shown.
  obj->SetActive(false);
  obj->AddComponent<Probe>("p");
  world.Begin();
  EXPECT_TRUE(log.empty());
  obj->SetActive(true);
  world.Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"p.Awake", "p.Start", "p.Update", "p.LateUpdate"}));
}

// Shows or hides another object from its own update.
class Switcher : public Behaviour {
 public:
  GameObject* target = nullptr;
  bool show = false;
  void Update() override {
    journal->push_back("switch");
    target->SetActive(show);
  }
};

TEST_F(FrameTest, ObjectShownOrHiddenDuringAnUpdateKeepsItsTiming) {
  World world;
  auto* hider = world.Create("hider")->AddComponent<Switcher>();
  // Runs ahead of the victim, whose order is 0, so the switch falls before the victim's own
  // update.
  hider->executionOrder = -1;
  GameObject* victim = world.Create("victim");
  victim->AddComponent<Probe>("victim");
  hider->target = victim;
  world.Begin();
  // Hidden by an earlier update in the same frame: its own update and late update are skipped.
  EXPECT_EQ(log, (std::vector<std::string>{"victim.Awake", "victim.Start", "switch"}));

  log.clear();
  hider->show = true;
  world.Frame();
  // Shown during the update walk: it joins at the late update, then updates from the next frame on.
  EXPECT_EQ(log, (std::vector<std::string>{"switch", "victim.LateUpdate"}));
  log.clear();
  world.Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"switch", "victim.Update", "victim.LateUpdate"}));
}

TEST_F(FrameTest, FixedStepsFollowTheFramesTime) {
  World world;
  auto* p = world.Create("p")->AddComponent<Probe>("p");
  world.Begin();  // one frame of 1/60 s holds no full step yet
  EXPECT_EQ(p->fixedSteps, 0);
  // The counts fit a step of 0.02 s: 1/60 + 0.1 is about 0.117 s, or 5 whole steps, and one more
  // second makes 1.117 s, or 55.
  world.Frame(0.1);
  EXPECT_EQ(p->fixedSteps, 5);
  world.Advance(1.0);
  EXPECT_EQ(p->fixedSteps, 55);
}

TEST_F(FrameTest, RemovalWaitsForTheEndOfTheFrameOrItsDelay) {
  World world;
  GameObject* parent = world.Create("parent");
  GameObject* child = world.Create("child", parent);
  GameObject* later = world.Create("later");
  world.Begin();
  // The raw pointers dangle once the objects are removed; a Ref turns false instead, so only these
  // are tested afterwards.
  Ref<GameObject> parentRef(parent), childRef(child), laterRef(later);
  world.scene().Destroy(parent);
  world.scene().Destroy(later, 3.0);
  EXPECT_TRUE(parentRef);  // still there within this frame
  world.Frame();
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);  // children go with it
  // With the frame above, about 2.92 s of the 3 s delay have passed; the next step takes it to
  // about 3.12 s.
  world.Advance(2.9);
  EXPECT_TRUE(laterRef);
  world.Advance(0.2);
  EXPECT_FALSE(laterRef);
}

TEST_F(FrameTest, PrefabClonesWakeOnceConfigured) {
  World world;
  world.Begin();
  int seenValue = -1;
  struct Configured : Behaviour {
    int value = 0;
    int* seen = nullptr;
    void Awake() override { *seen = value; }
  };
  Prefab prefab = [&seenValue](Scene& scene, GameObject* parent) {
    GameObject* obj = scene.CreateObject("clone", parent);
    auto* c = obj->AddComponent<Configured>();
    // Set after AddComponent returns, so an Awake run from inside it would write through a null
    // pointer.
    c->seen = &seenValue;
    c->value = 7;
    return obj;
  };
  GameObject* clone = world.scene().Instantiate(prefab, Vector3{1, 2, 3});
  // No frame has run since Instantiate, so the clone woke within that call, after the prefab
  // function had set it up; -1 would mean it never woke.
  EXPECT_EQ(seenValue, 7);
  EXPECT_EQ(clone->transform.position(), (Vector3{1, 2, 3}));
}

TEST_F(FrameTest, SceneLoadCompletesAtTheNextFrame) {
  World world;
  world.runtime().RegisterScene(7, "Other", [](Scene& s) { s.CreateObject("marker"); });
  world.Begin();
  auto load = world.runtime().LoadSceneAsync("Other");
  EXPECT_FALSE(load->isDone);
  EXPECT_EQ(world.runtime().ActiveSceneName(), "Test");
  world.Frame();
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(world.runtime().ActiveSceneName(), "Other");
  // scene() is asked for again after the load, and now gives the new scene.
  EXPECT_NE(world.scene().Find("marker"), nullptr);
}

TEST_F(FrameTest, StoreCommitsOncePerFrameWithAllItsWrites) {
  auto backend = std::make_unique<MemoryPrefBackend>();
  // Kept before ownership moves into the runtime, so it is good only while the runtime lives.
  MemoryPrefBackend* disk = backend.get();
  RuntimeOptions options;
  options.store = std::move(backend);
  Runtime runtime(std::move(options));
  runtime.log.SetEcho(false);
  runtime.RegisterScene(0, "S", [](Scene&) {});
  runtime.LoadScene(0);
  for (int i = 0; i < 12; ++i) runtime.prefs().SetInt("k" + std::to_string(i), i);
  EXPECT_TRUE(disk->stored.empty());  // nothing reaches the disk inside the frame
  runtime.Frame(1.0 / 60);
  EXPECT_EQ(disk->commits, 1);
  EXPECT_EQ(disk->stored.size(), 12u);
  runtime.Frame(1.0 / 60);
  EXPECT_EQ(disk->commits, 1);  // a frame without writes commits nothing
}

TEST_F(FrameTest, FailedCommitIsRetriedUntilItLands) {
  auto backend = std::make_unique<MemoryPrefBackend>();
  MemoryPrefBackend* disk = backend.get();
  disk->failCommits = true;
  RuntimeOptions options;
  options.store = std::move(backend);
  Runtime runtime(std::move(options));
  runtime.log.SetEcho(false);
  runtime.prefs().SetInt("mon", 700);
  runtime.Frame(1.0 / 60);
  // A second failing frame, so that an error logged on every attempt would be counted twice below.
  runtime.Frame(1.0 / 60);
  EXPECT_TRUE(disk->stored.empty());
  EXPECT_EQ(runtime.prefs().GetInt("mon"), 700);  // play goes on from memory
  int errors = 0;
  for (const auto& line : runtime.log.Lines())
    errors += line.find("could not be written") != std::string::npos;
  EXPECT_EQ(errors, 1);  // said once, not every frame
  disk->failCommits = false;
  // Nothing is set again here: the value that failed to commit must still be pending and go out by
  // itself.
  runtime.Frame(1.0 / 60);
  // Throws, and so fails the test, if the key is absent or was stored as another type.
  EXPECT_EQ(std::get<int32_t>(disk->stored.at("mon")), 700);
}
