#pragma once
// Hand-drawn pictures: SVG files under Resources/art/ (docs/art.md), rasterised once at the size they are
// shown and kept as textures by (picture, size). A picture whose size changes from frame to frame (a thing
// moving in depth) borrows a texture of nearly its size, scaled, until it holds still; SVG is read once per
// file and rasterised only for a new size, never on every frame.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/math.h"

// Tints a texture (colour and opacity) for its next copy; a picture without see-through pixels is copied
// without blending while it is drawn fully opaque.
void SetTint(SDL_Texture* texture, Color tint);

class PictureBook {
 public:
  explicit PictureBook(SDL_Renderer* renderer);
  ~PictureBook();
  PictureBook(const PictureBook&) = delete;
  PictureBook& operator=(const PictureBook&) = delete;

  // Width over height of the picture's own canvas; 0 when there is no such picture.
  float Aspect(const std::string& picture);
  // The picture's own canvas (its viewBox's width and height); zero when there is no such picture.
  Vector2 CanvasSize(const std::string& picture);
  // The picture made for `box` (canvas pixels, y down), or null when there is no such picture. The box is
  // snapped to whole output pixels so that the texture lands on them one to one.
  SDL_Texture* Texture(const std::string& picture, SDL_FRect& box);
  // Draws the picture stretched over `box`, mirrored left to right when asked; false when there is no such
  // picture.
  bool Draw(const std::string& picture, SDL_FRect box, Color tint = {1, 1, 1, 1}, bool mirrored = false);
  // Lets go of the textures not drawn for a while.
  void EndFrame();

  // How many times a picture was rasterised, for the tests of the cache.
  int rasterisations() const { return rasterisations_; }

 private:
  struct Source {
    std::string svg;    // the file's text, its root sized to be rasterised at any pixel size
    size_t sizeAt = 0;  // where the root tag takes the size
    float width = 0, height = 0;
  };
  struct Made {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    uint64_t lastUsed = 0;
  };
  struct Ask {
    int w = 0, h = 0;
    uint64_t frame = 0;   // the last frame that asked for this size
    bool steady = false;  // and the one before it did too
  };
  struct Entry {
    Source source;
    std::vector<Made> made;
    std::vector<Ask> asks;  // the sizes asked for in this frame and the one before
  };
  Entry* EntryOf(const std::string& picture);
  SDL_Texture* Rasterise(const Source& source, int w, int h);
  // Whether this size was asked for in the frame before too, so it holds still.
  bool Steady(Entry& entry, int w, int h);
  void Evict();

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Entry> entries_;
  std::unordered_map<std::string, bool> missing_;  // pictures that could not be read, logged once
  uint64_t frame_ = 1;
  int64_t pixels_ = 0;
  int rasterisations_ = 0;
};
