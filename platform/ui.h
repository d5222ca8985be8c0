#pragma once
// UI elements. Layout follows anchors within the parent rectangle in one reference resolution
// (1280 × 720); y grows upward, as on the canvas.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/event.h"
#include "platform/math.h"
#include "platform/object.h"

constexpr float kReferenceWidth = 1280;
constexpr float kReferenceHeight = 720;

class RectTransform : public Behaviour {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 100};

  // The rectangle in canvas coordinates (origin bottom left of the reference canvas).
  Rect CanvasRect() const;
  Vector2 size() const;  // the actual width and height
};

// Marks a root of UI: at the scene root, or under a world object that carries its own panel (drawn
// over the screen like the others). Canvases with a higher order draw above lower ones.
class Canvas : public Behaviour {
 public:
  int sortingOrder = 0;
};

struct Sprite {
  int width = 0, height = 0;
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  std::vector<uint8_t> rgba;  // width × height × 4, top row first; empty for a flat sprite
  std::string name;
  // A hand-drawn picture under Resources/art/ ("cards/cat") shown instead, drawn at the size it is shown,
  // whole and centred in the image's rectangle with its own proportions.
  std::string picture;
  // A frame's edges, in units of its picture's canvas: they keep their proportions while the middle
  // stretches, so one frame fits rectangles of any shape (a card of the grid, of the box, the big one).
  struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;
  };
  Edges border;
  bool sliced() const { return border.left > 0 || border.top > 0 || border.right > 0 || border.bottom > 0; }
};
using SpriteRef = std::shared_ptr<const Sprite>;

class Graphic : public Behaviour {
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;
};

class Image : public Graphic {
 public:
  SpriteRef sprite;
  float fillAmount = 1;  // 0..1, for bars drawn as a filled image
  // How opaque a screen that fades in over the scene gets at its fullest: the travel screens go black, the
  // night only darkens the room.
  float coverAlpha = 1;
};

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  std::string text;
  int fontSize = 24;
  bool bold = false;
  bool wrap = true;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  // Height the text needs at the label's width, by the text-measuring service.
  float preferredHeight() const;
  float preferredWidth() const;
};

class Selectable : public Behaviour {
 public:
  bool interactable = true;
  // True while a pointer holds it down (the front end draws the pressed look).
  bool pressed = false;
};

class Button : public Selectable {
 public:
  Event<> onClick;
  // A player's tap: plays the click actions when the button can be pressed.
  bool Press();
};

// Marks a button as a way back: a panel's close, a conversation's close, a scene's way out. Escape (the
// phone's back button) presses the topmost one a tap could reach.
class BackButton : public Behaviour {};

class Toggle : public Selectable {
 public:
  bool isOn = true;
  Event<bool> onValueChanged;
  void SetIsOn(bool value);
  bool Press();  // flips it
};

class Slider : public Selectable {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Event<float> onValueChanged;
  float value() const { return value_; }
  // Clamped to [min, max] (rounded when whole numbers); tells the listeners when it changed.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;

 private:
  float Constrain(float v) const;
  float value_ = 0;
};

class Dropdown : public Selectable {
 public:
  std::vector<std::string> options;
  Event<int> onValueChanged;
  bool expanded = false;  // the option list is open (the front end draws it)
  int value() const { return value_; }
  void SetValue(int v);
  void SetValueWithoutNotify(int v);

 private:
  int value_ = 0;
};

// Fades and shields a whole piece of the interface at once: its alpha multiplies every element below it,
// and with `blocksRaycasts` off (or nothing left to see) taps pass through it as if it were not there.
class CanvasGroup : public Behaviour {
 public:
  float alpha = 1;
  bool interactable = true;    // its controls take presses
  bool blocksRaycasts = true;  // it takes taps at all
};

class ScrollRect : public Behaviour {
 public:
  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;  // clips the content; the scroll rect's own rectangle when null
  bool horizontal = false;
  bool vertical = true;
  // Moves the content by a drag, kept within its bounds.
  void ScrollBy(Vector2 delta);
};

// Writes a label a component may not have been given; nothing happens for null.
inline void SetText(Text* label, const std::string& text) {
  if (label) label->text = text;
}

// The UI element last tapped, as the event system remembers it.
// The last press the scene answered: a control it pressed or a world object it tapped, where on the
// canvas (origin bottom left), in which frame, and how many sounds had played before it, so the
// press can be answered where it happened even when it makes no sound of its own.
struct TapRecord {
  Ref<GameObject> object;
  bool world = false;  // a world object, not a control
  Vector2 point;
  long long frame = -1;
  size_t soundsBefore = 0;
};

struct EventSystemState {
  GameObject* selected = nullptr;
  TapRecord lastTap;
};

// Topmost interactable element of the scene under a canvas point, or null.
Selectable* HitTestUi(Scene& scene, Vector2 canvasPoint);
// Topmost UI object that takes pointer input at a canvas point (a raycast target or a control), or null;
// a tap there does not reach the world behind the UI.
GameObject* UiUnderPoint(Scene& scene, Vector2 canvasPoint);
// The UI of one unchanged frame back to front (UiDrawOrder), each object with the rectangle it takes
// on the canvas: the hit tests of many points of that frame read it instead of walking the scene.
struct UiLayout {
  std::vector<GameObject*> order;
  std::vector<std::optional<Rect>> rects;  // none for an object without a RectTransform
};
UiLayout UiLayoutOf(Scene& scene);
// UiUnderPoint within a layout taken once.
GameObject* UiUnderPoint(const UiLayout& layout, Vector2 canvasPoint);
// The control a press on `top` (what UiUnderPoint found) goes to: the nearest control at or above it,
// when it takes presses; null for a bare panel, or for no UI at all.
Selectable* ControlTaking(GameObject* top);
// The rectangle the scroll views around the object let it show in; false when no scroll view clips it.
bool UiClipRect(const GameObject& object, Rect& clip);
// Canvas order used for drawing and hit tests: every visible UI object, back to front.
std::vector<GameObject*> UiDrawOrder(Scene& scene);
// Whether the object shows: active, not taken out of view by an animator or faded out whole by a canvas
// group, and inside every clipping scroll view.
bool IsUiVisible(const GameObject& object);
// The product of the canvas groups' alpha over the object (1 with none).
float GroupAlpha(const GameObject& object);
