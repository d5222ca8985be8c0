/*
 * Works out where interface objects lie on the reference canvas, in which order they are drawn and
 * which control a point reaches, and holds the value rules of the controls. Rectangles are
 * computed anew from the parent chain on each call, so they follow changes at once but cost a walk
 * upwards. Hit testing goes backwards through the draw order, passing over what is clipped,
 * leaving or opened to taps by a canvas group. Toggle, slider and dropdown raise their events only
 * when the stored value really changes.
 */
#include "platform/ui.h"

#include <algorithm>
#include <cmath>

#include "platform/animator.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/text_measure.h"

namespace {
// A parent without a RectTransform is looked through to the nearest ancestor that has one; with
// none, the whole reference canvas serves.
Rect ParentRect(const GameObject& obj) {
  Transform* parent = obj.transform.parent();
  if (obj.GetComponent<Canvas>() || !parent) return {0, 0, kReferenceWidth, kReferenceHeight};
  if (auto* rt = parent->gameObject().GetComponent<RectTransform>()) return rt->CanvasRect();
  return ParentRect(parent->gameObject());
}
}  // namespace

Rect RectTransform::CanvasRect() const {
  const GameObject& obj = gameObject();
  if (obj.GetComponent<Canvas>() && !obj.transform.parent()) return {0, 0, kReferenceWidth, kReferenceHeight};
  Rect p = ParentRect(obj);
  Vector2 aMin{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
  Vector2 aMax{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
  // sizeDelta adds to the span between the anchors. In a 100 × 50 parent at the origin, anchors 0
  // to 1, sizeDelta (-20, -10), a centred pivot and no offset give {10, 5, 80, 40}. With both
  // anchors on one point, sizeDelta is the size itself.
  Vector2 sz{aMax.x - aMin.x + sizeDelta.x, aMax.y - aMin.y + sizeDelta.y};
  Vector2 ref{aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y};
  Vector2 pivotPos = ref + anchoredPosition;
  return {pivotPos.x - sz.x * pivot.x, pivotPos.y - sz.y * pivot.y, sz.x, sz.y};
}

Vector2 RectTransform::size() const {
  Rect r = CanvasRect();
  return {r.width, r.height};
}

float Text::preferredHeight() const {
  auto* rt = gameObject().GetComponent<RectTransform>();
  // Width 0 tells the measurer not to wrap.
  float width = rt && wrap ? rt->size().x : 0;
  return runtime().textMeasurer().Measure(text, fontSize, width, bold).y;
}

float Text::preferredWidth() const {
  return runtime().textMeasurer().Measure(text, fontSize, 0, bold).x;
}

bool Button::Press() {
  if (!interactable || !ActiveAndEnabled()) return false;
  // Set before the event, so its handlers already see this button as selected.
  runtime().ui.selected = &gameObject();
  onClick.Invoke();
  return true;
}

void Toggle::SetIsOn(bool value) {
  if (isOn == value) return;
  // Stored before the event: handlers read the new value, and one that sets the same value again
  // ends at the test above instead of looping.
  isOn = value;
  onValueChanged.Invoke(isOn);
}

bool Toggle::Press() {
  if (!interactable || !ActiveAndEnabled()) return false;
  runtime().ui.selected = &gameObject();
  SetIsOn(!isOn);
  return true;
}

// The bounds may be given in either order. Rounding sends halves to the even number in the default
// mode: 2.5 becomes 2 and 3.5 becomes 4.
float Slider::Constrain(float v) const {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = Clamp(v, lo, hi);
  if (wholeNumbers) v = std::nearbyint(v);
  return v;
}

void Slider::SetValue(float v) {
  // Compared only after constraining, so pushing a slider at its maximum of 10 on to 12 raises no
  // event.
  v = Constrain(v);
  if (v == value_) return;
  value_ = v;
  onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Constrain(v);
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // Also holds for reversed bounds: from 10 down to 0, the value 2.5 gives 0.75.
  return (value_ - minValue) / (maxValue - minValue);
}

void Dropdown::SetValue(int v) {
  // With three options 5 becomes 2; an empty list gives 0.
  int clamped = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
  if (clamped == value_) return;
  value_ = clamped;
  onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int v) {
  value_ = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
}

void ScrollRect::ScrollBy(Vector2 delta) {
  if (!content) return;
  RectTransform* view = viewport ? viewport : gameObject().GetComponent<RectTransform>();
  Vector2 viewSize = view ? view->size() : Vector2{0, 0};
  Vector2 contentSize = content->size();
  if (horizontal) {
    // Content 300 wide in a view of 100 can move between -200 and 0. Content that fits has range 0
    // and stays put. Vertically the sign is reversed: 0 to range.
    float range = std::max(0.0f, contentSize.x - viewSize.x);
    content->anchoredPosition.x = Clamp(content->anchoredPosition.x + delta.x, -range, 0);
  }
  if (vertical) {
    float range = std::max(0.0f, contentSize.y - viewSize.y);
    content->anchoredPosition.y = Clamp(content->anchoredPosition.y + delta.y, 0, range);
  }
}

namespace {
// Parents come before their children, so children are drawn on top. An object with neither
// component is left out, but its children are still visited.
void CollectUi(GameObject& obj, std::vector<GameObject*>& out) {
  if (!obj.activeInHierarchy()) return;
  if (obj.GetComponent<RectTransform>() || obj.GetComponent<Canvas>()) out.push_back(&obj);
  for (Transform* child : obj.transform.children()) CollectUi(child->gameObject(), out);
}
}  // namespace

// Starts at the parent, so a scroll area does not clip itself. When it returns false, `clip` is
// untouched.
bool UiClipRect(const GameObject& obj, Rect& clip) {
  bool clipped = false;
  for (Transform* t = obj.transform.parent(); t; t = t->parent()) {
    auto* scroll = t->gameObject().GetComponent<ScrollRect>();
    if (!scroll) continue;
    RectTransform* view = scroll->viewport ? scroll->viewport : t->gameObject().GetComponent<RectTransform>();
    if (!view) continue;
    Rect r = view->CanvasRect();
    if (!clipped) {
      clip = r;
      clipped = true;
    } else {
      float x0 = std::max(clip.x, r.x), y0 = std::max(clip.y, r.y);
      float x1 = std::min(clip.x + clip.width, r.x + r.width),
            y1 = std::min(clip.y + clip.height, r.y + r.height);
      // Nested areas intersect: 0 to 100 and 60 to 160 leave 60 to 100. Areas that do not meet
      // give size 0, not a negative one.
      clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
  }
  return clipped;
}

namespace {
// Canvases at the root and canvases carried by world objects (a box's own card panel).
void CollectCanvases(GameObject& obj, std::vector<std::pair<int, GameObject*>>& out) {
  if (!obj.activeInHierarchy()) return;
  if (auto* c = obj.GetComponent<Canvas>()) {
    out.push_back({c->sortingOrder, &obj});
    // A canvas inside this one is drawn as part of it by CollectUi, so its own sortingOrder has no
    // effect.
    return;
  }
  if (obj.GetComponent<RectTransform>()) return;  // UI outside any canvas is not drawn
  for (Transform* child : obj.transform.children()) CollectCanvases(child->gameObject(), out);
}
}  // namespace

std::vector<GameObject*> UiDrawOrder(Scene& scene) {
  std::vector<std::pair<int, GameObject*>> canvases;
  for (GameObject* root : scene.Roots()) CollectCanvases(*root, canvases);
  // A stable sort keeps canvases of equal order in scene order.
  std::stable_sort(canvases.begin(), canvases.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<GameObject*> out;
  for (auto& [order, root] : canvases) CollectUi(*root, out);
  return out;
}

namespace {
// An animator on the object or a parent has taken it out of view (the interface switched off).
bool LeftView(const GameObject& object) {
  for (const Transform* t = &object.transform; t; t = t->parent())
    if (auto* animator = t->gameObject().GetComponent<Animator>();
        animator && animator->enabled && animator->IsLeaving())
      return true;
  return false;
}

// Alpha of the canvas groups over the object, and whether every one of them takes taps and presses.
struct GroupState {
  float alpha = 1;
  bool blocksRaycasts = true;
  bool interactable = true;
};
GroupState GroupsOver(const GameObject& object) {
  GroupState state;
  for (const Transform* t = &object.transform; t; t = t->parent())
    if (auto* group = t->gameObject().GetComponent<CanvasGroup>(); group && group->enabled) {
      // Alphas multiply, so 0.5 within 0.5 gives 0.25, while a single group that refuses taps or
      // presses decides for all below it.
      state.alpha *= group->alpha;
      state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
      state.interactable = state.interactable && group->interactable;
    }
  // What is fully transparent lets taps through to whatever lies behind.
  if (state.alpha <= 0) state.blocksRaycasts = false;
  return state;
}
}  // namespace

float GroupAlpha(const GameObject& object) {
  return GroupsOver(object).alpha;
}

bool IsUiVisible(const GameObject& object) {
  if (!object.activeInHierarchy() || LeftView(object) || GroupAlpha(object) <= 0) return false;
  Rect clip;
  if (!UiClipRect(object, clip)) return true;
  auto* rt = object.GetComponent<RectTransform>();
  if (!rt) return true;
  Rect r = rt->CanvasRect();
  // Strict comparisons: a rectangle that only touches the edge of the clip area is out of view.
  return r.x < clip.x + clip.width && r.x + r.width > clip.x && r.y < clip.y + clip.height &&
         r.y + r.height > clip.y;
}

// Entry i of rects belongs to entry i of order. An object without a RectTransform gets an empty
// entry, which UiUnderPoint passes over. The result is a snapshot, to be taken anew once objects
// move, change or go.
UiLayout UiLayoutOf(Scene& scene) {
  UiLayout layout{UiDrawOrder(scene), {}};
  layout.rects.reserve(layout.order.size());
  for (GameObject* obj : layout.order) {
    auto* rt = obj->GetComponent<RectTransform>();
    layout.rects.push_back(rt ? std::optional<Rect>(rt->CanvasRect()) : std::nullopt);
  }
  return layout;
}

GameObject* UiUnderPoint(Scene& scene, Vector2 point) {
  return UiUnderPoint(UiLayoutOf(scene), point);
}

GameObject* UiUnderPoint(const UiLayout& layout, Vector2 point) {
  // Backwards through the draw order, so the topmost object is tested first.
  for (size_t i = layout.order.size(); i-- > 0;) {
    GameObject* obj = layout.order[i];
    if (!layout.rects[i] || !layout.rects[i]->Contains(point)) continue;
    Rect clip;
    if (UiClipRect(*obj, clip) && !clip.Contains(point)) continue;
    if (LeftView(*obj) || !GroupsOver(*obj).blocksRaycasts) continue;
    auto* graphic = obj->GetComponent<Graphic>();
    // A control counts even without a graphic and even when it is not interactable; ControlTaking
    // decides whether it reacts.
    if (obj->GetComponent<Selectable>() || (graphic && graphic->raycastTarget && graphic->enabled))
      return obj;
  }
  return nullptr;
}

Selectable* HitTestUi(Scene& scene, Vector2 point) {
  return ControlTaking(UiUnderPoint(scene, point));
}

Selectable* ControlTaking(GameObject* obj) {
  // The topmost thing under the pointer takes the tap; a panel shields what lies beneath it.
  for (Transform* t = obj ? &obj->transform : nullptr; t; t = t->parent()) {
    // The nearest control at or above the object decides, so a tap on a button's label reaches the
    // button. If that control cannot be used the tap is lost, not passed to one further up.
    if (auto* s = t->gameObject().GetComponent<Selectable>())
      return s->interactable && s->ActiveAndEnabled() && GroupsOver(*obj).interactable ? s : nullptr;
  }
  return nullptr;
}
