#pragma once
// What the window would show of a runtime, drawn offscreen by the software renderer, with the few
// pixel questions the front end's tests ask of it.
#include <SDL.h>

#include <memory>

#include "app/scene_renderer.h"

class Picture {
 public:
  // One frame, as the window's first would be.
  explicit Picture(Runtime& runtime);
  ~Picture();
  // The next frame, `dt` seconds later, drawn by the same renderer (its fades carry over).
  void Redraw(Runtime& runtime, double dt);
  SceneRenderer& renderer() { return *scene_; }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  Color At(float x, float y) const;  // screen pixels of the reference canvas, y down
  int DistinctColours() const;
  // Share of the pixels that differ from the most common colour.
  double Busy() const;
  double MeanBrightness() const;
  int CountDifferent(const Picture& other) const;
  int CountNear(Color c, float tolerance, SDL_Rect area) const;

 private:
  uint32_t Raw(int x, int y) const;
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  std::unique_ptr<SceneRenderer> scene_;
};

bool Near(Color a, Color b, float tolerance = 0.08f);
float Saturation(Color c);
