// The fifteen puzzle's deal (700 to 999 shuffle slides) and the win test run after every move.
#include <benchmark/benchmark.h>

#include "game/work/puzzle.h"

namespace {

Prefab Tile(int id) {
  return [id](Scene& scene, GameObject* parent) {
    GameObject* tile = scene.CreateObject("Tile", parent);
    tile->AddComponent<Puzzle>()->ID = id;
    return tile;
  };
}

// A runtime with one scene holding just the puzzle, started; `board` is restored when given.
struct PuzzleWorld {
  Runtime runtime;
  GameControl* control = nullptr;

  explicit PuzzleWorld(const std::string& board = "") {
    runtime.log.SetEcho(false);
    if (!board.empty()) runtime.prefs().SetString("Puzzle", board);
    runtime.RegisterScene(0, "Bench", [this](Scene& scene) {
      GameObject* obj = scene.CreateObject("GameControl");
      control = obj->AddComponent<GameControl>();
      obj->AddComponent<AudioSource>();
      for (int id = 1; id <= 15; ++id) control->_puzzle.push_back({id, Tile(id)});
    });
    runtime.LoadScene(0);
    runtime.Frame(1.0 / 60);
  }
};

void BM_PuzzleShuffle(benchmark::State& state) {
  PuzzleWorld world;
  for (auto _ : state) {
    world.control->StartNewGame();
    state.PauseTiming();
    world.runtime.Frame(1.0 / 60);  // the old tiles go at the frame's end
    world.runtime.log.Clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PuzzleShuffle);

void BM_PuzzleWinTest(benchmark::State& state) {
  PuzzleWorld world("1|2|3|4|5|6|7|8|9|10|11|12|13|14|null|15");
  for (auto _ : state) {
    GameControl::GameFinish();
    benchmark::DoNotOptimize(GameControl::shared().win);
  }
}
BENCHMARK(BM_PuzzleWinTest);

}  // namespace
