/*
 * Moves objects by frame time: Glide cancels a parent's jump and lets the offset shrink, while
 * Pace tracks a distance along a line and reflects it at the ends.
 */
#include "platform/motion.h"

#include <algorithm>

#include "platform/runtime.h"

namespace {
float Dot(Vector3 a, Vector3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
}  // namespace

void Glide::Start() {
  rest_ = transform().localPosition;
  if (Transform* parent = transform().parent()) anchor_ = parent->position();
}

void Glide::LateUpdate() {
  Transform* parent = transform().parent();
  if (!parent) return;
  Vector3 at = parent->position();
  // A parent going from x 0 to 1 gives an offset of -1, so the object first appears unmoved.
  if ((at - anchor_).Length() > 1e-5f) {
    // Seen from where it is now, however far the last slide had come.
    from_ = offset_ + (anchor_ - at);
    anchor_ = at;
    elapsed_ = 0;
  }
  if (offset_.Length() == 0 && from_.Length() == 0) return;
  elapsed_ += static_cast<float>(Time().deltaTime);
  float t = duration > 0 ? std::min(1.0f, elapsed_ / duration) : 1.0f;
  // Halfway through, a quarter of the offset is left.
  float left = (1 - t) * (1 - t);  // eases out: quick at first, settling gently
  offset_ = from_ * left;
  if (t >= 1) offset_ = from_ = {};
  // Back to rest first, or each frame's offset would add to the last.
  transform().localPosition = rest_;
  transform().SetPosition(transform().position() + offset_);
}

void Pace::Start() {
  Vector3 line = to - from;
  float length = line.Length();
  // Starts from the nearest point on the line.
  along_ = length > 0 ? std::clamp(Dot(transform().position() - from, line) / length, 0.0f, length) : 0;
}

void Pace::Update() {
  walking_ = !(stands && stands());
  Vector3 line = to - from;
  float length = line.Length();
  if (!walking_ || length <= 0) return;
  float step = speed * static_cast<float>(Time().deltaTime);
  walked_ += step;
  along_ += heading_ * step;
  // On a line of 10, reaching 10.5 becomes 9.5, heading back.
  if (along_ > length) along_ = 2 * length - along_, heading_ = -1;
  if (along_ < 0) along_ = -along_, heading_ = 1;
  // A step longer than the line can still overshoot after reflecting.
  along_ = std::clamp(along_, 0.0f, length);
  transform().SetPosition(from + line * (along_ / length));
  if (auto* look = gameObject().GetComponent<PictureRenderer>()) look->mirrored = heading_ < 0;
}
