#include "game/scenes/hero_line.h"

void HeroLine::Start() {
  if (since_ < 0) Show(panel, false);
}

void HeroLine::Say(const std::string& text) {
  said_ = text;
  since_ = Time().time;
  SetText(line, text);
  Show(panel, true);
  if (auto* group = panel ? panel->GetComponent<CanvasGroup>() : nullptr) group->alpha = 1;
}

void HeroLine::Update() {
  if (since_ < 0 || !panel) return;
  double age = Time().time - since_;
  if (age >= kShownSeconds) {
    Show(panel, false);
    since_ = -1;
    return;
  }
  if (auto* group = panel->GetComponent<CanvasGroup>()) {
    double left = kShownSeconds - age;
    group->alpha = left < kFadeSeconds ? static_cast<float>(left / kFadeSeconds) : 1.0f;
  }
}
