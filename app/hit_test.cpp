/*
 * Finds what takes a press at a screen point, and works the other way from an object to a point
 * where it can be pressed or seen. A ScreenView gathers the advert's state, the drop-downs, the UI
 * layout and the camera once; TargetAt asks them from front to back, and the searches try points
 * of an object's drawn rectangle against it. The view keeps plain pointers into the scene, so it
 * is good only while that scene stays unchanged.
 */
#include "app/hit_test.h"

#include <algorithm>
#include <cmath>

#include "app/advert_overlay.h"
#include "app/ui_geometry.h"

bool PointerTarget::Reaches(const GameObject& thing) const {
  if (kind == Kind::World) return object == &thing;
  // A bare panel, or an open list pressed beside its rows, has a null control and so reaches
  // nothing.
  if (kind == Kind::Ui || kind == Kind::OpenList) return control && &control->gameObject() == &thing;
  return false;
}

ScreenView::ScreenView(Runtime& runtime) : runtime_(runtime) {
  ads_ = LocalAds(runtime);
  advertShowing_ = ads_ && ads_->overlay().showing;
  scene_ = runtime.activeScene();
  // The advert is read before this return, so it still takes presses when no scene is active.
  if (!scene_) return;
  drops_ = scene_->FindObjectsOfType<Dropdown>();
  ui_ = UiLayoutOf(*scene_);
  camera_ = Camera::Main(*scene_);
}

PointerTarget ScreenView::TargetAt(SDL_FPoint p) const {
  PointerTarget target;
  // A showing advert takes the whole screen; otherwise only its banner's rectangle counts.
  if (advertShowing_ || (ads_ && Inside(AdvertBannerRect(*ads_), p))) {
    target.kind = PointerTarget::Kind::Advert;
    return target;
  }
  if (!scene_) return target;
  // An open list takes the next press: a row picks, anywhere else closes it.
  for (Dropdown* drop : drops_) {
    if (!drop->expanded) continue;
    int option = DropdownOptionAt(*drop, p);
    // The first open list is kept as a fallback, and a later one matters only if the point is on
    // one of its rows. With A and B open and the point on row 2 of B, A is stored with option -1,
    // then B replaces it and is returned.
    if (target.kind == PointerTarget::Kind::OpenList && option < 0) continue;
    target = {PointerTarget::Kind::OpenList, &drop->gameObject(), option >= 0 ? drop : nullptr, option};
    if (option >= 0) return target;
  }
  if (target.kind == PointerTarget::Kind::OpenList) return target;
  // Lists and advert are tested in screen pixels, but the UI and the camera's ray take canvas
  // coordinates.
  Vector2 at = ToCanvas(p);
  if (GameObject* ui = UiUnderPoint(ui_, at)) {
    target.kind = PointerTarget::Kind::Ui;
    target.object = ui;
    // The UI hit is returned even when this is null, which is how a bare panel keeps the press
    // from the world behind it.
    target.control = ControlTaking(ui);
    return target;
  }
  if (camera_)
    if (auto hit = PhysicsRaycast(*scene_, camera_->ScreenPointToRay(at))) {
      target.kind = PointerTarget::Kind::World;
      target.object = &hit->collider->gameObject();
    }
  return target;
}

PointerTarget TargetAt(Runtime& runtime, SDL_FPoint p) {
  return ScreenView(runtime).TargetAt(p);
}

// Every kind but Advert and Nothing dereferences `object`, so a target built by hand must set it
// as TargetAt does.
std::string DescribeTarget(const PointerTarget& target) {
  switch (target.kind) {
    case PointerTarget::Kind::Advert:
      return "the advert";
    case PointerTarget::Kind::OpenList:
      return "the open list of " + target.object->Path();
    case PointerTarget::Kind::Ui:
      return target.control ? target.control->gameObject().Path() : target.object->Path();
    case PointerTarget::Kind::World:
      return target.object->Path();
    case PointerTarget::Kind::Nothing:
      break;
  }
  return "nothing";
}

// The climb starts at the object itself and passes over disabled scroll views, so an enabled one
// further out can still be found.
ScrollRect* ScrollViewAround(GameObject& obj) {
  for (Transform* t = &obj.transform; t; t = t->parent())
    if (auto* scroll = t->gameObject().GetComponent<ScrollRect>(); scroll && scroll->enabled) return scroll;
  return nullptr;
}

namespace {
// Clips the corners to the screen and drops what is left if it is under a pixel wide or high. A
// span from -50 to -10 becomes 0 to -10, and its negative width fails the same test.
std::optional<SDL_FRect> OnScreen(float x0, float y0, float x1, float y1) {
  x0 = std::max(x0, 0.0f), y0 = std::max(y0, 0.0f);
  x1 = std::min(x1, kReferenceWidth), y1 = std::min(y1, kReferenceHeight);
  if (x1 - x0 < 1 || y1 - y0 < 1) return std::nullopt;
  return SDL_FRect{x0, y0, x1 - x0, y1 - y0};
}

std::optional<SDL_FRect> WorldRect(Runtime& runtime, const GameObject& thing) {
  const auto* collider = thing.GetComponent<Collider>();
  Scene* scene = runtime.activeScene();
  Camera* camera = scene ? Camera::Main(*scene) : nullptr;
  // Without an active, enabled collider and a main camera there is nothing to project, so the
  // object counts as not drawn.
  if (!collider || !collider->ActiveAndEnabled() || !camera) return std::nullopt;
  std::optional<Rect> r = camera->CanvasBounds(collider->WorldCorners());
  if (!r) return std::nullopt;
  SDL_FRect s = ScreenRect(*r);
  return OnScreen(s.x, s.y, s.x + s.w, s.y + s.h);
}
}  // namespace

std::optional<SDL_FRect> DrawnRect(Runtime& runtime, const GameObject& thing) {
  if (!thing.activeInHierarchy()) return std::nullopt;
  auto* rt = thing.GetComponent<RectTransform>();
  if (!rt) return WorldRect(runtime, thing);
  if (!IsUiVisible(thing)) return std::nullopt;
  Rect r = rt->CanvasRect();
  if (Rect clip; UiClipRect(thing, clip)) {
    float x0 = std::max(r.x, clip.x), y0 = std::max(r.y, clip.y);
    float x1 = std::min(r.x + r.width, clip.x + clip.width),
          y1 = std::min(r.y + r.height, clip.y + clip.height);
    // An object wholly outside the clip gets a negative size here: x from 0 to 100 against a clip
    // from 150 to 250 leaves a width of -50.
    r = {x0, y0, x1 - x0, y1 - y0};
  }
  SDL_FRect s = ScreenRect(r);
  return OnScreen(s.x, s.y, s.x + s.w, s.y + s.h);
}

// Gives the middle, then a 5 by 5 grid at 0.1, 0.3, 0.5, 0.7 and 0.9 of each side. For x 100 and
// width 50 the middle is 125.5 and the first column 105.5. The result is never empty, so callers
// may take front().
std::vector<SDL_FPoint> PressPoints(SDL_FRect r) {
  // Whole pixels, as the window's pointer reports them, a little inside the edges.
  auto pixel = [](float v) { return std::floor(v) + 0.5f; };
  std::vector<SDL_FPoint> points{{pixel(r.x + r.w / 2), pixel(r.y + r.h / 2)}};
  constexpr int kSteps = 4;
  for (int j = 0; j <= kSteps; ++j)
    for (int i = 0; i <= kSteps; ++i) {
      float fx = 0.1f + 0.8f * static_cast<float>(i) / kSteps,
            fy = 0.1f + 0.8f * static_cast<float>(j) / kSteps;
      points.push_back({pixel(r.x + r.w * fx), pixel(r.y + r.h * fy)});
    }
  return points;
}

// `cover` is written only when the object is drawn but covered; if it has no drawn rectangle,
// `cover` keeps its old value.
std::optional<SDL_FPoint> ScreenView::ReachablePoint(const GameObject& thing, PointerTarget* cover) const {
  std::optional<SDL_FRect> rect = DrawnRect(runtime_, thing);
  if (!rect) return std::nullopt;
  std::vector<SDL_FPoint> points = PressPoints(*rect);
  for (SDL_FPoint p : points)
    if (TargetAt(p).Reaches(thing)) return p;
  if (cover) *cover = TargetAt(points.front());
  return std::nullopt;
}

std::optional<SDL_FPoint> ReachablePoint(Runtime& runtime, const GameObject& thing, PointerTarget* cover) {
  return ScreenView(runtime).ReachablePoint(thing, cover);
}

Button* BackInReach(Runtime& runtime) {
  Scene* scene = runtime.activeScene();
  if (!scene) return nullptr;
  ScreenView view(runtime);
  std::vector<GameObject*> order = UiDrawOrder(*scene);
  // Walking the draw order backwards meets the topmost button first; one whose middle is covered
  // is skipped and the search goes on below it.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    auto* button = (*it)->GetComponent<Button>();
    if (!button || !(*it)->GetComponent<BackButton>()) continue;
    if (std::optional<SDL_FRect> rect = DrawnRect(runtime, **it);
        rect && view.TargetAt(PressPoints(*rect).front()).Reaches(**it))
      return button;
  }
  return nullptr;
}

namespace {
bool Within(const GameObject& obj, const GameObject& root) {
  for (const Transform* t = &obj.transform; t; t = t->parent())
    if (&t->gameObject() == &root) return true;
  return false;
}
}  // namespace

// What lies drawn over the UI object at a point: the advert, an open list's rows, or UI drawn after it
// that takes the pointer there; nothing when the object shows.
std::optional<PointerTarget> ScreenView::DrawnOver(GameObject& ui, SDL_FPoint p) const {
  PointerTarget over = TargetAt(p);
  if (over.kind == PointerTarget::Kind::Advert) return over;
  // TargetAt also reports an open list for points beside it, so cover is decided by the list's own
  // rectangle. Parts of the drop-down itself are not covered by their own list.
  for (Dropdown* drop : drops_)
    if (drop->expanded && Inside(DropdownListRect(*drop), p) && !Within(ui, drop->gameObject()))
      return PointerTarget{PointerTarget::Kind::OpenList, &drop->gameObject(), nullptr,
                           DropdownOptionAt(*drop, p)};
  // The topmost UI there: what the press found, unless an open list took the press before the UI was asked.
  GameObject* top = over.kind == PointerTarget::Kind::OpenList ? UiUnderPoint(ui_, ToCanvas(p))
                    : over.kind == PointerTarget::Kind::Ui     ? over.object
                                                               : nullptr;
  // Relatives do not cover each other: a button found over its own label leaves the label shown,
  // and so does a child over its parent.
  if (!top || Within(*top, ui) || Within(ui, *top)) return std::nullopt;
  const auto& order = ui_.order;
  // An object absent from the order gets the index past the end, so it ranks after every listed
  // one.
  auto at = [&](const GameObject* obj) { return std::find(order.begin(), order.end(), obj) - order.begin(); };
  if (at(top) < at(&ui)) return std::nullopt;
  return PointerTarget{PointerTarget::Kind::Ui, top, ControlTaking(top), -1};
}

std::optional<SDL_FPoint> ScreenView::ShownPoint(GameObject& ui, PointerTarget* cover) const {
  std::optional<SDL_FRect> rect = DrawnRect(runtime_, ui);
  if (!rect) return std::nullopt;
  std::vector<SDL_FPoint> points = PressPoints(*rect);
  for (SDL_FPoint p : points)
    if (!DrawnOver(ui, p)) return p;
  // The front point was already found covered in the loop, so DrawnOver has a value to dereference
  // here.
  if (cover) *cover = *DrawnOver(ui, points.front());
  return std::nullopt;
}

std::optional<SDL_FPoint> ShownPoint(Runtime& runtime, GameObject& ui, PointerTarget* cover) {
  return ScreenView(runtime).ShownPoint(ui, cover);
}
