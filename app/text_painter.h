#pragma once
// Draws labels with the font book: the same lines the measurer counted, aligned in the label's box.
// Rendered lines are kept as textures while they stay on screen.
#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "app/font_book.h"
#include "app/painter.h"
#include "platform/ui.h"

class TextPainter {
 public:
  TextPainter(SDL_Renderer* renderer, std::shared_ptr<FontBook> fonts);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  struct Style {
    int size = 24;
    bool bold = false;
    bool wrap = true;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    Color color{0, 0, 0, 1};
  };
  // Draws `text` inside `box` (screen pixels, y down), placed by `placement`.
  void Draw(const std::string& text, SDL_FRect box, const Style& style, const Placement& placement = {});
  // Forgets the lines not drawn since the last call.
  void EndFrame();

 private:
  struct Line {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool used = true;
  };
  Line& Render(const std::string& line, int pixelSize, bool bold);

  SDL_Renderer* renderer_;
  std::shared_ptr<FontBook> fonts_;
  std::unordered_map<std::string, Line> lines_;
};
