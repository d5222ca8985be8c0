/*
 * Turns picture names into components on scene objects. Sizes and offsets arrive in world units,
 * and ChildBox converts them to the parent's local units for both WearAround and Scenery, which
 * then hand the new child to Wear. Wear returns the renderer so that a caller can go on to set its
 * per-frame choice, label or mirroring.
 */
#include "content/art_kit.h"

#include <algorithm>
#include <cmath>

#include "platform/physics.h"

namespace {
// A child of `parent` whose world box is `size` centred `offset` from the parent's position.
GameObject* ChildBox(GameObject* parent, const std::string& name, Vector3 size, Vector3 offset) {
  GameObject* child = parent->scene().CreateObject(name, parent);
  Vector3 s = parent->transform.lossyScale();
  // Dividing by the parent's world scale cancels it out: an offset of 1.2 under a scale of 2 is
  // stored as 0.6. An axis scaled to nearly zero keeps the raw value, avoiding a division by zero.
  auto part = [](float v, float scale) { return std::abs(scale) > 1e-6f ? v / scale : v; };
  child->transform.localPosition = {part(offset.x, s.x), part(offset.y, s.y), part(offset.z, s.z)};
  child->transform.localScale = {part(size.x, s.x), part(size.y, s.y), part(size.z, s.z)};
  return child;
}
}  // namespace

PictureRenderer* Wear(GameObject* obj, const std::string& picture, PictureFit fit) {
  // An existing renderer is reused, so dressing an object again replaces its picture and fit but
  // leaves its other settings.
  auto* look = obj->GetComponent<PictureRenderer>();
  if (!look) look = obj->AddComponent<PictureRenderer>();
  look->picture = picture;
  look->fit = fit;
  return look;
}

PictureRenderer* WearAround(GameObject* obj, const std::string& picture, Vector3 size, Vector3 offset,
                            PictureFit fit) {
  if (auto* mesh = obj->GetComponent<MeshRenderer>()) mesh->enabled = false;
  // Unlike Wear, each call adds another "Look" child.
  GameObject* look = ChildBox(obj, "Look", size, offset);
  if (auto* collider = obj->GetComponent<Collider>()) {
    // Both boxes in the object's own units: the collider's, and the look's.
    Vector3 at = look->transform.localPosition, across = look->transform.localScale;
    // Joins two spans on one axis: centre 0 size 1 with centre 0.25 size 1 runs from -0.5 to 0.75,
    // giving centre 0.125 and size 1.25. Sizes go through abs because a mirrored parent makes the
    // look's local scale negative.
    auto reach = [](float c0, float s0, float c1, float s1, float& c, float& s) {
      float lo = std::min(c0 - std::abs(s0) / 2, c1 - std::abs(s1) / 2);
      float hi = std::max(c0 + std::abs(s0) / 2, c1 + std::abs(s1) / 2);
      c = (lo + hi) / 2, s = hi - lo;
    };
    Vector3 c = collider->center, z = collider->size;
    reach(c.x, z.x, at.x, across.x, collider->center.x, collider->size.x);
    reach(c.y, z.y, at.y, across.y, collider->center.y, collider->size.y);
    reach(c.z, z.z, at.z, across.z, collider->center.z, collider->size.z);
  }
  return Wear(look, picture, fit);
}

GameObject* Scenery(GameObject* parent, const std::string& name, const std::string& picture, Vector3 size,
                    Vector3 offset, PictureFit fit) {
  GameObject* obj = ChildBox(parent, name, size, offset);
  Wear(obj, picture, fit);
  return obj;
}

void SetBackdrop(GameObject* camera, const std::string& picture) {
  auto* backdrop = camera->GetComponent<Backdrop>();
  if (!backdrop) backdrop = camera->AddComponent<Backdrop>();
  backdrop->picture = picture;
}

GameObject* CaptionOver(GameObject* obj, const std::string& text, float lift) {
  GameObject* tag = obj->scene().CreateObject("Title", obj);
  Vector3 s = obj->transform.lossyScale();
  // The lift is divided by the signed scale, so it still points up when the object's y scale is
  // negative.
  tag->transform.localPosition = {0, std::abs(s.y) > 1e-6f ? lift / s.y : lift, 0};
  tag->AddComponent<NameTag>()->text = text;
  return tag;
}

SpriteRef PictureSprite(const std::string& picture, Sprite::Edges border) {
  // Each call makes its own sprite, so changing one image's border leaves the others alone.
  auto sprite = std::make_shared<Sprite>();
  sprite->name = picture;
  sprite->picture = picture;
  sprite->border = border;
  return sprite;
}
