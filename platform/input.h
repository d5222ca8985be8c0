#pragma once
// The player's input as the front end (or the driver) reports it for the current frame.
#include <vector>

#include "platform/math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;       // screen pixels, origin bottom left
  Vector2 deltaPosition;  // since the last frame
  TouchPhase phase = TouchPhase::Began;
};

struct Input {
  Vector2 mousePosition;  // screen pixels, origin bottom left
  bool mouseHeld[3] = {false, false, false};
  bool mouseDown[3] = {false, false, false};  // pressed this frame
  bool mouseUp[3] = {false, false, false};    // released this frame
  std::vector<Touch> touches;
  Vector3 gyroRotationRate;  // radians per second around each axis, without drift
  bool gyroEnabled = false;  // a component asked for the gyroscope; the front end feeds it then
  bool backPressed = false;  // Escape / the phone's back button, this frame

  bool GetMouseButton(int b) const { return b >= 0 && b < 3 && mouseHeld[b]; }
  bool GetMouseButtonDown(int b) const { return b >= 0 && b < 3 && mouseDown[b]; }
  bool GetMouseButtonUp(int b) const { return b >= 0 && b < 3 && mouseUp[b]; }
  int touchCount() const { return static_cast<int>(touches.size()); }
  const Touch& GetTouch(int i) const { return touches.at(static_cast<size_t>(i)); }

  // Clears the one-frame edges once a frame has seen them.
  void EndFrame() {
    for (int b = 0; b < 3; ++b) mouseDown[b] = mouseUp[b] = false;
    backPressed = false;
  }
};

struct Screen {
  int width = 1280;
  int height = 720;
};
