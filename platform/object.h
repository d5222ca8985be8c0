#pragma once
// Scene objects, their transforms and the behaviour components attached to them.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/math.h"
#include "platform/routine.h"

class GameObject;
class Scene;
class Runtime;
class Collider;
class PrefStore;
class Random;
struct GameTime;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Vector3 localPosition;
  Vector3 localEulerAngles;
  Vector3 localScale{1, 1, 1};

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  // Moves under `parent` (null: to the root); keeps the world position when asked.
  void SetParent(Transform* parent, bool worldPositionStays = false);
  int GetSiblingIndex() const;
  void SetAsFirstSibling();
  void SetAsLastSibling();

  Vector3 position() const;  // world position
  void SetPosition(Vector3 world);
  Vector3 eulerAngles() const;  // world rotation: parents' angles added up
  void SetEulerAngles(Vector3 world);
  Vector3 lossyScale() const;
  // A descendant by path of names ("Panel/Title"), or null.
  Transform* Find(std::string_view path) const;

 private:
  friend class Scene;
  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

class Behaviour {
 public:
  virtual ~Behaviour();
  virtual void Awake() {}
  virtual void Start() {}
  // A component type that does not override one of these is left out of that frame step.
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  enum : unsigned char { kUnusedUpdate = 1, kUnusedLateUpdate = 2, kUnusedFixedUpdate = 4 };
  // The frame steps a component type leaves to the do-nothing default, known when it is added.
  template <class T>
  static constexpr unsigned char UnusedSteps() {
    unsigned char unused = 0;
    if constexpr (std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) unused |= kUnusedUpdate;
    if constexpr (std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) unused |= kUnusedLateUpdate;
    if constexpr (std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) unused |= kUnusedFixedUpdate;
    return unused;
  }
  bool Uses(unsigned char step) const { return (unused_ & step) == 0; }
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnMouseDown() {}  // the player tapped this object's collider
  virtual void OnDestroy() {}

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;
  Runtime& runtime() const;
  // Shorthands for the services nearly every component uses.
  PrefStore& Prefs() const;
  Random& Rand() const;
  const GameTime& Time() const;

  bool enabled = true;
  // Lower values start, update and step before higher ones (`Parametrs` runs first).
  int executionOrder = 0;

  // Runs the routine at once up to its first wait, then once per frame in the routine step.
  void StartRoutine(Routine routine);
  void StopAllRoutines();
  int RunningRoutines() const;

  bool started() const { return started_; }
  bool awoken() const { return awoken_; }
  bool ActiveAndEnabled() const;

 private:
  friend class GameObject;
  friend class Scene;
  friend class Runtime;
  void Resume(Routine& routine);
  void StepRoutines();

  GameObject* owner_ = nullptr;
  bool awoken_ = false;
  bool started_ = false;
  unsigned stopGeneration_ = 0;
  unsigned char unused_ = 0;  // UnusedSteps of its type
  std::vector<Routine> routines_;
};

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag = "Untagged";
  Transform transform{*this};

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return hierarchyActive_; }
  void SetActive(bool active);
  bool destroyed() const { return destroyed_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->unused_ = Behaviour::UnusedSteps<T>();
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  // This object's components of type T and its descendants', depth first in child order.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(*this, includeInactive, out);
    return out;
  }
  const std::vector<std::unique_ptr<Behaviour>>& components() const { return components_; }

  Scene& scene() const { return scene_; }
  // Names from the root down, joined by "/".
  std::string Path() const;

 private:
  friend class Scene;
  template <class T>
  static void CollectInChildren(const GameObject& obj, bool includeInactive, std::vector<T*>& out) {
    if (!includeInactive && !obj.activeInHierarchy()) return;
    for (const auto& c : obj.components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* child : obj.transform.children()) CollectInChildren<T>(child->gameObject(), includeInactive, out);
  }
  void Attach(std::unique_ptr<Behaviour> component);

  Scene& scene_;
  // Recomputes the cached hierarchy flag of this object and its children from the parent's.
  void RefreshHierarchyActive();
  friend class Transform;
  bool activeSelf_ = true;
  bool hierarchyActive_ = true;  // active itself and every parent; kept up to date, read every frame
  bool destroyed_ = false;
  std::vector<std::unique_ptr<Behaviour>> components_;
};

// A reference to an object that may be removed while the scene runs (clones: tiles, cars, boxes,
// list cells). It reads as empty once the object is gone.
template <class T = GameObject>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) { Set(target); }  // NOLINT: implicit, like a plain pointer
  T* get() const {
    if (object_.expired()) return nullptr;
    auto locked = object_.lock();
    return locked->destroyed() ? nullptr : target_;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }

 private:
  void Set(T* target) {
    target_ = target;
    if (!target) return;
    if constexpr (std::is_same_v<T, GameObject>)
      object_ = target->weak_from_this();
    else
      object_ = target->gameObject().weak_from_this();
  }
  std::weak_ptr<GameObject> object_;
  T* target_ = nullptr;
};

// Shows or hides an object a component may not have been given; nothing happens for null.
inline void Show(GameObject* object, bool visible) {
  if (object) object->SetActive(visible);
}
