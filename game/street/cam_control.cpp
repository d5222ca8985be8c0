#include "game/street/cam_control.h"

#include "platform/runtime.h"

void CamControl::Start() {
  NowPointNum = Prefs().GetInt("NowPointNum");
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
