#pragma once
// Small motions on frame time that only change how things look, so the window and the headless driver see
// the same positions at the same frames: a thing easing after its parent jumps, a walker pacing to and fro.
#include <functional>

#include "platform/object.h"
#include "platform/render.h"

// Keeps its object where it was when its parent jumps, then eases it back over `duration` seconds: the
// puzzle tile's picture slides into the cell the tile already holds.
class Glide : public Behaviour {
 public:
  float duration = 0.15f;

  void Start() override;
  void LateUpdate() override;

 private:
  Vector3 rest_;    // its own local position, where it settles
  Vector3 anchor_;  // where the parent stood last frame
  Vector3 from_;    // the world offset from its rest when the last jump began
  Vector3 offset_;  // the world offset still to close
  float elapsed_ = 0;
};

// Walks its object to and fro between `from` and `to` (world points) at `speed` units a second, turning at
// each end; it stands where it is while `stands` says so (in a conversation). The picture it wears is drawn
// facing from `from` to `to`, and turned left to right while it walks back.
class Pace : public Behaviour {
 public:
  Vector3 from, to;
  float speed = 1;
  std::function<bool()> stands;

  void Start() override;
  void Update() override;
  // Which way it walks: +1 toward `to`, -1 back toward `from`.
  float heading() const { return heading_; }
  // The distance walked in all, for the steps of its picture.
  float walked() const { return walked_; }
  bool walking() const { return walking_; }

 private:
  float along_ = 0;  // distance from `from`
  float heading_ = 1;
  float walked_ = 0;
  bool walking_ = true;
};
