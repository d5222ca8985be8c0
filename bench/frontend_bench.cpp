// The window's drawing on the software renderer at the reference size, one benchmark per scene and
// panel, and the time from start to the first drawn frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "app/game_setup.h"
#include "app/scene_renderer.h"
#include "bench/drawing.h"
#include "bench/panels.h"

namespace {
void BM_DrawPanel(benchmark::State& state, const Panel* panel) {
  std::string error;
  auto runtime = RuntimeAt(*panel, error);
  if (!runtime) return state.SkipWithError(error.c_str());
  Offscreen target;
  SceneRenderer renderer(target.renderer, FontsFor(*runtime));
  renderer.Draw(*runtime);  // the first frame makes the text textures
  for (auto _ : state) {
    state.PauseTiming();
    runtime->Frame(1.0 / 60);
    state.ResumeTiming();
    renderer.Draw(*runtime, 1.0 / 60);
    SDL_RenderPresent(target.renderer);
  }
}

// What the window pays each frame, drawn or not, to know whether it has to draw.
void BM_ChangedPanel(benchmark::State& state, const Panel* panel) {
  std::string error;
  auto runtime = RuntimeAt(*panel, error);
  if (!runtime) return state.SkipWithError(error.c_str());
  Offscreen target;
  SceneRenderer renderer(target.renderer, FontsFor(*runtime));
  renderer.Draw(*runtime);
  for (auto _ : state) benchmark::DoNotOptimize(renderer.Changed(*runtime));
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const Panel& panel : Panels()) {
    benchmark::RegisterBenchmark(("BM_Draw/" + panel.name).c_str(), BM_DrawPanel, &panel)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_Changed/" + panel.name).c_str(), BM_ChangedPanel, &panel)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

// What the player waits for, in this process: the runtime with its font, the launch scene, its first
// frame, drawn. The whole program's start is in the report (budni_bench --report).
void BM_StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    auto runtime = CreateGameRuntime({});
    runtime->log.SetEcho(false);
    runtime->LoadScene(0);
    runtime->Frame(1.0 / 60);
    Offscreen target;
    SceneRenderer renderer(target.renderer, FontsFor(*runtime));
    renderer.Draw(*runtime);
    SDL_RenderPresent(target.renderer);
  }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond);
}  // namespace
