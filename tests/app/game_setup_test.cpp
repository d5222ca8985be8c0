// The runtime the window, the browser and the driver start from: where its save and its log go.
#include "app/game_setup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/prefs_sqlite.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder for the game's save and log, removed at the end.
class GameFolder : public ::testing::Test {
 protected:
  GameFolder() {
    dir = fs::temp_directory_path() /
          ("budni-setup-" + std::to_string(getpid()) + "-" +
           std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    save = dir / "budni" / "save.db";
  }
  ~GameFolder() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  std::string LogFile() const {
    std::ifstream in(save.parent_path() / "budni.log");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path dir, save;
};

TEST_F(GameFolder, WhatTheStoreFindsAtTheStartIsInTheLog) {
  fs::create_directories(save.parent_path());
  std::ofstream(save) << "a save overwritten by something else entirely";
  {
    GameSetup setup;
    setup.savePath = save.string();
    auto runtime = CreateGameRuntime(setup);
    runtime->log.SetEcho(false);
  }
  EXPECT_NE(LogFile().find(save.string() + " is damaged"), std::string::npos) << LogFile();
}

TEST_F(GameFolder, TheFirstStartMakesTheFolderForItsLog) {
  GameSetup setup;
  setup.savePath = save.string();
  {
    auto runtime = CreateGameRuntime(setup);
    runtime->log.SetEcho(false);
    LogWarning("a line of the first run");
  }
  EXPECT_NE(LogFile().find("a line of the first run"), std::string::npos);
}

TEST_F(GameFolder, TheGameReadsItsKeysWithinTheirRanges) {
  {
    PrefStore store(std::make_unique<SqlitePrefBackend>(save.string()));
    store.SetInt("qua_number", INT_MIN);
    ASSERT_TRUE(store.Commit());
  }
  GameSetup setup;
  setup.savePath = save.string();
  auto runtime = CreateGameRuntime(setup);
  runtime->log.SetEcho(false);
  EXPECT_EQ(runtime->prefs().GetInt("qua_number"), 0);
}

// The browser opens the save through its own store (kept in step with the page's storage) and logs to the
// page's console; the desktop opens the SQLite file and keeps the log beside it.
TEST_F(GameFolder, SaveAndLogGoWhereTheSetupSays) {
  struct Case {
    bool ownStore;
    bool logFile;
    bool fileOnDisk, logOnDisk;
  } cases[] = {
      {false, true, true, true},    // the window
      {true, false, false, false},  // the browser
  };
  for (const Case& c : cases) {
    GameSetup setup;
    setup.savePath = save.string();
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
      runtime->log.SetEcho(false);
      runtime->log.Write(LogLevel::Info, "a line for the log");
      if (c.ownStore) {
        EXPECT_EQ(opened, *setup.savePath);
        EXPECT_EQ(runtime->prefs().GetInt("mon"), 777);
      }
    }
    EXPECT_EQ(fs::exists(save), c.fileOnDisk) << "own store: " << c.ownStore;
    EXPECT_EQ(fs::exists(save.parent_path() / "budni.log"), c.logOnDisk) << "log file: " << c.logFile;
    fs::remove_all(dir);
  }
}

}  // namespace
