#include "app/hit_test.h"

#include <algorithm>
#include <cmath>

#include "app/advert_overlay.h"
#include "app/ui_geometry.h"

bool PointerTarget::Reaches(const GameObject& thing) const {
  if (kind == Kind::World) return object == &thing;
  if (kind == Kind::Ui || kind == Kind::OpenList) return control && &control->gameObject() == &thing;
  return false;
}

PointerTarget TargetAt(Runtime& runtime, SDL_FPoint p) {
  PointerTarget target;
  if (LocalAdService* ads = LocalAds(runtime);
      ads && (ads->overlay().showing || Inside(AdvertBannerRect(*ads), p))) {
    target.kind = PointerTarget::Kind::Advert;
    return target;
  }
  Scene* scene = runtime.activeScene();
  if (!scene) return target;
  // An open list takes the next press: a row picks, anywhere else closes it.
  for (Dropdown* drop : scene->FindObjectsOfType<Dropdown>()) {
    if (!drop->expanded) continue;
    int option = DropdownOptionAt(*drop, p);
    if (target.kind == PointerTarget::Kind::OpenList && option < 0) continue;
    target = {PointerTarget::Kind::OpenList, &drop->gameObject(), option >= 0 ? drop : nullptr, option};
    if (option >= 0) return target;
  }
  if (target.kind == PointerTarget::Kind::OpenList) return target;
  Vector2 at = ToCanvas(p);
  if (GameObject* ui = UiUnderPoint(*scene, at)) {
    target.kind = PointerTarget::Kind::Ui;
    target.object = ui;
    target.control = HitTestUi(*scene, at);
    return target;
  }
  if (Camera* camera = Camera::Main(*scene))
    if (auto hit = PhysicsRaycast(*scene, camera->ScreenPointToRay(at))) {
      target.kind = PointerTarget::Kind::World;
      target.object = &hit->collider->gameObject();
    }
  return target;
}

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

ScrollRect* ScrollViewAround(GameObject& obj) {
  for (Transform* t = &obj.transform; t; t = t->parent())
    if (auto* scroll = t->gameObject().GetComponent<ScrollRect>(); scroll && scroll->enabled) return scroll;
  return nullptr;
}

namespace {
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
  if (!collider || !collider->ActiveAndEnabled() || !camera) return std::nullopt;
  Vector3 lo = collider->WorldMin(), hi = collider->WorldMax(), eye = camera->transform().position();
  Vector3 ahead = camera->forward();
  float x0 = kReferenceWidth, y0 = kReferenceHeight, x1 = 0, y1 = 0;
  for (int corner = 0; corner < 8; ++corner) {
    Vector3 c{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
    Vector3 d = c - eye;
    // A box reaching behind the camera is seen only from inside; it counts as out of view.
    if (!camera->orthographic && d.x * ahead.x + d.y * ahead.y + d.z * ahead.z <= 0.05f) return std::nullopt;
    SDL_FPoint s = ToScreen(camera->WorldToScreenPoint(c));
    x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
  }
  return OnScreen(x0, y0, x1, y1);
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
    r = {x0, y0, x1 - x0, y1 - y0};
  }
  SDL_FRect s = ScreenRect(r);
  return OnScreen(s.x, s.y, s.x + s.w, s.y + s.h);
}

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

std::optional<SDL_FPoint> ReachablePoint(Runtime& runtime, const GameObject& thing, PointerTarget* cover) {
  std::optional<SDL_FRect> rect = DrawnRect(runtime, thing);
  if (!rect) return std::nullopt;
  std::vector<SDL_FPoint> points = PressPoints(*rect);
  for (SDL_FPoint p : points)
    if (TargetAt(runtime, p).Reaches(thing)) return p;
  if (cover) *cover = TargetAt(runtime, points.front());
  return std::nullopt;
}

Button* BackInReach(Runtime& runtime) {
  Scene* scene = runtime.activeScene();
  if (!scene) return nullptr;
  std::vector<GameObject*> order = UiDrawOrder(*scene);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    auto* button = (*it)->GetComponent<Button>();
    if (!button || !(*it)->GetComponent<BackButton>()) continue;
    if (std::optional<SDL_FRect> rect = DrawnRect(runtime, **it);
        rect && TargetAt(runtime, PressPoints(*rect).front()).Reaches(**it))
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

// What lies drawn over the UI object at a point: the advert, an open list's rows, or UI drawn after it
// that takes the pointer there; nothing when the object shows.
std::optional<PointerTarget> DrawnOver(Runtime& runtime, GameObject& ui,
                                       const std::vector<GameObject*>& order, SDL_FPoint p) {
  PointerTarget over = TargetAt(runtime, p);
  if (over.kind == PointerTarget::Kind::Advert) return over;
  Scene& scene = *runtime.activeScene();
  for (Dropdown* drop : scene.FindObjectsOfType<Dropdown>())
    if (drop->expanded && Inside(DropdownListRect(*drop), p) && !Within(ui, drop->gameObject()))
      return PointerTarget{PointerTarget::Kind::OpenList, &drop->gameObject(), nullptr,
                           DropdownOptionAt(*drop, p)};
  GameObject* top = UiUnderPoint(scene, ToCanvas(p));
  if (!top || Within(*top, ui) || Within(ui, *top)) return std::nullopt;
  auto at = [&](const GameObject* obj) { return std::find(order.begin(), order.end(), obj) - order.begin(); };
  if (at(top) < at(&ui)) return std::nullopt;
  return PointerTarget{PointerTarget::Kind::Ui, top, HitTestUi(scene, ToCanvas(p)), -1};
}
}  // namespace

std::optional<SDL_FPoint> ShownPoint(Runtime& runtime, GameObject& ui, PointerTarget* cover) {
  std::optional<SDL_FRect> rect = DrawnRect(runtime, ui);
  if (!rect) return std::nullopt;
  std::vector<GameObject*> order = UiDrawOrder(*runtime.activeScene());
  std::vector<SDL_FPoint> points = PressPoints(*rect);
  for (SDL_FPoint p : points)
    if (!DrawnOver(runtime, ui, order, p)) return p;
  if (cover) *cover = *DrawnOver(runtime, ui, order, points.front());
  return std::nullopt;
}
