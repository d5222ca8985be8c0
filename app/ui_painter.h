#pragma once
// The scene's canvases, back to front, in the game's flat look: rounded panels, buttons with a lip
// that sinks while pressed and greys out when disabled, sliders as pills with their fill, toggles with a
// check box, drop-downs with their open list, scroll views clipped to their viewport, labels, icons.
#include <memory>
#include <unordered_map>

#include "app/draw_context.h"

// What the UI pass remembers from frame to frame.
struct UiMemory {
  struct Fade {
    std::weak_ptr<const GameObject> object;
    float cover = 0;
  };
  // Overlays that keep fading out after their animator went back to rest.
  std::unordered_map<const GameObject*, Fade> fades;
  // The most opaque whole-screen overlay of the last frame, and its colour.
  float topCover = 0;
  Color topColor{0, 0, 0, 1};
};

// A button's face in the game's look: a darker lip under it that closes up while the button is held
// down. The face itself sinks by kButtonPressDepth while held; `body` is where it is drawn.
constexpr float kButtonPressDepth = 3;
float ButtonRadius(float height);
void DrawButtonFace(Painter& painter, SDL_FRect body, float radius, Color face, bool pressed);

// Draws every canvas; `dim` (0 to 1) darkens the world and the canvases of order 0 and below, as the
// scene's lights are low, without darkening the panels and screens above them.
void DrawUi(DrawContext& ctx, UiMemory& memory, float dim, double dt);
