#include "game/scenes/quality.h"

#include <algorithm>
#include <array>

#include "platform/runtime.h"

namespace {
struct QualityLevel {
  const char* name;
  const char* remark;
};
constexpr std::array<QualityLevel, quality_menu::kLevelCount> kLevels{{
    {"Очень низкое", " (самое худшее что может быть)"},
    {"Низкое", " (я знаю твой телефон может лучше)"},
    {"Среднее", " (считаю этот вариант самым оптимальным)"},
    {"Высокое", " (о, да тут тени появились!)"},
    {"Очень высокое", " (тут тени разве лучше?)"},
    {"Божественное", " (а оно тебе надо?)"},
}};

bool Known(int level) {
  return level >= 1 && level <= static_cast<int>(kLevels.size());
}
}  // namespace

std::string QualityName(int level) {
  return Known(level) ? kLevels[level - 1].name : "";
}
std::string QualityRemark(int level) {
  return Known(level) ? kLevels[level - 1].remark : "";
}

bool quality_menu::Apply(int level) {
  if (Known(level)) runtime().quality.SetQualityLevel(level);
  if (text_qua) text_qua->text = QualityName(level);
  return Known(level);
}

void quality_menu::Start() {
  if (!Prefs().HasKey("qua_number")) Prefs().SetInt("qua_number", kDefaultLevel);
  // The home's «Минимальное» (0) is below the six the menu offers: the menu shows the nearest of them.
  qua_number = std::clamp(Prefs().GetInt("qua_number"), 1, kLevelCount);
  // Restoring the slider is not the player's choice: it must not store or add the remark.
  if (isSlider && qslider) qslider->SetValueWithoutNotify(static_cast<float>(qua_number - 1));
  Apply(qua_number);
}

void quality_menu::SetQua() {
  if (isSlider) {
    GUARD(qslider, "the slider variant has no slider");
    qua_number = static_cast<int>(qslider->value()) + 1;
  } else {
    qua_number = qua_number >= static_cast<int>(kLevels.size()) ? 1 : qua_number + 1;
  }
  if (Apply(qua_number) && isSlider && text_qua) text_qua->text += QualityRemark(qua_number);
  Prefs().SetInt("qua_number", qua_number);
}

void quality::checkdropdown() {
  GUARD(dropdown, "no drop-down list");
  runtime().quality.SetQualityLevel(dropdown->value());
  // The level is the player's choice for this phone wherever it is made: the menu restores it.
  Prefs().SetInt("qua_number", dropdown->value());
}
