/*
 * Owns the objects of a scene and takes their components through waking, starting, stepping and
 * removal. objects_ holds the shared pointers, while the component lists hold raw ones, so
 * whatever removes an object must purge all of them. Register sorts a component into the lists,
 * AwakeAll makes the scene live, and StartNew releases waiting components to the frame steps. Each
 * change to who may step bumps generation_, which makes the cached walks rebuild. Destroy only
 * queues; RemoveDue does the removing.
 */
#include "platform/scene.h"

#include <algorithm>
#include <limits>

#include "platform/animator.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/runtime.h"

Scene::Scene(Runtime& runtime, int buildIndex, std::string name)
    : runtime_(runtime), buildIndex_(buildIndex), name_(std::move(name)) {}

Scene::~Scene() {
  tearingDown_ = true;
  // All routines stop before the first OnDestroy, and the objects are freed only at the end, so an
  // OnDestroy can still reach other objects of the scene.
  for (const auto& obj : objects_)
    for (const auto& c : obj->components()) c->StopAllRoutines();
  for (const auto& obj : objects_) {
    obj->destroyed_ = true;
    for (const auto& c : obj->components()) c->OnDestroy();
  }
  for (auto* list : {&behaviours_, &unstarted_, &updaters_, &lateUpdaters_, &fixedUpdaters_, &routineOwners_})
    list->clear();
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
  // While this count is above zero live() is false. It is a count because prefabs may clone
  // others: the inner call then wakes nothing, and the outermost one wakes everything added since
  // its own start.
  ++building_;
  GameObject* root = prefab(*this, parent);
  --building_;
  // Wake what the prefab built, now that its fields are configured.
  if (live()) {
    // Goes by index and reads the size anew each time, because Awake may create objects and grow
    // the vector; those are covered too.
    for (size_t i = before; i < objects_.size(); ++i) {
      GameObject& obj = *objects_[i];
      if (!obj.activeInHierarchy()) continue;
      for (const auto& c : obj.components())
        if (!c->awoken_) {
          // Set before the call, so that waking reached again from inside Awake skips this
          // component.
          c->awoken_ = true;
          c->Awake();
        }
    }
  }
  return root;
}

GameObject* Scene::Instantiate(const Prefab& prefab, Vector3 position, GameObject* parent) {
  GameObject* root = Instantiate(prefab, parent);
  // In a live scene Awake has already run on the active objects, so it sees the position the
  // prefab gave, not this one.
  if (root) root->transform.SetPosition(position);
  return root;
}

void Scene::Destroy(GameObject* object, double delay) {
  GUARD(object != nullptr, "nothing to remove");
  // The weak pointer lets an object be queued twice, or go earlier with its parent, without harm.
  // A negative delay counts as none.
  removals_.push_back({object->weak_from_this(), runtime_.time.time + std::max(0.0, delay)});
}

// "Canvas/Menu/Play" looks for "Menu/Play" under each root named Canvas until one has it. A name
// without a slash matches at any depth, hidden objects included.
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

namespace {
// Stable by execution order: equal orders keep the order they were added in.
void InsertInOrder(std::vector<Behaviour*>& list, Behaviour* behaviour) {
  // upper_bound lands behind equals: order 0 added to 0, 0, 5 goes to index 2. The search needs a
  // sorted list, so executionOrder must not change once a component is registered.
  list.insert(std::upper_bound(list.begin(), list.end(), behaviour,
                               [](const Behaviour* a, const Behaviour* b) {
                                 return a->executionOrder < b->executionOrder;
                               }),
              behaviour);
}
}  // namespace

Scene::StepWalk& Scene::Walk(unsigned char which) {
  if (which == Behaviour::kUnusedLateUpdate) return lateUpdateWalk_;
  if (which == Behaviour::kUnusedFixedUpdate) return fixedUpdateWalk_;
  return updateWalk_;
}

// Leaves `enabled` out on purpose: ForEachStarted tests it on each visit, so switching a component
// on or off needs no rebuild.
void Scene::Rebuild(StepWalk& walk) {
  walk.ready.clear();
  for (Behaviour* b : *walk.list)
    if (b->started_ && b->owner_->activeInHierarchy()) walk.ready.push_back(b);
  walk.builtAt = generation_;
}

void Scene::AddRoutineOwner(Behaviour* behaviour) {
  if (std::find(routineOwners_.begin(), routineOwners_.end(), behaviour) == routineOwners_.end())
    InsertInOrder(routineOwners_, behaviour);
}

// Call only with a fully built component: inside a base constructor the casts to Animator and
// Collider would fail.
void Scene::Register(Behaviour* behaviour) {
  InsertInOrder(behaviours_, behaviour);
  InsertInOrder(unstarted_, behaviour);
  if (behaviour->Uses(Behaviour::kUnusedUpdate)) InsertInOrder(updaters_, behaviour);
  if (behaviour->Uses(Behaviour::kUnusedLateUpdate)) InsertInOrder(lateUpdaters_, behaviour);
  if (behaviour->Uses(Behaviour::kUnusedFixedUpdate)) InsertInOrder(fixedUpdaters_, behaviour);
  NoteActivation();
  if (auto* animator = dynamic_cast<Animator*>(behaviour)) animators_.push_back(animator);
  if (auto* collider = dynamic_cast<Collider*>(behaviour)) colliders_.push_back(collider);
}

void Scene::AwakeAll() {
  // Set first, so that clones made by an Awake below are woken by Instantiate. The loop runs over
  // a copy because such clones also register here.
  live_ = true;
  for (Behaviour* b : std::vector<Behaviour*>(behaviours_))
    if (!b->awoken_ && b->owner_->activeInHierarchy()) {
      b->awoken_ = true;
      b->Awake();
    }
}

void Scene::WakeTree(GameObject& object) {
  // Below a hidden object everything is hidden, so the walk ends here.
  if (!object.activeInHierarchy()) return;
  for (const auto& c : object.components())
    if (!c->awoken_) {
      c->awoken_ = true;
      c->Awake();
    }
  for (Transform* child : std::vector<Transform*>(object.transform.children())) WakeTree(child->gameObject());
}

void Scene::StartNew() {
  // Most waiting components sit on hidden objects; gather only those that can start now. A start
  // that shows another object lets that object's components start in the same frame.
  while (activationChanged_) {
    activationChanged_ = false;
    std::vector<Behaviour*> due;
    for (Behaviour* b : unstarted_)
      if (b->awoken_ && b->ActiveAndEnabled()) due.push_back(b);
    // The flag is now false, so later frames skip the scan until NoteActivation sets it. If A's
    // start shows B, the first pass starts A, the second B, and the third ends here.
    if (due.empty()) return;
    activationChanged_ = true;  // their starts may show more objects
    // Taken off the list before any Start runs, so none starts twice. The batch is fixed by then:
    // a component hidden by an earlier start in it still starts.
    std::erase_if(unstarted_,
                  [&](Behaviour* b) { return std::find(due.begin(), due.end(), b) != due.end(); });
    ++generation_;
    for (Behaviour* b : due) {
      b->started_ = true;
      b->Start();
    }
  }
}

void Scene::StepRoutines() {
  // A routine may start routines on other components and change routineOwners_; owners added that
  // way wait for the next frame.
  walk_.assign(routineOwners_.begin(), routineOwners_.end());
  for (Behaviour* b : walk_)
    if (!b->routines_.empty() && b->ActiveAndEnabled()) b->StepRoutines();
  // Owners on hidden objects stay listed, as their routines are only paused.
  std::erase_if(routineOwners_, [](const Behaviour* b) { return b->routines_.empty(); });
}

double Scene::NextWake(double now) const {
  double next = std::numeric_limits<double>::infinity();
  for (const PendingRemoval& r : removals_) next = std::min(next, r.at);
  for (const Behaviour* b : routineOwners_) {
    if (!b->ActiveAndEnabled()) continue;
    for (const Routine& routine : b->routines_) {
      if (routine.Done()) continue;
      const auto& p = routine.handle().promise();
      // Only a plain timed wait has a known end. At 10, a removal due at 12 and a wait until 11.5
      // give 11.5, but a routine waiting on a condition gives 10.
      next = std::min(next, p.timed && !p.until ? p.wakeTime : now);
    }
  }
  return std::max(next, now);
}

// Gathers first and removes afterwards, because an OnDestroy may call Destroy and add to
// removals_; such an entry waits for the next call.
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

// The children are copied since each call detaches its object from the parent's list.
void Scene::Remove(GameObject* object) {
  // Children first, so the whole tree goes.
  for (Transform* child : std::vector<Transform*>(object->transform.children())) Remove(&child->gameObject());
  object->destroyed_ = true;
  ++generation_;
  for (const auto& c : object->components()) {
    c->StopAllRoutines();
    c->OnDestroy();
    for (auto* list :
         {&behaviours_, &unstarted_, &updaters_, &lateUpdaters_, &fixedUpdaters_, &routineOwners_})
      std::erase(*list, c.get());
    std::erase(animators_, c.get());
    std::erase(colliders_, c.get());
  }
  object->transform.SetParent(nullptr);
  // Comes last, as it may free the object; the test compares addresses only.
  std::erase_if(objects_, [object](const std::shared_ptr<GameObject>& o) { return o.get() == object; });
}
