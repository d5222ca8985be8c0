#include "app/game_window.h"

#include <algorithm>
#include <ostream>

#include "platform/log.h"
#include "platform/quiet_stderr.h"

namespace {
// The maker's links in the player's browser. The web service lets only http and https addresses through,
// and SDL hands the address to the desktop's opener as one argument, never through a shell.
void OpenInBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) LogWarning("window: cannot open " + url + ": " + SDL_GetError());
}
}  // namespace

GameWindow::GameWindow(Runtime& runtime) : runtime_(runtime), pointer_(runtime) {}

GameWindow::~GameWindow() {
  runtime_.web().onOpenUrl = nullptr;
  scene_.reset();
  sound_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

bool GameWindow::Open(bool fullscreen, std::string& error) {
  const int w = static_cast<int>(kReferenceWidth), h = static_cast<int>(kReferenceHeight);
  auto create = [&](Uint32 density) {
    window_ =
        SDL_CreateWindow("Будни", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                         SDL_WINDOW_RESIZABLE | density | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (window_) SDL_SetWindowMinimumSize(window_, w / 2, h / 2);
    return window_ != nullptr;
  };
  bool opened;
  {
    // The graphics drivers say on the terminal what they tried; the game's own line says what failed.
    QuietStderr quiet("window");
    opened = create(SDL_WINDOW_ALLOW_HIGHDPI);
    if (opened)
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (opened && !renderer_) {
      // The software renderer fills a window at its size in points: in a high-density one (a browser's
      // canvas at three pixels a point) its picture would take a corner.
      SDL_DestroyWindow(window_);
      opened = create(0);
      if (opened) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
  }
  if (!opened) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  if (!renderer_) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return false;
  }
  // The reference canvas, scaled to the window with bars where the shapes differ; pointer events
  // arrive in its pixels, so the runtime's screen stays the reference size.
  SDL_RenderSetLogicalSize(renderer_, w, h);
  runtime_.screen = {w, h};
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  LogInfo(std::string("window: drawing with the ") + (info.name ? info.name : "?") + " renderer");
  scene_ = std::make_unique<SceneRenderer>(renderer_, FontsFor(runtime_));
  runtime_.web().onOpenUrl = OpenInBrowser;
  return true;
}

void GameWindow::ToggleFullscreen() {
  bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool GameWindow::Step(double dt) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) runtime_.Quit();
    if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat)
      ToggleFullscreen();
    // Shown, uncovered, resized: the window needs its picture again.
    if (e.type == SDL_WINDOWEVENT) redraw_ = true;
    pointer_.Handle(e);
  }
  if (runtime_.quitRequested()) return false;
  runtime_.Frame(dt);
  pointer_.AfterFrame();
  scene_->SetAdvertCloseHeld(pointer_.advertCloseHeld());
  // A frame that would show what is on screen already is not drawn.
  drew_ = redraw_ || scene_->Changed(runtime_);
  if (drew_) {
    scene_->Draw(runtime_, dt);
    SDL_RenderPresent(renderer_);
    redraw_ = false;
  }
  // The picture first, then the sound: opening the device and making the music wait for the first
  // frame, not the other way round.
  if (wantSound_ && !sound_) sound_ = std::make_unique<SoundOutput>();
  if (sound_) sound_->Update(runtime_);
  return !runtime_.quitRequested();
}

void GameWindow::Run() {
  const Uint64 rate = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  for (;;) {
    Uint64 now = SDL_GetPerformanceCounter();
    // A long stall (a dragged window) counts as one short frame, not a jump in the game.
    double dt = std::min(0.1, static_cast<double>(now - last) / static_cast<double>(rate));
    last = now;
    if (!Step(dt)) break;
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(rate);
    if (!drew_) {
      // Nothing on screen moves: sleep until the player does something or the game's next timer is due,
      // looking in now and then for what the game's components change on their own (a countdown).
      double wait = std::clamp(runtime_.SecondsToNextTimer(), kFrameSeconds, kIdleLookSeconds) - spent;
      if (wait > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(wait * 1000));
    } else if (spent < kFrameSeconds) {
      // Vsync may already hold the pace; the dummy and software drivers have none.
      SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000));
    }
  }
}

namespace {
// SDL falls back to its offscreen driver when there is no display; a window there is seen by nobody,
// so it counts as no display unless it was asked for by name (the tests ask for "dummy").
bool OpenVideo(std::string& why) {
  int status = 0;
  {
    // Without a display, Wayland's client library complains on the terminal before SDL gives up.
    QuietStderr quiet("window");
    status = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  if (status != 0) {
    why = SDL_GetError();
    return false;
  }
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    why = "only SDL's " + driver + " video driver is available";
    SDL_Quit();
    return false;
  }
  return true;
}
}  // namespace

int RunWindow(const CommandLine& cl, std::ostream& err) {
  std::string why;
  if (!OpenVideo(why)) {
    err << "budni: no display to open the window on (" << why
        << "); play without one with --headless --script FILE (see --help)\n";
    return 2;
  }
  int status = 0;
  {
    auto runtime = CreateGameRuntime(cl.setup);
    GameWindow window(*runtime);
    std::string error;
    if (!window.Open(cl.fullscreen, error)) {
      err << "budni: " << error << "; play without a window with --headless --script FILE (see --help)\n";
      status = 2;
    } else {
      window.EnableSound();
      runtime->LoadScene(0);
      Uint64 start = SDL_GetTicks64();
      window.Run();
      double seconds = static_cast<double>(SDL_GetTicks64() - start) / 1000;
      LogInfo("window: closed after " + std::to_string(runtime->time.frameCount) + " frames in " +
              std::to_string(seconds) + " s");
    }
  }
  SDL_Quit();
  return status;
}
