/*
 * Checks the ways a player picks a graphics level: quality_menu, as a slider or as a button that
 * cycles, and quality, as a drop-down list. Both apply the level to the platform and store it
 * under qua_number. In the menu levels run from 1 to 6 and the slider stands one below the level,
 * while the list uses its entry index unchanged. At its start the menu restores the stored level,
 * or takes 2 when no number is stored.
 */
#include "game/scenes/quality.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/support/world.h"

namespace {
struct Selector {
  World world;
  quality_menu* menu = nullptr;
  Text* label = nullptr;
  Slider* slider = nullptr;

  // The platform starts at another level, so applying shows.
  explicit Selector(bool isSlider, int platformLevel = 5) {
    world.runtime().quality.SetQualityLevel(platformLevel);
    GameObject* obj = world.Create("quality_menu");
    menu = obj->AddComponent<quality_menu>();
    menu->isSlider = isSlider;
    label = world.Create("text_qua")->AddComponent<Text>();
    menu->text_qua = label;
    if (isSlider) {
      slider = world.Create("SetQua")->AddComponent<Slider>();
      slider->minValue = 0;
      slider->maxValue = 5;
      slider->wholeNumbers = true;
      quality_menu* m = menu;
      // SetQua takes no argument, so the new value is dropped here and the call only tells the
      // menu that something changed.
      slider->onValueChanged.AddPersistentListener([m](float) { m->SetQua(); });
      menu->qslider = slider;
    }
  }
  void Begin() { world.Begin(); }
  int level() { return world.runtime().quality.GetQualityLevel(); }
  // As stored, outside the rules a reader sees it through.
  int stored() { return std::get<int32_t>(world.prefs().All().at("qua_number")); }
};
}  // namespace

TEST(QualityNames, EveryLevelReadsLetterForLetterAndOthersAreEmpty) {
  struct Case {
    int level;
    const char* name;
    const char* remark;
  };
  // The rows for 0, 7 and -1 lie just outside the valid levels. Each remark begins with a space,
  // so that name and remark can be joined as they are.
  const Case cases[] = {
      {0, "", ""},
      {1, "Очень низкое", " (самое худшее что может быть)"},
      {2, "Низкое", " (я знаю твой телефон может лучше)"},
      {3, "Среднее", " (считаю этот вариант самым оптимальным)"},
      {4, "Высокое", " (о, да тут тени появились!)"},
      {5, "Очень высокое", " (тут тени разве лучше?)"},
      {6, "Божественное", " (а оно тебе надо?)"},
      {7, "", ""},
      {-1, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QualityName(c.level), c.name) << c.level;
    EXPECT_EQ(QualityRemark(c.level), c.remark) << c.level;
  }
}

TEST(quality_menu, EmptyStoreShowsLowAppliesLevelTwoAndStoresIt) {
  Selector s(true);
  s.Begin();
  EXPECT_EQ(s.label->text, "Низкое");
  // The platform began at 5, so reading 2 proves that the level was applied and not just shown.
  EXPECT_EQ(s.level(), 2);
  EXPECT_EQ(s.stored(), 2);
  EXPECT_FLOAT_EQ(s.slider->value(), 1);
}

TEST(quality_menu, StoredLevelIsRestoredWithoutRemark) {
  Selector s(true, 1);
  s.world.prefs().SetInt("qua_number", 5);
  s.Begin();
  EXPECT_EQ(s.label->text, "Очень высокое");
  EXPECT_EQ(s.level(), 5);
  // Level 5 puts the slider at 4. Placing it there at the start must not count as a choice, since
  // a choice would add the remark to the label.
  EXPECT_FLOAT_EQ(s.slider->value(), 4);
  EXPECT_EQ(s.stored(), 5);
}

TEST(quality_menu, StoredLevelOutsideTheSixReadsAsTheNearest) {
  struct Case {
    int stored, level;
    const char* name;
  };
  // The extremes matter because the slider needs the level minus one: taking 1 from INT_MIN before
  // limiting it to the range would overflow.
  const Case cases[] = {{0, 1, "Очень низкое"}, {-3, 1, "Очень низкое"}, {INT_MIN, 1, "Очень низкое"},
                        {7, 6, "Божественное"}, {42, 6, "Божественное"}, {INT_MAX, 6, "Божественное"}};
  for (bool isSlider : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.stored) + (isSlider ? " slider" : " button"));
      // Platform level 4 is neither 1 nor 6, so whichever level a case expects has to come from
      // the menu.
      Selector s(isSlider, 4);
      s.world.prefs().SetInt("qua_number", c.stored);
      s.Begin();
      EXPECT_EQ(s.label->text, c.name);
      EXPECT_EQ(s.level(), c.level);
      if (isSlider) {
        EXPECT_FLOAT_EQ(s.slider->value(), static_cast<float>(c.level - 1));
      }
      EXPECT_EQ(s.stored(), c.stored) << "the store keeps its number until the player chooses";
      // 0 is the home list's lowest level, a number the store keeps without a word.
      if (c.stored != 0) {
        EXPECT_TRUE(s.world.runtime().log.Contains("qua_number holds " + std::to_string(c.stored)));
      }
    }
  }
}

TEST(quality_menu, StoredLevelOfAnotherTypeReadsAsTheDefault) {
  Selector s(true);
  // This is the name of level 4, yet the text is not read as a level: the menu falls back to 2.
  s.world.prefs().SetString("qua_number", "Высокое");
  s.Begin();
  EXPECT_EQ(s.label->text, "Низкое");
  EXPECT_EQ(s.level(), 2);
}

TEST(quality_menu, SliderChoosesLevelAddsRemarkAppliesAndStores) {
  struct Case {
    float value;
    int level;
    const char* text;
  };
  // Position 1 is left out, because an empty store already puts the slider there and setting it
  // would be no move.
  const Case cases[] = {
      {0, 1, "Очень низкое (самое худшее что может быть)"},
      {2, 3, "Среднее (считаю этот вариант самым оптимальным)"},
      {3, 4, "Высокое (о, да тут тени появились!)"},
      {5, 6, "Божественное (а оно тебе надо?)"},
  };
  for (const Case& c : cases) {
    Selector s(true);
    s.Begin();
    // Moving the slider calls SetQua through the listener. A value of 2 gives level 3, with the
    // remark in the label and 3 in the store.
    s.slider->SetValue(c.value);
    EXPECT_EQ(s.label->text, c.text) << c.value;
    EXPECT_EQ(s.level(), c.level) << c.value;
    EXPECT_EQ(s.stored(), c.level) << c.value;
  }
}

TEST(quality_menu, ButtonCyclesThroughSixLevelsWithoutRemarks) {
  Selector s(false);
  s.world.prefs().SetInt("qua_number", 5);
  s.Begin();
  s.menu->SetQua();
  EXPECT_EQ(s.label->text, "Божественное");
  EXPECT_EQ(s.stored(), 6);
  // The cycle goes from 6 back to 1 and not to 0, which is no level of this menu.
  s.menu->SetQua();
  EXPECT_EQ(s.label->text, "Очень низкое");
  EXPECT_EQ(s.level(), 1);
  EXPECT_EQ(s.stored(), 1);
}

TEST(quality_menu, ButtonPastAnUnknownHighLevelStartsAgainAtOne) {
  Selector s(false);
  // 9 is read as 6 at the start, so one press leads to 1. Counting on from the stored number would
  // give 10.
  s.world.prefs().SetInt("qua_number", 9);
  s.Begin();
  s.menu->SetQua();
  EXPECT_EQ(s.label->text, "Очень низкое");
  EXPECT_EQ(s.stored(), 1);
}

TEST(quality, DropDownAppliesAndStoresTheEntryIndex) {
  World world;
  GameObject* obj = world.Create("checkdropdown");
  auto* list = obj->AddComponent<Dropdown>();
  // Seven entries, so index 0 can be chosen here. It is stored as 0, which the menu would later
  // read as level 1.
  list->options = {"0", "1", "2", "3", "4", "5", "6"};
  auto* selector = obj->AddComponent<quality>();
  selector->dropdown = list;
  list->onValueChanged.AddPersistentListener([selector](int) { selector->checkdropdown(); });
  world.Begin();
  // 0 comes after 6, so that picking it is a real change of the list.
  for (int index : {6, 0, 3}) {
    list->SetValue(index);
    EXPECT_EQ(world.runtime().quality.GetQualityLevel(), index);
    EXPECT_EQ(world.prefs().GetInt("qua_number", -1), index);
  }
}
