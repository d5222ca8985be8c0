#pragma once
// The player's pointer as the game sees it. A tap on the UI goes through the runtime's own hit test
// (`QueueScreenTap`) when the press is let go over the control it began on; a press on the world taps
// the collider under the camera ray at once. The control held down shows its pressed look; a drag
// scrolls the scroll view under it or moves the slider it began on; an open drop-down's list takes the
// next tap. The raw mouse and touch state fills the runtime's input for the components that read it.
// While the advertising service's advert covers the screen, every press, drag and Escape is the
// advert's and the scene sees none of them; a press on a banner is the banner's.
#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/runtime.h"

class PointerInput {
 public:
  explicit PointerInput(Runtime& runtime) : runtime_(runtime) {}

  // Takes a mouse, touch or key event; positions are in the window's logical (reference) pixels.
  void Handle(const SDL_Event& event);
  // After a frame has seen the input: ended touches go, the others stand still.
  void AfterFrame();

  // The left mouse button and the mouse's travel, as SDL's events report them and the driver plays them:
  // screen pixels of the reference canvas, y down.
  void LeftButton(bool down, SDL_FPoint p);
  void MouseMotion(SDL_FPoint p, bool leftHeld);

  // Escape, the phone's back button: folds an open drop-down list, else taps the way back a player could tap
  // (BackInReach). Components that read back see it this frame.
  void Back();

  // The pointer paths on their own (the left button or one finger).
  static constexpr int kMouse = -1;
  void PointerDown(int pointer, SDL_FPoint p);
  void PointerMove(int pointer, SDL_FPoint p);
  void PointerUp(int pointer, SDL_FPoint p);

  // A press must travel this far before it counts as a drag.
  static constexpr float kDragDistance = 10;

  // The player holds the advert's close button down.
  bool advertCloseHeld() const;

 private:
  struct Press {
    int pointer = kMouse;
    SDL_FPoint down{}, last{};
    Ref<Selectable> control;
    Ref<Slider> slider;
    Ref<ScrollRect> scroll;
    Ref<Dropdown> list;
    int option = -1;
    bool dragging = false;
  };
  struct Finger {
    SDL_FingerID id;
    Touch touch;
  };
  // A press on the advert or the banner, by the mouse or one finger.
  struct AdvertPress {
    bool mouse = true;
    SDL_FingerID finger = 0;
    SDL_FPoint last{};
    bool onClose = false;
  };
  // Takes the event when it is the advert's; false when it is the scene's.
  bool TakenByAdvert(const SDL_Event& event);
  void EndAdvertPress(SDL_FPoint p);
  // Lets go of everything the scene holds: the control held down, the mouse buttons, the fingers.
  void LetGoOfScene();
  void MouseButton(int button, bool down, SDL_FPoint p);
  void SetSlider(Slider& slider, SDL_FPoint p);
  void SyncTouches();
  Finger* FindFinger(SDL_FingerID id);

  Runtime& runtime_;
  std::optional<Press> press_;
  std::optional<AdvertPress> advertPress_;
  std::vector<Finger> fingers_;
};
