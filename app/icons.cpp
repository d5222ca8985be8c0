/*
 * Paints small flat icons from circles, ellipses, convex polygons and rounded rectangles. DrawIcon
 * fits a square into the given box, wraps it with the painter and the tint's alpha in a Frame, and
 * calls the drawing that the Icons table holds for the lower-cased name, or paints a plain tile
 * when there is none. The drawings work in unit coordinates with y down, and later shapes paint
 * over earlier ones, so the order of calls matters wherever they overlap.
 */
#include "app/icons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "app/ascii_case.h"

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
// Details in these two or in a literal colour keep it whatever the tint; only the body colour and
// its shades follow the tint.
const Color kInk{0.22f, 0.18f, 0.2f, 1};
const Color kWhite{1, 1, 1, 1};

// Unit coordinates (0..1 across the icon's square) to screen pixels.
struct Frame {
  Painter& p;
  SDL_FRect box;
  float alpha;
  SDL_FPoint At(float x, float y) const { return {box.x + x * box.w, box.y + y * box.h}; }
  // Lengths scale by the width alone, so circles and strokes fit their positions only in a square
  // box, which DrawIcon provides.
  float Len(float v) const { return v * box.w; }
  // Multiplying keeps highlights in proportion: one of alpha 0.55 in an icon tinted at 0.5 is
  // painted at 0.275.
  Color A(Color c) const { return WithAlpha(c, c.a * alpha); }
  void Circle(float x, float y, float r, Color c) const { p.FillCircle(At(x, y), Len(r), A(c)); }
  void Ellipse(float x, float y, float rx, float ry, float deg, Color c) const {
    p.FillEllipse(At(x, y), Len(rx), Len(ry), deg, A(c));
  }
  // The points must outline a convex shape in order, since they go to FillConvex; other shapes
  // have to be split, as Star does.
  void Poly(std::initializer_list<SDL_FPoint> unit, Color c) const {
    std::vector<SDL_FPoint> pts;
    for (SDL_FPoint u : unit) pts.push_back(At(u.x, u.y));
    p.FillConvex(pts, A(c));
  }
  // The discs round the ends and fill the corner where two strokes meet, and they reach half the
  // width beyond each end point.
  void Stroke(float x0, float y0, float x1, float y1, float w, Color c) const {
    p.Line(At(x0, y0), At(x1, y1), Len(w), A(c));
    Circle(x0, y0, w / 2, c);
    Circle(x1, y1, w / 2, c);
  }
  // Ten straight strokes stand in for the curve. With y down, angles grow clockwise from the
  // right, so Smile's 25 to 155 passes 90 at the bottom, in steps of 13 degrees.
  void Arc(float x, float y, float r, float fromDeg, float toDeg, float w, Color c) const {
    const int steps = 10;
    for (int i = 0; i < steps; ++i) {
      float a0 = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / steps) * kPi / 180;
      float a1 = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i + 1) / steps) * kPi / 180;
      Stroke(x + std::cos(a0) * r, y + std::sin(a0) * r, x + std::cos(a1) * r, y + std::sin(a1) * r, w, c);
    }
  }
  void Round(float x, float y, float w, float h, float r, Color c) const {
    p.FillRoundRect({box.x + x * box.w, box.y + y * box.h, w * box.w, h * box.h}, Len(r), A(c));
  }
};

using Drawing = std::function<void(const Frame&, Color body)>;

// The first disc sits 0.04 lower than the second, so a crescent of it shows below as the coin's
// edge.
void Coin(const Frame& f, Color body) {
  f.Circle(0.5f, 0.52f, 0.44f, Shade(body, 0.72f));
  f.Circle(0.5f, 0.48f, 0.44f, Shade(body, 0.86f));
  f.Circle(0.5f, 0.48f, 0.35f, body);
  f.Round(0.455f, 0.28f, 0.09f, 0.4f, 0.04f, Shade(body, 0.8f));
  f.Ellipse(0.36f, 0.3f, 0.09f, 0.05f, -35, WithAlpha(kWhite, 0.55f));
}

void Diamond(const Frame& f, Color body) {
  f.Poly({{0.3f, 0.14f}, {0.7f, 0.14f}, {0.92f, 0.36f}, {0.08f, 0.36f}}, Shade(body, 1.35f));
  f.Poly({{0.08f, 0.36f}, {0.92f, 0.36f}, {0.5f, 0.9f}}, body);
  f.Poly({{0.3f, 0.36f}, {0.7f, 0.36f}, {0.5f, 0.9f}}, Shade(body, 1.15f));
  f.Poly({{0.3f, 0.14f}, {0.5f, 0.14f}, {0.38f, 0.36f}, {0.2f, 0.36f}}, WithAlpha(kWhite, 0.45f));
}

void Apple(const Frame& f, Color body) {
  // Stem and leaf come first so that the fruit's circles cover the stem's lower end.
  f.Stroke(0.5f, 0.34f, 0.55f, 0.14f, 0.06f, {0.45f, 0.28f, 0.15f, 1});
  f.Ellipse(0.67f, 0.2f, 0.13f, 0.06f, -30, {0.3f, 0.72f, 0.3f, 1});
  f.Circle(0.37f, 0.58f, 0.28f, body);
  f.Circle(0.63f, 0.58f, 0.28f, body);
  f.Circle(0.5f, 0.68f, 0.24f, body);
  f.Ellipse(0.33f, 0.47f, 0.07f, 0.11f, 20, WithAlpha(kWhite, 0.45f));
}

void Heart(const Frame& f, Color body) {
  // Moving or resizing a lobe means recomputing the polygon's tangent points: (0.1565, 0.5134)
  // lies (-0.1535, 0.1434) from this centre, a distance of 0.21, the radius. The right side
  // mirrors it at 0.8435.
  f.Circle(0.31f, 0.37f, 0.21f, body);
  f.Circle(0.69f, 0.37f, 0.21f, body);
  // The point's sides leave the lobes where they are tangent to them.
  f.Poly(
      {{0.1565f, 0.5134f}, {0.31f, 0.37f}, {0.5f, 0.3f}, {0.69f, 0.37f}, {0.8435f, 0.5134f}, {0.5f, 0.88f}},
      body);
  f.Ellipse(0.28f, 0.32f, 0.08f, 0.05f, -40, WithAlpha(kWhite, 0.5f));
}

void Smile(const Frame& f, Color body) {
  f.Circle(0.5f, 0.5f, 0.44f, body);
  f.Circle(0.36f, 0.4f, 0.055f, kInk);
  f.Circle(0.64f, 0.4f, 0.055f, kInk);
  f.Arc(0.5f, 0.5f, 0.24f, 25, 155, 0.065f, kInk);
}

// A star is not convex, so it is painted as five kites meeting at the centre, with the inner
// corners 36 degrees past each tip.
void Star(const Frame& f, Color body) {
  std::vector<SDL_FPoint> inner;
  for (int i = 0; i < 5; ++i) {
    float a = (-90 + 72 * static_cast<float>(i) + 36) * kPi / 180;
    inner.push_back({0.5f + std::cos(a) * 0.2f, 0.54f + std::sin(a) * 0.2f});
  }
  for (int i = 0; i < 5; ++i) {
    float a = (-90 + 72 * static_cast<float>(i)) * kPi / 180;
    SDL_FPoint tip{0.5f + std::cos(a) * 0.46f, 0.54f + std::sin(a) * 0.46f};
    // (i + 4) % 5 is the inner corner before the tip, wrapping from 0 to 4 without a negative
    // index.
    f.Poly({tip, inner[static_cast<size_t>(i)], {0.5f, 0.54f}, inner[static_cast<size_t>((i + 4) % 5)]},
           body);
  }
}

void Clock(const Frame& f, Color body) {
  f.Circle(0.5f, 0.5f, 0.44f, body);
  // The face's radius of 0.36 inside 0.44 leaves a ring 0.08 wide in the body colour.
  f.Circle(0.5f, 0.5f, 0.36f, kWhite);
  f.Stroke(0.5f, 0.5f, 0.5f, 0.24f, 0.06f, kInk);
  f.Stroke(0.5f, 0.5f, 0.68f, 0.58f, 0.06f, kInk);
}

void Phone(const Frame& f, Color body) {
  f.Round(0.26f, 0.06f, 0.48f, 0.88f, 0.08f, body);
  f.Round(0.31f, 0.14f, 0.38f, 0.64f, 0.03f, {0.75f, 0.9f, 1, 1});
  f.Circle(0.5f, 0.86f, 0.035f, kWhite);
}

void Box(const Frame& f, Color body) {
  f.Round(0.12f, 0.36f, 0.76f, 0.56f, 0.05f, body);
  f.Round(0.06f, 0.22f, 0.88f, 0.18f, 0.04f, Shade(body, 1.2f));
  // The ribbon goes last, over both parts, from the lid's top at 0.22 to the box's bottom at 0.92.
  f.Round(0.44f, 0.22f, 0.12f, 0.7f, 0.02f, {0.95f, 0.35f, 0.35f, 1});
}

void Card(const Frame& f, Color body) {
  f.Round(0.2f, 0.08f, 0.6f, 0.84f, 0.08f, kWhite);
  f.Round(0.26f, 0.14f, 0.48f, 0.5f, 0.05f, body);
  f.Round(0.28f, 0.7f, 0.44f, 0.06f, 0.03f, Shade(body, 0.8f));
}

void Fish(const Frame& f, Color body) {
  // The tail starts at 0.62, under the body that reaches 0.78, so no gap shows between them.
  f.Poly({{0.62f, 0.5f}, {0.92f, 0.28f}, {0.92f, 0.72f}}, Shade(body, 0.85f));
  f.Ellipse(0.44f, 0.5f, 0.34f, 0.22f, 0, body);
  f.Circle(0.28f, 0.45f, 0.04f, kInk);
}

void Check(const Frame& f, Color body) {
  f.Stroke(0.18f, 0.52f, 0.4f, 0.74f, 0.13f, body);
  f.Stroke(0.4f, 0.74f, 0.82f, 0.26f, 0.13f, body);
}

void Cross(const Frame& f, Color body) {
  f.Stroke(0.24f, 0.24f, 0.76f, 0.76f, 0.13f, body);
  f.Stroke(0.76f, 0.24f, 0.24f, 0.76f, 0.13f, body);
}

void Left(const Frame& f, Color body) {
  f.Stroke(0.62f, 0.2f, 0.32f, 0.5f, 0.13f, body);
  f.Stroke(0.32f, 0.5f, 0.62f, 0.8f, 0.13f, body);
}

// Mirrors Left with each x taken from 1, so 0.62 becomes 0.38; change the two together.
void Right(const Frame& f, Color body) {
  f.Stroke(0.38f, 0.2f, 0.68f, 0.5f, 0.13f, body);
  f.Stroke(0.68f, 0.5f, 0.38f, 0.8f, 0.13f, body);
}

void Note(const Frame& f, Color body) {
  f.Ellipse(0.34f, 0.74f, 0.15f, 0.11f, -20, body);
  f.Ellipse(0.7f, 0.64f, 0.15f, 0.11f, -20, body);
  f.Stroke(0.47f, 0.72f, 0.47f, 0.2f, 0.07f, body);
  f.Stroke(0.83f, 0.62f, 0.83f, 0.12f, 0.07f, body);
  // The beam rises by 0.1 from left to right, as the note heads do, and covers the tops of both
  // stems.
  f.Poly({{0.44f, 0.17f}, {0.86f, 0.07f}, {0.86f, 0.2f}, {0.44f, 0.3f}}, body);
}

void Bulb(const Frame& f, Color body) {
  f.Circle(0.5f, 0.4f, 0.3f, body);
  f.Poly({{0.36f, 0.58f}, {0.64f, 0.58f}, {0.6f, 0.74f}, {0.4f, 0.74f}}, body);
  f.Round(0.38f, 0.76f, 0.24f, 0.14f, 0.04f, {0.55f, 0.55f, 0.6f, 1});
  f.Ellipse(0.4f, 0.3f, 0.07f, 0.1f, 25, WithAlpha(kWhite, 0.55f));
}

void House(const Frame& f, Color body) {
  f.Poly({{0.5f, 0.1f}, {0.92f, 0.46f}, {0.08f, 0.46f}}, Shade(body, 0.8f));
  // The walls begin at 0.44, just above the roof's base at 0.46, so the two overlap.
  f.Round(0.18f, 0.44f, 0.64f, 0.46f, 0.03f, body);
  f.Round(0.42f, 0.6f, 0.16f, 0.3f, 0.03f, kWhite);
}

void Lock(const Frame& f, Color body) {
  // From 180 to 360 the arc passes 270, the top when y points down. The legs run on to 0.5, and
  // the body, painted later from 0.46, hides their ends.
  f.Arc(0.5f, 0.42f, 0.2f, 180, 360, 0.09f, Shade(body, 0.7f));
  f.Stroke(0.3f, 0.42f, 0.3f, 0.5f, 0.09f, Shade(body, 0.7f));
  f.Stroke(0.7f, 0.42f, 0.7f, 0.5f, 0.09f, Shade(body, 0.7f));
  f.Round(0.2f, 0.46f, 0.6f, 0.44f, 0.06f, body);
  f.Circle(0.5f, 0.66f, 0.06f, kInk);
}

struct Entry {
  Drawing draw;
  Color natural;
};

// The table is built on the first call and kept. Names must be added in lower case, because the
// lookup lowers the name it is given; a name added twice keeps its last drawing.
const std::map<std::string, Entry>& Icons() {
  static const std::map<std::string, Entry> icons = [] {
    std::map<std::string, Entry> m;
    auto add = [&m](std::initializer_list<const char*> names, Drawing d, Color c) {
      for (const char* n : names) m[n] = {d, c};
    };
    add({"money", "coin", "coins"}, Coin, {0.98f, 0.76f, 0.2f, 1});
    add({"diamond", "diamonds", "gem"}, Diamond, {0.3f, 0.62f, 0.96f, 1});
    add({"food", "eat", "apple"}, Apple, {0.93f, 0.32f, 0.28f, 1});
    add({"health", "life", "heart"}, Heart, {0.92f, 0.28f, 0.36f, 1});
    add({"mood", "smile", "happy"}, Smile, {1, 0.8f, 0.25f, 1});
    add({"star", "skill", "exp"}, Star, {1, 0.78f, 0.2f, 1});
    add({"clock", "time"}, Clock, {0.35f, 0.55f, 0.85f, 1});
    add({"phone", "tele"}, Phone, {0.22f, 0.24f, 0.3f, 1});
    add({"box", "gift", "chest"}, Box, {0.78f, 0.55f, 0.32f, 1});
    add({"card", "cards"}, Card, {0.55f, 0.4f, 0.85f, 1});
    add({"fish"}, Fish, {1, 0.6f, 0.2f, 1});
    add({"check", "ok", "done"}, Check, {0.3f, 0.72f, 0.38f, 1});
    add({"close", "cross", "no"}, Cross, {0.86f, 0.3f, 0.3f, 1});
    add({"left", "arrow_left"}, Left, {0.3f, 0.3f, 0.38f, 1});
    add({"right", "arrow_right"}, Right, {0.3f, 0.3f, 0.38f, 1});
    add({"sound", "music", "note"}, Note, {0.45f, 0.4f, 0.8f, 1});
    add({"light", "lamp", "bulb"}, Bulb, {1, 0.85f, 0.35f, 1});
    add({"home", "house"}, House, {0.95f, 0.55f, 0.3f, 1});
    add({"lock", "mask"}, Lock, {0.75f, 0.6f, 0.3f, 1});
    return m;
  }();
  return icons;
}

// Alpha is left out, so a white tint that is fading still selects the natural colours.
bool IsWhite(Color c) {
  return c.r > 0.99f && c.g > 0.99f && c.b > 0.99f;
}
}  // namespace

void DrawIcon(Painter& painter, const std::string& name, SDL_FRect box, Color tint) {
  // Icons keep their proportions: the largest centred square.
  float side = std::min(box.w, box.h);
  // A box 100 by 60 at the origin gives a square of side 60 starting at x 20.
  SDL_FRect square{box.x + (box.w - side) / 2, box.y + (box.h - side) / 2, side, side};
  Frame frame{painter, square, tint.a};
  auto it = Icons().find(LowerAscii(name));
  if (it == Icons().end()) {
    // The body is made opaque because the frame already applies the tint's alpha; keeping it here
    // would turn 0.5 into 0.25.
    Color body = IsWhite(tint) ? Color{0.7f, 0.72f, 0.78f, 1} : WithAlpha(tint, 1);
    frame.Round(0.08f, 0.08f, 0.84f, 0.84f, 0.18f, body);
    return;
  }
  Color body = IsWhite(tint) ? it->second.natural : WithAlpha(tint, 1);
  it->second.draw(frame, body);
}
