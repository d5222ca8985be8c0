#pragma once
// Flat shapes on an SDL renderer: rectangles with round corners, circles, convex polygons and thick
// lines, with soft one-pixel edges. Coordinates are screen pixels of the reference canvas, y down;
// an affine placement (for turned UI elements) applies to every shape until it is changed.
#include <SDL.h>

#include <map>
#include <span>
#include <vector>

#include "platform/math.h"

// Places shapes: p' = (a·x + c·y + tx, b·x + d·y + ty).
struct Placement {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  SDL_FPoint Apply(SDL_FPoint p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  bool identity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
  // Turned by `degrees` (clockwise on screen) about `pivot`, after this placement's own.
  Placement Turned(float degrees, SDL_FPoint pivot) const;
  float angleDegrees() const;
};

Color Shade(Color c, float k);         // lighter (k > 1) or darker (k < 1), alpha kept
Color Mix(Color a, Color b, float t);  // a to b
Color WithAlpha(Color c, float alpha);
SDL_Color ToSdl(Color c);

class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;
  SDL_Renderer* renderer() const { return renderer_; }
  // Forgets the round shapes not drawn since the last call.
  void EndFrame();

  void SetPlacement(const Placement& p) { placement_ = p; }
  const Placement& placement() const { return placement_; }
  // Soft edges cost a ring of triangles per shape; the barest quality level goes without.
  void SetSoftEdges(bool on) { softEdges_ = on; }

  void Clear(Color c);
  void FillRect(SDL_FRect r, Color c);
  void FillRoundRect(SDL_FRect r, float radius, Color c);
  void FillCircle(SDL_FPoint centre, float radius, Color c);
  void FillEllipse(SDL_FPoint centre, float rx, float ry, float degrees, Color c);
  // A convex polygon, its corners in either order.
  void FillConvex(std::span<const SDL_FPoint> corners, Color c);
  void Line(SDL_FPoint from, SDL_FPoint to, float width, Color c);
  // Top to bottom gradient over a rectangle.
  void FillGradient(SDL_FRect r, Color top, Color bottom);

 private:
  void Submit();
  void Convex(std::span<const SDL_FPoint> corners, const std::vector<bool>& softEdge, Color c);
  // A white disc with a soft rim at a radius in output pixels; upright circles and round corners are
  // copied from it, which a software renderer does far faster than it fills triangles.
  SDL_Texture* Disc(int pixelRadius);
  void CopyDisc(SDL_FPoint centre, float radius, Color c, int quarter);
  struct DiscTexture {
    SDL_Texture* texture = nullptr;
    bool used = true;
  };
  std::map<int, DiscTexture> discs_;
  SDL_Renderer* renderer_;
  Placement placement_;
  bool softEdges_ = true;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

// Corner points of a rectangle with round corners, clockwise from the top left arc.
std::vector<SDL_FPoint> RoundRectOutline(SDL_FRect r, float radius);
