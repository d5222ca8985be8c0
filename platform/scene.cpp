#include "platform/scene.h"

#include <algorithm>

#include "platform/animator.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/runtime.h"

Scene::Scene(Runtime& runtime, int buildIndex, std::string name)
    : runtime_(runtime), buildIndex_(buildIndex), name_(std::move(name)) {}

Scene::~Scene() {
  tearingDown_ = true;
  for (const auto& obj : objects_)
    for (const auto& c : obj->components()) c->StopAllRoutines();
  for (const auto& obj : objects_) {
    obj->destroyed_ = true;
    for (const auto& c : obj->components()) c->OnDestroy();
  }
  behaviours_.clear();
  unstarted_.clear();
  animators_.clear();
  colliders_.clear();
  objects_.clear();
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
  auto obj = std::make_shared<GameObject>(*this, std::move(name));
  GameObject* raw = obj.get();
  objects_.push_back(std::move(obj));
  if (parent) raw->transform.SetParent(&parent->transform);
  return raw;
}

GameObject* Scene::Instantiate(const Prefab& prefab, GameObject* parent) {
  GUARD_RET(static_cast<bool>(prefab), nullptr, "no prefab to clone");
  size_t before = objects_.size();
  ++building_;
  GameObject* root = prefab(*this, parent);
  --building_;
  // Wake what the prefab built, now that its fields are configured.
  if (live()) {
    for (size_t i = before; i < objects_.size(); ++i) {
      GameObject& obj = *objects_[i];
      if (!obj.activeInHierarchy()) continue;
      for (const auto& c : obj.components())
        if (!c->awoken_) {
          c->awoken_ = true;
          c->Awake();
        }
    }
  }
  return root;
}

GameObject* Scene::Instantiate(const Prefab& prefab, Vector3 position, GameObject* parent) {
  GameObject* root = Instantiate(prefab, parent);
  if (root) root->transform.SetPosition(position);
  return root;
}

void Scene::Destroy(GameObject* object, double delay) {
  GUARD(object != nullptr, "nothing to remove");
  removals_.push_back({object->weak_from_this(), runtime_.time.time + std::max(0.0, delay)});
}

GameObject* Scene::Find(std::string_view pathOrName) const {
  size_t slash = pathOrName.find('/');
  if (slash != std::string_view::npos) {
    std::string_view rootName = pathOrName.substr(0, slash);
    for (GameObject* root : Roots())
      if (root->name == rootName)
        if (Transform* t = root->transform.Find(pathOrName.substr(slash + 1))) return &t->gameObject();
    return nullptr;
  }
  for (const auto& obj : objects_)
    if (obj->name == pathOrName) return obj.get();
  return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  for (const auto& obj : objects_)
    if (obj->tag == tag && obj->activeInHierarchy()) return obj.get();
  return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& obj : objects_)
    if (obj->tag == tag && obj->activeInHierarchy()) out.push_back(obj.get());
  return out;
}

std::vector<GameObject*> Scene::Roots() const {
  std::vector<GameObject*> out;
  for (const auto& obj : objects_)
    if (!obj->transform.parent()) out.push_back(obj.get());
  return out;
}

void Scene::Register(Behaviour* behaviour) {
  // Stable by execution order: equal orders keep the order they were added in.
  auto at = std::upper_bound(behaviours_.begin(), behaviours_.end(), behaviour,
                             [](const Behaviour* a, const Behaviour* b) { return a->executionOrder < b->executionOrder; });
  behaviours_.insert(at, behaviour);
  unstarted_.insert(std::upper_bound(unstarted_.begin(), unstarted_.end(), behaviour,
                                     [](const Behaviour* a, const Behaviour* b) {
                                       return a->executionOrder < b->executionOrder;
                                     }),
                    behaviour);
  if (auto* animator = dynamic_cast<Animator*>(behaviour)) animators_.push_back(animator);
  if (auto* collider = dynamic_cast<Collider*>(behaviour)) colliders_.push_back(collider);
}

void Scene::AwakeAll() {
  live_ = true;
  for (Behaviour* b : std::vector<Behaviour*>(behaviours_))
    if (!b->awoken_ && b->owner_->activeInHierarchy()) {
      b->awoken_ = true;
      b->Awake();
    }
}

void Scene::WakeTree(GameObject& object) {
  if (!object.activeInHierarchy()) return;
  for (const auto& c : object.components())
    if (!c->awoken_) {
      c->awoken_ = true;
      c->Awake();
    }
  for (Transform* child : std::vector<Transform*>(object.transform.children())) WakeTree(child->gameObject());
}

void Scene::StartNew() {
  if (unstarted_.empty()) return;
  std::vector<Behaviour*> now = unstarted_;
  for (Behaviour* b : now) {
    if (b->started_ || !b->awoken_ || !b->ActiveAndEnabled()) continue;
    b->started_ = true;
    std::erase(unstarted_, b);
    b->Start();
  }
}

void Scene::StepRoutines() {
  walk_.assign(behaviours_.begin(), behaviours_.end());
  for (Behaviour* b : walk_)
    if (!b->routines_.empty() && b->ActiveAndEnabled()) b->StepRoutines();
}

void Scene::RemoveDue(double now, bool all) {
  if (removals_.empty()) return;
  std::vector<std::weak_ptr<GameObject>> due;
  std::erase_if(removals_, [&](const PendingRemoval& r) {
    if (all || r.at <= now + 1e-9) {
      due.push_back(r.object);
      return true;
    }
    return false;
  });
  for (auto& weak : due)
    if (auto obj = weak.lock()) Remove(obj.get());
}

void Scene::Remove(GameObject* object) {
  // Children first, so the whole tree goes.
  for (Transform* child : std::vector<Transform*>(object->transform.children())) Remove(&child->gameObject());
  object->destroyed_ = true;
  for (const auto& c : object->components()) {
    c->StopAllRoutines();
    c->OnDestroy();
    std::erase(behaviours_, c.get());
    std::erase(unstarted_, c.get());
    std::erase(animators_, c.get());
    std::erase(colliders_, c.get());
  }
  object->transform.SetParent(nullptr);
  std::erase_if(objects_, [object](const std::shared_ptr<GameObject>& o) { return o.get() == object; });
}
