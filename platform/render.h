#pragma once
// What the front end draws of the world: lights, coloured meshes, hand-drawn pictures, particle effects,
// and the graphics quality level.
#include <functional>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/ui.h"

class Light : public Behaviour {
 public:
  float intensity = 1;
  Color color{1, 1, 0.95f, 1};
};

struct Material {
  Color color{1, 1, 1, 1};
};

enum class MeshShape { Box, Sphere, Quad };

// A visible world object: a shape of the object's scale, painted with its materials.
class MeshRenderer : public Behaviour {
 public:
  MeshShape shape = MeshShape::Box;
  std::vector<Material> materials = std::vector<Material>(1);  // one plain white material
  std::string label;  // a short caption the front end may print on it
};

// A flat picture in the world.
class SpriteRenderer : public Behaviour {
 public:
  SpriteRef sprite;
  Color color{1, 1, 1, 1};
};

// How a picture takes its object's place on the screen.
enum class PictureFit {
  Stand,  // upright in the projected bounds of the object's box, proportions kept, on its front bottom edge
  Fill,   // stretched over the projected bounds: flat things such as a poster or a pool of light on the floor
};

// A hand-drawn picture the object wears instead of its mesh's shape: an SVG file under Resources/art/,
// named without its extension ("home/bed" is Resources/art/home/bed.svg). The front end draws it where the
// object's box is, nearer things over farther ones; nothing in the game reads it, so a scene plays the same
// with or without its pictures. On a particle system's object it is the picture of every particle.
class PictureRenderer : public Behaviour {
 public:
  std::string picture;
  // When set, names the picture of the moment instead (the sky by the clock, the bed with its sleeper);
  // an empty name shows nothing.
  std::function<std::string()> choose;
  PictureFit fit = PictureFit::Stand;
  Color color{1, 1, 1, 1};  // a tint and opacity over the picture's own colours
  bool mirrored = false;    // turned left to right: a car driving the other way, a walker turning back
  // Words printed across the middle of the picture in the game's own font (a puzzle tile's number, a shop's
  // sign), since pictures hold no text.
  std::string label;
  Color labelColor{0.2f, 0.18f, 0.24f, 0.92f};
  // Shown only within this object's projected bounds: the sky and the drone seen through the window.
  const GameObject* seenThrough = nullptr;
  std::string Current() const { return choose ? choose() : picture; }
};

// The composed picture behind everything a camera sees (a room's walls and floor from that viewpoint), on the
// camera's own object; it covers the whole screen.
class Backdrop : public Behaviour {
 public:
  std::string picture;
};

// A name over a world object, in text of a fixed size on the screen, centred on its object's position.
class NameTag : public Behaviour {
 public:
  std::string text;
};

class ParticleSystem : public Behaviour {
 public:
  int maxParticles = 10;
  Color color{1, 1, 1, 1};
  bool isPlaying = true;
  void Play() { isPlaying = true; }
  void Stop() { isPlaying = false; }
};

// The graphics quality level by number; the front end applies it.
struct QualitySettings {
  // Level 0 is the barest; the game offers 1 to 6.
  std::vector<std::string> names{"Bare", "Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
  int level = 2;
  void SetQualityLevel(int value);
  int GetQualityLevel() const { return level; }
};
