// The game started on every kind of damaged or unusual save: it starts, plays, keeps whatever can be
// read, and says what it found in one line of budni.log.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>

#include "platform/prefs_sqlite.h"
#include "tests/reliability/game_process.h"
#include "tests/support/sql_peer.h"

namespace fs = std::filesystem;

namespace {

// The thresholds in the cases are shares of this: kKeys / 3 is 100 and kKeys * 8 / 10 is 240.
constexpr int kKeys = 300;

// Each value can be worked out from its number, so damage to a value shows as well as a missing
// key: 27 gives 300 times 'b' and then "27". At over 300 bytes apiece the values fill about 90 KB,
// which spreads them over many pages.
std::string KeptValue(int i) {
  return std::string(300, static_cast<char>('a' + i % 26)) + std::to_string(i);
}

// A saved player at home, awake, past the tutorial, with 300 keys of its own that the game never
// touches, so what survives can be counted.
void WriteSave(const fs::path& path) {
  // Local to this function, so the save is closed again before a case starts to damage the file.
  PrefStore store(std::make_unique<SqlitePrefBackend>(path.string()));
  store.SetInt("_isNull_", 1);
  for (const char* key : {"lif", "ea", "max_life", "max_eat"}) store.SetInt(key, 100);
  store.SetInt("mon", 4321);
  store.SetInt("years", 20);
  store.SetInt("isSleep", 0);
  store.SetInt("isLearning", 1);
  store.SetString("scene_number", "Simulation");
  for (int i = 0; i < kKeys; ++i) store.SetString("keep_" + std::to_string(i), KeptValue(i));
  store.Commit();
}

// A fixed seed gives the same bytes on every run, so a failing case can be repeated.
std::string RandomBytes(size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

void OverwritePage(const fs::path& path, long long page) {
  // Opening for both reading and writing keeps the rest of the file; writing alone would empty it.
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  // SQLite numbers pages from 1, so page 3 starts at 2 × 4096 = 8192. This counts on the save
  // having 4096-byte pages.
  file.seekp((page - 1) * 4096);
  file << RandomBytes(4096, 11);
}

// Asks SQLite's own schema table where the first listed index begins. Page stays 0 if any step
// fails, and the clean-up below runs either way: finalizing a null statement does nothing, and a
// handle has to be closed even after a failed open.
long long IndexRootPage(const fs::path& path) {
  sqlite3* db = nullptr;
  sqlite3_stmt* stmt = nullptr;
  long long page = 0;
  if (sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type = 'index'", -1, &stmt, nullptr) ==
          SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW)
    page = sqlite3_column_int64(stmt, 0);
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return page;
}

// The keys of its own the game showed in its dump, with their right values.
int KeptInDump(const std::string& dump) {
  std::istringstream lines(dump);
  std::string line;
  int kept = 0;
  while (std::getline(lines, line)) {
    const size_t tab = line.find('\t');
    if (!line.starts_with("keep_") || tab == std::string::npos) continue;
    // "keep_" is five characters long, so for "keep_12" the tab is at 7 and the number is the two
    // characters from 5.
    const int i = std::stoi(line.substr(5, tab - 5));
    // Rebuilds the whole line from the number, so a key with a changed value or another type is
    // not counted.
    if (line == "keep_" + std::to_string(i) + "\ttext\t" + KeptValue(i)) ++kept;
  }
  return kept;
}

// Reads the save through the game's own backend, so it counts what that backend can load from the
// file. The comparison is with a text PrefValue holding the expected value.
int KeptOnDisk(const fs::path& save) {
  int kept = 0;
  for (const auto& [key, value] : SqlitePrefBackend(save.string()).Load())
    if (key.starts_with("keep_") && value == PrefValue(KeptValue(std::stoi(key.substr(5))))) ++kept;
  return kept;
}

int Count(const std::string& text, const std::string& fragment) {
  int count = 0;
  for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
  return count;
}

// Matches by prefix because the game adds an ending of its own to the names of files it sets
// aside.
std::vector<fs::path> Kept(const fs::path& dir, const std::string& prefix) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
  return found;
}

// Every scene, a write, and the store as the game saw it.
constexpr const char* kPlay =
    "start\n"
    "scene Simulation\nframes 30\n"
    "scene City\nframes 30\n"
    "scene Street\nframes 30\n"
    "scene Shop\nframes 30\n"
    "scene ShopJob\nframes 30\n"
    "scene Simulation\nframes 30\n"
    "set probe int 1\nframes 2\n"
    "dump\n"
    "quit\n";

struct Case {
  // Also the ending of the test's name and part of its folder's name, so it must be unique and
  // made of letters and digits.
  const char* name;
  // Makes the save (and whatever stands around it) in `dir`; the game is pointed at `save`.
  std::function<void(const fs::path& dir, const fs::path& save)> make;
  const char* line;  // what the one line of budni.log says
  int fewestSeen;    // of the game's own keys, how many the game must have loaded at least
  // What must hold on disk afterwards; `before` is the save's bytes as made.
  std::function<void(const fs::path& dir, const fs::path& save, const std::string& before)> after;
  // Root is not held back by permission bits, so the read-only cases mean something only when the
  // game runs as an ordinary user.
  bool unprivileged = false;
};

// GoogleTest finds this by the argument's type and uses it in messages; otherwise it would print
// the struct's raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

// The damaged file is kept beside as it was, and the new save holds what was salvaged and this run's write.
auto KeptAsideAndSalvaged(int fewestSalvaged) {
  // The number is captured by value because the returned check runs long after this function has
  // ended.
  return [fewestSalvaged](const fs::path& dir, const fs::path& save, const std::string& before) {
    const auto copies = Kept(dir, "save.db.damaged-");
    // Has to stop here on a mismatch, as the next line reads the first element.
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadFile(copies[0]), before);
    EXPECT_GE(KeptOnDisk(save), fewestSalvaged);
    // "probe" is the key kPlay sets, so finding it shows that this run's write reached the new
    // save.
    EXPECT_EQ(SqlitePrefBackend(save.string()).Load().count("probe"), 1u);
  };
}

// Played from memory; the file (if any) holds what it held.
auto AllThereAndUnchanged() {
  return [](const fs::path&, const fs::path& save, const std::string& before) {
    // Bytes are compared before KeptOnDisk opens the file through SQLite, so the check cannot
    // disturb what it compares.
    EXPECT_EQ(ReadFile(save), before);
    EXPECT_EQ(KeptOnDisk(save), kKeys);
  };
}

// Each entry gives the name, how to make the save, the expected log fragment, the fewest keys
// loaded, the check on disk and, where needed, the ordinary-user flag.
const Case kCases[] = {
    {"Truncated",
     [](const fs::path&, const fs::path& save) {
       WriteSave(save);
       // Cuts off the second half of the pages. A third of the keys must still come back, which
       // leaves room for rows whose page survived but cannot be reached.
       fs::resize_file(save, fs::file_size(save) / 2);
     },
     "is damaged", kKeys / 3, KeptAsideAndSalvaged(kKeys / 3)},
    {"Zeroed",
     [](const fs::path&, const fs::path& save) {
       WriteSave(save);
       WriteFile(save, std::string(fs::file_size(save), '\0'));
     },
     "is damaged", 0, KeptAsideAndSalvaged(0)},
    {"RandomBytes", [](const fs::path&, const fs::path& save) { WriteFile(save, RandomBytes(40000, 3)); },
     "is damaged", 0, KeptAsideAndSalvaged(0)},
    {"HeaderOnly",
     [](const fs::path&, const fs::path& save) {
       WriteSave(save);
       // An SQLite file header is 100 bytes long, so the file still introduces itself as a
       // database but holds no table.
       WriteFile(save, ReadFile(save).substr(0, 100));
     },
     "is damaged", 0, KeptAsideAndSalvaged(0)},
    {"TextFile",
     [](const fs::path&, const fs::path& save) {
       WriteFile(save, "Дорогой дневник! Сегодня я купил телевизор.\n");
     },
     "is damaged", 0, KeptAsideAndSalvaged(0)},
    {"ForeignDatabase",
     [](const fs::path&, const fs::path& save) {
       // A sound database that lacks the game's table. It must not be moved or written to, not
       // even by a journal beside it, so this run's data goes to a file of its own with ".budni"
       // added to the name.
       RunSql(save,
              "CREATE TABLE contacts(name TEXT, phone TEXT); INSERT INTO contacts VALUES('Маша', '+7');");
     },
     "is another program's database", 0,
     [](const fs::path&, const fs::path& save, const std::string& before) {
       EXPECT_EQ(ReadFile(save), before);
       EXPECT_FALSE(fs::exists(save.string() + "-wal"));
       EXPECT_EQ(SqlitePrefBackend(save.string() + ".budni").Load().count("probe"), 1u);
     }},
    {"TableOfAnotherShape",
     [](const fs::path&, const fs::path& save) {
       // The table has the game's name but other columns, so unlike the foreign database it is set
       // aside and replaced.
       RunSql(save, "CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('mon', x'00');");
     },
     "another shape", 0, KeptAsideAndSalvaged(0)},
    {"WrongTypedRows",
     [](const fs::path&, const fs::path& save) {
       WriteSave(save);
       // The bad rows sit in an otherwise sound table, so they must not cost any of the 300 good
       // keys. 99999999999 is a whole number but does not fit in 32 bits.
       RunSql(save,
              "INSERT INTO prefs VALUES('bad_a', 0, 'text'), ('bad_b', 1, 'x'), ('bad_c', 2, 5), ('bad_d', "
              "9, 1),"
              "('dia', 0, 99999999999);");
     },
     "do not hold their type", kKeys,
     [](const fs::path&, const fs::path& save, const std::string&) { EXPECT_EQ(KeptOnDisk(save), kKeys); }},
    {"GarbageJournal",
     [](const fs::path& dir, const fs::path& save) {
       WriteSave(save);
       // The save itself is whole. Only the file standing where SQLite keeps its write-ahead log
       // is garbage, so that file alone is set aside.
       WriteFile(dir / "save.db-wal", RandomBytes(9000, 5));
     },
     "is not one; kept it as", kKeys,
     [](const fs::path& dir, const fs::path& save, const std::string&) {
       EXPECT_EQ(Kept(dir, "save.db-wal.damaged-").size(), 1u);
       EXPECT_EQ(KeptOnDisk(save), kKeys);
     }},
    {"BrokenIndexPage",
     [](const fs::path&, const fs::path& save) {
       WriteSave(save);
       // An index repeats what the table holds, so with the table's pages intact every key can
       // still be salvaged.
       OverwritePage(save, IndexRootPage(save));
     },
     "with the 3", kKeys, KeptAsideAndSalvaged(kKeys)},  // all 300 and more: "with the 30x keys"
    {"BrokenTablePage",
     [](const fs::path&, const fs::path& save) {
       WriteSave(save);
       // Picks a page from the middle: a file of 40 pages gives page 20. A page of 4096 bytes
       // holds about a dozen of these rows, so keeping 240 of 300 leaves a wide margin.
       OverwritePage(save, static_cast<long long>(fs::file_size(save) / 4096 / 2));
     },
     "is damaged", kKeys * 8 / 10, KeptAsideAndSalvaged(kKeys * 8 / 10)},
    {"Folder", [](const fs::path&, const fs::path& save) { fs::create_directory(save); },
     "is a folder, not a file", 0,
     [](const fs::path&, const fs::path& save, const std::string&) { EXPECT_TRUE(fs::is_directory(save)); }},
    {"Fifo", [](const fs::path&, const fs::path& save) { ASSERT_EQ(mkfifo(save.c_str(), 0666), 0); },
     "is a FIFO, not a file", 0,
     [](const fs::path&, const fs::path& save, const std::string&) {
       EXPECT_TRUE(fs::is_fifo(fs::symlink_status(save)));
     }},
    {"Symlink",
     [](const fs::path& dir, const fs::path& save) {
       WriteSave(dir / "real.db");
       // The game must write through the link: afterwards the link is still there and the probe is
       // in real.db.
       fs::create_symlink(dir / "real.db", save);
     },
     "is a link to", kKeys,
     [](const fs::path& dir, const fs::path& save, const std::string&) {
       EXPECT_TRUE(fs::is_symlink(save));
       EXPECT_EQ(SqlitePrefBackend((dir / "real.db").string()).Load().count("probe"), 1u);
     }},
    {"ReadOnlyFile",
     [](const fs::path& dir, const fs::path& save) {
       WriteSave(save);
       // The folder goes to the ordinary user too, so the file's missing write permission is the
       // only obstacle.
       chown(dir.c_str(), UnprivilegedUser(), UnprivilegedUser());
       chown(save.c_str(), UnprivilegedUser(), UnprivilegedUser());
       fs::permissions(save, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
     },
     "for writing (Permission denied)", kKeys, AllThereAndUnchanged(), true},
    {"ReadOnlyFolder",
     [](const fs::path& dir, const fs::path& save) {
       WriteSave(save);
       // The log of an earlier run is still writable, as the folder was when it was made.
       WriteFile(dir / "budni.log", "");
       for (const fs::path& file : {dir, save, dir / "budni.log"})
         chown(file.c_str(), UnprivilegedUser(), UnprivilegedUser());
       // The save keeps its own permissions, but without write permission on the folder no journal
       // can be created beside it.
       fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
     },
     "for writing", kKeys, AllThereAndUnchanged(), true},
};

class DamagedSaveStart : public ::testing::TestWithParam<Case> {};

// Makes the damage, starts the real game on it as a separate process, and compares three views:
// the dump for what the game loaded, the log for what it reported, and the disk for what it left
// behind.
TEST_P(DamagedSaveStart, StartsKeepsWhatItCanAndSaysSoOnce) {
  const Case& c = GetParam();
  if (c.unprivileged && !CanRunUnprivileged())
    GTEST_SKIP() << "the game cannot be run as an ordinary user here (see scripts/test.sh)";
  TempFolder work("damaged-" + std::string(c.name));
  const fs::path dir = work.path() / "budni";
  fs::create_directories(dir);
  // The ordinary user has to pass through this folder to reach the save.
  if (c.unprivileged) fs::permissions(work.path(), fs::perms::all);
  const fs::path save = dir / "save.db";
  c.make(dir, save);
  // The test for a regular file follows links, so the Symlink case gets its target's bytes. A
  // folder or FIFO gives an empty string; reading the FIFO here would block with no writer at the
  // other end.
  const std::string before = fs::is_regular_file(save) ? ReadFile(save) : "";

  GameLaunch launch;
  launch.save = save;
  launch.script = kPlay;
  launch.unprivileged = c.unprivileged;
  const GameRun run = RunGame(launch, work.path());
  // Checked first, since the status and output of a run that was cut short say nothing.
  ASSERT_FALSE(run.timedOut) << "the game hung at the start";
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_GE(KeptInDump(run.out), c.fewestSeen);
  const std::string log = ReadFile(dir / "budni.log");
  EXPECT_EQ(Count(log, c.line), 1) << log;
  // The script runs six scene loads and 182 frames, so a message repeated by scene or by frame
  // would go over three.
  EXPECT_LE(Count(log, "] save: "), 3) << "no line per frame:\n" << log;
  c.after(dir, save, before);
}

// Uses each case's name in place of its index, so one kind of damage can be picked out with a test
// filter.
INSTANTIATE_TEST_SUITE_P(Saves, DamagedSaveStart, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Another program holds the save locked for the whole run: the game reads it and plays from memory.
TEST(LockedSaveStart, IsReadAndPlayedFromMemoryWhileTheLockLasts) {
  TempFolder work("locked");
  const fs::path dir = work.path() / "budni";
  fs::create_directories(dir);
  const fs::path save = dir / "save.db";
  WriteSave(save);
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(save.c_str(), &holder), SQLITE_OK);
  // In WAL mode BEGIN EXCLUSIVE alone still lets other connections read, so the exclusive locking
  // mode is set first. The UPDATE takes the lock for writing while leaving every value as it was.
  ASSERT_EQ(
      sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET type = type;",
                   nullptr, nullptr, nullptr),
      SQLITE_OK);
  GameLaunch launch;
  launch.save = save;
  launch.script = kPlay;
  const GameRun run = RunGame(launch, work.path());
  // The lock is released before the assertions: a failed ASSERT returns at once and would leave
  // the database open, and KeptOnDisk below needs to read the file.
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  ASSERT_FALSE(run.timedOut);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(KeptInDump(run.out), kKeys);
  const std::string log = ReadFile(dir / "budni.log");
  EXPECT_EQ(Count(log, "database is locked"), 1) << log;
  EXPECT_EQ(KeptOnDisk(save), kKeys);
}

}  // namespace
