#pragma once
// What a press at a screen point reaches, decided in one place for the window's pointer and the driver:
// the advert (or its banner), an open drop-down's list, the topmost UI there (a control, or a panel that
// shields what lies beneath it), else the nearest world object along the main camera's ray. The driver
// also asks where a thing is drawn, so it presses only where a player could see it.
#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime.h"

struct PointerTarget {
  enum class Kind { Nothing, Advert, OpenList, Ui, World };
  Kind kind = Kind::Nothing;
  GameObject* object = nullptr;   // the list, the topmost UI object, or the world object hit
  Selectable* control = nullptr;  // the control that takes the press; null on a bare panel
  int option = -1;                // the open list's row under the point, -1 beside it

  // Whether a press here is `thing`'s: the control itself, or the world object itself.
  bool Reaches(const GameObject& thing) const;
};

// Screen pixels of the reference canvas, y down.
PointerTarget TargetAt(Runtime& runtime, SDL_FPoint screenPoint);
// Names what takes a press, for a script's failure ("Overlay/Dim", "the advert").
std::string DescribeTarget(const PointerTarget& target);

// Where the thing is drawn on screen (the part a scroll view lets show, within the screen), or nothing
// when it is out of view: a UI object by its rectangle, a world object by its collider seen through the
// main camera.
std::optional<SDL_FRect> DrawnRect(Runtime& runtime, const GameObject& thing);
// Points of the rectangle a player might press, the middle first.
std::vector<SDL_FPoint> PressPoints(SDL_FRect rect);

// The scroll view a press on the object drags, or null.
ScrollRect* ScrollViewAround(GameObject& object);

// Where a press reaches the thing as drawn; nothing when every point of it is covered, and then `cover`
// (when given) says what takes the press at its middle.
std::optional<SDL_FPoint> ReachablePoint(Runtime& runtime, const GameObject& thing,
                                         PointerTarget* cover = nullptr);
// The way back Escape (the phone's back button) presses: the topmost button marked as one that a tap on the
// middle of where it is drawn would reach; null when a player could tap none.
Button* BackInReach(Runtime& runtime);

// Where a UI object (a label, a disabled control) shows with nothing drawn over it; nothing when every
// point of it is covered, and then `cover` (when given) says what lies over its middle.
std::optional<SDL_FPoint> ShownPoint(Runtime& runtime, GameObject& ui, PointerTarget* cover = nullptr);

// One unchanged frame as the hit test reads it (the advert, the open lists, where the UI lies, the
// camera), taken once where many points and things are tried on it, as a dump of the whole screen
// does. The functions above each take one of their own.
class ScreenView {
 public:
  explicit ScreenView(Runtime& runtime);
  PointerTarget TargetAt(SDL_FPoint screenPoint) const;
  std::optional<SDL_FPoint> ReachablePoint(const GameObject& thing, PointerTarget* cover = nullptr) const;
  std::optional<SDL_FPoint> ShownPoint(GameObject& ui, PointerTarget* cover = nullptr) const;

 private:
  std::optional<PointerTarget> DrawnOver(GameObject& ui, SDL_FPoint p) const;

  Runtime& runtime_;
  Scene* scene_ = nullptr;
  LocalAdService* ads_ = nullptr;
  bool advertShowing_ = false;
  std::vector<Dropdown*> drops_;
  UiLayout ui_;
  Camera* camera_ = nullptr;
};
