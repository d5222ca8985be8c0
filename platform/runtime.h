#pragma once
// The runtime: scenes by index and name, the frame loop, clocks, chance, the store and the
// other services. Everything runs on one thread; see Frame() for the order of a frame.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/ads.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/text_measure.h"
#include "platform/ui.h"
#include "platform/web.h"

struct GameTime {
  double time = 0;       // game seconds since launch
  double deltaTime = 0;  // this frame
  double fixedTime = 0;  // physics time
  double fixedDeltaTime = 0.02;
  double realtimeSinceStartup = 0;
  long long frameCount = 0;
};

// Progress of a background scene load; it completes at the start of the next frame.
struct AsyncLoad {
  bool isDone = false;
};

using SceneBuilder = std::function<void(Scene&)>;

struct RuntimeOptions {
  std::unique_ptr<PrefBackend> store;  // memory when null
  // The file of the diagnostic log (none when empty); opened before the store, so whatever the store
  // finds wrong with the save on disk is in it.
  std::string logPath;
  std::unique_ptr<WallClock> clock;    // a controllable clock when null
  uint32_t seed = 1;
  std::unique_ptr<TextMeasurer> textMeasurer;  // fixed metrics when null
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime that is playing; the last one created.
  static Runtime& Current();

  // Scene list
  void RegisterScene(int index, std::string name, SceneBuilder builder);
  std::shared_ptr<AsyncLoad> LoadSceneAsync(int index);
  std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);
  // Loads now, outside a frame (start-up and tests).
  void LoadScene(int index);
  Scene* activeScene() const { return scene_.get(); }
  std::string ActiveSceneName() const { return scene_ ? scene_->name() : ""; }
  int SceneIndexOf(const std::string& name) const;
  std::string SceneNameOf(int index) const;
  void Quit();
  bool quitRequested() const { return quit_; }

  // One frame of `dt` seconds.
  void Frame(double dt);
  // Runs frames at `fps` until `seconds` of game time have passed.
  void Advance(double seconds, double fps = 60);
  // Game seconds until a frame has something due (a routine's wait ends, a delayed removal, a load or
  // work handed over from another thread); 0 when the next frame has. Components' own frame steps may
  // still change things on any frame: this is for a window that has nothing to draw.
  double SecondsToNextTimer();
  // Runs an action between frames (after late update), on the main thread; callable from any thread.
  void Post(std::function<void()> action);
  // Input that reaches the scene in the next frame's input step.
  void QueueTap(Button* button);
  void QueueObjectTap(GameObject* object);
  void QueueScreenTap(Vector2 screenPoint);
  // A point of the screen on the reference canvas the interface is laid out on.
  Vector2 CanvasPoint(Vector2 screenPoint) const {
    return {screenPoint.x * kReferenceWidth / static_cast<float>(screen.width),
            screenPoint.y * kReferenceHeight / static_cast<float>(screen.height)};
  }

  // Services
  PrefStore& prefs() { return prefs_; }
  WallClock& clock() { return *clock_; }
  Random random;
  GameTime time;
  Input input;
  Screen screen;
  AudioMixer audio;
  QualitySettings quality;
  EventSystemState ui;
  Log log;
  const TextMeasurer& textMeasurer() const { return *textMeasurer_; }
  void SetTextMeasurer(std::unique_ptr<TextMeasurer> m) { textMeasurer_ = std::move(m); }
  // Opening addresses and downloading pictures; offline until the app installs the real service.
  WebService& web() { return *web_; }
  void SetWebService(std::unique_ptr<WebService> service);
  // The advertising service: the local one, which needs no network (platform/ads.h).
  AdService& ads() { return *ads_; }

  // Class-wide state of the game's components lives here, so a fresh runtime starts clean.
  template <class T>
  T& Shared() {
    auto& slot = shared_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

 private:
  struct SceneEntry {
    int index;
    std::string name;
    SceneBuilder builder;
  };
  void FinishPendingLoad();
  void DispatchInput();
  void RequestLoad(int index, std::shared_ptr<AsyncLoad> op);

  PrefStore prefs_;
  std::unique_ptr<WallClock> clock_;
  std::unique_ptr<TextMeasurer> textMeasurer_;
  std::unique_ptr<AdService> ads_;
  std::vector<SceneEntry> scenes_;
  std::unique_ptr<Scene> scene_;
  int pendingLoad_ = -1;
  std::shared_ptr<AsyncLoad> pendingOp_;
  double fixedAccumulator_ = 0;
  TriggerTracker triggers_;
  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
  std::vector<Ref<Button>> tappedButtons_;
  std::vector<Ref<GameObject>> tappedObjects_;
  std::vector<Vector2> tappedPoints_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> shared_;
  bool quit_ = false;
  Log* previousLog_ = nullptr;
  std::unique_ptr<WebService> web_;
};
