#include "app/game_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <vector>

#include "app/advert_overlay.h"
#include "app/driver.h"
#include "app/game_setup.h"
#include "app/hit_test.h"
#include "tests/app/picture.h"

namespace {
// The window on SDL's dummy video driver, fed events through SDL's own queue.
class GameWindowTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError(); }
  void TearDown() override {
    window_.reset();
    runtime_.reset();
    SDL_Quit();
  }

  void Start(int scene, const GameSetup& setup = {}) {
    window_.reset();
    runtime_ = CreateGameRuntime(setup);
    runtime_->log.SetEcho(false);
    window_ = std::make_unique<GameWindow>(*runtime_);
    std::string error;
    ASSERT_TRUE(window_->Open(false, error)) << error;
    runtime_->LoadScene(scene);
    Steps(30);
  }
  bool Step() { return window_->Step(1.0 / 60); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) Step();
  }
  void Mouse(Uint32 type, SDL_FPoint p) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = static_cast<int>(p.x);
      e.motion.y = static_cast<int>(p.y);
      e.motion.state = SDL_BUTTON_LMASK;
      e.motion.windowID = SDL_GetWindowID(window_->window());
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<int>(p.x);
      e.button.y = static_cast<int>(p.y);
      e.button.windowID = SDL_GetWindowID(window_->window());
    }
    SDL_PushEvent(&e);
  }
  void Key(SDL_Scancode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = key;
    e.key.windowID = SDL_GetWindowID(window_->window());
    SDL_PushEvent(&e);
  }
  // A touch at a point given as a share of the window's width and height, as SDL reports fingers.
  void Finger(Uint32 type, SDL_FPoint share) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 7;
    e.tfinger.x = share.x;
    e.tfinger.y = share.y;
    e.tfinger.pressure = 1;
    e.tfinger.windowID = SDL_GetWindowID(window_->window());
    SDL_PushEvent(&e);
    Step();
  }
  void Click(SDL_FPoint p) {
    Mouse(SDL_MOUSEBUTTONDOWN, p);
    Step();
    Mouse(SDL_MOUSEBUTTONUP, p);
    Step();
  }
  // A point on the button's face: at mid height, left of its label.
  static SDL_FPoint FacePoint(const Button& button) {
    Rect r = button.gameObject().GetComponent<RectTransform>()->CanvasRect();
    return {r.x + 6, kReferenceHeight - r.y - r.height / 2};
  }

  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<GameWindow> window_;
};

std::vector<std::string> VisibleButtons(Scene& scene) {
  std::vector<std::string> paths;
  for (Button* button : scene.FindObjectsOfType<Button>()) {
    if (!button->interactable || !IsUiVisible(button->gameObject())) continue;
    Rect r = button->gameObject().GetComponent<RectTransform>()->CanvasRect();
    // Only the buttons that are on top where they are drawn can be tapped there.
    if (HitTestUi(scene, {r.x + 6, r.y + r.height / 2}) == button)
      paths.push_back(button->gameObject().Path());
  }
  return paths;
}

// The buttons drawn in view with something else on top of every point of them.
std::vector<std::string> CoveredButtons(Runtime& runtime) {
  std::vector<std::string> paths;
  for (Button* button : runtime.activeScene()->FindObjectsOfType<Button>())
    if (button->interactable && DrawnRect(runtime, button->gameObject()) &&
        !ReachablePoint(runtime, button->gameObject()))
      paths.push_back(button->gameObject().Path());
  return paths;
}

TEST_F(GameWindowTest, EveryVisibleButtonOfEverySceneTakesATapWhereItIsDrawn) {
  int tapped = 0;
  for (int scene = 0; scene <= 5; ++scene) {
    Start(scene);
    std::vector<std::string> paths = VisibleButtons(*runtime_->activeScene());
    for (const std::string& path : paths) {
      Start(scene);  // each tap on a fresh scene: buttons travel, quit or open panels
      GameObject* obj = runtime_->activeScene()->Find(path);
      ASSERT_NE(obj, nullptr) << path;
      auto* button = obj->GetComponent<Button>();
      SDL_FPoint p = FacePoint(*button);
      // Drawn there: the point changes when the button is hidden (an overlay may tint it, as the sleep
      // screen does at home).
      Color shown = Picture(*runtime_).At(p.x, p.y);
      obj->SetActive(false);
      Color hidden = Picture(*runtime_).At(p.x, p.y);
      obj->SetActive(true);
      EXPECT_FALSE(Near(shown, hidden, 0.04f)) << path << " is not drawn where it lies";
      int clicks = 0;
      button->onClick.AddListener([&clicks] { ++clicks; });
      Click(p);
      EXPECT_EQ(clicks, 1) << path;
      tapped += clicks;
    }
  }
  EXPECT_GT(tapped, 10);
}

TEST_F(GameWindowTest, AStillScreenIsNotDrawnAgainUntilSomethingChanges) {
  Start(0);
  // The menu at rest: nothing moves, so nothing is drawn.
  Steps(5);
  EXPECT_FALSE(window_->drew());
  // A pressed button looks pressed: drawn.
  auto* button = runtime_->activeScene()->Find("Canvas/Menu/Buttons/ShowSettings")->GetComponent<Button>();
  Mouse(SDL_MOUSEBUTTONDOWN, FacePoint(*button));
  Step();
  EXPECT_TRUE(window_->drew());
  Step();
  EXPECT_FALSE(window_->drew());
  // The window uncovered needs its picture again.
  SDL_Event shown{};
  shown.type = SDL_WINDOWEVENT;
  shown.window.event = SDL_WINDOWEVENT_EXPOSED;
  shown.window.windowID = SDL_GetWindowID(window_->window());
  SDL_PushEvent(&shown);
  Step();
  EXPECT_TRUE(window_->drew());
}

TEST_F(GameWindowTest, ACoveredButtonTakesNoTapInTheWindowNorFromTheDriver) {
  int covered = 0;
  for (int scene = 0; scene <= 5; ++scene) {
    Start(scene);
    for (const std::string& path : CoveredButtons(*runtime_)) {
      ++covered;
      // The window: a click where the button is drawn goes to what lies over it.
      Start(scene);
      auto* button = runtime_->activeScene()->Find(path)->GetComponent<Button>();
      int clicks = 0;
      button->onClick.AddListener([&clicks] { ++clicks; });
      std::optional<SDL_FRect> drawn = DrawnRect(*runtime_, button->gameObject());
      ASSERT_TRUE(drawn) << path;
      Click(PressPoints(*drawn).front());
      Click(FacePoint(*button));
      EXPECT_EQ(clicks, 0) << path;

      // The driver: the same tap fails, naming the button and its cover.
      Start(scene);
      button = runtime_->activeScene()->Find(path)->GetComponent<Button>();
      button->onClick.AddListener([&clicks] { ++clicks; });
      std::ostringstream out, err;
      HeadlessDriver driver(*runtime_, out);
      EXPECT_EQ(driver.Run(ParseScript("tap \"" + path + "\"\n"), err), 1) << path;
      EXPECT_NE(err.str().find(path + ") is covered by "), std::string::npos) << err.str();
      EXPECT_EQ(clicks, 0) << path;
    }
  }
  // The home's first morning stacks its panels over the room's controls.
  EXPECT_GT(covered, 5);
}

TEST_F(GameWindowTest, HeldButtonLooksPressedAndReleasingElsewhereDoesNotTap) {
  Start(0);
  auto* button = runtime_->activeScene()->Find("Canvas/Menu/Buttons/ShowSettings")->GetComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&clicks] { ++clicks; });
  SDL_FPoint p = FacePoint(*button);
  Mouse(SDL_MOUSEBUTTONDOWN, p);
  Step();
  EXPECT_TRUE(button->pressed);
  Mouse(SDL_MOUSEMOTION, {p.x, p.y + 200});
  Step();
  EXPECT_FALSE(button->pressed);
  Mouse(SDL_MOUSEBUTTONUP, {p.x, p.y + 200});
  Step();
  EXPECT_EQ(clicks, 0);

  Click(p);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->pressed);
  EXPECT_TRUE(runtime_->activeScene()->Find("Canvas/Menu/Settings")->activeSelf());
}

TEST_F(GameWindowTest, ResizedWindowKeepsTheCanvasShapeAndTapsLandOnIt) {
  Start(0);
  // 1600 × 1000: the canvas scales by 1.25 to 1600 × 900, with bars of 50 above and below.
  SDL_SetWindowSize(window_->window(), 1600, 1000);
  Steps(2);
  auto* button = runtime_->activeScene()->Find("Canvas/Menu/Buttons/ShowSettings")->GetComponent<Button>();
  SDL_FPoint p = FacePoint(*button);
  Click({p.x * 1.25f, 50 + p.y * 1.25f});
  EXPECT_TRUE(runtime_->activeScene()->Find("Canvas/Menu/Settings")->activeSelf());
  EXPECT_EQ(runtime_->screen.width, 1280);  // the game keeps seeing the reference canvas

  // A finger reports where it is across the whole window.
  SDL_FPoint back =
      FacePoint(*runtime_->activeScene()->Find("Canvas/Menu/Settings/ShowMenu")->GetComponent<Button>());
  Finger(SDL_FINGERDOWN, {back.x * 1.25f / 1600, (50 + back.y * 1.25f) / 1000});
  Finger(SDL_FINGERUP, {back.x * 1.25f / 1600, (50 + back.y * 1.25f) / 1000});
  EXPECT_FALSE(runtime_->activeScene()->Find("Canvas/Menu/Settings")->activeSelf());
}

TEST_F(GameWindowTest, TouchTapReachesTheButton) {
  Start(0);
  auto* button = runtime_->activeScene()->Find("Canvas/Menu/Buttons/ShowSettings")->GetComponent<Button>();
  SDL_FPoint p = FacePoint(*button);
  Finger(SDL_FINGERDOWN, {p.x / kReferenceWidth, p.y / kReferenceHeight});
  Finger(SDL_FINGERUP, {p.x / kReferenceWidth, p.y / kReferenceHeight});
  EXPECT_TRUE(runtime_->activeScene()->Find("Canvas/Menu/Settings")->activeSelf());
}

class BackProbe : public Behaviour {
 public:
  std::vector<bool> seen;
  void Update() override { seen.push_back(runtime().input.backPressed); }
};

TEST_F(GameWindowTest, MakerLinksOpenInTheDesktopsBrowser) {
  // A stand-in for the desktop's opener that notes the address it was given.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("budni_opener_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path noted = dir / "opened.txt";
  std::ofstream(dir / "xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << noted.string() << "'\n";
  std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (dir.string() + ":" + path).c_str(), 1);

  Start(1);
  std::ostringstream out, err;
  HeadlessDriver driver(*runtime_, out);
  ASSERT_EQ(driver.Run(ParseScript("tap Проснуться\ntap Забрать\ntap Пропустить\ntap Комната\n"
                                   "tap \"Автор игры\"\n"),
                       err),
            0)
      << err.str();
  GameObject* link = runtime_->activeScene()->Find("Overlay/MakerPanel/telegram");
  ASSERT_NE(link, nullptr);
  runtime_->web().OpenUrl("file:///etc/passwd");  // refused before it reaches the desktop
  Click(FacePoint(*link->GetComponent<Button>()));
  ASSERT_EQ(runtime_->web().openedUrls().size(), 1u);
  const std::string expected = runtime_->web().openedUrls()[0] + "\n";
  std::string seen;
  for (int tries = 0; tries < 200 && seen != expected; ++tries) {
    SDL_Delay(25);  // the opener runs in a process of its own
    std::ifstream in(noted);
    seen.assign(std::istreambuf_iterator<char>(in), {});
  }
  setenv("PATH", path.c_str(), 1);
  std::filesystem::remove_all(dir);
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(expected.rfind("https://", 0), 0u) << expected;
}

TEST_F(GameWindowTest, EscapeIsBackForOneFrame) {
  Start(0);
  auto* probe = runtime_->activeScene()->CreateObject("Probe")->AddComponent<BackProbe>();
  Step();
  Key(SDL_SCANCODE_ESCAPE);
  Step();
  Step();
  EXPECT_EQ(probe->seen, (std::vector<bool>{false, true, false}));
}

TEST_F(GameWindowTest, EscapeLeavesTheMenusSettingsPage) {
  Start(0);
  Click(
      FacePoint(*runtime_->activeScene()->Find("Canvas/Menu/Buttons/ShowSettings")->GetComponent<Button>()));
  ASSERT_TRUE(runtime_->activeScene()->Find("Canvas/Menu/Settings")->activeSelf());
  Key(SDL_SCANCODE_ESCAPE);
  Step();
  EXPECT_FALSE(runtime_->activeScene()->Find("Canvas/Menu/Settings")->activeSelf());
  EXPECT_TRUE(runtime_->activeScene()->Find("Canvas/Menu/Buttons")->activeSelf());
}

TEST_F(GameWindowTest, QuitFromTheWindowEndsTheGame) {
  Start(0);
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  EXPECT_FALSE(Step());
  EXPECT_TRUE(runtime_->quitRequested());
}

TEST_F(GameWindowTest, F11SwitchesFullscreen) {
  Start(0);
  Key(SDL_SCANCODE_F11);
  Step();
  EXPECT_TRUE(SDL_GetWindowFlags(window_->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  Key(SDL_SCANCODE_F11);
  Step();
  EXPECT_FALSE(SDL_GetWindowFlags(window_->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
}

TEST_F(GameWindowTest, DoublingAdvertCoversTheHomeAndItsDrawnCloseButtonPaysTheDoubling) {
  GameSetup setup;
  setup.controllableClock = true;  // the food stand cooks by the wall clock
  Start(0, setup);
  // A first morning played through, a day that earned 150 coins by the food stand's task, and bedtime.
  std::ostringstream out, err;
  HeadlessDriver driver(*runtime_, out);
  ASSERT_EQ(driver.Run(ParseScript("tap \"Новая игра\"\ntap ShowZero\ntap Играть\nframes 2\ntap Проснуться\n"
                                   "tap Забрать\ntap Пропустить\ntap \"В город\"\nwait 1.5\n"
                                   "tap GoShava(true)\ntap Buy(0)\nwait 10\ntap Eat\ntap GoShava(false)\n"
                                   "tap Домой\nwait 1.5\ntap Задания\ntap GetReward(0)\ntap Закрыть\n"
                                   "tap GoSleep\n"),
                       err),
            0)
      << err.str();
  Steps(2);
  Scene& home = *runtime_->activeScene();
  auto* doubling = home.Find("Overlay/panel_day/ShowRewardedAdZeLv")->GetComponent<Button>();
  auto* nextDay = home.Find("Overlay/panel_day/GoNextDay")->GetComponent<Button>();
  int nights = 0;
  nextDay->onClick.AddListener([&nights] { ++nights; });
  const int money = runtime_->prefs().GetInt("mon", 0);
  Picture summary(*runtime_);

  Click(FacePoint(*doubling));
  LocalAdService& ads = *LocalAds(*runtime_);
  ASSERT_TRUE(ads.overlay().showing);
  Picture advert(*runtime_);
  EXPECT_GT(advert.CountDifferent(summary), 1280 * 720 / 2);

  // The summary's own button lies under the advert: a tap there is the advert's.
  Click(FacePoint(*nextDay));
  EXPECT_EQ(nights, 0);
  EXPECT_TRUE(ads.overlay().showing);

  // Watched to its end, closed where its button is drawn: the day's earnings are doubled.
  runtime_->Advance(ads.settings.videoSeconds);
  SDL_FRect close = AdvertCloseRect();
  Click({close.x + close.w / 2, close.y + close.h / 2});
  EXPECT_FALSE(ads.overlay().showing);
  EXPECT_EQ(runtime_->prefs().GetInt("mon", 0), money + 150);
  EXPECT_EQ(runtime_->prefs().GetInt("daily_money", 0), 300);
  EXPECT_LT(Picture(*runtime_).CountDifferent(summary), 1280 * 720 / 4);
}

// Wayland's client library, asked with no session around it, complains on standard error; the player's
// terminal shows only the game's own line (written to `err` here).
TEST(RunWindow, WithoutADisplayNamesHeadlessAndExitsWithTwoAndNothingElseReachesTheTerminal) {
  auto saved = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  const char* kSession[] = {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"};
  std::vector<std::optional<std::string>> before;
  for (const char* name : kSession) before.push_back(saved(name));
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("XDG_RUNTIME_DIR");
  for (const char* driver : {"x11", "wayland"}) {
    SCOPED_TRACE(driver);
    setenv("SDL_VIDEODRIVER", driver, 1);
    CommandLine cl;
    std::ostringstream err;
    testing::internal::CaptureStderr();
    int status = RunWindow(cl, err);
    std::string terminal = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 2);
    EXPECT_NE(err.str().find("--headless"), std::string::npos) << err.str();
    EXPECT_EQ(terminal, "");
  }
  for (size_t i = 0; i < before.size(); ++i) {
    if (before[i])
      setenv(kSession[i], before[i]->c_str(), 1);
    else
      unsetenv(kSession[i]);
  }
}
}  // namespace
