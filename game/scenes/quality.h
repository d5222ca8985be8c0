#pragma once
// The graphics quality selectors: `quality_menu` (a slider, or a button that cycles the levels),
// which restores and stores "qua_number", and the drop-down `quality`, which applies and stores.
#include <string>

#include "platform/ui.h"

// The shown name of quality level 1 to 6, "" for any other number.
std::string QualityName(int level);
// The remark the slider adds after the name, "" outside 1 to 6.
std::string QualityRemark(int level);

class quality_menu : public Behaviour {
 public:
  static constexpr int kLevelCount = 6;
  static constexpr int kDefaultLevel = 2;

  Text* text_qua = nullptr;
  Slider* qslider = nullptr;  // value = level − 1
  bool isSlider = true;

  void Start() override;
  void SetQua();

 private:
  // Applies a level from 1 to 6; any other number clears the text and applies nothing.
  bool Apply(int level);
  int qua_number = kDefaultLevel;
};

class quality : public Behaviour {
 public:
  Dropdown* dropdown = nullptr;  // the selected entry's index is the level
  void checkdropdown();
};
