/*
 * Finds DejaVu Sans on disk, opens it at a size when that size is first asked for, and breaks and
 * measures text with it. FontBook::Open picks the files and starts SDL_ttf, Get keeps the opened
 * handles, and Lines, Width and LineHeight build on Get. FontTextMeasurer combines those three
 * into a label's size and caches it, while FontsFor hands the same book to drawing.
 */
#include "app/font_book.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/log.h"

namespace {
// Where Debian and the other common systems keep DejaVu.
constexpr const char* kFontFolders[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                                        "/usr/share/fonts/TTF", "/usr/local/share/fonts"};

int Clamped(int size) {
  return std::clamp(size, 4, 400);
}
}  // namespace

std::shared_ptr<FontBook> FontBook::Open() {
  for (const char* folder : kFontFolders) {
    std::filesystem::path regular = std::filesystem::path(folder) / "DejaVuSans.ttf";
    std::filesystem::path bold = std::filesystem::path(folder) / "DejaVuSans-Bold.ttf";
    std::error_code ec;
    if (!std::filesystem::exists(regular, ec)) continue;
    // TTF_Init counts its calls and the book's destructor makes the matching TTF_Quit, so a second
    // book can go away without stopping SDL_ttf for the first.
    if (TTF_Init() != 0) {
      LogWarning(std::string("fonts: SDL_ttf does not start: ") + TTF_GetError());
      return nullptr;
    }
    auto book = std::make_shared<FontBook>(
        regular.string(), std::filesystem::exists(bold, ec) ? bold.string() : regular.string());
    // A trial size shows early whether the file opens as a font; on failure the book is released
    // here, which also undoes TTF_Init.
    if (!book->Get(24, false)) return nullptr;
    return book;
  }
  LogWarning(
      "fonts: DejaVu Sans is not installed (fonts-dejavu-core); labels are measured with fixed metrics");
  return nullptr;
}

FontBook::FontBook(std::string regularPath, std::string boldPath)
    : regularPath_(std::move(regularPath)), boldPath_(std::move(boldPath)) {}

FontBook::~FontBook() {
  // Fonts must be closed before TTF_Quit shuts the library down.
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  TTF_Quit();
}

// The size is clamped first, so 2 and 4 share one handle. A failed open is stored as null too,
// which keeps the warning to one per size and weight. The book owns the handle, so callers must
// not close it.
TTF_Font* FontBook::Get(int pixelSize, bool bold) {
  auto key = std::make_pair(Clamped(pixelSize), bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), key.first);
  if (!font)
    LogWarning(std::string("fonts: cannot open ") + (bold ? boldPath_ : regularPath_) + ": " +
               TTF_GetError());
  fonts_[key] = font;
  return font;
}

float FontBook::Width(std::string_view line, int size, bool bold) {
  TTF_Font* font = Get(size, bold);
  if (!font || line.empty()) return 0;
  int w = 0, h = 0;
  TTF_SizeUTF8(font, std::string(line).c_str(), &w, &h);
  return static_cast<float>(w);
}

float FontBook::LineHeight(int size, bool bold) {
  TTF_Font* font = Get(size, bold);
  return font ? static_cast<float>(TTF_FontLineSkip(font)) : 1.25f * static_cast<float>(size);
}

// Empty text still gives one empty line, and "a\n" gives two lines. If five characters fit, "aa bb
// cc" becomes "aa bb" and "cc". Without a font Width is 0, so only line breaks split the text.
std::vector<std::string> FontBook::Lines(std::string_view text, int size, bool bold, float wrapWidth) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    std::string_view para =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Greedy word wrap: a word that does not fit on its own keeps a line to itself.
    std::string line;
    bool first = true;
    size_t pos = 0;
    // The <= lets a trailing space yield an empty last word, so "a " keeps its space, and lets an
    // empty paragraph pass once.
    while (pos <= para.size()) {
      size_t space = para.find(' ', pos);
      std::string_view word =
          para.substr(pos, space == std::string_view::npos ? std::string_view::npos : space - pos);
      std::string candidate = first ? std::string(word) : line + " " + std::string(word);
      if (!first && wrapWidth > 0 && !line.empty() && Width(candidate, size, bold) > wrapWidth) {
        lines.push_back(line);
        line = std::string(word);
      } else {
        line = std::move(candidate);
      }
      first = false;
      if (space == std::string_view::npos) break;
      pos = space + 1;
    }
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

Vector2 FontTextMeasurer::Measure(std::string_view text, int fontSize, float wrapWidth, bool bold) const {
  // The wrap width enters the key in sixteenths of a pixel, so 100 becomes 1600. The letter and
  // the bar keep the numbers and the text from running together.
  std::string key = std::to_string(fontSize) + (bold ? "b" : "r") +
                    std::to_string(std::lround(wrapWidth * 16)) + "|" + std::string(text);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  float widest = 0;
  auto lines = fonts_->Lines(text, fontSize, bold, wrapWidth);
  for (const auto& line : lines) widest = std::max(widest, fonts_->Width(line, fontSize, bold));
  Vector2 size{widest, static_cast<float>(lines.size()) * fonts_->LineHeight(fontSize, bold)};
  // Labels re-measure the same few texts; a full cache is simply started again.
  if (cache_.size() > 4096) cache_.clear();
  cache_.emplace(std::move(key), size);
  return size;
}

std::unique_ptr<TextMeasurer> MakeTextMeasurer() {
  if (auto fonts = FontBook::Open()) return std::make_unique<FontTextMeasurer>(std::move(fonts));
  return std::make_unique<FixedTextMeasurer>();
}

std::shared_ptr<FontBook> FontsFor(const Runtime& runtime) {
  if (auto* measurer = dynamic_cast<const FontTextMeasurer*>(&runtime.textMeasurer()))
    return measurer->fonts();
  return FontBook::Open();
}
