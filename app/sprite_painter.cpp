#include "app/sprite_painter.h"

#include "app/icons.h"

SpritePainter::~SpritePainter() {
  for (auto& [key, picture] : pictures_)
    if (picture.texture) SDL_DestroyTexture(picture.texture);
}

SDL_Texture* SpritePainter::TextureOf(const SpriteRef& sprite) {
  auto it = pictures_.find(sprite.get());
  if (it != pictures_.end() && it->second.sprite.lock() == sprite) return it->second.texture;
  if (it != pictures_.end() && it->second.texture) SDL_DestroyTexture(it->second.texture);
  SDL_Texture* texture = nullptr;
  size_t expected = static_cast<size_t>(sprite->width) * static_cast<size_t>(sprite->height) * 4;
  if (sprite->width > 0 && sprite->height > 0 && sprite->rgba.size() >= expected) {
    texture = SDL_CreateTexture(painter_.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                sprite->width, sprite->height);
    if (texture) {
      SDL_UpdateTexture(texture, nullptr, sprite->rgba.data(), sprite->width * 4);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);  // pictures are photos, not pixel art
    }
  }
  pictures_[sprite.get()] = {sprite, texture};
  return texture;
}

void SpritePainter::Draw(const SpriteRef& sprite, SDL_FRect box, Color tint) {
  if (!sprite || tint.a <= 0.004f) return;
  if (!sprite->picture.empty()) {
    if (SDL_Texture* texture = book_.Texture(sprite->picture, box)) return Copy(texture, box, tint);
  } else if (!sprite->rgba.empty()) {
    if (SDL_Texture* texture = TextureOf(sprite)) Copy(texture, box, tint);
    return;
  }
  DrawIcon(painter_, sprite->name, box, tint);
}

void SpritePainter::Copy(SDL_Texture* texture, SDL_FRect box, Color tint) {
  SetTint(texture, tint);
  const Placement& place = painter_.placement();
  if (place.identity()) {
    SDL_RenderCopyF(painter_.renderer(), texture, nullptr, &box);
  } else {
    SDL_FPoint centre = place.Apply({box.x + box.w / 2, box.y + box.h / 2});
    SDL_FRect dst{centre.x - box.w / 2, centre.y - box.h / 2, box.w, box.h};
    SDL_RenderCopyExF(painter_.renderer(), texture, nullptr, &dst, place.angleDegrees(), nullptr,
                      SDL_FLIP_NONE);
  }
}

void SpritePainter::EndFrame() {
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    if (it->second.sprite.expired()) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = pictures_.erase(it);
    } else {
      ++it;
    }
  }
}
