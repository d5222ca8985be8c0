/*
 * Returns the buttons to the height of Null before raising the chosen one by 1, so repeated
 * selections don't add up; a number outside the list leaves them all resting.
 */
#include "game/scenes/navigation_buttons.h"

#include "platform/log.h"

void NavigationButtons::Start() {
  GetButton(2);
}

void NavigationButtons::LineUp() {
  GUARD(Null != nullptr, "no resting height");
  float rest = Null->transform.localPosition.y;
  for (GameObject* button : buttons)
    if (button) button->transform.localPosition.y = rest;
}

void NavigationButtons::GetButton(int num) {
  LineUp();
  if (num >= 0 && num < static_cast<int>(buttons.size()) && buttons[static_cast<size_t>(num)])
    buttons[static_cast<size_t>(num)]->transform.localPosition.y += 1;
}
