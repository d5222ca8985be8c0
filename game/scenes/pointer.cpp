#include "game/scenes/pointer.h"

#include <algorithm>
#include <cmath>

bool Pointer::TargetRect(const GameObject& target, Rect& out) {
  if (!target.activeInHierarchy()) return false;
  if (auto* rt = target.GetComponent<RectTransform>()) {
    if (!IsUiVisible(target)) return false;
    out = rt->CanvasRect();
    return true;
  }
  auto* collider = target.GetComponent<Collider>();
  Camera* camera = Camera::Main(target.scene());
  if (!collider || !camera) return false;
  // The box's eight corners, projected; the rectangle around them.
  const Vector3 lo = collider->WorldMin(), hi = collider->WorldMax();
  const Screen& screen = target.scene().runtime().screen;
  const float sx = kReferenceWidth / static_cast<float>(screen.width);
  const float sy = kReferenceHeight / static_cast<float>(screen.height);
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (int i = 0; i < 8; ++i) {
    Vector3 corner{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
    Vector2 p = camera->WorldToScreenPoint(corner);
    x0 = std::min(x0, p.x * sx), x1 = std::max(x1, p.x * sx);
    y0 = std::min(y0, p.y * sy), y1 = std::max(y1, p.y * sy);
  }
  if (x1 < 0 || y1 < 0 || x0 > kReferenceWidth || y0 > kReferenceHeight) return false;
  out = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

void Pointer::Place(RectTransform& rect, Rect at) {
  Rect parent{0, 0, kReferenceWidth, kReferenceHeight};
  if (Transform* p = rect.gameObject().transform.parent())
    if (auto* prt = p->gameObject().GetComponent<RectTransform>()) parent = prt->CanvasRect();
  rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
  rect.anchoredPosition = {at.x - parent.x, at.y - parent.y};
  rect.sizeDelta = {at.width, at.height};
}

void Pointer::LateUpdate() {
  Rect r;
  bool shown = target && TargetRect(*target, r);
  if (ring) Show(&ring->gameObject(), shown);
  if (arrow) Show(&arrow->gameObject(), shown);
  if (!shown) return;
  Rect around{r.x - padding, r.y - padding, r.width + 2 * padding, r.height + 2 * padding};
  if (ring) Place(*ring, around);
  if (!arrow) return;
  // The arrow bobs toward the target, above it where the screen has room, else below.
  auto* rt = arrow->gameObject().GetComponent<RectTransform>();
  if (!rt) return;
  const Vector2 size = rt->size();
  const float bob = 6 * static_cast<float>(std::sin(Time().time * 6));
  const bool above = around.y + around.height + size.y + 12 <= kReferenceHeight;
  const float y = above ? around.y + around.height + 4 + bob : around.y - size.y - 4 - bob;
  arrow->text = above ? "▼" : "▲";
  Place(*rt, {around.x + around.width / 2 - size.x / 2, y, size.x, size.y});
}
