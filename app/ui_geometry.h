#pragma once
// Where the front end puts things on screen: screen pixels of the reference canvas, y down (the
// window's logical size is the reference canvas, so one screen pixel is one canvas unit).
#include <SDL.h>

#include "platform/ui.h"

SDL_FRect ScreenRect(const Rect& canvasRect);
SDL_FPoint ToScreen(Vector2 canvasPoint);
Vector2 ToCanvas(SDL_FPoint screenPoint);
inline bool Inside(SDL_FRect r, SDL_FPoint p) {
  return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}

// The option list of an open drop-down: one row per option, below it, or above when it would leave the
// screen.
SDL_FRect DropdownListRect(const Dropdown& dropdown);
SDL_FRect DropdownRowRect(const Dropdown& dropdown, int option);
// The option under a screen point of the open list, or -1.
int DropdownOptionAt(const Dropdown& dropdown, SDL_FPoint screenPoint);
