/*
 * Checks that an encoded PNG decodes to the same size and pixels, that incomplete or foreign data
 * is refused with an error text, and that a sprite takes over its texture's size and pixels.
 */
#include "platform/image.h"

#include <gtest/gtest.h>

#include "tests/support/png_writer.h"

TEST(DecodePng, ReadsPixelsTopRowFirst) {
  std::string png = EncodePng(3, 2, TestPattern(3, 2));
  auto texture = DecodePng(reinterpret_cast<const uint8_t*>(png.data()), png.size(), 16);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width, 3);
  EXPECT_EQ(texture->height, 2);
  EXPECT_EQ(texture->rgba, TestPattern(3, 2));
}

TEST(DecodePng, RefusesWhatIsNotAWholePicture) {
  std::string png = EncodePng(8, 8, TestPattern(8, 8));
  // Nothing at all, two other formats, the 8-byte PNG signature alone, and a picture cut off
  // halfway.
  const std::string bodies[] = {"", "GIF89a", "<html></html>", png.substr(0, 8),
                                png.substr(0, png.size() / 2)};
  for (const std::string& body : bodies) {
    std::string error;
    EXPECT_FALSE(DecodePng(reinterpret_cast<const uint8_t*>(body.data()), body.size(), 16, &error))
        << body.size() << " bytes";
    EXPECT_FALSE(error.empty());
  }
}

TEST(CreateSprite, CoversTheWholeTextureWithThePivotGiven) {
  // 4 × 2 pixels of 4 bytes each make the 32.
  Texture texture{4, 2, std::vector<uint8_t>(32, 7)};
  SpriteRef sprite = CreateSprite(texture, {0.5f, 0.5f}, 100, "news");
  EXPECT_EQ(sprite->width, 4);
  EXPECT_EQ(sprite->height, 2);
  EXPECT_EQ(sprite->pivot, (Vector2{0.5f, 0.5f}));
  EXPECT_EQ(sprite->pixelsPerUnit, 100);
  EXPECT_EQ(sprite->rgba, texture.rgba);
}
