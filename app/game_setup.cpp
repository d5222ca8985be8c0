#include "app/game_setup.h"

#include <filesystem>
#include <random>

#include "app/font_book.h"
#include "content/content.h"
#include "content/saved_keys.h"
#include "platform/prefs_sqlite.h"

std::unique_ptr<Runtime> CreateGameRuntime(const GameSetup& setup) {
  RuntimeOptions options;
  if (setup.savePath) {
    options.store = setup.openSave ? setup.openSave(*setup.savePath)
                                   : std::make_unique<SqlitePrefBackend>(*setup.savePath);
    if (setup.logFile)
      options.logPath = (std::filesystem::path(*setup.savePath).parent_path() / "budni.log").string();
  }
  if (setup.clock || setup.controllableClock) {
    uint64_t start = setup.clock ? TicksFromLocal(*setup.clock) : SystemWallClock().Ticks();
    options.clock = std::make_unique<ManualWallClock>(start);
  } else {
    options.clock = std::make_unique<SystemWallClock>();
  }
  options.seed = setup.seed != 0 ? setup.seed : std::random_device{}();
  // The runtime opens the log first: everything below, the store included, may have a line for it.
  auto runtime = std::make_unique<Runtime>(std::move(options));
  // The real font measures labels headless too, so the driver lays out what the window shows.
  runtime->SetTextMeasurer(MakeTextMeasurer());
  runtime->SetWebService(MakeNetworkWebService(*runtime));
  AddSavedKeys(runtime->prefs().Rules());
  RegisterScenes(*runtime);
  return runtime;
}
