#pragma once
// The window's drawing on the software renderer at the reference size, 1280 × 720, into an offscreen
// picture of the window's pixel format.
#include <SDL.h>

#include "platform/runtime.h"

struct Offscreen {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  Offscreen() = default;
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;
  ~Offscreen() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

struct DrawCost {
  double meanMs = 0;   // a frame drawn and presented, on average
  double worstMs = 0;  // the slowest of them
};

// Plays `frames` frames at 60 a second and draws each one, as the window does while something moves.
DrawCost MeasureDrawing(Runtime& runtime, int frames);
