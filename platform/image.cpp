/*
 * Turns PNG bytes into RGBA pixels through libpng's simplified reader, then copies such pixels
 * into shared sprites. DecodePng reports each failure through one helper that fills `error` and
 * returns nothing.
 */
#include "platform/image.h"

#include <png.h>

std::optional<Texture> DecodePng(const uint8_t* data, size_t size, int maxSide, std::string* error) {
  auto fail = [error](std::string why) -> std::optional<Texture> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (!data || size == 0) return fail("empty body");
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size))
    return fail(std::string("not a PNG picture: ") + image.message);
  // The header alone has been read so far, so an oversized picture is turned away before its pixel
  // buffer is allocated.
  if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(maxSide) ||
      image.height > static_cast<png_uint_32>(maxSide)) {
    std::string why = "picture of " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                      " pixels is outside the limit of " + std::to_string(maxSide);
    // Leaving between begin and finish must release the reader's own state.
    png_image_free(&image);
    return fail(why);
  }
  // Asking for RGBA makes libpng convert palette, grey and opaque pictures to four bytes a pixel;
  // a 2x3 picture needs 24.
  image.format = PNG_FORMAT_RGBA;
  Texture texture;
  texture.width = static_cast<int>(image.width);
  texture.height = static_cast<int>(image.height);
  texture.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, texture.rgba.data(), 0, nullptr)) {
    std::string why = std::string("broken PNG picture: ") + image.message;
    png_image_free(&image);
    return fail(why);
  }
  return texture;
}

// The pixels are copied, so the texture may go away afterwards.
SpriteRef CreateSprite(const Texture& texture, Vector2 pivot, float pixelsPerUnit, std::string name) {
  auto sprite = std::make_shared<Sprite>();
  sprite->width = texture.width;
  sprite->height = texture.height;
  sprite->pivot = pivot;
  sprite->pixelsPerUnit = pixelsPerUnit;
  sprite->rgba = texture.rgba;
  sprite->name = std::move(name);
  return sprite;
}
