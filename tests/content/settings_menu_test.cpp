/*
 * Checks that the menu's quality slider, its label, the stored qua_number and the platform's level
 * agree, on a new game and after the menu loads again. The slider counts one below the level:
 * position 1 is level 2, and position 3 is level 4.
 */
#include <gtest/gtest.h>

#include "tests/support/world.h"

namespace {
constexpr const char* kPage = "Canvas/Menu/Settings";

Text* QualityText(World& world) {
  return world.scene().Find(std::string(kPage) + "/text_qua")->GetComponent<Text>();
}
Slider* QualitySlider(World& world) {
  return world.scene().Find(std::string(kPage) + "/SetQua")->GetComponent<Slider>();
}
}  // namespace

TEST(MenuQuality, SettingsPageOffersTheSliderFromLowOnANewGame) {
  World world;
  world.LoadGameScene("Menu");
  world.Tap("Canvas/Menu/Buttons/ShowSettings");
  EXPECT_TRUE(QualitySlider(world)->gameObject().activeInHierarchy());
  EXPECT_EQ(QualityText(world)->text, "Низкое");
  EXPECT_FLOAT_EQ(QualitySlider(world)->value(), 1);
  EXPECT_EQ(world.runtime().quality.GetQualityLevel(), 2);
}

TEST(MenuQuality, ChosenLevelOutlivesTheMenuAndReturnsWithoutItsRemark) {
  World world;
  world.LoadGameScene("Menu");
  world.Tap("Canvas/Menu/Buttons/ShowSettings");
  QualitySlider(world)->SetValue(3);
  EXPECT_EQ(QualityText(world)->text, "Высокое (о, да тут тени появились!)");
  EXPECT_EQ(world.prefs().GetInt("qua_number"), 4);

  world.runtime().quality.SetQualityLevel(0);  // as a fresh launch would find the platform
  world.LoadGameScene("Menu");
  // The bracketed remark answers a choice made by hand; a level restored from the store shows its
  // bare name.
  EXPECT_EQ(QualityText(world)->text, "Высокое");
  EXPECT_FLOAT_EQ(QualitySlider(world)->value(), 3);
  EXPECT_EQ(world.runtime().quality.GetQualityLevel(), 4);
}
