#pragma once
// A scene owns its objects. Clones come from prefabs (functions that build an object tree);
// removals are deferred to the end of the frame or their delay.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object.h"

class Animator;
class Collider;

class Scene;
// Builds one object tree under `parent` (null: at the root) and returns its root.
using Prefab = std::function<GameObject*(Scene& scene, GameObject* parent)>;

class Scene {
 public:
  Scene(Runtime& runtime, int buildIndex, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  Runtime& runtime() const { return runtime_; }

  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // Clones a prefab; its components wake once the whole tree is built.
  GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
  GameObject* Instantiate(const Prefab& prefab, Vector3 position, GameObject* parent = nullptr);
  // Removes the object and its children at the end of this frame, or `delay` seconds later.
  void Destroy(GameObject* object, double delay = 0);

  // By path from a root ("Canvas/Menu/Play"), else the first object with that name.
  GameObject* Find(std::string_view pathOrName) const;
  GameObject* FindWithTag(std::string_view tag) const;  // active objects only
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& obj : objects_) {
      if (!includeInactive && !obj->activeInHierarchy()) continue;
      if (auto* t = obj->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& obj : objects_) {
      if (!includeInactive && !obj->activeInHierarchy()) continue;
      for (const auto& c : obj->components())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }

  std::vector<GameObject*> Roots() const;
  const std::vector<std::shared_ptr<GameObject>>& Objects() const { return objects_; }
  // Components in execution order, as the frame walks them.
  const std::vector<Behaviour*>& Behaviours() const { return behaviours_; }
  // Kept apart so the frame's animation and trigger steps need not search every component.
  const std::vector<Animator*>& Animators() const { return animators_; }
  const std::vector<Collider*>& Colliders() const { return colliders_; }
  bool live() const { return live_ && building_ == 0; }

  // Calls `step` on every started, active and enabled component that uses the frame step `which`
  // (a Behaviour::kUnused… bit), in execution order; components added meanwhile wait for the next walk.
  // An object shown or hidden during the walk is not added to it; one hidden is skipped.
  template <class Step>
  void ForEachStarted(unsigned char which, Step step) {
    StepWalk& walk = Walk(which);
    if (walk.builtAt != generation_) Rebuild(walk);
    const unsigned at = generation_;
    // Components added by a step join the step lists, not this walk's list, and wait for the next walk.
    for (Behaviour* b : walk.ready)
      if (b->enabled && (generation_ == at || b->ActiveAndEnabled())) step(b);
  }
  // Something may have become able to start: an object was shown, moved or given a component.
  void NoteActivation() {
    activationChanged_ = true;
    ++generation_;
  }

  // The game time at which a routine or a delayed removal is next due; `now` when one waits for a frame or
  // a condition, infinity when nothing waits.
  double NextWake(double now) const;

  // Frame steps, called by the runtime.
  void AwakeAll();
  void StartNew();
  void StepRoutines();
  void RemoveDue(double now, bool all = false);

 private:
  friend class GameObject;
  friend class Behaviour;
  void Register(Behaviour* behaviour);
  void WakeTree(GameObject& object);
  void Remove(GameObject* object);

  Runtime& runtime_;
  int buildIndex_;
  std::string name_;
  std::vector<std::shared_ptr<GameObject>> objects_;
  std::vector<Behaviour*> behaviours_;
  // Per frame step, the started components on active objects, rebuilt only after something that can
  // change it (a start, a show or hide, a move, a new or removed component) bumps `generation_`.
  struct StepWalk {
    std::vector<Behaviour*>* list;
    std::vector<Behaviour*> ready;
    unsigned builtAt = ~0u;
  };
  StepWalk& Walk(unsigned char which);
  void Rebuild(StepWalk& walk);
  void AddRoutineOwner(Behaviour* behaviour);
  std::vector<Behaviour*> walk_;  // reused snapshot for the routine step
  unsigned generation_ = 0;
  std::vector<Behaviour*> unstarted_;  // waiting for their first active frame
  bool activationChanged_ = true;      // unstarted_ is worth a look this frame
  // Per frame step, the components whose type overrides it, in execution order.
  std::vector<Behaviour*> updaters_, lateUpdaters_, fixedUpdaters_;
  StepWalk updateWalk_{&updaters_, {}}, lateUpdateWalk_{&lateUpdaters_, {}},
      fixedUpdateWalk_{&fixedUpdaters_, {}};
  std::vector<Behaviour*> routineOwners_;  // components with routines, in execution order
  std::vector<Animator*> animators_;
  std::vector<Collider*> colliders_;
  struct PendingRemoval {
    std::weak_ptr<GameObject> object;
    double at;
  };
  std::vector<PendingRemoval> removals_;
  bool live_ = false;
  int building_ = 0;
  bool tearingDown_ = false;
};
