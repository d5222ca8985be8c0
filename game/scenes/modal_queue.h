#pragma once
// Panels that want the whole screen take turns. Of the panels the scene has shown, only those of the
// first turn in the queue's order are in view; the later ones wait, faded out and out of reach of taps,
// until every panel before them has closed, and then fade in. A panel closed while it waits simply
// leaves the queue; nothing here ever shows a panel its own component has not shown. Behind the panel
// in front lies a shade that keeps taps from the room, so one thing at a time asks for the player.
#include <vector>

#include "platform/runtime.h"

class ModalQueue : public Behaviour {
 public:
  ModalQueue() { executionOrder = 900; }  // after the components that show the panels

  static constexpr double kFadeInSeconds = 0.2;

  GameObject* shade = nullptr;  // a whole-screen image, laid just behind the shaded panel in front

  // The next turn: one panel, or panels that follow one another (the tutorial's steps). An unshaded
  // turn shields the room itself.
  void Add(std::vector<GameObject*> turn, bool shaded = true);
  void LateUpdate() override;
  // The panel has been shown and waits for an earlier one to close.
  bool Waiting(const GameObject& panel) const;

 private:
  struct Turn {
    std::vector<CanvasGroup*> panels;
    bool shaded = true;
  };
  void LayShade(CanvasGroup* front);
  std::vector<Turn> turns_;
  const CanvasGroup* shaded_ = nullptr;  // the panel the shade lies behind
};
