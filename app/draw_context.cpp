/*
 * Draws the picture of a playing video into a quad, and scales particles by graphics quality.
 * DrawMovingPicture first offers the clip to DrawChannel, which draws a channel's still picture
 * and the movers PlaceMovers lays over it. If that returns false, an abstract picture is built
 * from bands, a hill, a ball and scan lines, placed through Bilinear so that they follow the
 * quad's slant. All motion is computed from the time passed in, so no state is kept between
 * frames.
 */
#include "app/draw_context.h"

#include <array>
#include <cmath>
#include <functional>
#include <vector>

float DrawContext::particleShare() const {
  static constexpr std::array<float, 7> kShare{0.25f, 0.4f, 0.6f, 0.8f, 1, 1, 1};
  // Levels outside 0 to 6 take the nearest end of the table; level 2 gives 0.6, and 4 and up give
  // the full share.
  return kShare[static_cast<size_t>(std::clamp(quality, 0, 6))];
}

namespace {
// Maps u (left to right) and v (top to bottom) into the quad. The bottom edge runs from q[3] to
// q[2] because the corners go clockwise; u and v of 0.5 give the mean of the four corners.
SDL_FPoint Bilinear(const SDL_FPoint q[4], float u, float v) {
  SDL_FPoint top{q[0].x + (q[1].x - q[0].x) * u, q[0].y + (q[1].y - q[0].y) * u};
  SDL_FPoint bottom{q[3].x + (q[2].x - q[3].x) * u, q[3].y + (q[2].y - q[3].y) * u};
  return {top.x + (bottom.x - top.x) * v, top.y + (bottom.y - top.y) * v};
}

Color Hue(float h, float s, float v) {
  // The hue wraps around, so callers may add offsets freely: 1.2 becomes 0.2 and -0.1 becomes 0.9.
  h = h - std::floor(h);
  float r = std::abs(h * 6 - 3) - 1, g = 2 - std::abs(h * 6 - 2), b = 2 - std::abs(h * 6 - 4);
  auto ch = [s, v](float x) { return v * (1 - s + s * Clamp(x, 0, 1)); };
  return {ch(r), ch(g), ch(b), 1};
}

// The television's channels: a picture of the channel with one thing moving over it on game time.
enum class Motion { Scroll, Bounce, Sway, Roll, Rise };
// One row of the channel table: `clip` is the name to match, `screen` and `mover` are the pictures
// drawn for it.
struct Channel {
  const char* clip;
  const char* screen;
  const char* mover;
  Motion motion;
  float w, h;  // the mover's size, in shares of the screen
};
constexpr Channel kChannels[] = {
    {"channel_news", "tv/channel_news", "tv/news_ticker", Motion::Scroll, 1, 0.14f},
    {"channel_cartoons", "tv/channel_cartoons", "tv/cartoon_cat", Motion::Bounce, 0.2f, 0.36f},
    {"channel_music", "tv/channel_music", "tv/singer", Motion::Sway, 0.27f, 0.75f},
    {"channel_sport", "tv/channel_sport", "tv/ball", Motion::Roll, 0.07f, 0.13f},
    {"channel_cooking", "tv/channel_cooking", "tv/steam", Motion::Rise, 0.16f, 0.29f},
};

// Where the channel's mover is at `t`, and how opaque: one or more places over the screen `r`.
void PlaceMovers(const Channel& c, SDL_FRect r, float t, std::vector<std::pair<SDL_FRect, float>>& out) {
  float w = r.w * c.w, h = r.h * c.h;
  switch (c.motion) {
    case Motion::Scroll: {  // a strip running left along the bottom, seamless
      // The offset runs from 0 to one strip width left, then wraps after about 8.3 seconds. The
      // second copy follows one width behind, so at the wrap it lies exactly where the first one
      // restarts.
      float x = -std::fmod(t * 0.12f, 1.0f) * w;
      out.push_back({{r.x + x, r.y + r.h - h, w, h}, 1});
      out.push_back({{r.x + x + w, r.y + r.h - h, w, h}, 1});
      break;
    }
    case Motion::Bounce: {
      // Here y is the mover's bottom edge, between 0.8 of the screen height at landing and 0.5 at
      // the top. The absolute sine makes it turn sharply at the ground and softly in the air.
      float x = 0.5f + 0.32f * std::sin(t * 1.1f), y = 0.8f - 0.3f * std::abs(std::sin(t * 2.6f));
      out.push_back({{r.x + r.w * x - w / 2, r.y + r.h * y - h, w, h}, 1});
      break;
    }
    case Motion::Sway: {
      float x = 0.5f + 0.05f * std::sin(t * 2.2f);
      out.push_back({{r.x + r.w * x - w / 2, r.y + r.h * 0.86f - h + 2 * std::sin(t * 4.4f), w, h}, 1});
      break;
    }
    case Motion::Roll: {
      float x = 0.2f + 0.6f * (0.5f + 0.5f * std::sin(t * 0.9f)), y = 0.62f + 0.12f * std::sin(t * 1.7f);
      out.push_back({{r.x + r.w * x - w / 2, r.y + r.h * y - h / 2, w, h}, 1});
      break;
    }
    case Motion::Rise: {  // three puffs, each rising from the pot and fading
      for (int i = 0; i < 3; ++i) {
        // The puffs are a third of a cycle apart. Opacity reaches 0 as k nears 1, which hides the
        // jump back from 0.05 to 0.35 of the screen height.
        float k = std::fmod(t * 0.45f + static_cast<float>(i) / 3, 1.0f);
        float x = 0.36f + 0.04f * std::sin(t * 1.3f + static_cast<float>(i) * 2);
        out.push_back(
            {{r.x + r.w * x - w / 2, r.y + r.h * (0.3f - 0.3f * k) - h / 2 + r.h * 0.05f, w, h}, 1 - k});
      }
      break;
    }
  }
}

// The channel's own pictures, when it has them; false leaves the screen to the abstract picture.
bool DrawChannel(DrawContext& ctx, const SDL_FPoint quad[4], const std::string& clip, float t) {
  const Channel* channel = nullptr;
  for (const Channel& c : kChannels)
    if (clip == c.clip) channel = &c;
  if (!channel) return false;
  // Channel pictures are drawn upright, in the box that bounds the quad, rather than slanted with
  // it.
  float x0 = quad[0].x, y0 = quad[0].y, x1 = quad[0].x, y1 = quad[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, quad[i].x), y0 = std::min(y0, quad[i].y);
    x1 = std::max(x1, quad[i].x), y1 = std::max(y1, quad[i].y);
  }
  SDL_FRect r{x0, y0, x1 - x0, y1 - y0};
  // This comes before the clip is touched, so giving up here leaves the renderer as it was.
  if (!ctx.pictures.Draw(channel->screen, r)) return false;
  // The mover stays on the glass.
  SDL_Renderer* renderer = ctx.painter.renderer();
  SDL_Rect before;
  SDL_RenderGetClipRect(renderer, &before);
  // The saved rectangle alone cannot tell an empty clip from none, so the flag is kept as well.
  bool wasClipped = SDL_RenderIsClipEnabled(renderer);
  SDL_Rect glass{static_cast<int>(std::ceil(r.x)), static_cast<int>(std::ceil(r.y)), static_cast<int>(r.w),
                 static_cast<int>(r.h)};
  // An outer clip still holds: the movers show where it and the glass overlap.
  if (wasClipped) SDL_IntersectRect(&glass, &before, &glass);
  SDL_RenderSetClipRect(renderer, &glass);
  std::vector<std::pair<SDL_FRect, float>> movers;
  PlaceMovers(*channel, r, t, movers);
  for (const auto& [box, alpha] : movers) ctx.pictures.Draw(channel->mover, box, {1, 1, 1, alpha});
  SDL_RenderSetClipRect(renderer, wasClipped ? &before : nullptr);
  return true;
}
}  // namespace

void DrawMovingPicture(DrawContext& ctx, const SDL_FPoint quad[4], const std::string& clip, bool playing) {
  // A video that is not playing is drawn as it looks at time 0.
  float t = playing ? static_cast<float>(ctx.time) : 0;
  if (DrawChannel(ctx, quad, clip, t)) return;
  // Any other clip has its own colours and its own motion, from its name.
  float seed = static_cast<float>(std::hash<std::string>{}(clip) % 1000) / 1000.0f;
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
    // Neighbouring slices compute the hill at the same shared edge, so the top joins without
    // steps. It stays between 0.60 and 0.84 of the way down, below the ball's centre, which ranges
    // from 0.22 to 0.50.
    float u0 = static_cast<float>(i) / 8, u1 = static_cast<float>(i + 1) / 8;
    auto hill = [&](float u) { return 0.72f - 0.12f * std::sin(u * 6.28f + t * 1.5f + seed * 6); };
    SDL_FPoint pts[4] = {Bilinear(quad, u0, hill(u0)), Bilinear(quad, u1, hill(u1)), Bilinear(quad, u1, 1),
                         Bilinear(quad, u0, 1)};
    ctx.painter.FillConvex(pts, Hue(seed + 0.33f, 0.55f, 0.6f));
  }
  float u = 0.5f + 0.32f * std::sin(t * 1.3f + seed * 9),
        v = 0.5f - 0.28f * std::abs(std::sin(t * 2.6f + seed * 4));
  SDL_FPoint centre = Bilinear(quad, u, v);
  // The width across the middle sizes the ball, so it grows and shrinks with the quad.
  SDL_FPoint left = Bilinear(quad, 0, 0.5f), right = Bilinear(quad, 1, 0.5f);
  float width = std::hypot(right.x - left.x, right.y - left.y);
  ctx.painter.FillCircle(centre, width * 0.07f, Hue(seed + 0.6f, 0.7f, 1));
  // Scan lines give the glass its look.
  for (int i = 1; i < 12; ++i) {
    float v0 = static_cast<float>(i) / 12;
    ctx.painter.Line(Bilinear(quad, 0, v0), Bilinear(quad, 1, v0), 1, {1, 1, 1, 0.06f});
  }
}
