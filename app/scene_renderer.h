#pragma once
// Draws what the window shows of a runtime's scene: the world through the main camera, the lights'
// brightness, then the canvases, and over them all the advertising service's advert while it shows. Works on
// any SDL renderer: the window's, or a software renderer on an offscreen surface for screenshots.
#include <SDL.h>

#include <memory>

#include "app/font_book.h"
#include "app/frame_signature.h"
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

  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;
  ~SceneRenderer();

  // Draws one frame; `dt` (real seconds since the last frame) moves the front end's own fades.
  void Draw(Runtime& runtime, double dt = 0);
  // Whether a frame drawn now would show anything other than the one drawn last.
  bool Changed(Runtime& runtime);
  // The player holds the advert's close button down: it shows pressed.
  void SetAdvertCloseHeld(bool held) { advertCloseHeld_ = held; }
  // Keeps what lies under a dim as a picture, drawn again only when it changes (on by default).
  void KeepLayers(bool keep) { keepLayers_ = keep; }

 private:
  // What lies under the last dim of the canvases, kept as a texture of the canvas's output size.
  struct Layer {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    Signature signature;
  };
  Signature FrameSignature(Runtime& runtime, Scene& scene, const UiPlan& plan, float dim);
  // The layer's texture at the output size, made when missing; null when the renderer cannot draw into one.
  SDL_Texture* LayerTexture();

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
  bool keepLayers_ = true;
  Layer layer_;
  Signature drawn_;  // the frame drawn last
};

// How bright the scene's lights make it, from 0.35 in the dark to 1: 1 with no lights at all. The lights add
// up, so each one that goes on or out shows until a room is fully lit (kFullLight).
float SceneBrightness(Scene& scene);
// A room under its ceiling light (intensity 3) and a floor lamp (1.5).
inline constexpr float kFullLight = 4.5f;

// Draws the runtime's scene as the window would show it into a PNG file at the reference size; returns
// what went wrong, empty when the picture was written.
std::string SaveScreenshot(Runtime& runtime, const std::string& path);
