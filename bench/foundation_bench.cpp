// The cost of a frame: the home scene, the frame loop's own overhead, and how fast the headless
// driver plays game time.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <vector>

#include "app/driver.h"
#include "app/game_setup.h"
#include "platform/runtime.h"

namespace {
std::unique_ptr<Runtime> HomeRuntime() {
  GameSetup setup;
  setup.seed = 1;
  setup.controllableClock = true;
  auto runtime = CreateGameRuntime(setup);
  runtime->log.SetEcho(false);
  runtime->LoadScene(1);
  runtime->Frame(1.0 / 60);
  return runtime;
}

void BM_HomeSceneFrame(benchmark::State& state) {
  auto runtime = HomeRuntime();
  for (auto _ : state) runtime->Frame(1.0 / 60);
  state.counters["budget_ms"] = 1000.0 / 60;
}
BENCHMARK(BM_HomeSceneFrame)->Unit(benchmark::kMicrosecond);

class Trivial : public Behaviour {
 public:
  int ticks = 0;
  void Update() override { ++ticks; }
};

void BM_FrameOf1000TrivialComponents(benchmark::State& state) {
  Runtime runtime;
  runtime.log.SetEcho(false);
  runtime.RegisterScene(0, "Bench", [](Scene& scene) {
    for (int i = 0; i < 1000; ++i) scene.CreateObject("c")->AddComponent<Trivial>();
  });
  runtime.LoadScene(0);
  runtime.Frame(1.0 / 60);
  for (auto _ : state) runtime.Frame(1.0 / 60);
}
BENCHMARK(BM_FrameOf1000TrivialComponents)->Unit(benchmark::kMicrosecond);

struct Plain {
  virtual ~Plain() = default;
  virtual void Update() = 0;
};
struct PlainTrivial : Plain {
  int ticks = 0;
  void Update() override { ++ticks; }
};

void BM_PlainLoopOf1000VirtualCalls(benchmark::State& state) {
  std::vector<std::unique_ptr<Plain>> items;
  for (int i = 0; i < 1000; ++i) items.push_back(std::make_unique<PlainTrivial>());
  for (auto _ : state) {
    for (auto& item : items) item->Update();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlainLoopOf1000VirtualCalls)->Unit(benchmark::kMicrosecond);

// One `wait 3600` of the driver: an hour of play at home at 60 frames a second.
void BM_DriverPlaysAnHourAtHome(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto runtime = HomeRuntime();
    state.ResumeTiming();
    runtime->Advance(3600);
  }
  state.counters["game_s_per_wall_s"] = benchmark::Counter(3600.0 * static_cast<double>(state.iterations()),
                                                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DriverPlaysAnHourAtHome)->Unit(benchmark::kMillisecond)->Iterations(3);

// One `dump-ui` of a new game's home, where the morning's panel covers the room: every control, label
// and world object is tried at each point it could be pressed. Random play (the soak) takes one a step.
void BM_DriverDumpUiAtHomeUnderTheMorningPanel(benchmark::State& state) {
  auto runtime = HomeRuntime();
  std::ostringstream out, err;
  HeadlessDriver driver(*runtime, out);
  const ParsedScript dump = ParseScript("dump-ui");
  for (auto _ : state) {
    out.str("");
    driver.Run(dump, err);
  }
}
BENCHMARK(BM_DriverDumpUiAtHomeUnderTheMorningPanel)->Unit(benchmark::kMillisecond);
}  // namespace
