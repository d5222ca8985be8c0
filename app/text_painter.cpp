/*
 * Draws labels as cached line textures. Draw breaks the text and spaces its lines at the reference
 * size, then gets a line's texture from Render at the window's pixel size, tints it and places it.
 * Render marks the lines it hands out; EndFrame destroys those left unmarked and clears the marks,
 * so it belongs after a frame's drawing: a second call with nothing drawn in between would empty
 * the cache.
 */
#include "app/text_painter.h"

#include <algorithm>
#include <cmath>

TextPainter::TextPainter(SDL_Renderer* renderer, std::shared_ptr<FontBook> fonts)
    : renderer_(renderer), fonts_(std::move(fonts)) {}

TextPainter::~TextPainter() {
  for (auto& [key, line] : lines_)
    if (line.texture) SDL_DestroyTexture(line.texture);
}

TextPainter::Line& TextPainter::Render(const std::string& text, int pixelSize, bool bold) {
  // Size and weight lead the key, as in 24b|Play, so the same words at another size or weight get
  // their own texture.
  std::string key = std::to_string(pixelSize) + (bold ? "b|" : "r|") + text;
  auto it = lines_.find(key);
  if (it != lines_.end()) {
    it->second.used = true;
    return it->second;
  }
  Line line;
  if (TTF_Font* font = fonts_->Get(pixelSize, bold)) {
    // White glyphs, coloured when drawn, so one texture serves every colour.
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
      line.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      line.width = surface->w;
      line.height = surface->h;
      SDL_FreeSurface(surface);
      if (line.texture) SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
    }
  }
  // A line that failed to render is kept too, with a null texture, so it isn't tried again while
  // it stays in use; Draw skips it.
  return lines_.emplace(std::move(key), line).first->second;
}

void TextPainter::Draw(const std::string& text, SDL_FRect box, const Style& style,
                       const Placement& placement) {
  if (!fonts_ || text.empty() || style.color.a <= 0.004f) return;
  // Lines are broken at the reference size, as the measurer breaks them; on a larger window they are
  // rendered at the window's pixel size so the glyphs stay sharp.
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  float scale = std::max(0.25f, std::min(scaleX, scaleY));
  // At a window scale of 1.5, size 24 is rendered at 36 pixels; dividing by scale below brings the
  // texture's size back to canvas units.
  int pixelSize = std::max(4, static_cast<int>(std::lround(static_cast<float>(style.size) * scale)));
  auto lines = fonts_->Lines(text, style.size, style.bold, style.wrap ? box.w : 0);
  float lineHeight = fonts_->LineHeight(style.size, style.bold);
  float total = lineHeight * static_cast<float>(lines.size());

  int anchor = static_cast<int>(style.alignment);
  // An anchor value of 5 gives column 2 and row 1: right-aligned, centred vertically.
  int column = anchor % 3, row = anchor / 3;
  float y = row == 0 ? box.y : row == 1 ? box.y + (box.h - total) / 2 : box.y + box.h - total;
  SDL_Color tint = ToSdl(style.color);
  float angle = placement.angleDegrees();
  for (const auto& lineText : lines) {
    if (!lineText.empty()) {
      Line& line = Render(lineText, pixelSize, style.bold);
      if (line.texture) {
        float w = static_cast<float>(line.width) / scale, h = static_cast<float>(line.height) / scale;
        float x = column == 0 ? box.x : column == 1 ? box.x + (box.w - w) / 2 : box.x + box.w - w;
        float top = y + (lineHeight - h) / 2;
        SDL_SetTextureColorMod(line.texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(line.texture, tint.a);
        if (placement.identity()) {
          // Snapped to whole window pixels to keep the glyphs sharp: at scale 1.5, an x of 10.3
          // becomes 15 / 1.5 = 10.
          SDL_FRect dst{std::round(x * scale) / scale, std::round(top * scale) / scale, w, h};
          SDL_RenderCopyF(renderer_, line.texture, nullptr, &dst);
        } else {
          // A turned label: the line's centre follows the placement and the line turns with it.
          SDL_FPoint centre = placement.Apply({x + w / 2, top + h / 2});
          SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
          SDL_RenderCopyExF(renderer_, line.texture, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
        }
      }
    }
    y += lineHeight;
  }
}

void TextPainter::EndFrame() {
  for (auto it = lines_.begin(); it != lines_.end();) {
    if (!it->second.used) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = lines_.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
}
