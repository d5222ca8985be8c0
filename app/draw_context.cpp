#include "app/draw_context.h"

#include <array>
#include <cmath>
#include <functional>

float DrawContext::particleShare() const {
  static constexpr std::array<float, 7> kShare{0.25f, 0.4f, 0.6f, 0.8f, 1, 1, 1};
  return kShare[static_cast<size_t>(std::clamp(quality, 0, 6))];
}

namespace {
SDL_FPoint Bilinear(const SDL_FPoint q[4], float u, float v) {
  SDL_FPoint top{q[0].x + (q[1].x - q[0].x) * u, q[0].y + (q[1].y - q[0].y) * u};
  SDL_FPoint bottom{q[3].x + (q[2].x - q[3].x) * u, q[3].y + (q[2].y - q[3].y) * u};
  return {top.x + (bottom.x - top.x) * v, top.y + (bottom.y - top.y) * v};
}

Color Hue(float h, float s, float v) {
  h = h - std::floor(h);
  float r = std::abs(h * 6 - 3) - 1, g = 2 - std::abs(h * 6 - 2), b = 2 - std::abs(h * 6 - 4);
  auto ch = [s, v](float x) { return v * (1 - s + s * Clamp(x, 0, 1)); };
  return {ch(r), ch(g), ch(b), 1};
}
}  // namespace

void DrawMovingPicture(DrawContext& ctx, const SDL_FPoint quad[4], const std::string& clip, bool playing) {
  // Each channel has its own colours and its own motion, from its name.
  float seed = static_cast<float>(std::hash<std::string>{}(clip) % 1000) / 1000.0f;
  float t = playing ? static_cast<float>(ctx.time) : 0;
  const int bands = 6;
  for (int i = 0; i < bands; ++i) {
    float v0 = static_cast<float>(i) / bands, v1 = static_cast<float>(i + 1) / bands;
    Color c = Hue(seed + 0.05f * static_cast<float>(i) + 0.03f * std::sin(t * 0.9f + static_cast<float>(i)),
                  0.45f, 0.55f + 0.35f * v0);
    SDL_FPoint pts[4] = {Bilinear(quad, 0, v0), Bilinear(quad, 1, v0), Bilinear(quad, 1, v1),
                         Bilinear(quad, 0, v1)};
    ctx.painter.FillConvex(pts, c);
  }
  // A hill rolling by and a ball bouncing over it.
  for (int i = 0; i < 8; ++i) {
    float u0 = static_cast<float>(i) / 8, u1 = static_cast<float>(i + 1) / 8;
    auto hill = [&](float u) { return 0.72f - 0.12f * std::sin(u * 6.28f + t * 1.5f + seed * 6); };
    SDL_FPoint pts[4] = {Bilinear(quad, u0, hill(u0)), Bilinear(quad, u1, hill(u1)), Bilinear(quad, u1, 1),
                         Bilinear(quad, u0, 1)};
    ctx.painter.FillConvex(pts, Hue(seed + 0.33f, 0.55f, 0.6f));
  }
  float u = 0.5f + 0.32f * std::sin(t * 1.3f + seed * 9),
        v = 0.5f - 0.28f * std::abs(std::sin(t * 2.6f + seed * 4));
  SDL_FPoint centre = Bilinear(quad, u, v);
  SDL_FPoint left = Bilinear(quad, 0, 0.5f), right = Bilinear(quad, 1, 0.5f);
  float width = std::hypot(right.x - left.x, right.y - left.y);
  ctx.painter.FillCircle(centre, width * 0.07f, Hue(seed + 0.6f, 0.7f, 1));
  // Scan lines give the glass its look.
  for (int i = 1; i < 12; ++i) {
    float v0 = static_cast<float>(i) / 12;
    ctx.painter.Line(Bilinear(quad, 0, v0), Bilinear(quad, 1, v0), 1, {1, 1, 1, 0.06f});
  }
}
