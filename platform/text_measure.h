#pragma once
// Measures how much room a label's text needs. The game measures with the real font in both
// ways of running; tests may use the fixed metrics below.
#include <string_view>

#include "platform/math.h"

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Width and height of the text at this size; wrapped at `wrapWidth` when it is above 0.
  virtual Vector2 Measure(std::string_view text, int fontSize, float wrapWidth, bool bold = false) const = 0;
};

// Every character 0.5 × size wide, every line 1.25 × size tall; words wrap at the width.
class FixedTextMeasurer : public TextMeasurer {
 public:
  Vector2 Measure(std::string_view text, int fontSize, float wrapWidth, bool bold = false) const override;
};
