/*
 * Runs SqlitePrefBackend against real files, mostly through a PrefStore, to pin down what reaches
 * the disk when the save, its journal, its folder or its permissions are not as expected. The
 * fixture gives each test a folder, a path and a log; tests write through OpenStore, commit, then
 * read back with OnDisk, whose separate backend sees only committed data. Damage is done with raw
 * bytes, RunSql or file system calls, before a store opens or on purpose under an open one. Many
 * tests also count log lines, so one more message from the backend can fail them.
 */
#include "platform/prefs_sqlite.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <regex>
#include <set>

#include "platform/log.h"
#include "tests/support/sql_peer.h"

namespace fs = std::filesystem;

namespace {

using Values = std::map<std::string, PrefValue>;

// The twelve player keys as one save writes them, with values that differ per frame.
Values PlayerKeys(int32_t frame) {
  Values keys;
  // Frame 1 gives years 100 up to daily_diamonds 111, and frame 2 gives 200 to 211. The two ranges
  // do not meet, so a save that mixed two frames could not equal either map.
  int32_t n = 0;
  for (const char* key : {"years", "lif", "ea", "day", "mon", "skill", "dia", "max_life", "max_eat",
                          "daily_skill", "daily_money", "daily_diamonds"})
    keys[key] = frame * 100 + n++;
  return keys;
}

// Walks the map in key order and calls the setter for the type each value holds. The last branch
// assumes a string: std::get would throw if PrefValue ever held a further type.
void Write(PrefStore& store, const Values& values) {
  for (const auto& [key, value] : values) {
    if (auto* i = std::get_if<int32_t>(&value))
      store.SetInt(key, *i);
    else if (auto* f = std::get_if<float>(&value))
      store.SetFloat(key, *f);
    else
      store.SetString(key, std::get<std::string>(value));
  }
}

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened reads as an empty
// string, the same as a file of no bytes.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Creates the file or replaces its whole content. The stream is a temporary, so it is flushed and
// closed before the function returns and a store may open the file straight away.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A fresh folder per test under the system temp folder, and a quiet log to count lines in.
class SaveFile : public ::testing::Test {
 protected:
  SaveFile() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');  // parameterised tests have a slash in their name
    // The process id and the clock reading keep test processes that run side by side, or a
    // repeated run, out of each other's folders.
    dir = fs::temp_directory_path() /
          ("budni-save-" + name + "-" + std::to_string(getpid()) + "-" +
           std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) +
           " Мои сохранения #1 ?%20");  // characters a path may hold and an address would misread
    fs::create_directories(dir);
    path = dir / "save.db";
    log.SetEcho(false);
    // The installed pointer refers to a member of this fixture, so the destructor has to uninstall
    // it before that member goes away.
    Log::Install(&log);
  }
  ~SaveFile() override {
    Log::Install(nullptr);
    std::error_code ec;
    // Permissions are given back first because remove_all needs to write to the folder, and a
    // read-only test can end, or stop at a failed assertion, while access is still taken away. The
    // error codes keep a failed permission change or removal from throwing out of the destructor.
    for (const auto& entry : fs::recursive_directory_iterator(dir, ec))
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
  }

  // Opens whatever path holds at the time of the call, so a test that moves the save elsewhere
  // must set path first. Each call makes a backend of its own, which is how a test plays a second
  // start of the game.
  PrefStore OpenStore() const { return PrefStore(std::make_unique<SqlitePrefBackend>(path.string())); }
  // What a fresh run of the game would load from the file.
  Values OnDisk() const { return SqlitePrefBackend(path.string()).Load(); }
  // Files kept beside the save under the name for `tag` ("damaged", "unread"), in name order.
  std::vector<fs::path> KeptCopies(const std::string& tag) const {
    std::vector<fs::path> copies;
    // The whole file name has to match: the tag, eight digits, six digits and perhaps a number
    // that tells apart copies of the same second. A journal kept beside a copy ends in -wal and is
    // therefore not counted.
    const std::regex name("save\\.db\\." + tag + "-\\d{8}-\\d{6}(-\\d+)?");
    for (const auto& entry : fs::directory_iterator(dir))
      if (std::regex_match(entry.path().filename().string(), name)) copies.push_back(entry.path());
    std::sort(copies.begin(), copies.end());
    return copies;
  }

  fs::path dir;
  // Not const: some tests point it into a subfolder before they open the store.
  fs::path path;
  Log log;
};

TEST_F(SaveFile, EveryTypeComesBackAfterReopen) {
  // The values sit at the edges of each type: both ends of int32_t, the smallest normal float,
  // infinity, empty and non-Latin text. The one with a zero byte needs its length of 3 passed, or
  // the string would end after the first letter. The key and value with quotes would break a
  // statement built by pasting text together.
  const Values written = {
      {"mon", int32_t{500}},
      {"lif", int32_t{-1}},
      {"min", std::numeric_limits<int32_t>::min()},
      {"max", std::numeric_limits<int32_t>::max()},
      {"msToWait", 86400000.0f},
      {"tiny", 1.17549435e-38f},
      {"negative", -0.1f},
      {"infinite", std::numeric_limits<float>::infinity()},
      {"scene_number", std::string("Simulation")},
      {"empty", std::string()},
      {"Shava_Begin", std::string("638412345678901234")},
      {"message", std::string("Ура! Теперь у меня есть телефон!")},
      {"Collection_Легенда", std::string("ёжик «в тумане»")},
      {"with zero", std::string("a\0b", 3)},
      {"x'); DROP TABLE prefs; --", std::string("'; DELETE FROM prefs; --")},
  };
  {
    PrefStore store = OpenStore();
    Write(store, written);
    // NaN is kept out of the map because it does not equal itself and would make the comparison of
    // whole maps fail. It is checked alone with isnan and then erased from the loaded values.
    store.SetFloat("nan", std::nanf(""));
    ASSERT_TRUE(store.Commit());
  }
  // The first store went out of scope above, so these values can only have come from the file.
  PrefStore reopened = OpenStore();
  Values loaded = reopened.All();
  ASSERT_EQ(loaded.count("nan"), 1u);
  EXPECT_TRUE(std::isnan(reopened.GetFloat("nan", 1.0f)));
  loaded.erase("nan");
  EXPECT_EQ(loaded, written);  // variant equality: same type and same value
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SaveFile, KeyKeepsTheTypeItWasLastWrittenWith) {
  {
    PrefStore store = OpenStore();
    store.SetInt("PuzzleInfo", 41);
    store.SetString("flagTV", "2");
    store.SetFloat("msToWait", 3.5f);
    ASSERT_TRUE(store.Commit());
    // Only PuzzleInfo changes type, after its int is already on disk, so the second commit has to
    // replace the stored type along with the value.
    store.SetString("PuzzleInfo", "42");
    ASSERT_TRUE(store.Commit());
  }
  PrefStore store = OpenStore();
  EXPECT_EQ(store.GetString("PuzzleInfo"), "42");
  // The text 42 is not turned into a number. The default of -7 differs from both 41 and 42, so
  // getting it back proves that neither the old int nor a parsed text was returned.
  EXPECT_EQ(store.GetInt("PuzzleInfo", -7), -7);
  EXPECT_EQ(store.GetInt("flagTV", -1), -1);
  EXPECT_EQ(store.GetString("flagTV"), "2");
  EXPECT_FLOAT_EQ(store.GetFloat("msToWait"), 3.5f);
  EXPECT_EQ(store.GetInt("msToWait", -1), -1);
  EXPECT_EQ(store.GetString("msToWait", "none"), "none");
}

TEST_F(SaveFile, ResetFrameLeavesExactlyItsOwnKeys) {
  {
    PrefStore store = OpenStore();
    Write(store, PlayerKeys(1));
    store.SetInt("isLearning", 1);
    store.SetString("lastOpen", "638412345678901234");
    ASSERT_TRUE(store.Commit());
    // The new-game reset and its two writes, all in one frame.
    store.DeleteAll();
    // These two writes come after DeleteAll and must outlive it, while the fourteen keys of the
    // earlier commit must go. A commit that wrote first and deleted afterwards would leave an
    // empty save.
    store.SetString("scene_number", "Simulation");
    store.SetInt("_isNull_", 0);
    ASSERT_TRUE(store.Commit());
  }
  const Values expected = {{"_isNull_", int32_t{0}}, {"scene_number", std::string("Simulation")}};
  EXPECT_EQ(OnDisk(), expected);
}

TEST_F(SaveFile, UncommittedFrameIsNotOnDiskAndACommittedOneIsWhole) {
  PrefStore store = OpenStore();
  Write(store, PlayerKeys(1));
  ASSERT_TRUE(store.Commit());
  Write(store, PlayerKeys(2));
  // OnDisk opens the file a second time while the store still has it open, so this also shows that
  // a reader is not blocked by the running game.
  EXPECT_EQ(OnDisk(), PlayerKeys(1)) << "a frame's writes stay in memory until its commit";
  ASSERT_TRUE(store.Commit());
  EXPECT_EQ(OnDisk(), PlayerKeys(2));
}

TEST_F(SaveFile, CommitFailingHalfWayLeavesNoKeyOfItsFrame) {
  PrefStore store = OpenStore();
  Write(store, PlayerKeys(1));
  ASSERT_TRUE(store.Commit());
  // Writes go in key order; the ninth of the twelve ("max_life") fails after eight have been upserted.
  RunSql(path,
         "CREATE TRIGGER fail_insert BEFORE INSERT ON prefs WHEN NEW.key = 'max_life' "
         "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END;"
         "CREATE TRIGGER fail_update BEFORE UPDATE ON prefs WHEN NEW.key = 'max_life' "
         "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END;");

  Write(store, PlayerKeys(2));
  EXPECT_FALSE(store.Commit());
  EXPECT_EQ(OnDisk(), PlayerKeys(1));
  EXPECT_FALSE(store.Commit()) << "the retry on the next frame fails the same way";
  EXPECT_TRUE(store.HasPendingChanges());
  EXPECT_EQ(OnDisk(), PlayerKeys(1));
  // The store still answers 204 from memory while the file holds 104: a failed commit undoes
  // nothing for the running game.
  EXPECT_EQ(PrefValue(store.GetInt("mon")), PlayerKeys(2).at("mon"));
  EXPECT_TRUE(log.Contains("disk trouble"));

  RunSql(path, "DROP TRIGGER fail_insert; DROP TRIGGER fail_update;");
  // Nothing is set between dropping the triggers and this commit, so the frame that lands is the
  // one kept pending through two failures.
  EXPECT_TRUE(store.Commit());
  EXPECT_FALSE(store.HasPendingChanges());
  EXPECT_EQ(OnDisk(), PlayerKeys(2));
}

std::string RandomBytes(size_t count) {
  // The fixed seed makes the noise the same in each run, so a failing damage case can be repeated.
  std::mt19937 random(7);
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// Builds the local date and time in the same digit pattern that KeptCopies looks for. The 15
// characters and their end mark fit well inside the buffer.
std::string Stamp(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// RandomBytes stands for a file that was never a save. The other three start from a good save of
// 200 keys and spoil part of it, so some or all keys must come back.
enum class Damage { RandomBytes, Truncated, BrokenPage, BrokenIndex };

struct DamagedCase {
  const char* name;
  Damage damage;
  bool withWal;
  // A lower bound, because how many rows are lost depends on how SQLite laid them out. A page of
  // 4096 bytes holds about a dozen values of 300 bytes, so 170 leaves room for one lost page. A
  // broken index leaves the table itself whole, so there all 200 are required.
  size_t fewestKept;  // of the 200 keys written
};

// GoogleTest finds this by its argument type and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const DamagedCase& c, std::ostream* out) {
  *out << c.name;
}

// The page the save's key index begins on, counted from 1.
long long IndexRootPage(const fs::path& path) {
  // Both pointers start as null so that the cleanup below works wherever the chain of conditions
  // stops: SQLite accepts null in finalize and close. The page then stays 0, which the caller's
  // check turns into a failed test.
  sqlite3* db = nullptr;
  sqlite3_stmt* stmt = nullptr;
  long long page = 0;
  if (sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type = 'index' AND tbl_name = 'prefs'",
                         -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW)
    page = sqlite3_column_int64(stmt, 0);
  // The statement has to be finalized first, since sqlite3_close refuses a connection that still
  // has one.
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return page;
}

class DamagedSave : public SaveFile, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSave, IsKeptBesideAndWhatCanStillBeReadGoesIntoTheNewSave) {
  Values written;
  // Equal lengths make the rows weigh the same, and the letter follows the number: key 27 holds
  // 300 times b. A value salvaged under the wrong key would therefore usually differ from what was
  // written.
  for (int i = 0; i < 200; ++i) written["Collection_" + std::to_string(i)] = std::string(300, 'a' + i % 26);
  if (GetParam().damage == Damage::RandomBytes) {
    WriteBytes(path, RandomBytes(5000));
  } else {
    {
      PrefStore store = OpenStore();
      Write(store, written);
      ASSERT_TRUE(store.Commit());
    }
    ASSERT_FALSE(fs::exists(dir / "save.db-wal")) << "a clean close folds the journal into the file";
    const auto size = fs::file_size(path);
    constexpr std::streamoff kPage = 4096;
    if (GetParam().damage == Damage::Truncated) {
      fs::resize_file(path, size / 2);
    } else {
      // A valid header over one page of noise: in the middle of the table, or the index's first page.
      const std::streamoff page = GetParam().damage == Damage::BrokenIndex
                                      ? (IndexRootPage(path) - 1) * kPage
                                      : static_cast<std::streamoff>(size) / 2 / kPage * kPage;
      // Half the size is rounded down to the start of a page: 86016 bytes give 43008, which
      // becomes 40960. Offset 0 must not be hit, because the first page carries the file header. A
      // failed index lookup gives page 0, so offset -4096, and stops here too.
      ASSERT_GT(page, 0);
      // Opening for both reading and writing does not truncate, so only the one page is
      // overwritten.
      std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
      file.seekp(page);
      file << RandomBytes(kPage);
    }
  }
  // Taken before the store opens, because opening moves the damaged file aside and puts a new save
  // at its path.
  const std::string damaged = ReadBytes(path);
  const std::string wal = "not a journal either";
  if (GetParam().withWal) WriteBytes(dir / "save.db-wal", wal);

  PrefStore store = OpenStore();
  // Every key read back holds what was written, and none is made up.
  for (const auto& [key, value] : store.All()) EXPECT_EQ(written.at(key), value) << key;
  // The index case can only reach 200 if the rows are read from the table without relying on the
  // index.
  EXPECT_GE(store.All().size(), GetParam().fewestKept);
  ASSERT_EQ(log.Lines().size(), 1u);
  const auto copies = KeptCopies("damaged");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_NE(log.Lines()[0].find(copies[0].string()), std::string::npos) << log.Lines()[0];
  EXPECT_NE(log.Lines()[0].find("with the " + std::to_string(store.All().size()) +
                                " keys that could still be read"),
            std::string::npos)
      << log.Lines()[0];
  EXPECT_EQ(ReadBytes(copies[0]), damaged);
  // A journal belongs to its database by name, so it has to move along and take the copy's name
  // with -wal at its end.
  if (GetParam().withWal) {
    EXPECT_EQ(ReadBytes(copies[0].string() + "-wal"), wal);
  }

  // The new save holds what was salvaged and takes more, and the kept copy stays as it was.
  Values expected = store.All();
  store.SetInt("mon", 500);
  expected["mon"] = int32_t{500};
  ASSERT_TRUE(store.Commit());
  EXPECT_EQ(OnDisk(), expected);
  EXPECT_EQ(ReadBytes(copies[0]), damaged);
  EXPECT_EQ(log.Lines().size(), 1u);
}

// The names become the endings of the test names, so they must be unique and made of characters
// GoogleTest allows, which rules out spaces and dashes.
INSTANTIATE_TEST_SUITE_P(SaveFile, DamagedSave,
                         ::testing::Values(DamagedCase{"RandomBytes", Damage::RandomBytes, false, 0},
                                           DamagedCase{"RandomBytesWithJournal", Damage::RandomBytes, true,
                                                       0},
                                           DamagedCase{"TruncatedSave", Damage::Truncated, false, 60},
                                           DamagedCase{"BrokenPage", Damage::BrokenPage, false, 170},
                                           DamagedCase{"BrokenIndex", Damage::BrokenIndex, false, 200}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveFile, DamagedCopyNeverReplacesAnEarlierOne) {
  // Earlier copies under every name a copy made in the next seconds could take.
  std::set<fs::path> earlier;
  // Three seconds are covered because the clock may tick between this loop and the load below. The
  // backend then has to find a name outside those already taken.
  for (int second = 0; second < 3; ++second) {
    const fs::path copy = dir / ("save.db.damaged-" + Stamp(std::time(nullptr) + second));
    WriteBytes(copy, "earlier copy");
    earlier.insert(copy);
  }
  WriteBytes(path, "second damaged save");
  SqlitePrefBackend(path.string()).Load();

  const auto copies = KeptCopies("damaged");
  ASSERT_EQ(copies.size(), earlier.size() + 1);
  for (const fs::path& copy : copies) {
    // The lookup works because directory_iterator builds its paths from dir plus the file name,
    // the same spelling as those put in the set.
    EXPECT_EQ(ReadBytes(copy), earlier.count(copy) ? "earlier copy" : "second damaged save") << copy;
  }
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(SaveFile, AnotherProgramsDatabaseIsNeverWrittenAndTheSaveGoesBesideIt) {
  // The second schema has the save's own columns and a row that would load as mon = 5. The extra
  // accounts table is all that tells it from a real save, so matching the prefs table alone is not
  // enough.
  const char* schemas[] = {
      "CREATE TABLE notes(id INTEGER PRIMARY KEY, text TEXT); INSERT INTO notes(text) VALUES('купить хлеб');",
      // Another program's table of settings that happens to be called prefs too.
      "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
      "CREATE TABLE accounts(name TEXT); INSERT INTO prefs VALUES('mon', 0, 5);",
  };
  for (const char* schema : schemas) {
    SCOPED_TRACE(schema);
    fs::remove_all(dir);
    fs::create_directories(dir);
    log.Clear();
    RunSql(path, schema);
    // Content and time of last change are both taken, since a write that put the same bytes back
    // would show only in the time.
    const std::string before = ReadBytes(path);
    const auto written = fs::last_write_time(path);
    {
      PrefStore store = OpenStore();
      EXPECT_TRUE(store.All().empty());
      // The cast holds because OpenStore put a SqlitePrefBackend into the store. The game's keys
      // go to a neighbouring file with .budni added to the whole name.
      EXPECT_EQ(static_cast<SqlitePrefBackend&>(store.Backend()).Path(), path.string() + ".budni");
      Write(store, PlayerKeys(1));
      ASSERT_TRUE(store.Commit());
    }
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(fs::last_write_time(path), written);
    // Even reading a database can make SQLite create side files, and those would count as traces
    // left beside another program's data.
    EXPECT_FALSE(fs::exists(path.string() + "-wal"));
    EXPECT_FALSE(fs::exists(path.string() + "-shm"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(path.string() + " is another program's database"));

    // The next start finds the game where it left it.
    PrefStore again = OpenStore();
    EXPECT_EQ(again.All(), PlayerKeys(1));
    EXPECT_EQ(ReadBytes(path), before);
  }
}

// Kills this test with a signal rather than letting it wait forever.
class Deadline {
 public:
  // A process has one alarm, so a second Deadline would replace the first. The signal ends the
  // whole test program, not just the current case, and the destructor cancels it with 0.
  explicit Deadline(unsigned seconds) { alarm(seconds); }
  ~Deadline() { alarm(0); }
};

TEST_F(SaveFile, SomethingOtherThanAFileAtThePathIsNeverOpened) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* kind;
    const char* at;  // the file of the save that is not a file
  };
  const Case cases[] = {
      {"FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "a FIFO", ""},
      {"journal FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo((p.string() + "-wal").c_str(), 0600), 0); },
       "a FIFO", "-wal"},
      {"folder", [](const fs::path& p) { fs::create_directory(p); }, "a folder", ""},
      {"link loop",
       [](const fs::path& p) {
         // Two links that point at each other: following either one never arrives at a file.
         fs::create_symlink(p.string() + ".other", p);
         fs::create_symlink(p, p.string() + ".other");
       },
       "a link that leads nowhere", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    log.Clear();
    c.make(path);
    // Opening a FIFO to read waits until someone opens it to write, which nobody does here, so a
    // backend that tried would hang.
    Deadline deadline(20);
    PrefStore store = OpenStore();
    EXPECT_TRUE(store.All().empty());
    EXPECT_FALSE(static_cast<SqlitePrefBackend&>(store.Backend()).IsOpen());
    store.SetInt("mon", 5);
    EXPECT_FALSE(store.Commit());
    EXPECT_FALSE(store.Commit());
    EXPECT_EQ(PrefValue(store.GetInt("mon")), PrefValue(int32_t{5})) << "play goes on from memory";
    // One line from the save file, one from the store.
    EXPECT_EQ(log.Lines().size(), 2u);
    // For the journal case the expected text is the save's path followed by "-wal is a FIFO, not a
    // file", so the message must name the side file rather than the save.
    EXPECT_TRUE(log.Contains(path.string() + c.at + " is " + c.kind + ", not a file")) << log.Lines().front();
    EXPECT_TRUE(KeptCopies("damaged").empty());
  }
}

TEST_F(SaveFile, ALinkToASaveIsFollowedAndStaysALink) {
  const fs::path real = dir / "elsewhere.db";
  {
    PrefStore store(std::make_unique<SqlitePrefBackend>(real.string()));
    Write(store, PlayerKeys(1));
    ASSERT_TRUE(store.Commit());
  }
  fs::create_symlink(real, path);
  {
    PrefStore store = OpenStore();
    EXPECT_EQ(store.All(), PlayerKeys(1));
    Write(store, PlayerKeys(2));
    ASSERT_TRUE(store.Commit());
  }
  // A save that was replaced by renaming a new file over the path would have turned the link into
  // a plain file.
  EXPECT_TRUE(fs::is_symlink(path));
  // Read through the real path on purpose: opening the link again could log another line and upset
  // the count below.
  EXPECT_EQ(SqlitePrefBackend(real.string()).Load(), PlayerKeys(2));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains(path.string() + " is a link to " + real.string()));
}

TEST_F(SaveFile, RowsThatDoNotHoldTheirTypeAreLeftOutAndWideNumbersBounded) {
  // The value column has no declared type, so SQLite stores each value as given and mismatches
  // survive. Type 0 loads as int, 1 as float and 2 as text. Rows a to h are the eight left out;
  // big and small are the two bounded ones. An integer under type 1 is accepted, so count reads
  // 3.0, and far becomes infinity without being counted.
  RunSql(path,
         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
         "INSERT INTO prefs VALUES"
         "('mon', 0, 700), ('msToWait', 1, 1500.5), ('scene_number', 2, 'City'), ('count', 1, 3),"
         "('a', 0, 'text'), ('b', 0, 1.5), ('c', 1, 'x'), ('d', 2, 5), ('e', 7, 1), ('f', 'int', 1),"
         "('g', 2, x'00'), ('h', 0, NULL),"
         "('big', 0, 99999999999), ('small', 0, -99999999999), ('far', 1, 1e300);");
  const Values expected = {
      {"mon", int32_t{700}},
      {"msToWait", 1500.5f},
      {"scene_number", std::string("City")},
      {"count", 3.0f},
      {"big", std::numeric_limits<int32_t>::max()},
      {"small", std::numeric_limits<int32_t>::min()},
      {"far", std::numeric_limits<float>::infinity()},
  };
  EXPECT_EQ(OpenStore().All(), expected);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("8 entries that do not hold their type were left out, 2 numbers beyond 32 bits"))
      << log.Lines().front();
}

TEST_F(SaveFile, AJournalThatIsNoneIsKeptBesideAndTheSaveLoads) {
  {
    PrefStore store = OpenStore();
    Write(store, PlayerKeys(1));
    ASSERT_TRUE(store.Commit());
  }
  const std::string garbage = RandomBytes(3000);
  // The save itself is good here, so only the journal may be set aside and all twelve keys must
  // still load.
  WriteBytes(dir / "save.db-wal", garbage);
  PrefStore store = OpenStore();
  EXPECT_EQ(store.All(), PlayerKeys(1));
  ASSERT_EQ(log.Lines().size(), 1u);
  std::vector<fs::path> kept;
  // KeptCopies cannot find this one, as it expects the tag right after save.db and here -wal comes
  // between them.
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().filename().string().starts_with("save.db-wal.damaged-")) kept.push_back(entry.path());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(ReadBytes(kept[0]), garbage);
  EXPECT_TRUE(log.Contains(kept[0].string()));
  Write(store, PlayerKeys(2));
  ASSERT_TRUE(store.Commit());
  EXPECT_EQ(OnDisk(), PlayerKeys(2));
}

TEST_F(SaveFile, EmptyFileIsANewSave) {
  // SQLite takes a file of no bytes for an empty database, so there is nothing to keep beside and
  // nothing to report.
  WriteBytes(path, "");
  PrefStore store = OpenStore();
  EXPECT_TRUE(store.All().empty());
  store.SetString("scene_number", "City");
  ASSERT_TRUE(store.Commit());
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(OnDisk(), (Values{{"scene_number", std::string("City")}}));
  EXPECT_TRUE(KeptCopies("damaged").empty());
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SaveFile, TableOfAnotherShapeIsKeptBeside) {
  // The table has the right name but other columns, and no other table is present. Unlike the
  // other program's database above, this is treated as a damaged save: it is moved aside and the
  // path is used again.
  RunSql(path, "CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('mon', x'00');");
  PrefStore store = OpenStore();
  EXPECT_TRUE(store.All().empty());
  EXPECT_EQ(KeptCopies("damaged").size(), 1u);
  store.SetInt("mon", 1);
  EXPECT_TRUE(store.Commit());
  EXPECT_EQ(log.Lines().size(), 1u);
}

// Tests run as root, where permissions stop nothing: a regular file in the way makes the folder uncreatable.
TEST_F(SaveFile, FramesSavedWhileTheFolderCannotBeMadeLandOnceItCan) {
  const fs::path blocker = dir / "blocker";
  WriteBytes(blocker, "a file where the save folder should be");
  path = blocker / "sub" / "save.db";

  PrefStore store = OpenStore();
  EXPECT_TRUE(store.All().empty());
  EXPECT_FALSE(static_cast<SqlitePrefBackend&>(store.Backend()).IsOpen());
  Write(store, PlayerKeys(1));
  store.SetString("scene_number", "Simulation");
  EXPECT_FALSE(store.Commit());
  Write(store, PlayerKeys(2));
  EXPECT_FALSE(store.Commit());
  store.SetInt("isSleep", 1);
  EXPECT_FALSE(store.Commit());
  // One line from the save file, one from the store: nothing per frame.
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_TRUE(log.Contains(blocker.string()));

  fs::remove(blocker);
  fs::create_directory(blocker);
  // The store was never reopened, so Commit itself has to make the missing sub folder and open the
  // file. It lands three frames at once: the twelve keys of the second, scene_number from the
  // first and isSleep from the third.
  EXPECT_TRUE(store.Commit());
  Values expected = PlayerKeys(2);
  expected["scene_number"] = std::string("Simulation");
  expected["isSleep"] = int32_t{1};
  EXPECT_EQ(OnDisk(), expected);
}

TEST_F(SaveFile, SaveFolderVanishingBetweenFramesLosesNothingCommitted) {
  const fs::path folder = dir / "budni";
  path = folder / "save.db";
  PrefStore store = OpenStore();
  Write(store, PlayerKeys(1));
  store.SetInt("Collection_cat", 3);
  ASSERT_TRUE(store.Commit());

  fs::remove_all(folder);
  // A plain file under the folder's name keeps the backend from simply making the folder again.
  // The old file may still be open, and a write to it could succeed with nothing left at the path,
  // so these commits must report failure.
  WriteBytes(folder, "");
  store.SetInt("mon", 1);
  EXPECT_FALSE(store.Commit());
  EXPECT_FALSE(store.Commit());

  fs::remove(folder);
  fs::create_directory(folder);
  store.SetInt("dia", 2);
  EXPECT_TRUE(store.Commit());
  // Collection_cat was committed before the folder went and is no longer a pending change. It can
  // only be in the new file if the commit writes the whole memory and not just the last changes.
  Values expected = PlayerKeys(1);
  expected["Collection_cat"] = int32_t{3};
  expected["mon"] = int32_t{1};
  expected["dia"] = int32_t{2};
  EXPECT_EQ(OnDisk(), expected);
}

TEST_F(SaveFile, SaveReplacedByGarbageWhilePlayingIsRewrittenWhole) {
  PrefStore store = OpenStore();
  Write(store, PlayerKeys(1));
  ASSERT_TRUE(store.Commit());

  // Renaming keeps the open file alive under its new name, so a commit that trusted its old handle
  // would land in moved.db and leave the garbage in place.
  fs::rename(path, dir / "moved.db");
  WriteBytes(path, "garbage put in place of the save");
  store.SetInt("mon", 7);
  EXPECT_TRUE(store.Commit());

  Values expected = PlayerKeys(1);
  expected["mon"] = int32_t{7};
  EXPECT_EQ(OnDisk(), expected);
  const auto copies = KeptCopies("damaged");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(ReadBytes(copies[0]), "garbage put in place of the save");
}

TEST_F(SaveFile, SaveReplacedByAnotherSaveWhilePlayingGetsThisRunsKeys) {
  const fs::path other = dir / "other.db";
  {
    SqlitePrefBackend backend(other.string());
    PrefChanges changes;
    changes.writes = {{"mon", int32_t{1}}, {"Collection_cat", int32_t{4}}};
    ASSERT_TRUE(backend.Commit(changes));
  }
  PrefStore store = OpenStore();
  Write(store, PlayerKeys(1));
  ASSERT_TRUE(store.Commit());

  // Put in place whole, the way a file sync or a backup restore does it.
  fs::rename(other, path);
  store.SetInt("dia", 9);
  EXPECT_TRUE(store.Commit());

  // The other save holds mon = 1, yet 104 from this run is expected although mon was not written
  // in this frame: all keys in memory go over the new file, not only dia.
  Values expected = PlayerKeys(1);
  expected["dia"] = int32_t{9};
  expected["Collection_cat"] = int32_t{4};  // nothing this run does not know of is deleted
  EXPECT_EQ(OnDisk(), expected);
  EXPECT_TRUE(KeptCopies("damaged").empty());
}

// Permissions only stop a player who is not root; as root these cases cannot be played.
class ReadOnlySave : public SaveFile {
 protected:
  void SetUp() override {
    // Skipping in SetUp keeps the test body from running; the fixture's destructor still cleans
    // up.
    if (geteuid() == 0) GTEST_SKIP() << "root writes through any permission";
  }
};

TEST_F(ReadOnlySave, IsReadAndWrittenOnceTheFolderAllowsIt) {
  {
    PrefStore store = OpenStore();
    Write(store, PlayerKeys(1));
    ASSERT_TRUE(store.Commit());
  }
  // The file itself stays writable, but nothing can be created beside it, and SQLite needs that
  // for its journal.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);

  PrefStore store = OpenStore();
  EXPECT_EQ(store.All(), PlayerKeys(1));
  store.SetInt("mon", 5);
  EXPECT_FALSE(store.Commit());
  EXPECT_FALSE(store.Commit());
  EXPECT_EQ(log.Lines().size(), 2u);

  fs::permissions(dir, fs::perms::owner_all);
  EXPECT_TRUE(store.Commit());
  Values expected = PlayerKeys(1);
  expected["mon"] = int32_t{5};
  EXPECT_EQ(OnDisk(), expected);
}

TEST_F(ReadOnlySave, ReadOnlyFileIsReadAndWrittenOnceAllowed) {
  {
    PrefStore store = OpenStore();
    Write(store, PlayerKeys(1));
    ASSERT_TRUE(store.Commit());
  }
  fs::permissions(path, fs::perms::owner_read);

  PrefStore store = OpenStore();
  EXPECT_EQ(store.All(), PlayerKeys(1));
  Write(store, PlayerKeys(2));
  EXPECT_FALSE(store.Commit());
  EXPECT_FALSE(store.Commit());
  EXPECT_EQ(log.Lines().size(), 2u);
  // Read only after the log lines were counted, because this backend also meets the read-only file
  // and may log about it.
  EXPECT_EQ(OnDisk(), PlayerKeys(1));

  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(store.Commit());
  EXPECT_EQ(OnDisk(), PlayerKeys(2));
}

TEST_F(ReadOnlySave, CommitsLeftInTheJournalByACrashAreRead) {
  {
    PrefStore store = OpenStore();
    Write(store, PlayerKeys(1));
    ASSERT_TRUE(store.Commit());
  }
  // A run that commits and then dies leaves its last frames in the journal beside the file.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    Log::Install(nullptr);
    auto* backend = new SqlitePrefBackend(path.string());
    // The backend is never deleted and _exit runs no destructors, so the database is not closed
    // and its journal is not folded into the file. The exit code carries the result of the commit
    // to the parent.
    backend->Load();
    PrefChanges changes;
    changes.writes = PlayerKeys(2);
    _exit(backend->Commit(changes) ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // Makes sure the second frame really is in the journal; without this the test could pass without
  // reading one.
  ASSERT_GT(fs::file_size(dir / "save.db-wal"), 0u);
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);

  PrefStore store = OpenStore();
  // Getting the first frame here would mean the main file was read and the journal beside it
  // ignored.
  EXPECT_EQ(store.All(), PlayerKeys(2));
}

TEST_F(ReadOnlySave, UnreadableSaveIsKeptBesideBeforeTheGameWritesThere) {
  {
    PrefStore store = OpenStore();
    Write(store, PlayerKeys(1));
    ASSERT_TRUE(store.Commit());
  }
  fs::permissions(path, fs::perms::none);

  PrefStore store = OpenStore();
  EXPECT_TRUE(store.All().empty());
  Write(store, PlayerKeys(2));
  EXPECT_FALSE(store.Commit());

  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(store.Commit());
  EXPECT_EQ(OnDisk(), PlayerKeys(2));
  // The store started empty because it could not read this file, so it must not merge into it or
  // overwrite it. The whole old save moves aside under the unread tag and still loads as a save.
  const auto copies = KeptCopies("unread");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(SqlitePrefBackend(copies[0].string()).Load(), PlayerKeys(1));
}

// Restores an environment variable when the test ends.
class EnvVar {
 public:
  explicit EnvVar(const char* name) : name_(name) {
    // The value is copied at once, since a later setenv may invalidate the pointer that getenv
    // returned.
    if (const char* value = std::getenv(name)) saved_ = value;
  }
  ~EnvVar() {
    // The optional tells a variable that was unset from one that was empty, so each goes back to
    // exactly what it was.
    if (saved_)
      setenv(name_, saved_->c_str(), 1);
    else
      unsetenv(name_);
  }
  void Set(const char* value) {
    if (value)
      setenv(name_, value, 1);
    else
      unsetenv(name_);
  }

 private:
  // Held as a plain pointer, so the name must outlive the object; the string literals used here
  // do.
  const char* name_;
  std::optional<std::string> saved_;
};

TEST(DefaultSavePath, PrefersXdgDataHomeThenHome) {
  struct Case {
    const char* dataHome;
    const char* home;
    const char* expected;
  };
  // An unset, empty or relative data folder falls back to the home folder. Only an absolute one is
  // used.
  const Case cases[] = {
      {"/data/user", "/home/ira", "/data/user/budni/save.db"},
      {nullptr, "/home/ira", "/home/ira/.local/share/budni/save.db"},
      {"", "/home/ira", "/home/ira/.local/share/budni/save.db"},
      {"relative/data", "/home/ira", "/home/ira/.local/share/budni/save.db"},
  };
  EnvVar dataHome("XDG_DATA_HOME");
  EnvVar home("HOME");
  for (const Case& c : cases) {
    dataHome.Set(c.dataHome);
    home.Set(c.home);
    // Streaming a null character pointer is not allowed, so the unset case gets a text of its own.
    EXPECT_EQ(DefaultSavePath(), c.expected) << (c.dataHome ? c.dataHome : "(unset)");
  }
}

}  // namespace
