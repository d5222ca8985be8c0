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
  // An overlay was still fading out in the last frame, so the next one differs.
  bool fading = false;
};

// The canvases' objects in the order they are drawn, and the last of them under a dim (a full-width,
// plain, translucent image, or the lights' `dim` as DrawUi draws it), or -1: what lies under a dim can be
// drawn once and kept.
struct UiPlan {
  std::vector<GameObject*> order;
  int lastDim = -1;
};
UiPlan PlanUi(Scene& scene, float dim);

enum class UiLayer {
  All,
  UnderDim,  // the plan's objects up to its last dim, without what is drawn over every canvas
  OverDim,   // the rest: the objects after the last dim, open lists and scroll bars
};

// A button's face in the game's look: a darker lip under it that closes up while the button is held
// down. The face itself sinks by kButtonPressDepth while held; `body` is where it is drawn.
constexpr float kButtonPressDepth = 3;
float ButtonRadius(float height);
void DrawButtonFace(Painter& painter, SDL_FRect body, float radius, Color face, bool pressed);

// Draws the canvases, or one layer of them (the frame starts with `memory`'s top cover and fading cleared);
// `dim` (0 to 1) darkens the world and the canvases of order 0 and below, as the scene's lights are low,
// without darkening the panels and screens above them.
void DrawUi(DrawContext& ctx, UiMemory& memory, const UiPlan& plan, UiLayer layer, float dim, double dt);
