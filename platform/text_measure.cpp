/*
 * Estimates the size of a text from its character count and font size alone, without a font, so
 * results are the same on every machine.
 */
#include "platform/text_measure.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): a two-byte "é" counts once.
int CodePoints(std::string_view s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

// "aa bb" at size 10 and width 20: each word is 10 wide, both with the space 25, so it wraps to
// {10, 25}. Empty text still takes one line's height.
Vector2 FixedTextMeasurer::Measure(std::string_view text, int fontSize, float wrapWidth, bool /*bold*/) const {
  const float charWidth = 0.5f * static_cast<float>(fontSize);
  const float lineHeight = 1.25f * static_cast<float>(fontSize);
  int lines = 0;
  float widest = 0;
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    std::string_view para = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Greedy word wrap within one paragraph.
    float lineWidth = 0;
    int paraLines = 1;
    size_t pos = 0;
    while (pos <= para.size()) {
      size_t space = para.find(' ', pos);
      std::string_view word = para.substr(pos, space == std::string_view::npos ? std::string_view::npos : space - pos);
      float w = static_cast<float>(CodePoints(word)) * charWidth;
      float withSpace = lineWidth > 0 ? lineWidth + charWidth + w : w;
      // A word wider than the limit is never split; it gets a line of its own.
      if (wrapWidth > 0 && lineWidth > 0 && withSpace > wrapWidth) {
        widest = std::max(widest, lineWidth);
        ++paraLines;
        lineWidth = w;
      } else {
        lineWidth = withSpace;
      }
      if (space == std::string_view::npos) break;
      pos = space + 1;
    }
    widest = std::max(widest, lineWidth);
    lines += paraLines;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return {widest, static_cast<float>(lines) * lineHeight};
}
