/*
 * Writes RGBA pixels as a PNG without a compression library. EncodePng puts a filter byte before
 * each row, wraps the rows in a zlib stream of uncompressed blocks and packs header, data and end
 * into chunks with length and CRC. TestPattern supplies pixels whose colours follow from their
 * position.
 */
#include "tests/support/png_writer.h"

#include <algorithm>
#include <array>

namespace {
uint32_t Crc32(const std::string& bytes) {
  // Built once, on the first call: entry n is the remainder for byte n, shifted out low bit first.
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void Put32(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void Chunk(std::string& out, const char* type, const std::string& data) {
  // The length counts the data alone, while the CRC covers type and data.
  Put32(out, static_cast<uint32_t>(data.size()));
  std::string body = std::string(type, 4) + data;
  out += body;
  Put32(out, Crc32(body));
}
}  // namespace

std::string EncodePng(int width, int height, const std::vector<uint8_t>& rgba) {
  // Raw scanlines, each with filter byte 0
  std::string raw;
  for (int y = 0; y < height; ++y) {
    raw += '\0';
    // Reads width × 4 bytes for each row, so rgba must hold width × height × 4.
    raw.append(reinterpret_cast<const char*>(rgba.data()) + static_cast<size_t>(y) * width * 4,
               static_cast<size_t>(width) * 4);
  }
  // zlib stream of stored blocks
  std::string z = "\x78\x01";
  // at == 0 lets an empty input through once, since the stream needs a final block even then.
  for (size_t at = 0; at < raw.size() || at == 0;) {
    // 65535 is the most that a stored block's 16-bit length can hold.
    size_t n = std::min<size_t>(65535, raw.size() - at);
    bool last = at + n >= raw.size();
    // Bit 0 marks the last block, and the zero bits after it mean stored. Nine raw bytes give the
    // header 01 09 00 F6 FF: the flag, the length low byte first, then its complement.
    z += static_cast<char>(last ? 1 : 0);
    z += static_cast<char>(n & 0xFF);
    z += static_cast<char>(n >> 8);
    z += static_cast<char>(~n & 0xFF);
    z += static_cast<char>((~n >> 8) & 0xFF);
    z.append(raw, at, n);
    at += n;
    if (last) break;
  }
  // Adler-32 of the raw bytes, not of the blocks around them; Put32 appends it high byte first.
  uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  Put32(z, (b << 16) | a);

  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  Put32(header, static_cast<uint32_t>(width));
  Put32(header, static_cast<uint32_t>(height));
  // The length 5 is given because the first zero byte would otherwise end the string.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter choice, no interlace
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", "");
  return png;
}

std::vector<uint8_t> TestPattern(int width, int height) {
  std::vector<uint8_t> rgba;
  rgba.reserve(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Pixel (3, 1) becomes 3, 1, 2, 255; the casts wrap, so the values repeat after 256 pixels.
      rgba.push_back(static_cast<uint8_t>(x));
      rgba.push_back(static_cast<uint8_t>(y));
      rgba.push_back(static_cast<uint8_t>(x ^ y));
      rgba.push_back(255);
    }
  return rgba;
}
