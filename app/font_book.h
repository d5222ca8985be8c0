#pragma once
// The game's font (DejaVu Sans) at every size the labels ask for, and the line breaking done with
// it. The text measurer and the drawing share it, so a label measured headless breaks its lines
// exactly where the window draws them.
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/runtime.h"
#include "platform/text_measure.h"

class FontBook {
 public:
  // Opens the font; null, with a log line, when its files are missing or SDL_ttf cannot start.
  static std::shared_ptr<FontBook> Open();
  FontBook(std::string regularPath, std::string boldPath);
  ~FontBook();
  FontBook(const FontBook&) = delete;
  FontBook& operator=(const FontBook&) = delete;

  // The font at a pixel size; null when it cannot be opened.
  TTF_Font* Get(int pixelSize, bool bold);
  // The lines a label shows: its paragraphs, each wrapped at `wrapWidth` when that is above 0.
  std::vector<std::string> Lines(std::string_view text, int size, bool bold, float wrapWidth);
  float LineHeight(int size, bool bold);
  float Width(std::string_view line, int size, bool bold);

 private:
  std::string regularPath_, boldPath_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

// Measures with the real font, so preferred heights match what the window draws.
class FontTextMeasurer : public TextMeasurer {
 public:
  explicit FontTextMeasurer(std::shared_ptr<FontBook> fonts) : fonts_(std::move(fonts)) {}
  Vector2 Measure(std::string_view text, int fontSize, float wrapWidth, bool bold = false) const override;
  const std::shared_ptr<FontBook>& fonts() const { return fonts_; }

 private:
  std::shared_ptr<FontBook> fonts_;
  mutable std::unordered_map<std::string, Vector2> cache_;
};

// The real font's measurer, or the fixed metrics (with one log line) when the font is missing.
std::unique_ptr<TextMeasurer> MakeTextMeasurer();
// The font the runtime measures with, so drawing breaks lines the same way; opened afresh for a runtime
// on fixed metrics (null when missing).
std::shared_ptr<FontBook> FontsFor(const Runtime& runtime);
