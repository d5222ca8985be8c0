#pragma once
// Pictures in memory: decoded pixels, and sprites made from them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui.h"

struct Texture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // width × height × 4, top row first
};
using TextureRef = std::shared_ptr<const Texture>;

// Decodes a PNG picture of at most `maxSide` pixels each way; nothing when the bytes are not one.
// Why it failed goes to `error` when given.
std::optional<Texture> DecodePng(const uint8_t* data, size_t size, int maxSide, std::string* error = nullptr);

// A sprite showing the whole texture.
SpriteRef CreateSprite(const Texture& texture, Vector2 pivot, float pixelsPerUnit, std::string name = "");
