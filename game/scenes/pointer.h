#pragma once
// A ring laid around a control or an object of the room, with an arrow bobbing beside it, so the
// player sees at once which thing a line of text means. It follows its target every frame and hides
// its ring and arrow while the target is out of view.
#include "platform/runtime.h"

class Pointer : public Behaviour {
 public:
  Pointer() { executionOrder = 950; }  // after whatever moves the target this frame

  GameObject* target = nullptr;   // a UI element, or a world object with a collider
  RectTransform* ring = nullptr;  // laid over the target's rectangle with `padding` around it
  Text* arrow = nullptr;          // above the ring, or below it when the screen has no room above
  float padding = 8;

  void LateUpdate() override;

  // Where the target shows on the canvas (origin bottom left); false when it is not in view.
  static bool TargetRect(const GameObject& target, Rect& out);
  // Puts a rectangle at a canvas rectangle, whatever its parent and anchors.
  static void Place(RectTransform& rect, Rect at);
};
