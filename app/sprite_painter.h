#pragma once
// Draws sprites: a flat one by its name as an icon, one with pixels as a texture made on first use.
#include <SDL.h>

#include <memory>
#include <unordered_map>

#include "app/painter.h"
#include "platform/ui.h"

class SpritePainter {
 public:
  explicit SpritePainter(Painter& painter) : painter_(painter) {}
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
  Painter& painter_;
  std::unordered_map<const Sprite*, Picture> pictures_;
};
