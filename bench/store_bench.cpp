// One frame's save of the twelve player keys: through the store and its backend, and as bare SQLite.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/prefs.h"
#include "platform/prefs_sqlite.h"

namespace fs = std::filesystem;

namespace {

// Both benchmarks write this same list, so their times compare the same number of rows under the
// same keys.
constexpr std::array<const char*, 12> kPlayerKeys = {
    "years", "lif",      "ea",      "day",         "mon",         "skill",
    "dia",   "max_life", "max_eat", "daily_skill", "daily_money", "daily_diamonds"};

// A temp folder for one benchmark's save, removed with it.
class BenchFolder {
 public:
  explicit BenchFolder(const char* name)
      : dir_(fs::temp_directory_path() /
             (std::string("budni-bench-") + name + "-" + std::to_string(getpid()))) {
    // Clears what an earlier process with the same id may have left, so the save starts empty.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~BenchFolder() {
    // An exception leaving a destructor would end the program, hence the error code.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string Save() const { return (dir_ / "save.db").string(); }

 private:
  fs::path dir_;
};

void BM_PrefStoreCommitTwelveKeys(benchmark::State& state) {
  BenchFolder folder("store");
  // Declared after the folder, so the store is destroyed first and the folder removed last.
  PrefStore store(std::make_unique<SqlitePrefBackend>(folder.Save()));
  int32_t frame = 0;
  for (auto _ : state) {
    // A new number each time, so no key is set to the value it already holds.
    ++frame;
    for (const char* key : kPlayerKeys) store.SetInt(key, frame);
    if (!store.Commit()) state.SkipWithError("commit failed");
  }
}
BENCHMARK(BM_PrefStoreCommitTwelveKeys);

void Exec(sqlite3* db, const char* sql) {
  sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

void BM_BareSqliteTwelveUpserts(benchmark::State& state) {
  BenchFolder folder("bare");
  sqlite3* db = nullptr;
  if (sqlite3_open(folder.Save().c_str(), &db) != SQLITE_OK) state.SkipWithError("open failed");
  // In WAL mode with NORMAL, a commit appends to the log without waiting for a disk sync each
  // time.
  Exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
  Exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)");
  // Prepared once, outside the timed loop, so parsing the SQL is not part of the figure.
  sqlite3_stmt* upsert = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                     "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                     -1, &upsert, nullptr);
  int32_t frame = 0;
  for (auto _ : state) {
    ++frame;
    // One transaction around the twelve upserts; without it each would commit on its own.
    Exec(db, "BEGIN IMMEDIATE");
    for (const char* key : kPlayerKeys) {
      sqlite3_bind_text(upsert, 1, key, -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(upsert, 2, 0);
      sqlite3_bind_int(upsert, 3, frame);
      if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError("upsert failed");
      // A statement that has been stepped must be reset before new values can be bound to it.
      sqlite3_reset(upsert);
    }
    Exec(db, "COMMIT");
  }
  // sqlite3_close refuses to close a connection that still has unfinalized statements.
  sqlite3_finalize(upsert);
  sqlite3_close(db);
}
BENCHMARK(BM_BareSqliteTwelveUpserts);

}  // namespace
