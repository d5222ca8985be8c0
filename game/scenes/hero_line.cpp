#include "game/scenes/hero_line.h"

#include <algorithm>

#include "game/scenes/pointer.h"

namespace {
constexpr float kPad = 16;
constexpr float kHeight = 56;
constexpr float kBottomY = 90;  // the bubble's bottom edge when nothing was pressed, above the bottom bar
}  // namespace

void HeroLine::Start() {
  if (since_ < 0) Show(panel, false);
}

void HeroLine::Say(const std::string& text) {
  said_ = text;
  since_ = Time().time;
  SetText(line, text);
  Show(panel, true);
  if (!panel) return;
  if (auto* group = panel->GetComponent<CanvasGroup>()) group->alpha = 1;
  auto* rect = panel->GetComponent<RectTransform>();
  if (!rect || !line) return;
  // As wide as the words, just above the press this frame answers; else above the bottom bar.
  const float width = std::min(kMaxWidth, line->preferredWidth() + 2 * kPad);
  const TapRecord& tap = runtime().ui.lastTap;
  const bool pressed = tap.frame == Time().frameCount;
  float x = pressed ? tap.point.x - width / 2 : (kReferenceWidth - width) / 2;
  float y = pressed ? tap.point.y + 40 : kBottomY;
  x = std::clamp(x, 8.0f, kReferenceWidth - width - 8);
  y = std::clamp(y, 8.0f, kReferenceHeight - 80 - kHeight);  // never over the status bar
  Pointer::Place(*rect, {x, y, width, kHeight});
  if (auto* textRect = line->gameObject().GetComponent<RectTransform>())
    Pointer::Place(*textRect, {x + kPad / 2, y, width - kPad, kHeight});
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
