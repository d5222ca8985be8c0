#include "platform/ui.h"

#include <gtest/gtest.h>

#include "content/ui_kit.h"
#include "tests/support/world.h"

namespace {
// Remembers how it was asked, and answers with a bold face twice as wide.
class RecordingMeasurer : public TextMeasurer {
 public:
  mutable bool lastBold = false;
  Vector2 Measure(std::string_view, int fontSize, float, bool bold) const override {
    lastBold = bold;
    return {static_cast<float>(fontSize) * (bold ? 2.0f : 1.0f), static_cast<float>(fontSize)};
  }
};

TEST(Text, MeasuresWithItsOwnFace) {
  World world;
  auto measurer = std::make_unique<RecordingMeasurer>();
  const RecordingMeasurer* seen = measurer.get();
  world.runtime().SetTextMeasurer(std::move(measurer));
  Text* label = ui::Label(world.scene(), ui::CanvasRoot(world.scene(), "Canvas"), "Title", {0, 0, 300, 50},
                          "Будни", 20);
  EXPECT_FLOAT_EQ(label->preferredWidth(), 20);
  label->bold = true;
  EXPECT_FLOAT_EQ(label->preferredWidth(), 40);
  label->preferredHeight();
  EXPECT_TRUE(seen->lastBold);
}

TEST(Ui, ObjectUnderPointIsTheTopmostThatTakesPointerInput) {
  World world;
  GameObject* canvas = ui::CanvasRoot(world.scene(), "Canvas");
  GameObject* back = ui::Panel(world.scene(), canvas, "Back", {0, 0, 400, 400});
  Text* caption = ui::Label(world.scene(), back, "Caption", {0, 0, 400, 400}, "Подпись");
  EXPECT_EQ(UiUnderPoint(world.scene(), {200, 520}), back);  // the label takes no taps of its own
  EXPECT_EQ(UiUnderPoint(world.scene(), {600, 520}), nullptr);
  caption->raycastTarget = true;
  EXPECT_EQ(UiUnderPoint(world.scene(), {200, 520}), &caption->gameObject());
}
}  // namespace
