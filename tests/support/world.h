#pragma once
// A small world for tests: a runtime with a memory store that reads the game's keys as the game does,
// a controllable clock and a fixed seed.
// Build just the objects a case needs, or load a real scene, then run frames.
#include <memory>
#include <string>

#include "platform/runtime.h"

class World {
 public:
  World();
  Runtime& runtime() { return *runtime_; }
  PrefStore& prefs() { return runtime_->prefs(); }
  Scene& scene();  // the active scene; an empty one is made on first use
  GameObject* Create(const std::string& name, GameObject* parent = nullptr) {
    return scene().CreateObject(name, parent);
  }
  // Wakes what was built so far and runs one frame, so components start.
  void Begin();
  void Frame(double dt = 1.0 / 60) { runtime_->Frame(dt); }
  void Advance(double seconds) { runtime_->Advance(seconds); }
  // Loads one of the game's scenes by name and runs a frame so it starts.
  void LoadGameScene(const std::string& name);
  // Presses a button found by object path or name, as a player's tap; fails the test when it is missing
  // or out of view.
  void Tap(const std::string& pathOrName);
  // Presses a world object as a player would, at the middle of where it is drawn, through the same hit
  // test as the window; fails the test when something else takes the press there.
  void TapObject(const std::string& pathOrName);
  ManualWallClock& clock() { return static_cast<ManualWallClock&>(runtime_->clock()); }

 private:
  std::unique_ptr<Runtime> runtime_;
  bool registered_ = false;
};
