// The game killed at random moments of headless play: after every kill the save is whole, holds the
// last committed frame entirely, and the next start loads it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <iostream>
#include <random>
#include <sstream>
#include <thread>

#include "tests/reliability/game_process.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMarks = 12;  // as many keys as the player's statistics write together

// Random play that never fails a line: travel, frames, waits, clock jumps, and each block of it
// writes the same number under every mark in one frame.
std::string RandomPlay(std::mt19937& random) {
  std::ostringstream script;
  script << "start\ntap \"Новая игра\"\ntap ShowZero\nscene Simulation\n";
  for (int block = 1; block <= 20000; ++block) {
    for (int mark = 0; mark < kMarks; ++mark) script << "set mark_" << mark << " int " << block << '\n';
    switch (random() % 4) {
      case 0:
        script << "frames " << 1 + random() % 5 << '\n';
        break;
      case 1:
        script << "wait " << (random() % 30) / 10.0 << '\n';
        break;
      case 2:
        script << "scene " << 1 + random() % 5 << "\nframes 1\n";
        break;
      default:
        script << "clock +" << random() % 7200 << "\nframes 1\n";
        break;
    }
  }
  return script.str();
}

struct Found {
  std::string integrity;
  std::map<std::string, std::string> values;  // key → value as text
};

Found ReadSave(const fs::path& save) {
  Found found;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(save.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    found.integrity = sqlite3_errmsg(db);
    sqlite3_close(db);
    return found;
  }
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW)
    found.integrity = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  sqlite3_finalize(stmt);
  if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &stmt, nullptr) == SQLITE_OK)
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      const auto* value = sqlite3_column_text(stmt, 1);
      found.values[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] =
          value ? reinterpret_cast<const char*>(value) : "";
    }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return found;
}

TEST(KilledGame, LeavesAWholeSaveWithItsLastFrameThatTheNextStartLoads) {
  const long runs = EnvNumber("BUDNI_KILL_RUNS", 40);
  const auto seed = static_cast<unsigned>(EnvNumber("BUDNI_KILL_SEED", std::random_device{}()));
  std::cout << "kill -9 runs: " << runs << ", seed " << seed << " (replay with BUDNI_KILL_SEED=" << seed
            << ")\n";
  std::mt19937 random(seed);
  const char* playerKeys[] = {"years", "lif",      "ea",      "day",         "mon",         "skill",
                              "dia",   "max_life", "max_eat", "daily_skill", "daily_money", "daily_diamonds"};
  int committed = 0;
  for (long run = 0; run < runs; ++run) {
    SCOPED_TRACE("run " + std::to_string(run) + " of seed " + std::to_string(seed));
    TempFolder work("kill");
    const fs::path save = work.path() / "budni" / "save.db";
    GameLaunch launch;
    launch.save = save;
    launch.script = RandomPlay(random);
    const pid_t game = StartGame(launch, work.path());
    // Killed once it has a save, anywhere from its first frames to well into play.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!fs::exists(save) && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 1'500'000));
    kill(game, SIGKILL);
    const GameRun killed = WaitForGame(game, work.path(), std::chrono::seconds(10));
    ASSERT_EQ(killed.status, -1) << "the play ended before the kill: " << killed.err;

    const Found found = ReadSave(save);
    ASSERT_EQ(found.integrity, "ok");
    // The marks of one frame are all there or none is, and all from the same frame.
    const auto first = found.values.find("mark_0");
    for (int mark = 1; mark < kMarks; ++mark) {
      const auto it = found.values.find("mark_" + std::to_string(mark));
      ASSERT_EQ(it == found.values.end(), first == found.values.end()) << "half a frame: mark_" << mark;
      if (first != found.values.end()) {
        ASSERT_EQ(it->second, first->second) << "mark_" << mark;
      }
    }
    if (found.values.count("_isNull_") && found.values.at("_isNull_") == "1") {
      for (const char* key : playerKeys) ASSERT_EQ(found.values.count(key), 1u) << key;
    }
    if (first != found.values.end()) ++committed;

    // The next start finds the same frame and plays on.
    std::ostringstream check;
    for (int mark = 0; mark < kMarks; ++mark)
      check << "expect mark_" << mark << ' ' << (first == found.values.end() ? "(missing)" : first->second)
            << '\n';
    check << "start\nscene Simulation\nframes 30\nscene City\nframes 30\nquit\n";
    launch.script = check.str();
    fs::create_directories(work.path() / "check");
    const GameRun next = RunGame(launch, work.path() / "check");
    ASSERT_FALSE(next.timedOut);
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(ReadFile(save.parent_path() / "budni.log").find("is damaged"), std::string::npos);
  }
  std::cout << "saves killed after their first marked frame: " << committed << " of " << runs << '\n';
}

}  // namespace
