/*
 * Lays a dark panel with a green digital readout on the canvas and hands its label to the clock
 * component.
 */
#include "content/content.h"
#include "game/street/clocks.h"

void AddCityClock(SceneKit& kit) {
  GameObject* panel =
      ui::Panel(kit.scene, kit.canvas, "CityClock", {10, 90, 160, 50}, {0.1f, 0.1f, 0.15f, 0.85f});
  Text* text = ui::Label(kit.scene, panel, "Texts", {0, 0, 160, 50}, "00:00:00", 28, TextAnchor::MiddleCenter,
                         {0.4f, 1, 0.5f, 1});
  panel->AddComponent<TimeToStop1>()->Texts = text;
}
