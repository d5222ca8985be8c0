#include "game/scenes/tutorial.h"

#include "platform/runtime.h"

void learn::Start() {
  if (Prefs().HasKey("isLearning")) {
    isLearning = 0;  // already ran in this saved game: the scene keeps its own state
    return;
  }
  // Stored at once, so leaving halfway never starts it again.
  isLearning = 1;
  Prefs().SetInt("isLearning", 1);
  Show(MainCanvas, false);
  NowPanel = 0;
  ShowOnly(0);
}

void learn::ShowOnly(int index) {
  for (int i = 0; i < static_cast<int>(panels.size()); ++i) Show(panels[i], i == index);
}

void learn::GoNextPanel() {
  if (!learning()) return;
  ++NowPanel;
  ShowOnly(NowPanel);
}

void learn::GoToNum(int num) {
  if (!learning() || num <= NowPanel) return;
  NowPanel = num;
  ShowOnly(NowPanel);
}

void learn::OffAll() {
  if (!learning()) return;
  ShowOnly(-1);
}

void learn::ActiveObject(GameObject* obj) {
  if (!learning()) return;
  if (OB)
    OB->OffBut();
  else
    LogWarning("learn: no button group to hide");
  Show(obj, true);
}

void learn::DectiveObject(GameObject* obj) {
  if (!learning()) return;
  Show(obj, false);
}

void learn::OnCanvas() {
  Show(MainCanvas, true);
}

void learn::EndLearn() {
  isLearning = 0;
}
