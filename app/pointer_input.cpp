/*
 * Turns SDL mouse, touch and key events into the runtime's raw input state and into taps, slider
 * moves, scrolling and list choices. Handle offers an event to the advert first and passes on what
 * the advert leaves. The scene's part runs from PointerDown through PointerMove to PointerUp and
 * shares one press record, so a second pointer cannot work the UI until the first lets go. Fingers
 * are kept in a list that is copied into the runtime's touches after a change, and AfterFrame must
 * follow the frame that read them so their phases move on.
 */
#include "app/pointer_input.h"

#include <algorithm>
#include <cmath>

#include "app/advert_overlay.h"
#include "app/hit_test.h"
#include "app/ui_geometry.h"

namespace {
Vector2 InputPoint(SDL_FPoint p) {
  return ToCanvas(p);
}
}  // namespace

void PointerInput::Handle(const SDL_Event& e) {
  if (TakenByAdvert(e)) return;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;  // touches come in as fingers
      // Left is 0, right is 1, and any other button shares 2.
      int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
      SDL_FPoint p{static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
      if (button == 0)
        LeftButton(e.type == SDL_MOUSEBUTTONDOWN, p);
      else
        MouseButton(button, e.type == SDL_MOUSEBUTTONDOWN, p);
      break;
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      MouseMotion({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)},
                  e.motion.state & SDL_BUTTON_LMASK);
      break;
    }
    case SDL_FINGERDOWN: {
      // SDL reports finger positions as fractions of the window, so they are scaled here: x 0.5
      // becomes half of kReferenceWidth.
      SDL_FPoint p{e.tfinger.x * kReferenceWidth, e.tfinger.y * kReferenceHeight};
      // Touches get the lowest number no listed finger uses, not SDL's own id. With 0 and 2 listed
      // the new finger is 1. A lifted finger keeps its number until AfterFrame removes it.
      int index = 0;
      while (std::any_of(fingers_.begin(), fingers_.end(),
                         [&](const Finger& f) { return f.touch.fingerId == index; }))
        ++index;
      // The first finger also works the mouse, as phones report it.
      if (fingers_.empty()) MouseButton(0, true, p);
      fingers_.push_back({e.tfinger.fingerId, Touch{index, InputPoint(p), {0, 0}, TouchPhase::Began}});
      SyncTouches();
      PointerDown(index, p);
      break;
    }
    case SDL_FINGERMOTION: {
      Finger* finger = FindFinger(e.tfinger.fingerId);
      if (!finger) break;
      SDL_FPoint p{e.tfinger.x * kReferenceWidth, e.tfinger.y * kReferenceHeight};
      Vector2 at = InputPoint(p);
      // Several motions may arrive within one frame, so the travel adds up here until AfterFrame
      // zeroes it.
      finger->touch.deltaPosition = finger->touch.deltaPosition + (at - finger->touch.position);
      finger->touch.position = at;
      // A finger that landed in this frame stays Began, or components reading the touches would
      // miss its start.
      if (finger->touch.phase != TouchPhase::Began) finger->touch.phase = TouchPhase::Moved;
      if (&*finger == &fingers_.front()) runtime_.input.mousePosition = at;
      SyncTouches();
      PointerMove(finger->touch.fingerId, p);
      break;
    }
    case SDL_FINGERUP: {
      Finger* finger = FindFinger(e.tfinger.fingerId);
      if (!finger) break;
      SDL_FPoint p{e.tfinger.x * kReferenceWidth, e.tfinger.y * kReferenceHeight};
      finger->touch.position = InputPoint(p);
      // The finger stays listed as Ended for the coming frame to see; AfterFrame removes it.
      finger->touch.phase = TouchPhase::Ended;
      if (finger == &fingers_.front()) MouseButton(0, false, p);
      SyncTouches();
      PointerUp(finger->touch.fingerId, p);
      break;
    }
    case SDL_KEYDOWN:
      if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)
        Back();
      break;
    default:
      break;
  }
}

void PointerInput::Back() {
  runtime_.input.backPressed = true;
  Scene* scene = runtime_.activeScene();
  if (!scene) return;
  bool folded = false;
  for (Dropdown* drop : scene->FindObjectsOfType<Dropdown>()) {
    // The state must be read before it is cleared on the next line. The loop runs on after a hit,
    // so all open lists fold on one press.
    folded = folded || drop->expanded;
    drop->expanded = false;
  }
  if (folded) return;
  if (Button* way = BackInReach(runtime_)) runtime_.QueueTap(way);
}

// While an advert shows, the scene's press is dropped before the event is looked at, so begin
// finds press_ empty. With only a banner, a left or finger press on its strip is taken, while a
// right click there still goes to the scene.
bool PointerInput::TakenByAdvert(const SDL_Event& e) {
  LocalAdService* ads = LocalAds(runtime_);
  if (!ads) return false;
  AdOverlay o = ads->overlay();
  if (o.showing) LetGoOfScene();
  // A press is the advert's anywhere while it shows, and the banner's on its strip.
  auto begin = [&](bool mouse, SDL_FingerID finger, SDL_FPoint p) {
    if (!o.showing && !Inside(AdvertBannerRect(*ads), p)) return false;
    // A scene press already under way keeps a banner press from being recorded, yet the event is
    // still taken. Whether the close button counts is settled here: a press made before closing is
    // available will not close the advert on release.
    if (!advertPress_ && !press_)
      advertPress_ = AdvertPress{mouse, finger, p, o.closeAvailable && Inside(AdvertCloseRect(), p)};
    return true;
  };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return false;  // touches come in as fingers
      SDL_FPoint p{static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
      bool left = e.button.button == SDL_BUTTON_LEFT;
      if (e.type == SDL_MOUSEBUTTONDOWN) return (left && begin(true, 0, p)) || o.showing;
      if (left && advertPress_ && advertPress_->mouse) {
        EndAdvertPress(p);
        return true;
      }
      return o.showing;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      if (advertPress_ && advertPress_->mouse) {
        advertPress_->last = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
        return true;
      }
      return o.showing;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      SDL_FPoint p{e.tfinger.x * kReferenceWidth, e.tfinger.y * kReferenceHeight};
      if (e.type == SDL_FINGERDOWN) return begin(false, e.tfinger.fingerId, p);
      // Another finger's travel or release is held back only while the advert covers the screen;
      // beside a banner it goes on to the scene.
      if (!advertPress_ || advertPress_->mouse || advertPress_->finger != e.tfinger.fingerId)
        return o.showing;
      if (e.type == SDL_FINGERUP)
        EndAdvertPress(p);
      else
        advertPress_->last = p;
      return true;
    }
    case SDL_KEYDOWN:
      if (!o.showing) return false;
      // Back closes the advert once it may be closed, and never reaches the scene under it.
      if (o.closeAvailable &&
          (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
        ads->Close();
      return true;
    default:
      return false;
  }
}

// Call only with advertPress_ set. The press is copied and cleared first, then closes the advert
// only if it both began and ended on the close button.
void PointerInput::EndAdvertPress(SDL_FPoint p) {
  AdvertPress press = *advertPress_;
  advertPress_.reset();
  LocalAdService* ads = LocalAds(runtime_);
  if (ads && press.onClose && Inside(AdvertCloseRect(), p)) ads->Close();
}

// Follows the last known position, so sliding off the button turns this false and sliding back
// turns it true again.
bool PointerInput::advertCloseHeld() const {
  return advertPress_ && advertPress_->onClose && Inside(AdvertCloseRect(), advertPress_->last);
}

// Nothing is tapped and no mouseUp is raised: with press_ gone, the later PointerUp returns at
// once. The fingers stay listed as Canceled until AfterFrame.
void PointerInput::LetGoOfScene() {
  if (press_) {
    if (Selectable* control = press_->control.get()) control->pressed = false;
    press_.reset();
  }
  for (bool& held : runtime_.input.mouseHeld) held = false;
  for (Finger& f : fingers_) f.touch.phase = TouchPhase::Canceled;
  SyncTouches();
}

void PointerInput::LeftButton(bool down, SDL_FPoint p) {
  MouseButton(0, down, p);
  down ? PointerDown(kMouse, p) : PointerUp(kMouse, p);
}

void PointerInput::MouseMotion(SDL_FPoint p, bool leftHeld) {
  runtime_.input.mousePosition = InputPoint(p);
  if (leftHeld) PointerMove(kMouse, p);
}

void PointerInput::MouseButton(int button, bool down, SDL_FPoint p) {
  Input& input = runtime_.input;
  input.mousePosition = InputPoint(p);
  input.mouseHeld[button] = down;
  (down ? input.mouseDown : input.mouseUp)[button] = true;
}

PointerInput::Finger* PointerInput::FindFinger(SDL_FingerID id) {
  for (Finger& f : fingers_)
    if (f.id == id) return &f;
  return nullptr;
}

void PointerInput::SyncTouches() {
  runtime_.input.touches.clear();
  for (const Finger& f : fingers_) runtime_.input.touches.push_back(f.touch);
}

// An advert may have opened during the frame with no event to announce it. Letting go comes before
// the removal, so fingers cancelled here leave in the same call.
void PointerInput::AfterFrame() {
  if (LocalAdService* ads = LocalAds(runtime_); ads && ads->overlay().showing) LetGoOfScene();
  std::erase_if(fingers_, [](const Finger& f) {
    return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
  });
  for (Finger& f : fingers_) {
    f.touch.phase = TouchPhase::Stationary;
    f.touch.deltaPosition = {0, 0};
  }
  SyncTouches();
}

void PointerInput::SetSlider(Slider& slider, SDL_FPoint p) {
  auto* rt = slider.gameObject().GetComponent<RectTransform>();
  if (!rt) return;
  SDL_FRect r = ScreenRect(rt->CanvasRect());
  // A track 200 wide starting at x 100 and a pointer at 150 give t 0.25, hence 2.5 on a slider
  // from 0 to 10. Past the ends t stays at 0 or 1, and a track without width gives the minimum.
  float t = r.w > 0 ? Clamp((p.x - r.x) / r.w, 0, 1) : 0;
  slider.SetValue(slider.minValue + t * (slider.maxValue - slider.minValue));
}

void PointerInput::PointerDown(int pointer, SDL_FPoint p) {
  Scene* scene = runtime_.activeScene();
  if (press_ || !scene) return;  // one pointer works the UI at a time
  // Not emplace(): clang 14 takes Press for not default-constructible here.
  press_ = Press{};
  press_->pointer = pointer;
  press_->down = press_->last = p;
  PointerTarget target = TargetAt(runtime_, p);
  switch (target.kind) {
    case PointerTarget::Kind::Advert:
      return;
    case PointerTarget::Kind::OpenList:
      if (target.option >= 0) {
        // The entry is only remembered here; PointerUp chooses it if the release is on the same
        // one.
        press_->list = dynamic_cast<Dropdown*>(target.control);
        press_->option = target.option;
      } else {
        // A tap beside an open list closes it and does nothing else.
        for (Dropdown* drop : scene->FindObjectsOfType<Dropdown>()) drop->expanded = false;
      }
      return;
    case PointerTarget::Kind::World:
    case PointerTarget::Kind::Nothing:
      // The world answers on the press itself.
      runtime_.QueueScreenTap(ToCanvas(p));
      return;
    case PointerTarget::Kind::Ui:
      break;
  }
  press_->scroll = ScrollViewAround(*target.object);
  if (auto* slider = dynamic_cast<Slider*>(target.control)) {
    press_->slider = slider;
    SetSlider(*slider, p);
  } else if (Selectable* control = target.control) {
    press_->control = control;
    control->pressed = true;
  }
}

void PointerInput::PointerMove(int pointer, SDL_FPoint p) {
  if (!press_ || press_->pointer != pointer) return;
  SDL_FPoint last = press_->last;
  press_->last = p;
  // A slider takes the movement before scrolling is considered, so one inside a scroll view never
  // drags that view.
  if (press_->slider) return SetSlider(*press_->slider, p);
  if (!press_->dragging && press_->scroll &&
      std::hypot(p.x - press_->down.x, p.y - press_->down.y) > kDragDistance) {
    press_->dragging = true;
    if (press_->control) press_->control->pressed = false;
    press_->control = nullptr;
    // Scrolling starts from where the press began, so the travel spent reaching the threshold is
    // not lost: down at 100, then 106, then 112 scrolls by 12 at the last step, not 6.
    last = press_->down;
  }
  if (press_->dragging && press_->scroll) {
    // The vertical travel is negated because pointer positions run y down.
    press_->scroll->ScrollBy({p.x - last.x, -(p.y - last.y)});
  } else if (Selectable* control = press_->control.get()) {
    Scene* scene = runtime_.activeScene();
    control->pressed = scene && HitTestUi(*scene, ToCanvas(p)) == control;
  }
}

void PointerInput::PointerUp(int pointer, SDL_FPoint p) {
  if (!press_ || press_->pointer != pointer) return;
  // Copied and cleared first, so the press is over whichever way the method returns.
  Press press = *press_;
  press_.reset();
  Scene* scene = runtime_.activeScene();
  if (!scene) return;
  if (Dropdown* list = press.list.get()) {
    // Letting go on a different entry changes nothing and leaves the list open.
    if (DropdownOptionAt(*list, p) == press.option) {
      list->expanded = false;
      list->SetValue(press.option);
    }
    return;
  }
  if (Selectable* control = press.control.get()) {
    control->pressed = false;
    Vector2 at = ToCanvas(p);
    // The control must still be the topmost hit at the release point, so sliding off it before
    // letting go cancels the tap.
    if (!press.dragging && HitTestUi(*scene, at) == control) runtime_.QueueScreenTap(at);
  }
}
