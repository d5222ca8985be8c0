/*
 * Draw sends a sprite one of three ways: through the picture book, through a texture uploaded from
 * the sprite's own pixels, or to DrawIcon by name. Both texture routes end in Copy, which applies
 * the tint and the painter's placement. Textures made from pixels belong to pictures_, keyed by
 * the sprite's address, and EndFrame frees those whose sprite has died; textures from the book are
 * never destroyed here.
 */
#include "app/sprite_painter.h"

#include <algorithm>
#include <cmath>

#include "app/icons.h"

SpritePainter::~SpritePainter() {
  for (auto& [key, picture] : pictures_)
    if (picture.texture) SDL_DestroyTexture(picture.texture);
}

SDL_Texture* SpritePainter::TextureOf(const SpriteRef& sprite) {
  auto it = pictures_.find(sprite.get());
  // An address can be reused by a new sprite after the old one dies, so the key alone proves
  // nothing. The weak pointer must still lead to this very sprite, otherwise the old texture is
  // dropped and a new one made.
  if (it != pictures_.end() && it->second.sprite.lock() == sprite) return it->second.texture;
  if (it != pictures_.end() && it->second.texture) SDL_DestroyTexture(it->second.texture);
  SDL_Texture* texture = nullptr;
  size_t expected = static_cast<size_t>(sprite->width) * static_cast<size_t>(sprite->height) * 4;
  // The size check keeps SDL_UpdateTexture from reading past the end of the pixel data.
  if (sprite->width > 0 && sprite->height > 0 && sprite->rgba.size() >= expected) {
    texture = SDL_CreateTexture(painter_.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                sprite->width, sprite->height);
    if (texture) {
      SDL_UpdateTexture(texture, nullptr, sprite->rgba.data(), sprite->width * 4);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);  // pictures are photos, not pixel art
    }
  }
  // A null texture is stored too, so a sprite that cannot be uploaded is not tried again at each
  // draw.
  pictures_[sprite.get()] = {sprite, texture};
  return texture;
}

void SpritePainter::Draw(const SpriteRef& sprite, SDL_FRect box, Color tint) {
  if (!sprite || tint.a <= 0.004f) return;
  if (!sprite->picture.empty()) {
    // A picture the book cannot give falls through to the icon, while a sprite with pixels but no
    // texture draws nothing.
    if (DrawPicture(*sprite, box, tint)) return;
  } else if (!sprite->rgba.empty()) {
    if (SDL_Texture* texture = TextureOf(sprite)) Copy(texture, nullptr, box, tint);
    return;
  }
  DrawIcon(painter_, sprite->name, box, tint);
}

bool SpritePainter::DrawPicture(const Sprite& sprite, SDL_FRect box, Color tint) {
  Vector2 canvas = book_.CanvasSize(sprite.picture);
  if (canvas.x <= 0 || canvas.y <= 0) return false;
  // The picture at one scale, the largest that fits the box; a frame's edges are drawn at that scale.
  float scale = std::min(box.w / canvas.x, box.h / canvas.y);
  // Centres the scaled canvas: 100 by 50 in a box of 300 by 100 gets scale 2, so it is 200 by 100
  // with 50 left free on either side.
  SDL_FRect whole{box.x + (box.w - canvas.x * scale) / 2, box.y + (box.h - canvas.y * scale) / 2,
                  canvas.x * scale, canvas.y * scale};
  SDL_Texture* texture = book_.Texture(sprite.picture, whole);
  if (!texture) return false;
  if (!sprite.sliced()) {
    Copy(texture, nullptr, whole, tint);
    return true;
  }
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  const Sprite::Edges& e = sprite.border;
  // Limiting each edge to half the canvas keeps opposite edges from crossing, in the texture and
  // in the box.
  float left = std::min(e.left, canvas.x / 2), right = std::min(e.right, canvas.x / 2);
  float top = std::min(e.top, canvas.y / 2), bottom = std::min(e.bottom, canvas.y / 2);
  // The three columns and rows: in the texture's pixels, and on the screen on whole output pixels, so the
  // nine pieces meet without a seam.
  float sx = 1, sy = 1;
  SDL_RenderGetScale(painter_.renderer(), &sx, &sy);
  sx = std::max(sx, 0.01f), sy = std::max(sy, 0.01f);
  auto onPixel = [](float v, float k) { return std::round(v * k) / k; };
  const float us[4] = {0, left, canvas.x - right, canvas.x}, vs[4] = {0, top, canvas.y - bottom, canvas.y};
  const float xs[4] = {box.x, box.x + left * scale, box.x + box.w - right * scale, box.x + box.w};
  const float ys[4] = {box.y, box.y + top * scale, box.y + box.h - bottom * scale, box.y + box.h};
  auto texel = [](float u, float size, int pixels) {
    return static_cast<int>(std::lround(u / size * static_cast<float>(pixels)));
  };
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      SDL_Rect from{texel(us[col], canvas.x, tw), texel(vs[row], canvas.y, th), 0, 0};
      from.w = texel(us[col + 1], canvas.x, tw) - from.x;
      from.h = texel(vs[row + 1], canvas.y, th) - from.y;
      float x0 = onPixel(xs[col], sx), x1 = onPixel(xs[col + 1], sx);
      float y0 = onPixel(ys[row], sy), y1 = onPixel(ys[row + 1], sy);
      // A border of zero leaves an empty column or row, which has nothing to copy.
      if (from.w <= 0 || from.h <= 0 || x1 <= x0 || y1 <= y0) continue;
      Copy(texture, &from, {x0, y0, x1 - x0, y1 - y0}, tint);
    }
  }
  return true;
}

void SpritePainter::Copy(SDL_Texture* texture, const SDL_Rect* from, SDL_FRect box, Color tint) {
  SetTint(texture, tint);
  const Placement& place = painter_.placement();
  if (place.identity()) {
    SDL_RenderCopyF(painter_.renderer(), texture, from, &box);
  } else {
    // Only the centre goes through the placement. The box keeps its size and SDL turns it about
    // its own middle, which is what the null centre asks for.
    SDL_FPoint centre = place.Apply({box.x + box.w / 2, box.y + box.h / 2});
    SDL_FRect dst{centre.x - box.w / 2, centre.y - box.h / 2, box.w, box.h};
    SDL_RenderCopyExF(painter_.renderer(), texture, from, &dst, place.angleDegrees(), nullptr, SDL_FLIP_NONE);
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
