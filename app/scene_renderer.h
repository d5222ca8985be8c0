#pragma once
// Draws what the window shows of a runtime's scene: the world through the main camera, the lights'
// brightness, then the canvases, and over them all the advertising service's advert while it shows. Works on
// any SDL renderer: the window's, or a software renderer on an offscreen surface for screenshots.
#include <SDL.h>

#include <memory>

#include "app/font_book.h"
#include "app/painter.h"
#include "app/picture_book.h"
#include "app/sprite_painter.h"
#include "app/text_painter.h"
#include "app/ui_painter.h"
#include "platform/runtime.h"

class SceneRenderer {
 public:
  // `fonts` may be null: then no text is drawn.
  SceneRenderer(SDL_Renderer* renderer, std::shared_ptr<FontBook> fonts);

  // Draws one frame; `dt` (real seconds since the last frame) moves the front end's own fades.
  void Draw(Runtime& runtime, double dt = 0);
  // The player holds the advert's close button down: it shows pressed.
  void SetAdvertCloseHeld(bool held) { advertCloseHeld_ = held; }

 private:
  Painter painter_;
  TextPainter text_;
  PictureBook pictures_;
  SpritePainter sprites_;
  UiMemory memory_;
  // The scene last drawn, and a cover that lifts from the new scene when travel ended on a dark screen.
  std::weak_ptr<const GameObject> sceneMark_;
  float sceneCover_ = 0;
  Color sceneCoverColor_{0, 0, 0, 1};
  bool advertCloseHeld_ = false;
};

// How bright the scene's lights make it, from 0.35 in the dark to 1: 1 with no lights at all. The lights add
// up, so each one that goes on or out shows until a room is fully lit (kFullLight).
float SceneBrightness(Scene& scene);
// A room under its ceiling light (intensity 3) and a floor lamp (1.5).
inline constexpr float kFullLight = 4.5f;

// Draws the runtime's scene as the window would show it into a PNG file at the reference size; returns
// what went wrong, empty when the picture was written.
std::string SaveScreenshot(Runtime& runtime, const std::string& path);
