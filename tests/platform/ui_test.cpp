/*
 * Builds small interfaces with the ui helpers and checks layout, hit testing, button and slider
 * events, text measuring and animator visibility. Boxes are placed from their parent's top left
 * with y downward, while hit points and CanvasRect use a canvas y that grows upward from the
 * bottom of a 720-high canvas. A point 50 below the top is therefore written as y = 670. Direct
 * queries such as HitTestUi answer at once; a queued tap is acted on by the next Frame.
 */
#include <gtest/gtest.h>

#include "content/ui_kit.h"
#include "tests/support/world.h"

TEST(RectTransform, LaysOutFromTheParentsTopLeft) {
  World world;
  GameObject* canvas = ui::CanvasRoot(world.scene(), "Canvas");
  GameObject* panel = ui::Box(world.scene(), canvas, "Panel", {100, 50, 400, 300});
  GameObject* inner = ui::Box(world.scene(), panel, "Inner", {10, 20, 30, 40});
  Rect r = inner->GetComponent<RectTransform>()->CanvasRect();
  // Canvas y grows upward: 720 − 50 − 20 is the inner box's top edge.
  EXPECT_FLOAT_EQ(r.x, 110);
  // Offsets add up through the parents: x is 100 + 10, and the top edge at 650 less the height of
  // 40 puts r.y at 610.
  EXPECT_FLOAT_EQ(r.y + r.height, 650);
  EXPECT_FLOAT_EQ(r.width, 30);
  EXPECT_FLOAT_EQ(r.height, 40);
}

TEST(HitTestUi, TopmostElementTakesTheTapAndPanelsShieldWhatLiesBeneath) {
  World world;
  GameObject* canvas = ui::CanvasRoot(world.scene(), "Canvas");
  int pressed = 0;
  Button* under = ui::MakeButton(world.scene(), canvas, "Under", {0, 0, 200, 100}, "Под", [&] { ++pressed; });
  GameObject* cover = ui::Panel(world.scene(), canvas, "Cover", {0, 0, 100, 100});
  world.Begin();
  EXPECT_EQ(HitTestUi(world.scene(), {50, 670}), nullptr);  // the panel lies over the button's left half
  EXPECT_EQ(HitTestUi(world.scene(), {150, 670}), under);
  cover->SetActive(false);
  EXPECT_EQ(HitTestUi(world.scene(), {50, 670}), under);
  under->interactable = false;
  // With the cover hidden, this null comes from interactable alone.
  EXPECT_EQ(HitTestUi(world.scene(), {150, 670}), nullptr);
  // The same rule through the whole tap path: the queued tap must not run the action.
  world.runtime().QueueScreenTap({150, 670});
  world.Frame();
  EXPECT_EQ(pressed, 0);
  under->interactable = true;
  world.runtime().QueueScreenTap({150, 670});
  world.Frame();
  EXPECT_EQ(pressed, 1);
}

TEST(Button, SceneActionsOutliveRemoveAllListeners) {
  World world;
  auto* button = world.Create("b")->AddComponent<Button>();
  std::string order;
  button->onClick.AddPersistentListener([&] { order += "scene "; });
  int id = button->onClick.AddListener([&] { order += "added "; });
  button->onClick.AddListener([&] { order += "second "; });
  world.Begin();
  button->Press();
  // Scene actions run first, then the added listeners in the order they were added.
  EXPECT_EQ(order, "scene added second ");
  button->onClick.RemoveListener(id);
  button->onClick.RemoveAllListeners();
  order.clear();
  button->Press();
  // RemoveListener took "added" by its id and RemoveAllListeners took "second"; the persistent
  // action stays.
  EXPECT_EQ(order, "scene ");
}

TEST(Slider, ClampsAndRoundsWholeNumbers) {
  World world;
  auto* slider = world.Create("s")->AddComponent<Slider>();
  slider->minValue = 0;
  slider->maxValue = 90;
  slider->wholeNumbers = true;
  // Outside the slider's range of 0 to 90, so a listener that was not called would show.
  float told = -1;
  slider->onValueChanged.AddListener([&](float v) { told = v; });
  slider->SetValue(120);
  EXPECT_EQ(slider->value(), 90);
  // Listeners hear the clamped value, not the 120 that was asked for.
  EXPECT_EQ(told, 90);
  slider->SetValue(-3);
  EXPECT_EQ(slider->value(), 0);
  // Rounds to the nearest whole number; cutting off the fraction would give 44.
  slider->SetValue(44.6f);
  EXPECT_EQ(slider->value(), 45);
}

TEST(Text, PreferredHeightGrowsWithWrappedLines) {
  World world;
  GameObject* canvas = ui::CanvasRoot(world.scene(), "Canvas");
  Text* label = ui::Label(world.scene(), canvas, "L", {0, 0, 100, 30}, "один", 20);
  world.Begin();
  float one = label->preferredHeight();
  label->text = "один два три четыре пять шесть";
  // At size 20 the six words do not fit a width of 100 and wrap onto more than two lines.
  EXPECT_GT(label->preferredHeight(), 2 * one);
  // A line break in the text counts like a wrap: two lines, exactly twice the height of one.
  label->text = "a\nb";
  EXPECT_FLOAT_EQ(label->preferredHeight(), 2 * one);
}

namespace {
// Remembers how it was asked, and answers with a bold face twice as wide.
class RecordingMeasurer : public TextMeasurer {
 public:
  // Mutable because Measure is const in the interface and still has to note how it was called.
  mutable bool lastBold = false;
  Vector2 Measure(std::string_view, int fontSize, float, bool bold) const override {
    lastBold = bold;
    // The width ignores the text: size 20 gives 20 in the plain face and 40 in bold, so the face
    // alone explains the difference.
    return {static_cast<float>(fontSize) * (bold ? 2.0f : 1.0f), static_cast<float>(fontSize)};
  }
};

TEST(Text, MeasuresWithItsOwnFace) {
  World world;
  auto measurer = std::make_unique<RecordingMeasurer>();
  // Ownership moves to the runtime on the next line; this pointer is for looking only and is valid
  // while the runtime keeps the measurer.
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
  // x = 600 lies beyond the panel's width of 400.
  EXPECT_EQ(UiUnderPoint(world.scene(), {600, 520}), nullptr);
  // Once it takes input, the caption wins over the panel that is its parent, because a child lies
  // above its parent.
  caption->raycastTarget = true;
  EXPECT_EQ(UiUnderPoint(world.scene(), {200, 520}), &caption->gameObject());
}
}  // namespace

TEST(HitTestUi, InterfaceTakenOutOfViewByItsAnimatorIsNeitherTappedNorShown) {
  World world;
  GameObject* canvas = ui::CanvasRoot(world.scene(), "Canvas");
  GameObject* bar = ui::Box(world.scene(), canvas, "Bar", {0, 0, 400, 100});
  auto* anim = bar->AddComponent<Animator>();
  anim->AddState("CanvasOn");
  anim->AddState("CanvasOff", 0.5);
  // No action is needed, as the button is looked for and not pressed.
  Button* button = ui::MakeButton(world.scene(), bar, "Go", {0, 0, 200, 100}, "Вперёд", nullptr);
  world.Begin();
  EXPECT_EQ(HitTestUi(world.scene(), {100, 670}), button);
  anim->Play("CanvasOff");
  // No frame runs between Play and the query: the state change counts at once. The animator sits
  // on the bar, and the button is affected as its child.
  EXPECT_EQ(HitTestUi(world.scene(), {100, 670}), nullptr);
  EXPECT_FALSE(IsUiVisible(button->gameObject()));
  anim->Play("CanvasOn");
  EXPECT_TRUE(IsUiVisible(button->gameObject()));
}
