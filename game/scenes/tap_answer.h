#pragma once
// Every press answers in its own frame: one that made no sound of its own plays a soft click, and a
// world object pressed gives a little under the finger and springs back, the way a button sinks.
#include <vector>

#include "platform/audio.h"
#include "platform/runtime.h"

class TapAnswer : public Behaviour {
 public:
  TapAnswer() { executionOrder = 990; }  // after everything the press set going this frame

  static constexpr double kPressSeconds = 0.18;
  static constexpr float kPressDepth = 0.1f;  // how much of its size a pressed object gives

  AudioSource* source = nullptr;
  ClipRef click;

  void LateUpdate() override;

 private:
  struct Pressed {
    Ref<GameObject> object;
    Vector3 scale;  // its own, given back when the press is over
    double since = 0;
  };
  void Press(GameObject& object);
  std::vector<Pressed> pressed_;
  long long answered_ = -1;
};
