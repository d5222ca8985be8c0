// The runtime the window, the browser and the driver start from: where its save and its log go.
#include "app/game_setup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {
fs::path FreshFolder() {
  fs::path dir = fs::temp_directory_path() /
                 ("budni-setup-" + std::to_string(getpid()) + "-" +
                  std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  fs::create_directories(dir);
  return dir;
}
}  // namespace

// The browser opens the save through its own store (kept in step with the page's storage) and logs to the
// page's console; the desktop opens the SQLite file and keeps the log beside it.
TEST(GameSetup, SaveAndLogGoWhereTheSetupSays) {
  struct Case {
    bool ownStore;
    bool logFile;
    bool fileOnDisk, logOnDisk;
  } cases[] = {
      {false, true, true, true},    // the window
      {true, false, false, false},  // the browser
  };
  for (const Case& c : cases) {
    fs::path dir = FreshFolder();
    GameSetup setup;
    setup.savePath = (dir / "save.db").string();
    setup.logFile = c.logFile;
    std::string opened;
    if (c.ownStore)
      setup.openSave = [&opened](const std::string& path) {
        opened = path;
        auto store = std::make_unique<MemoryPrefBackend>();
        store->stored["mon"] = int32_t{777};
        return store;
      };
    {
      auto runtime = CreateGameRuntime(setup);
      runtime->log.Write(LogLevel::Info, "a line for the log");
      if (c.ownStore) {
        EXPECT_EQ(opened, *setup.savePath);
        EXPECT_EQ(runtime->prefs().GetInt("mon"), 777);
      }
    }
    EXPECT_EQ(fs::exists(dir / "save.db"), c.fileOnDisk) << "own store: " << c.ownStore;
    EXPECT_EQ(fs::exists(dir / "budni.log"), c.logOnDisk) << "log file: " << c.logFile;
    fs::remove_all(dir);
  }
}
