#include "app/game_setup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>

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
  EXPECT_EQ(runtime->prefs().GetInt("qua_number"), 1);
}

}  // namespace
