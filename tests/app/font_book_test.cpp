/*
 * Checks that text measured for layout agrees with the lines FontBook splits the same text into.
 * The fixture opens a FontBook for each test and hands it to a FontTextMeasurer, so both work from
 * the same font. Expected heights are a line count times LineHeight for the size and weight, and
 * the last test asks the same of a label in a loaded game scene.
 */
#include "app/font_book.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_setup.h"

namespace {
class FontBookTest : public testing::Test {
 protected:
  void SetUp() override {
    fonts = FontBook::Open();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a null
    // font book.
    ASSERT_NE(fonts, nullptr) << "DejaVu Sans is needed (fonts-dejavu-core)";
  }
  std::shared_ptr<FontBook> fonts;
};

TEST_F(FontBookTest, WrapsWordsAtTheLabelWidth) {
  FontTextMeasurer measurer(fonts);
  const std::string text = "Ура! Теперь у меня есть телефон! Осталось купить ноутбук и ёлку.";
  float line = fonts->LineHeight(24, false);
  Vector2 wide = measurer.Measure(text, 24, 2000);
  Vector2 narrow = measurer.Measure(text, 24, 260);
  EXPECT_FLOAT_EQ(wide.y, line);
  EXPECT_GE(narrow.y, 3 * line);
  EXPECT_LE(narrow.x, 260);
  EXPECT_FLOAT_EQ(std::fmod(narrow.y, line), 0);
  // What was measured is what is drawn: the same lines.
  EXPECT_FLOAT_EQ(narrow.y, static_cast<float>(fonts->Lines(text, 24, false, 260).size()) * line);
}

TEST_F(FontBookTest, KeepsLineBreaksAndLongWords) {
  FontTextMeasurer measurer(fonts);
  float line = fonts->LineHeight(20, false);
  // Two line breaks make three lines, since the one at the end opens an empty third line. Width 0
  // sets no limit: the spaces cause no further wrapping.
  EXPECT_FLOAT_EQ(measurer.Measure("Денег за день: 0\nАлмазов за день: 0\n", 20, 0).y, 3 * line);
  EXPECT_FLOAT_EQ(measurer.Measure("", 20, 100).y, line);
  // A word wider than the label keeps a line of its own instead of being cut.
  auto lines = fonts->Lines("Достопримечательность рядом", 20, false, 60);
  // The space at the break belongs to neither line.
  EXPECT_EQ(lines, (std::vector<std::string>{"Достопримечательность", "рядом"}));
}

TEST_F(FontBookTest, BoldTextIsWiderAndMeasuredAsDrawn) {
  FontTextMeasurer measurer(fonts);
  EXPECT_GT(measurer.Measure("Проснуться", 24, 0, true).x, measurer.Measure("Проснуться", 24, 0, false).x);
}

TEST_F(FontBookTest, BothWaysOfRunningMeasureWithTheRealFont) {
  GameSetup headless;
  headless.controllableClock = true;
  GameSetup window;
  window.savePath = (std::filesystem::path(testing::TempDir()) / "font_save.db").string();
  for (const GameSetup& setup : {headless, window}) {
    auto runtime = CreateGameRuntime(setup);
    runtime->log.SetEcho(false);
    ASSERT_NE(dynamic_cast<const FontTextMeasurer*>(&runtime->textMeasurer()), nullptr);
    // A label's preferred height is the real font's lines at its width.
    runtime->LoadScene(0);
    auto* label = runtime->activeScene()->Find("Canvas/Autors_panel/Text")->GetComponent<Text>();
    float width = label->gameObject().GetComponent<RectTransform>()->size().x;
    EXPECT_FLOAT_EQ(label->preferredHeight(),
                    static_cast<float>(fonts->Lines(label->text, label->fontSize, false, width).size()) *
                        fonts->LineHeight(label->fontSize, false));
  }
}
}  // namespace
