// The game in a browser page: the kept save is read in first, then the window opens on the page's canvas
// and the browser drives the frames, one each time it paints. Maker links open in a new tab. Quitting
// writes the save back and leaves the page to its shell. The page (web/index.html) hears of the first
// frame and of the end through Module.budniEvent.
#include <emscripten.h>

#include <algorithm>

#include "app/browser_save_web.h"
#include "app/game_setup.h"
#include "app/game_window.h"
#include "app/page_web.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace {
struct Page {
  std::unique_ptr<Runtime> runtime;
  std::unique_ptr<GameWindow> window;
  double lastSeconds = 0;
};

Page& ThePage() {
  static Page page;
  return page;
}

// clang-format off
EM_JS(void, budni_open_tab, (const char* url), { window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer'); });
EM_JS(void, budni_tell_page, (const char* what), {
  if (Module.budniEvent) Module.budniEvent(UTF8ToString(what));
});
// clang-format on

double NowSeconds() {
  return emscripten_get_now() / 1000;
}

void Frame() {
  Page& page = ThePage();
  double now = NowSeconds();
  // A tab in the background gets no frames; coming back counts as one short frame, as on the desktop.
  double dt = std::min(0.1, now - page.lastSeconds);
  page.lastSeconds = now;
  if (!page.window->Step(dt)) {
    emscripten_cancel_main_loop();
    WriteBrowserSaveNow();
    LogInfo("page: the game was closed after " + std::to_string(page.runtime->time.frameCount) + " frames");
    budni_tell_page("closed");
    return;
  }
  if (page.runtime->time.frameCount == 1) budni_tell_page("first-frame");
}

void Start() {
  Page& page = ThePage();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    LogError(std::string("page: SDL does not start: ") + SDL_GetError());
    budni_tell_page("failed");
    return;
  }
  GameSetup setup;
  setup.savePath = kBrowserSavePath;
  setup.openSave = OpenBrowserSave;
  setup.logFile = false;  // the page's console shows the log
  page.runtime = CreateGameRuntime(setup);
  page.runtime->web().onOpenUrl = [](const std::string& url) { budni_open_tab(url.c_str()); };
  auto window = std::make_unique<GameWindow>(*page.runtime);
  std::string error;
  if (!window->Open(false, error)) {
    LogError("page: " + error);
    budni_tell_page("failed");
    return;
  }
  window->EnableSound();
  page.window = std::move(window);
  page.runtime->LoadScene(0);
  page.lastSeconds = NowSeconds();
  emscripten_set_main_loop(Frame, 0, 0);
}
}  // namespace

Runtime* PageRuntime() {
  return ThePage().window ? ThePage().runtime.get() : nullptr;
}

int main() {
  Resources::SetRoot("/Resources");
  LoadBrowserSave(Start);
  return 0;  // the page lives on; the save's load starts the game
}
