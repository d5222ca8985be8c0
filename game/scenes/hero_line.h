#pragma once
// A first-person line of the hero across the bottom of the screen: what a refused action (or a thing
// tapped for its state) has to say. It shows at once, stays a few seconds and fades.
#include <string>

#include "platform/runtime.h"

class HeroLine : public Behaviour {
 public:
  static constexpr double kShownSeconds = 3.5;
  static constexpr double kFadeSeconds = 0.5;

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
