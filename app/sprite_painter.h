#pragma once
// Draws sprites: one with a picture from the picture book (whole in its box, or a frame sliced over it), one
// with pixels as a texture made on first use, a flat one by its name as an icon.
#include <SDL.h>

#include <memory>
#include <unordered_map>

#include "app/painter.h"
#include "app/picture_book.h"
#include "platform/ui.h"

class SpritePainter {
 public:
  SpritePainter(Painter& painter, PictureBook& pictures) : painter_(painter), book_(pictures) {}
  ~SpritePainter();
  SpritePainter(const SpritePainter&) = delete;
  SpritePainter& operator=(const SpritePainter&) = delete;

  void Draw(const SpriteRef& sprite, SDL_FRect box, Color tint);
  // Drops the textures of sprites that no longer exist.
  void EndFrame();

 private:
  struct Picture {
    std::weak_ptr<const Sprite> sprite;
    SDL_Texture* texture = nullptr;
  };
  SDL_Texture* TextureOf(const SpriteRef& sprite);
  // False when the picture cannot be had.
  bool DrawPicture(const Sprite& sprite, SDL_FRect box, Color tint);
  // Copies a texture (or the part `from` of it) over `box`, tinted and placed by the painter's placement.
  void Copy(SDL_Texture* texture, const SDL_Rect* from, SDL_FRect box, Color tint);
  Painter& painter_;
  PictureBook& book_;
  std::unordered_map<const Sprite*, Picture> pictures_;
};
