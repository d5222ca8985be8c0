#pragma once
// What the front end draws of the world: lights, coloured meshes, particle effects,
// and the graphics quality level.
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
