/*
 * Times a scene renderer on an offscreen target: a few untimed frames fill its caches, then each
 * measured frame advances the game and draws it.
 */
#include "bench/drawing.h"

#include <algorithm>
#include <chrono>

#include "app/scene_renderer.h"

DrawCost MeasureDrawing(Runtime& runtime, int frames) {
  using Clock = std::chrono::steady_clock;
  Offscreen target;
  SceneRenderer renderer(target.renderer, FontsFor(runtime));
  // The first frames make the text, the pictures and the layers.
  for (int i = 0; i < 3; ++i) {
    runtime.Frame(1.0 / 60);
    renderer.Draw(runtime, 1.0 / 60);
    SDL_RenderPresent(target.renderer);
  }
  DrawCost cost;
  double total = 0;
  for (int i = 0; i < frames; ++i) {
    runtime.Frame(1.0 / 60);
    // The clock starts after the game's own update, so only drawing and presenting count.
    auto start = Clock::now();
    renderer.Draw(runtime, 1.0 / 60);
    SDL_RenderPresent(target.renderer);
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    total += ms;
    cost.worstMs = std::max(cost.worstMs, ms);
  }
  // Zero frames give a mean of 0 instead of a division by zero.
  cost.meanMs = frames > 0 ? total / frames : 0;
  return cost;
}
