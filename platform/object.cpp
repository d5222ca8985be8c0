/*
 * Keeps the object tree, its active flags and its components' routines. World positions, angles
 * and scales are worked out on demand by climbing the parents, while the active flag is cached and
 * pushed down to the children, so SetParent and SetActive must refresh it. StartRoutine runs a
 * routine to its first wait and StepRoutines resumes it in later frames. Both take the routine out
 * of `routines_` while it runs and compare `stopGeneration_` afterwards to learn whether it was
 * stopped meanwhile.
 */
#include "platform/object.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/scene.h"

// Transform

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // Read before the parent changes, since position() depends on the parent chain. Without
  // `worldPositionStays` the local position is kept, so the object shifts with its new parent.
  Vector3 world = position();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  owner_.RefreshHierarchyActive();
  owner_.scene().NoteActivation();
  if (worldPositionStays) SetPosition(world);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetAsFirstSibling() {
  if (!parent_) return;
  std::erase(parent_->children_, this);
  parent_->children_.insert(parent_->children_.begin(), this);
}

void Transform::SetAsLastSibling() {
  if (!parent_) return;
  std::erase(parent_->children_, this);
  parent_->children_.push_back(this);
}

// The parent's scale applies first, then its rotation, then its position; SetPosition undoes these
// in reverse.
Vector3 Transform::position() const {
  if (!parent_) return localPosition;
  Vector3 s = parent_->lossyScale();
  Vector3 scaled{localPosition.x * s.x, localPosition.y * s.y, localPosition.z * s.z};
  return parent_->position() + RotateEuler(scaled, parent_->eulerAngles());
}

void Transform::SetPosition(Vector3 world) {
  if (!parent_) {
    localPosition = world;
    return;
  }
  Vector3 d = world - parent_->position();
  Vector3 e = parent_->eulerAngles();
  // Undo the parent's rotation (inverse order of RotateEuler) and scale.
  Vector3 r = RotateEuler(RotateEuler(RotateEuler(d, {0, -e.y, 0}), {-e.x, 0, 0}), {0, 0, -e.z});
  Vector3 s = parent_->lossyScale();
  // An axis scaled to zero cannot be inverted, so its local coordinate becomes 0 instead of a
  // division by zero.
  localPosition = {s.x != 0 ? r.x / s.x : 0, s.y != 0 ? r.y / s.y : 0, s.z != 0 ? r.z / s.z : 0};
}

// Angles are summed axis by axis, not composed as rotations, which lets SetEulerAngles invert this
// by subtraction.
Vector3 Transform::eulerAngles() const {
  return parent_ ? parent_->eulerAngles() + localEulerAngles : localEulerAngles;
}

void Transform::SetEulerAngles(Vector3 world) {
  localEulerAngles = parent_ ? world - parent_->eulerAngles() : world;
}

Vector3 Transform::lossyScale() const {
  if (!parent_) return localScale;
  Vector3 p = parent_->lossyScale();
  return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

// Takes the first child matching each name and never backtracks to a later one of the same name.
// "Panel/Title" looks for Panel here, then Title below it; an empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : at->children_)
      if (child->gameObject().name == part) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    at = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Transform*>(at);
}

// Behaviour

Behaviour::~Behaviour() = default;

Transform& Behaviour::transform() const { return owner_->transform; }
Scene& Behaviour::scene() const { return owner_->scene(); }
Runtime& Behaviour::runtime() const { return owner_->scene().runtime(); }
PrefStore& Behaviour::Prefs() const { return runtime().prefs(); }
Random& Behaviour::Rand() const { return runtime().random; }
const GameTime& Behaviour::Time() const { return runtime().time; }

bool Behaviour::ActiveAndEnabled() const { return enabled && owner_ && owner_->activeInHierarchy(); }

void Behaviour::StartRoutine(Routine routine) {
  if (routine.Done()) return;
  routines_.push_back(std::move(routine));
  scene().AddRoutineOwner(this);
  // Runs at once up to its first wait; the vector may grow meanwhile, so resume through an index.
  size_t index = routines_.size() - 1;
  Routine moved = std::move(routines_[index]);
  unsigned generation = stopGeneration_;
  Resume(moved);
  // A routine that stopped its component's routines (or hid its object) ends with them.
  if (generation == stopGeneration_) routines_[index] = std::move(moved);
}

// The new generation tells a StartRoutine or StepRoutines call still under way not to put its
// routine back.
void Behaviour::StopAllRoutines() {
  ++stopGeneration_;
  routines_.clear();
}

int Behaviour::RunningRoutines() const {
  return static_cast<int>(std::count_if(routines_.begin(), routines_.end(), [](const Routine& r) { return !r.Done(); }));
}

void Behaviour::Resume(Routine& routine) {
  auto h = routine.handle();
  auto& p = h.promise();
  // The old wait is cleared so that only what the routine asks for next counts; with neither field
  // set, it simply waits for the next frame.
  p.timed = false;
  p.until = nullptr;
  h.resume();
  if (h.done()) return;
  const GameTime& t = Time();
  p.suspendFrame = t.frameCount;
  // Counted from the moment of suspension, so it must follow the resume that sets `waitSeconds`.
  if (p.timed) p.wakeTime = t.time + p.waitSeconds;
}

void Behaviour::StepRoutines() {
  const GameTime& t = Time();
  // Routines started during this step wait for the next frame; walk only those there now.
  size_t count = routines_.size();
  for (size_t i = 0; i < count && i < routines_.size(); ++i) {
    if (routines_[i].Done()) continue;
    auto& p = routines_[i].handle().promise();
    // Even a zero-second wait lasts until the next frame.
    if (p.suspendFrame >= t.frameCount) continue;
    // The small tolerance keeps rounding from delaying a wake by a whole frame.
    if (p.timed && t.time + 1e-9 < p.wakeTime) continue;
    if (p.until && !p.until()) continue;
    Routine moved = std::move(routines_[i]);
    unsigned generation = stopGeneration_;
    Resume(moved);
    // The list was cleared during the resume, so index `i` no longer means this routine's slot.
    if (generation != stopGeneration_) return;
    routines_[i] = std::move(moved);
  }
  // Finished routines go only after the walk, so the indexes stay valid during it.
  std::erase_if(routines_, [](const Routine& r) { return r.Done(); });
}

// The exception is logged and goes no further: this routine ends, and the caller carries on.
void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    LogError(std::string("routine stopped by an exception: ") + e.what());
  } catch (...) {
    LogError("routine stopped by an unknown exception");
  }
}

// GameObject

GameObject::GameObject(Scene& scene, std::string objectName) : name(std::move(objectName)), scene_(scene) {}

GameObject::~GameObject() = default;

// Reads the parent's cached flag, so that one must already be right; the recursion therefore works
// from the top down.
void GameObject::RefreshHierarchyActive() {
  const Transform* parent = transform.parent();
  hierarchyActive_ = activeSelf_ && (!parent || parent->gameObject().hierarchyActive_);
  for (Transform* child : transform.children()) child->gameObject().RefreshHierarchyActive();
}

namespace {
void StopRoutinesInTree(GameObject& obj) {
  for (const auto& c : obj.components()) c->StopAllRoutines();
  // A child switched off itself is skipped along with everything below it.
  for (Transform* child : obj.transform.children())
    if (child->gameObject().activeSelf()) StopRoutinesInTree(child->gameObject());
}
}  // namespace

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Taken before the change, because stopping and waking depend on the hierarchy state: switching
  // on an object under a hidden parent sets its own flag but wakes nothing.
  bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  RefreshHierarchyActive();
  scene_.NoteActivation();
  if (wasActive && !active) StopRoutinesInTree(*this);  // a hidden object's routines end, as in the engine
  if (!wasActive && activeInHierarchy() && scene_.live()) scene_.WakeTree(*this);
}

void GameObject::Attach(std::unique_ptr<Behaviour> component) {
  // The owner must be set before Awake, which may reach the scene or transform through it. In a
  // scene not yet live, or on an inactive object, Awake is not called here.
  component->owner_ = this;
  Behaviour* raw = component.get();
  components_.push_back(std::move(component));
  scene_.Register(raw);
  if (scene_.live() && activeInHierarchy()) {
    raw->awoken_ = true;
    raw->Awake();
  }
}

std::string GameObject::Path() const {
  std::string path = name;
  for (const Transform* t = transform.parent(); t; t = t->parent()) path = t->gameObject().name + "/" + path;
  return path;
}
