/*
 * Holds the scene, the services and the queues between them, and moves the game forward one Frame
 * at a time. Loads, taps and posted actions are only recorded when asked for. Frame takes them up
 * at fixed points: the load first, then starts, physics, input, updates, routines, animators and
 * late updates, then posted actions and due removals. That keeps the scene in place while its
 * components run. Posted actions may come from other threads, so their queue sits behind a mutex.
 */
#include "platform/runtime.h"

#include <algorithm>
#include <limits>

#include "platform/animator.h"

namespace {
Runtime* current = nullptr;
}

// With three names the range is 0 to 2, so 7 becomes 2 and -1 becomes 0.
void QualitySettings::SetQualityLevel(int value) {
  level = std::clamp(value, 0, static_cast<int>(names.size()) - 1);
}

// The advert service receives this runtime before the body has run: web_ is still null and the
// given store not yet in prefs_, so its constructor must not use them.
Runtime::Runtime(RuntimeOptions options)
    : random(options.seed),
      clock_(options.clock ? std::move(options.clock) : std::make_unique<ManualWallClock>()),
      textMeasurer_(options.textMeasurer ? std::move(options.textMeasurer)
                                         : std::make_unique<FixedTextMeasurer>()),
      ads_(std::make_unique<LocalAdService>(*this, options.seed)) {
  previousLog_ = &Log::Current();
  Log::Install(&log);
  if (!options.logPath.empty()) log.OpenFile(options.logPath);
  if (options.store) prefs_ = PrefStore(std::move(options.store));
  current = this;
  web_ = std::make_unique<OfflineWebService>(*this);
}

Runtime::~Runtime() {
  web_.reset();  // its downloads end before anything they could post to
  // Carries out waiting removals whatever their time, while the rest of the scene still exists.
  if (scene_) scene_->RemoveDue(0, true);
  scene_.reset();
  // Committed after the scene is gone, so that what components write in OnDestroy is saved too.
  prefs_.Commit();
  // A runtime created later may have taken over; it must stay current.
  if (current == this) current = nullptr;
  if (&Log::Current() == &log) Log::Install(nullptr);
}

// Needs a living runtime, as the pointer is dereferenced unchecked.
Runtime& Runtime::Current() {
  return *current;
}

void Runtime::RegisterScene(int index, std::string name, SceneBuilder builder) {
  scenes_.push_back({index, std::move(name), std::move(builder)});
}

int Runtime::SceneIndexOf(const std::string& name) const {
  for (const auto& s : scenes_)
    if (s.name == name) return s.index;
  return -1;
}

// RequestLoad reads the empty result as "no such scene", so a scene registered under an empty name
// cannot be loaded.
std::string Runtime::SceneNameOf(int index) const {
  for (const auto& s : scenes_)
    if (s.index == index) return s.name;
  return "";
}

// There is one pending slot: a second request before the next frame replaces the first, whose op
// then stays not done. An unknown index leaves the slot as it was.
void Runtime::RequestLoad(int index, std::shared_ptr<AsyncLoad> op) {
  if (SceneNameOf(index).empty()) {
    LogError("scenes: no scene with index " + std::to_string(index));
    return;
  }
  pendingLoad_ = index;
  pendingOp_ = std::move(op);
}

std::shared_ptr<AsyncLoad> Runtime::LoadSceneAsync(int index) {
  auto op = std::make_shared<AsyncLoad>();
  RequestLoad(index, op);
  return op;
}

std::shared_ptr<AsyncLoad> Runtime::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncLoad>();
  int index = SceneIndexOf(name);
  if (index < 0)
    LogError("scenes: no scene named \"" + name + "\"");
  else
    RequestLoad(index, op);
  return op;
}

// Replaces the scene before returning, so components of the running scene must use LoadSceneAsync
// instead.
void Runtime::LoadScene(int index) {
  RequestLoad(index, std::make_shared<AsyncLoad>());
  FinishPendingLoad();
}

void Runtime::Quit() {
  quit_ = true;
  prefs_.Commit();
}

void Runtime::FinishPendingLoad() {
  if (pendingLoad_ < 0) return;
  int index = pendingLoad_;
  // The slot is emptied before the old scene goes and the new one is built, so a load requested by
  // OnDestroy, a builder or Awake is kept for the next frame.
  pendingLoad_ = -1;
  auto op = std::move(pendingOp_);
  if (scene_) scene_->RemoveDue(0, true);
  scene_.reset();
  // Triggers, queued taps and the selection refer to objects of the old scene. Screen taps are
  // plain points and carry over.
  triggers_.Clear();
  tappedButtons_.clear();
  tappedObjects_.clear();
  ui.selected = nullptr;
  for (const auto& entry : scenes_) {
    if (entry.index != index) continue;
    scene_ = std::make_unique<Scene>(*this, entry.index, entry.name);
    entry.builder(*scene_);
    // Waking waits for the builder to finish, so Awake can find every object the builder made.
    scene_->AwakeAll();
    break;
  }
  if (op) op->isDone = true;
}

void Runtime::SetWebService(std::unique_ptr<WebService> service) {
  if (service) web_ = std::move(service);
}

double Runtime::SecondsToNextTimer() {
  if (pendingLoad_ >= 0 || !tappedButtons_.empty() || !tappedObjects_.empty() || !tappedPoints_.empty())
    return 0;
  {
    std::lock_guard lock(postedMutex_);
    if (!posted_.empty()) return 0;
  }
  // NextWake gives an absolute time no earlier than now: at 10 with a wake at 12.5 the result is
  // 2.5.
  return scene_ ? scene_->NextWake(time.time) - time.time : std::numeric_limits<double>::infinity();
}

void Runtime::Post(std::function<void()> action) {
  std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(action));
}

void Runtime::QueueTap(Button* button) {
  tappedButtons_.emplace_back(button);
}
void Runtime::QueueObjectTap(GameObject* object) {
  tappedObjects_.emplace_back(object);
}
void Runtime::QueueScreenTap(Vector2 p) {
  tappedPoints_.push_back(p);
}

// Works on local copies, so a tap queued by a handler waits for the next frame. Points that hit a
// collider join the object taps, which is why objects are handled last.
void Runtime::DispatchInput() {
  auto buttons = std::move(tappedButtons_);
  auto objects = std::move(tappedObjects_);
  auto points = std::move(tappedPoints_);
  tappedButtons_.clear();
  tappedObjects_.clear();
  tappedPoints_.clear();
  const size_t soundsBefore = audio.played.size();
  auto remember = [&](GameObject& obj, bool world, Vector2 point) {
    ui.lastTap = {&obj, world, point, time.frameCount, soundsBefore};
  };
  // Remembered before the control acts, so what it does can answer where it was pressed.
  auto press = [&](Selectable* s, Vector2 point) {
    TapRecord before = ui.lastTap;
    remember(s->gameObject(), false, point);
    bool pressed = false;
    if (auto* button = dynamic_cast<Button*>(s)) pressed = button->Press();
    if (auto* toggle = dynamic_cast<Toggle*>(s)) pressed = toggle->Press();
    if (auto* drop = dynamic_cast<Dropdown*>(s)) {
      drop->expanded = !drop->expanded;
      pressed = true;
    }
    // A control that refused the press leaves the earlier record standing.
    if (!pressed) ui.lastTap = before;
  };
  for (auto& b : buttons) {
    if (!b) continue;
    auto* rt = b->gameObject().GetComponent<RectTransform>();
    Rect r = rt ? rt->CanvasRect() : Rect{};
    // A queued button carries no point, so the middle of its rectangle stands in.
    press(b.get(), {r.x + r.width / 2, r.y + r.height / 2});
  }
  // Found only for a frame with taps: it is a search of the scene.
  Camera* cam = scene_ && (!points.empty() || !objects.empty()) ? Camera::Main(*scene_) : nullptr;
  for (Vector2 p : points) {
    if (!scene_) break;
    Vector2 canvas = CanvasPoint(p);
    if (UiUnderPoint(*scene_, canvas)) {
      // A panel under the pointer shields the world behind it even where it holds no control.
      if (Selectable* s = HitTestUi(*scene_, canvas)) press(s, canvas);
      continue;
    }
    // The ray needs the screen point; only the interface tests use the canvas one.
    if (cam)
      if (auto hit = PhysicsRaycast(*scene_, cam->ScreenPointToRay(p)))
        objects.emplace_back(&hit->collider->gameObject());
  }
  for (auto& o : objects) {
    // An earlier handler may have hidden or removed it.
    if (!o || !o->activeInHierarchy()) continue;
    Vector2 at;
    if (cam) {
      at = CanvasPoint(cam->WorldToScreenPoint(o->transform.position()));
    }
    remember(*o, true, at);
    for (const auto& c : o->components())
      if (c->ActiveAndEnabled()) c->OnMouseDown();
  }
}

void Runtime::Frame(double dt) {
  if (dt < 0) dt = 0;
  time.deltaTime = dt;
  time.time += dt;
  time.realtimeSinceStartup += dt;
  ++time.frameCount;
  clock_->Advance(dt);

  // Finish a load asked for during the last frame
  FinishPendingLoad();
  if (scene_) {
    Scene& s = *scene_;
    s.StartNew();

    // Physics steps
    fixedAccumulator_ += dt;
    // Steps have a fixed length and the rest carries over: 0.05 s at 0.02 gives two steps and
    // leaves 0.01. The tolerance keeps rounding from delaying a step that is due.
    while (fixedAccumulator_ >= time.fixedDeltaTime - 1e-9) {
      fixedAccumulator_ -= time.fixedDeltaTime;
      time.fixedTime += time.fixedDeltaTime;
      s.ForEachStarted(Behaviour::kUnusedFixedUpdate, [](Behaviour* b) { b->FixedUpdate(); });
      triggers_.Step(s);
    }

    DispatchInput();
    s.ForEachStarted(Behaviour::kUnusedUpdate, [](Behaviour* b) { b->Update(); });
    s.StepRoutines();
    // Walks a copy, since a step may add an animator; removals wait for RemoveDue, so the pointers
    // hold.
    for (Animator* a : std::vector<Animator*>(s.Animators()))
      if (a->ActiveAndEnabled()) a->Step(dt);
    s.ForEachStarted(Behaviour::kUnusedLateUpdate, [](Behaviour* b) { b->LateUpdate(); });
  }

  // Work handed to the main thread (advert events, finished downloads)
  std::vector<std::function<void()>> posted;
  {
    std::lock_guard lock(postedMutex_);
    // Swapped out under the lock and run without it, so an action can call Post itself without
    // deadlock; what it posts runs next frame.
    posted.swap(posted_);
  }
  for (auto& action : posted) action();

  if (scene_) scene_->RemoveDue(time.time);
  input.EndFrame();
  prefs_.Commit();
}

void Runtime::Advance(double seconds, double fps) {
  // The half step in the loop absorbs rounding: from time 0, 0.3 s at 10 fps runs exactly three
  // frames, as 0.3 + 0.05 is past the target.
  const double step = 1.0 / fps;
  double target = time.time + seconds;
  while (time.time + step / 2 < target && !quit_) Frame(step);
}
