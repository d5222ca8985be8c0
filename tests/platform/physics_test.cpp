#include "platform/physics.h"

#include <gtest/gtest.h>

#include "tests/support/world.h"

namespace {
void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}
}  // namespace

// A collider is the axis-aligned box around its object's box: scaled and shifted with it, and, when the
// object is turned, around the turned box, so a tap anywhere on a leaning thing reaches it.
TEST(ColliderBox, HoldsItsObjectWhateverWayItIsTurned) {
  struct Case {
    const char* what;
    Vector3 euler, centre;
    Vector3 lo, hi;
  };
  const float d = 0.70710678f * 2.5f / 2;  // half of a 2 × 0.5 footprint turned by 45 degrees
  const Case cases[] = {
      {"as it stands", {0, 0, 0}, {0, 0, 0}, {0.0f, 1.5f, 2.75f}, {2, 2.5f, 3.25f}},
      {"shifted off its position", {0, 0, 0}, {0.25f, 0, 0}, {0.5f, 1.5f, 2.75f}, {2.5f, 2.5f, 3.25f}},
      {"a quarter turn about the upright", {0, 90, 0}, {0, 0, 0}, {0.75f, 1.5f, 2}, {1.25f, 2.5f, 4}},
      {"half a quarter turn", {0, 45, 0}, {0, 0, 0}, {1 - d, 1.5f, 3 - d}, {1 + d, 2.5f, 3 + d}},
  };
  for (const Case& c : cases) {
    World world;
    GameObject* obj = world.Create("Plank");
    obj->transform.localPosition = {1, 2, 3};
    obj->transform.localScale = {2, 1, 0.5f};
    obj->transform.localEulerAngles = c.euler;
    auto* collider = obj->AddComponent<Collider>();
    collider->center = c.centre;
    ExpectNear(collider->WorldMin(), c.lo, c.what);
    ExpectNear(collider->WorldMax(), c.hi, c.what);
    // Its corners are the corners of that box, each one once.
    std::array<Vector3, 8> corners = collider->WorldCorners();
    for (int i = 0; i < 8; ++i)
      ExpectNear(corners[static_cast<size_t>(i)],
                 {i & 1 ? c.hi.x : c.lo.x, i & 2 ? c.hi.y : c.lo.y, i & 4 ? c.hi.z : c.lo.z}, c.what);
  }
}

// Where a box shows on the canvas: around its projected corners, past the screen's edge as far as it
// reaches; nothing once a corner is behind the camera, unless the camera is orthographic.
TEST(CanvasBounds, FramesABoxInViewAndNothingBehindTheCamera) {
  World world;
  GameObject* eye = world.Create("Eye");
  auto* camera = eye->AddComponent<Camera>();
  world.Begin();
  const Screen& screen = world.runtime().screen;
  const float sx = kReferenceWidth / static_cast<float>(screen.width);
  const float sy = kReferenceHeight / static_cast<float>(screen.height);

  std::optional<Rect> ahead = camera->CanvasBounds(BoxCorners({0, 0, 10}, {2, 1, 0.01f}));
  ASSERT_TRUE(ahead);
  Vector2 left = camera->WorldToScreenPoint({-1, 0, 10}), top = camera->WorldToScreenPoint({0, 0.5f, 10});
  EXPECT_NEAR(ahead->x, left.x * sx, 0.5f);
  EXPECT_NEAR(ahead->y + ahead->height, top.y * sy, 0.5f);
  EXPECT_NEAR(ahead->x + ahead->width / 2, kReferenceWidth / 2, 0.5f);

  std::optional<Rect> wide = camera->CanvasBounds(BoxCorners({0, 0, 10}, {100, 1, 0.01f}));
  ASSERT_TRUE(wide);
  EXPECT_LT(wide->x, 0);
  EXPECT_GT(wide->x + wide->width, kReferenceWidth);

  EXPECT_FALSE(camera->CanvasBounds(BoxCorners({0, 0, 0}, {1, 1, 1}))) << "the camera inside the box";
  EXPECT_FALSE(camera->CanvasBounds(BoxCorners({0, 0, -5}, {1, 1, 1}))) << "behind the camera";
  camera->orthographic = true;
  EXPECT_TRUE(camera->CanvasBounds(BoxCorners({0, 0, -5}, {1, 1, 1}))) << "an orthographic camera sees along";
}
