#pragma once
// What the window shows of a scene, as a number: two moments with the same signature draw the same
// picture, so the window need not draw a frame that repeats the last one, and the picture under a dim can
// be kept from frame to frame. Whatever changes on screen by itself as time passes (fish swimming, a
// playing screen, an animation under way) makes the picture `moving`, and a moving picture is drawn anew.
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include "platform/runtime.h"

struct Signature {
  uint64_t value = 0;
  bool moving = false;
  // The same still picture.
  bool Same(const Signature& other) const { return !moving && !other.moving && value == other.value; }
};

class SignatureBuilder {
 public:
  // The camera, the lights and every shown object outside the canvases.
  void World(const Scene& scene);
  // These canvas objects, in the order they are drawn.
  void Ui(std::span<GameObject* const> objects);
  template <class T>
  requires std::is_trivially_copyable_v<T>
  void Add(const T& value) { Bytes(&value, sizeof value); }
  void Add(const std::string& text);
  void Moving() { moving_ = true; }
  Signature Result() const { return {hash_, moving_}; }

 private:
  void Bytes(const void* data, size_t size);
  void Object(const GameObject& object);
  uint64_t hash_ = 1469598103934665603ull;
  bool moving_ = false;
};
