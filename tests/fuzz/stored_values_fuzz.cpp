// libFuzzer target for what a save may hold; built and run by scripts/fuzz.sh, not by the tests.
// The input is rows of a save in the driver's dump form ("KEY<TAB>TYPE<TAB>VALUE" a line), written
// into the save file as they stand (a number too wide, a NaN, a type the game never writes); the
// game then starts on it and plays a minute through every scene, tapping what the screen offers.
// A crash, a sanitizer report or a hang is a fault.
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/driver.h"
#include "app/game_setup.h"
#include "tests/support/dump_ui.h"

namespace fs = std::filesystem;

namespace {
const fs::path& Folder() {
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "budni-fuzz-save-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return fs::path(pattern);
  }();
  return folder;
}

void WriteRows(const fs::path& save, const std::string& rows) {
  sqlite3* db = nullptr;
  sqlite3_stmt* insert = nullptr;
  if (sqlite3_open(save.c_str(), &db) != SQLITE_OK ||
      sqlite3_exec(db,
                   "PRAGMA journal_mode=WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, "
                   "type INTEGER NOT NULL, value)",
                   nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES(?1, ?2, ?3)", -1, &insert, nullptr) !=
          SQLITE_OK)
    std::abort();
  std::istringstream lines(rows);
  std::string line;
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  while (std::getline(lines, line)) {
    const size_t first = line.find('\t');
    const size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
    if (second == std::string::npos) continue;
    const std::string key = line.substr(0, first), type = line.substr(first + 1, second - first - 1);
    const std::string value = line.substr(second + 1);
    sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    char* end = nullptr;
    if (type == "int") {
      sqlite3_bind_int(insert, 2, 0);
      const long long number = std::strtoll(value.c_str(), &end, 10);
      if (*end == '\0' && !value.empty())
        sqlite3_bind_int64(insert, 3, number);
      else
        sqlite3_bind_text(insert, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    } else if (type == "float") {
      sqlite3_bind_int(insert, 2, 1);
      const double number = std::strtod(value.c_str(), &end);
      if (*end == '\0' && !value.empty())
        sqlite3_bind_double(insert, 3, number);  // a NaN is stored as NULL
      else
        sqlite3_bind_text(insert, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    } else {
      sqlite3_bind_int(insert, 2, type == "text" ? 2 : std::atoi(type.c_str()));
      sqlite3_bind_text(insert, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    }
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_finalize(insert);
  sqlite3_close(db);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path save = Folder() / "save.db";
  std::error_code ec;
  for (const char* file : {"save.db", "save.db-wal", "save.db-shm", "budni.log"})
    fs::remove(Folder() / file, ec);
  const std::string rows(reinterpret_cast<const char*>(data), size);
  WriteRows(save, rows);

  GameSetup setup;
  setup.savePath = save.string();
  setup.seed = static_cast<uint32_t>(std::hash<std::string>{}(rows)) | 1;
  setup.clock = LocalDateTime{2024, 3, 4, 9, 0, 0, 0};
  setup.controllableClock = true;
  auto runtime = CreateGameRuntime(setup);
  runtime->log.SetEcho(false);
  std::ostringstream out, err;
  HeadlessDriver driver(*runtime, out);
  driver.Run(ParseScript("start"), err);
  // Ten seconds in each scene, with a tap on each of the first things it offers.
  for (const char* scene : {"Simulation", "City", "Street", "Shop", "ShopJob", "Menu"}) {
    if (runtime->quitRequested()) break;
    driver.Run(ParseScript(std::string("scene ") + scene), err);
    out.str("");
    driver.Run(ParseScript("dump-ui"), err);
    const std::vector<std::string> paths = TappablePaths(out.str());
    for (size_t i = 0; i < paths.size() && i < 6; ++i)
      driver.Run(ParseScript(TapLine(paths[i]) + "\nframes 10"), err);
    driver.Run(ParseScript("wait 10"), err);
  }
  return 0;
}
