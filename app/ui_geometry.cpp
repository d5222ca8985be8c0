/*
 * Flips points and rects between the canvas, whose y runs up, and the screen, and lays out an open
 * drop-down; its rows and its hit test both derive from DropdownListRect, so a click lands on the
 * row that is drawn.
 */
#include "app/ui_geometry.h"

#include <algorithm>

SDL_FRect ScreenRect(const Rect& r) {
  return {r.x, kReferenceHeight - r.y - r.height, r.width, r.height};
}
SDL_FPoint ToScreen(Vector2 p) {
  return {p.x, kReferenceHeight - p.y};
}
Vector2 ToCanvas(SDL_FPoint p) {
  return {p.x, kReferenceHeight - p.y};
}

namespace {
float RowHeight(const SDL_FRect& control) {
  return std::clamp(control.h, 36.0f, 64.0f);
}
}  // namespace

SDL_FRect DropdownListRect(const Dropdown& dropdown) {
  auto* rt = dropdown.gameObject().GetComponent<RectTransform>();
  SDL_FRect control = rt ? ScreenRect(rt->CanvasRect()) : SDL_FRect{0, 0, 200, 48};
  float height = RowHeight(control) * static_cast<float>(dropdown.options.size());
  float below = control.y + control.h + 4;
  // A list too tall for the space above as well starts at y 0.
  float y = below + height <= kReferenceHeight ? below : std::max(0.0f, control.y - 4 - height);
  return {control.x, y, control.w, height};
}

SDL_FRect DropdownRowRect(const Dropdown& dropdown, int option) {
  SDL_FRect list = DropdownListRect(dropdown);
  float row = dropdown.options.empty() ? 0 : list.h / static_cast<float>(dropdown.options.size());
  return {list.x, list.y + row * static_cast<float>(option), list.w, row};
}

int DropdownOptionAt(const Dropdown& dropdown, SDL_FPoint p) {
  // Inside counts the edges as within, so a point on the border of two rows picks the upper one.
  for (int i = 0; i < static_cast<int>(dropdown.options.size()); ++i)
    if (Inside(DropdownRowRect(dropdown, i), p)) return i;
  return -1;
}
