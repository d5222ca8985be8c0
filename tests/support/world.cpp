/*
 * Drives a Runtime with a fixed seed and a silent log, either on an empty scene built by hand or
 * on the game's own scenes. The empty scene has index 99 and is loaded when a test first asks for
 * a scene and none is active. Taps are queued on the runtime and a frame follows at once, so their
 * effect can be checked on return.
 */
#include "tests/support/world.h"

#include <gtest/gtest.h>

#include "content/content.h"
#include "content/saved_keys.h"

World::World() {
  RuntimeOptions options;
  options.seed = 12345;
  runtime_ = std::make_unique<Runtime>(std::move(options));
  runtime_->log.SetEcho(false);
  AddSavedKeys(runtime_->prefs().Rules());
  runtime_->RegisterScene(99, "Test", [](Scene&) {});
}

Scene& World::scene() {
  if (!runtime_->activeScene()) {
    // An empty scene that is built by hand; it wakes at Begin.
    runtime_->LoadScene(99);
  }
  return *runtime_->activeScene();
}

void World::Begin() {
  scene().AwakeAll();
  Frame();
}

void World::LoadGameScene(const std::string& name) {
  // The flag keeps a second load in the same world from registering the scenes again.
  if (!registered_) {
    RegisterScenes(*runtime_);
    registered_ = true;
  }
  int index = runtime_->SceneIndexOf(name);
  ASSERT_GE(index, 0) << "no scene " << name;
  runtime_->LoadScene(index);
  Frame();
}

void World::Tap(const std::string& pathOrName) {
  GameObject* obj = scene().Find(pathOrName);
  ASSERT_NE(obj, nullptr) << "no object " << pathOrName;
  auto* button = obj->GetComponent<Button>();
  ASSERT_NE(button, nullptr) << pathOrName << " is not a button";
  ASSERT_TRUE(obj->activeInHierarchy()) << pathOrName << " is hidden";
  ASSERT_TRUE(IsUiVisible(*obj)) << pathOrName << " is out of view (waiting its turn, or faded out)";
  runtime_->QueueTap(button);
  Frame();
}

void World::TapObject(const std::string& pathOrName) {
  GameObject* obj = scene().Find(pathOrName);
  ASSERT_NE(obj, nullptr) << "no object " << pathOrName;
  auto* collider = obj->GetComponent<Collider>();
  Camera* camera = Camera::Main(scene());
  ASSERT_TRUE(collider && camera) << pathOrName << " cannot be pressed (no collider or no camera)";
  // Halfway between the collider's corners: (0, 0) and (2, 4) give (1, 2).
  Vector2 at = camera->WorldToScreenPoint((collider->WorldMin() + collider->WorldMax()) * 0.5f);
  runtime_->QueueScreenTap(at);
  Frame();
  // The hit test can pick another object at that point, so the one that took the press is compared
  // with the one asked for.
  ASSERT_EQ(runtime_->ui.lastTap.object.get(), obj)
      << pathOrName << " was not reached: "
      << (runtime_->ui.lastTap.object ? runtime_->ui.lastTap.object->Path() : std::string("something else"))
      << " took the press";
}
