#pragma once
// What the scene's drawing passes share for one frame.
#include "app/painter.h"
#include "app/picture_book.h"
#include "app/sprite_painter.h"
#include "app/text_painter.h"
#include "platform/runtime.h"

struct DrawContext {
  Painter& painter;
  TextPainter& text;
  SpritePainter& sprites;
  PictureBook& pictures;
  Runtime& runtime;
  Scene& scene;
  double time = 0;  // game time: moving pictures, particles and looping states follow it
  int quality = 2;  // the graphics quality level in force

  // What the quality levels change: shadows from "Высокое" (4) up, and how many particles show.
  bool shadows() const { return quality >= 4; }
  float particleShare() const;
};

// The picture of a playing video, drawn into a quad (corners top left, top right, bottom right, bottom left):
// a television channel as its own picture with its mover, any other clip as colours moving by its name.
void DrawMovingPicture(DrawContext& ctx, const SDL_FPoint quad[4], const std::string& clip, bool playing);
