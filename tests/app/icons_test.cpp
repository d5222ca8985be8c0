/*
 * Draws icons into an in-memory surface with SDL's software renderer, so no window is needed, and
 * judges them by their raw pixels.
 */
#include "app/icons.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {
// Draws one icon on a plain square and returns its pixels.
std::vector<uint32_t> Draw(const std::string& name, Color tint) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    // The inner scope ends the painter before the renderer it draws with is destroyed.
    Painter painter(renderer);
    painter.Clear({1, 1, 1, 1});
    DrawIcon(painter, name, {0, 0, 64, 64}, tint);
  }
  SDL_RenderPresent(renderer);
  auto* px = static_cast<uint32_t*>(surface->pixels);
  std::vector<uint32_t> out(px, px + 64 * 64);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  return out;
}

TEST(Icons, StatusIconsHaveDrawingsOfTheirOwn) {
  std::set<std::vector<uint32_t>> seen;
  for (const char* name : {"money", "diamond", "food", "health", "mood"}) {
    auto picture = Draw(name, {1, 1, 1, 1});
    // The mask drops the unused top byte; 600 of the 4096 pixels is about 15 percent, so a stray
    // mark is not enough.
    EXPECT_GT(
        std::count_if(picture.begin(), picture.end(), [](uint32_t p) { return (p & 0xFFFFFF) != 0xFFFFFF; }),
        600)
        << name;
    seen.insert(picture);
  }
  seen.insert(Draw("no such icon", {1, 1, 1, 1}));  // the plain square is none of them
  // Equal pictures collapse in the set, so two icons drawn alike would leave 5.
  EXPECT_EQ(seen.size(), 6u);
}

TEST(Icons, TintColoursTheBody) {
  auto natural = Draw("health", {1, 1, 1, 1}), green = Draw("health", {0.2f, 0.7f, 0.2f, 1});
  uint32_t centre = green[40 * 64 + 32];
  EXPECT_GT((centre >> 8) & 255, (centre >> 16) & 255);  // more green than red where the heart is
  EXPECT_NE(natural, green);
}
}  // namespace
