#pragma once
// A first-person line of the hero: what a refused action (or a thing pressed for its state) has to
// say. It shows at once in a bubble just above the press that caused it (at the bottom of the screen
// when nothing was pressed), stays a few seconds and fades. It never takes a tap.
#include <string>

#include "platform/runtime.h"

class HeroLine : public Behaviour {
 public:
  static constexpr double kShownSeconds = 3.5;
  static constexpr double kFadeSeconds = 0.5;
  static constexpr float kMaxWidth = 800;

  GameObject* panel = nullptr;  // holds the line; its canvas group fades it
  Text* line = nullptr;

  void Start() override;
  void Update() override;
  void Say(const std::string& text);
  const std::string& said() const { return said_; }

 private:
  std::string said_;
  double since_ = -1;
};
