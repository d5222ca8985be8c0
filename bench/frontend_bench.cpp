// The window's drawing on the software renderer at the reference size: one frame of the home scene and of
// the street in traffic, and the time from start to the first drawn frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <sstream>

#include "app/driver.h"
#include "app/game_setup.h"
#include "app/scene_renderer.h"
#include "game/street/traffic.h"

namespace {
struct Offscreen {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ~Offscreen() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

// The home on a new player's first morning, once woken: the room, the status bar and the bottom bar.
std::unique_ptr<Runtime> HomeRuntime() {
  auto runtime = CreateGameRuntime({});
  runtime->log.SetEcho(false);
  runtime->LoadScene(runtime->SceneIndexOf("Simulation"));
  runtime->Advance(0.5);
  if (GameObject* wake = runtime->activeScene()->Find("WakeUp"))
    runtime->QueueTap(wake->GetComponent<Button>());
  runtime->Advance(2);
  return runtime;
}

void BM_DrawHomeFrame(benchmark::State& state) {
  auto runtime = HomeRuntime();
  Offscreen target;
  SceneRenderer renderer(target.renderer, FontsFor(*runtime));
  renderer.Draw(*runtime);  // the first frame makes the text textures
  for (auto _ : state) {
    renderer.Draw(*runtime, 1.0 / 60);
    SDL_RenderPresent(target.renderer);
  }
}
BENCHMARK(BM_DrawHomeFrame)->Unit(benchmark::kMillisecond);

// A furnished home at midday, as a player who has bought everything sees it after the first morning (its
// panels closed one at a time): every owned object out, no panel open.
std::unique_ptr<Runtime> FurnishedHomeRuntime() {
  GameSetup midday;
  midday.clock = LocalDateTime{.year = 2024, .month = 3, .day = 4, .hour = 12};
  midday.controllableClock = true;
  auto runtime = CreateGameRuntime(midday);
  runtime->log.SetEcho(false);
  std::ostringstream out, err;
  HeadlessDriver driver(*runtime, out);
  std::string script =
      "start\ntap Играть\nwait 0.5\ntap Проснуться\nwait 0.5\ntap Забрать\nwait 0.5\ntap Хорошо\nwait 0.5\n"
      "tap Пропустить\n";
  for (const char* word : {"TV", "Tele", "Laptop", "Eisbuy", "Pelmeni", "Pillow", "Kaktus", "Chainik", "Ganteli",
                           "Gitara", "Kofemashina", "Pristavka", "ZolotayaRybka", "Kartina_objective",
                           "Cvetok_objective", "Kover_objective"})
    script += std::string("set ") + word + " int 1\n";
  script += "scene Simulation\nwait 1\n";
  if (driver.Run(ParseScript(script), err) != 0) fprintf(stderr, "%s", err.str().c_str());
  return runtime;
}

void BM_DrawFurnishedHomeFrame(benchmark::State& state) {
  auto runtime = FurnishedHomeRuntime();
  Offscreen target;
  SceneRenderer renderer(target.renderer, FontsFor(*runtime));
  renderer.Draw(*runtime);
  for (auto _ : state) {
    renderer.Draw(*runtime, 1.0 / 60);
    SDL_RenderPresent(target.renderer);
  }
}
BENCHMARK(BM_DrawFurnishedHomeFrame)->Unit(benchmark::kMillisecond);

// What the player waits for: the runtime with its font, the launch scene, its first frame, drawn.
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
// The street in the middle of its drag with a car of every kind in each lane and the passer-by walking:
// the scene with the most pictures on screen at once.
void BM_DrawStreetFrame(benchmark::State& state) {
  auto runtime = CreateGameRuntime({});
  runtime->log.SetEcho(false);
  runtime->LoadScene(runtime->SceneIndexOf("Street"));
  runtime->Advance(0.5);
  for (CreateCars* lane : runtime->activeScene()->FindObjectsOfType<CreateCars>()) {
    float z = -12;
    for (const Prefab& kind : lane->cars) {
      Vector3 at = lane->transform().position();
      at.z = z += 8;
      runtime->activeScene()->Instantiate(kind, at);
    }
  }
  Offscreen target;
  SceneRenderer renderer(target.renderer, FontsFor(*runtime));
  renderer.Draw(*runtime);
  for (auto _ : state) {
    renderer.Draw(*runtime, 1.0 / 60);
    SDL_RenderPresent(target.renderer);
  }
}
BENCHMARK(BM_DrawStreetFrame)->Unit(benchmark::kMillisecond);
}  // namespace
