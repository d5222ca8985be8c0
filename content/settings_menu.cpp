/*
 * Adds a graphics quality slider with a caption and a result line to the menu's settings page.
 */
#include "content/content.h"
#include "game/scenes/quality.h"

using namespace ui;

void AddMenuQuality(Scene& scene) {
  GameObject* settings = scene.Find("Canvas/Menu/Settings");
  GUARD(settings, "the menu has no settings page");
  auto* selector = scene.CreateObject("quality_menu")->AddComponent<quality_menu>();
  selector->isSlider = true;
  Label(scene, settings, "QualityCaption", {0, 266, 400, 30}, "Качество графики", 22);
  // Wider than the page: the longest name with its remark fits on one line.
  selector->text_qua = Label(scene, settings, "text_qua", {-140, 294, 680, 36}, "", 22);
  selector->qslider = MakeSlider(scene, settings, "SetQua", {0, 336, 400, 30}, 0, 5);
  // Whole steps over 0 to 5 give six positions.
  selector->qslider->wholeNumbers = true;
  // The listener drops the new value, since SetQua takes no argument; the selector already holds
  // the slider in qslider.
  selector->qslider->onValueChanged.AddPersistentListener([selector](float) { selector->SetQua(); });
}
