/*
 * Renders a runtime's scene into an in-memory surface and answers questions about the resulting
 * pixels. The constructor draws the first frame, and Redraw replaces it using the same surface and
 * scene renderer. The measuring methods only read the surface, through Raw, so they see the last
 * frame drawn.
 */
#include "tests/app/picture.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

Picture::Picture(Runtime& runtime)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(kReferenceWidth),
                                              static_cast<int>(kReferenceHeight), 32,
                                              SDL_PIXELFORMAT_RGB888)),
      renderer_(SDL_CreateSoftwareRenderer(surface_)),
      scene_(std::make_unique<SceneRenderer>(renderer_, FontsFor(runtime))) {
  Redraw(runtime, 0);
}

Picture::~Picture() {
  // The scene renderer was built on renderer_, so it goes first; left to the member's own
  // destructor, it would outlive it.
  scene_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

void Picture::Redraw(Runtime& runtime, double dt) {
  scene_->Draw(runtime, dt);
  // SDL may queue draw calls; presenting flushes them into the surface before its pixels are read.
  SDL_RenderPresent(renderer_);
}

uint32_t Picture::Raw(int x, int y) const {
  x = std::clamp(x, 0, surface_->w - 1);
  y = std::clamp(y, 0, surface_->h - 1);
  // pitch counts bytes, so the row is found on a byte pointer before x steps in whole pixels.
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) +
                                           y * surface_->pitch)[x] &
         0xFFFFFFu;
}

Color Picture::At(float x, float y) const {
  uint32_t v = Raw(static_cast<int>(x), static_cast<int>(y));
  return {static_cast<float>((v >> 16) & 255) / 255, static_cast<float>((v >> 8) & 255) / 255,
          static_cast<float>(v & 255) / 255, 1};
}

int Picture::DistinctColours() const {
  std::unordered_set<uint32_t> seen;
  for (int y = 0; y < surface_->h; ++y)
    for (int x = 0; x < surface_->w; ++x) seen.insert(Raw(x, y));
  return static_cast<int>(seen.size());
}

// With 100 pixels of which 60 share the commonest colour, the result is 0.4; a single flat colour
// gives 0.
double Picture::Busy() const {
  std::unordered_map<uint32_t, int> counts;
  for (int y = 0; y < surface_->h; ++y)
    for (int x = 0; x < surface_->w; ++x) ++counts[Raw(x, y)];
  int most = 0;
  for (auto& [colour, n] : counts) most = std::max(most, n);
  double total = static_cast<double>(surface_->w) * surface_->h;
  return (total - most) / total;
}

double Picture::MeanBrightness() const {
  double sum = 0;
  for (int y = 0; y < surface_->h; y += 2)
    for (int x = 0; x < surface_->w; x += 2) {
      Color c = At(static_cast<float>(x), static_cast<float>(y));
      sum += (c.r + c.g + c.b) / 3;
    }
  return sum / ((surface_->w / 2) * (surface_->h / 2));
}

int Picture::CountDifferent(const Picture& other) const {
  int n = 0;
  for (int y = 0; y < surface_->h; ++y)
    for (int x = 0; x < surface_->w; ++x) n += Raw(x, y) != other.Raw(x, y);
  return n;
}

// Where area reaches beyond the surface, Raw clamps the position, so edge pixels are counted
// again.
int Picture::CountNear(Color c, float tolerance, SDL_Rect area) const {
  int n = 0;
  for (int y = area.y; y < area.y + area.h; ++y)
    for (int x = area.x; x < area.x + area.w; ++x)
      n += Near(At(static_cast<float>(x), static_cast<float>(y)), c, tolerance);
  return n;
}

bool Near(Color a, Color b, float tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// The spread between the strongest and weakest channel: grey gives 0, and (1, 0.5, 0.25) gives
// 0.75.
float Saturation(Color c) {
  return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
}
