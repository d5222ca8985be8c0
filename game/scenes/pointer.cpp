/*
 * Finds where the target shows on the canvas, then lays the ring and arrow there. UI targets give
 * their own rectangle; world objects go through the main camera and the corners of their collider.
 * Place does the last step by turning canvas coordinates into an offset from the rectangle's
 * parent.
 */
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
  std::optional<Rect> r = camera->CanvasBounds(collider->WorldCorners());
  // Bounds wholly off the canvas count as out of view; partly visible ones keep their full
  // rectangle.
  if (!r || r->x + r->width < 0 || r->y + r->height < 0 || r->x > kReferenceWidth || r->y > kReferenceHeight)
    return false;
  out = *r;
  return true;
}

void Pointer::Place(RectTransform& rect, Rect at) {
  Rect parent{0, 0, kReferenceWidth, kReferenceHeight};
  if (Transform* p = rect.gameObject().transform.parent())
    if (auto* prt = p->gameObject().GetComponent<RectTransform>()) parent = prt->CanvasRect();
  rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
  // With anchors and pivot at the bottom left the offset is a plain difference: canvas x 130 under
  // a parent at 100 gives 30.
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
  // The 12 covers the gap of 4 and a bob of up to 6, with 2 left over.
  const bool above = around.y + around.height + size.y + 12 <= kReferenceHeight;
  const float y = above ? around.y + around.height + 4 + bob : around.y - size.y - 4 - bob;
  arrow->text = above ? "▼" : "▲";
  Place(*rt, {around.x + around.width / 2 - size.x / 2, y, size.x, size.y});
}
