// The cost of a frame: the home scene, the frame loop's own overhead, and how fast the headless
// driver plays game time.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include "app/driver.h"
#include "app/game_setup.h"
#include "bench/frame_pair.h"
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

void BM_FrameOf1000TrivialComponents(benchmark::State& state) {
  auto runtime = TrivialComponentsRuntime(1000);
  for (auto _ : state) runtime->Frame(1.0 / 60);
}
BENCHMARK(BM_FrameOf1000TrivialComponents)->Unit(benchmark::kMicrosecond);

void BM_PlainLoopOf1000VirtualCalls(benchmark::State& state) {
  auto items = MakePlainItems(1000);
  for (auto _ : state) {
    PlainLoop(items);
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
  state.counters["game_s_per_wall_s"] =
      benchmark::Counter(3600.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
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
