/*
 * Steps NowPointNum through points and makes the display follow it. Start restores and clamps the
 * stored index; each button handler moves it by one if a neighbour exists, stores it and shows
 * that viewpoint, then refreshes the buttons in either case.
 */
#include "game/street/cam_control.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/runtime.h"

void CamControl::Start() {
  // A stored index past the viewpoints there are would show an empty backdrop: take the nearest one.
  int stored = Prefs().GetInt("NowPointNum");
  // The inner max keeps the upper bound at 0 when points is empty; with 3 points, a stored 7
  // becomes 2.
  NowPointNum = std::clamp(stored, 0, std::max(0, static_cast<int>(points.size()) - 1));
  if (NowPointNum != stored)
    LogWarning("CamControl: stored viewpoint " + std::to_string(stored) + " taken as " +
               std::to_string(NowPointNum));
  ShowOnly(NowPointNum);
  SetButtons();
}

void CamControl::ShowOnly(int index) {
  for (size_t i = 0; i < points.size(); ++i) Show(points[i], static_cast<int>(i) == index);
}

void CamControl::SetButtons() {
  int last = static_cast<int>(points.size()) - 1;
  Show(Rightbutton, NowPointNum - 1 >= 0);
  Show(Leftbutton, NowPointNum + 1 <= last);
}

void CamControl::GoLeft() {
  if (NowPointNum + 1 <= static_cast<int>(points.size()) - 1) {
    ++NowPointNum;
    Prefs().SetInt("NowPointNum", NowPointNum);
    ShowOnly(NowPointNum);
  }
  SetButtons();
}

void CamControl::GoRight() {
  if (NowPointNum - 1 >= 0) {
    --NowPointNum;
    Prefs().SetInt("NowPointNum", NowPointNum);
    ShowOnly(NowPointNum);
  }
  SetButtons();
}
