#include "platform/prefs_sqlite.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <utility>

#include "platform/log.h"

namespace fs = std::filesystem;

namespace {

// The type column: the type a key was written with. Stored in the file, so the numbers never change.
enum StoredType : int { kStoredInt = 0, kStoredFloat = 1, kStoredText = 2 };

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
// How far past an unreadable row the salvage looks for the next readable one. Row ids are handed out
// one by one as keys are first written, so a save's ids stay far below this.
constexpr sqlite3_int64 kSalvageReach = 10000;

bool IsDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string ErrorText(sqlite3* db, int rc) {
  return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

// Steps a one-shot statement and makes it ready for the next use.
int Step(sqlite3_stmt* stmt) {
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  return rc;
}

bool Upsert(sqlite3_stmt* stmt, const std::string& key, const PrefValue& value) {
  sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (auto* i = std::get_if<int32_t>(&value)) {
    sqlite3_bind_int(stmt, 2, kStoredInt);
    sqlite3_bind_int(stmt, 3, *i);
  } else if (auto* f = std::get_if<float>(&value)) {
    sqlite3_bind_int(stmt, 2, kStoredFloat);
    sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
  } else {
    const std::string& text = std::get<std::string>(value);
    sqlite3_bind_int(stmt, 2, kStoredText);
    sqlite3_bind_text(stmt, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  return Step(stmt) == SQLITE_DONE;
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

// What a read of the rows met besides good ones; logged in one line.
struct ReadCounts {
  int wrongType = 0;  // a type the game does not know, or a value that does not hold its type
  int widened = 0;    // an int beyond 32 bits, read as the nearest 32-bit bound

  void Log(const std::string& path) const {
    std::string line;
    if (wrongType) line = std::to_string(wrongType) + " entries that do not hold their type were left out";
    if (widened) {
      if (!line.empty()) line += ", ";
      line += std::to_string(widened) + " numbers beyond 32 bits were read as the nearest bound";
    }
    if (!line.empty()) LogWarning("save: in " + path + ", " + line);
  }
};

// One row's value from its type column and the value column after it; nothing when the value does
// not hold the type the row names.
std::optional<PrefValue> RowValue(sqlite3_stmt* stmt, int typeColumn, ReadCounts& counts) {
  const int valueColumn = typeColumn + 1;
  const int held = sqlite3_column_type(stmt, valueColumn);
  const sqlite3_int64 type =
      sqlite3_column_type(stmt, typeColumn) == SQLITE_INTEGER ? sqlite3_column_int64(stmt, typeColumn) : -1;
  if (type == kStoredInt && held == SQLITE_INTEGER) {
    const sqlite3_int64 value = sqlite3_column_int64(stmt, valueColumn);
    const sqlite3_int64 bounded = std::clamp<sqlite3_int64>(value, std::numeric_limits<int32_t>::min(),
                                                            std::numeric_limits<int32_t>::max());
    if (bounded != value) ++counts.widened;
    return PrefValue(static_cast<int32_t>(bounded));
  }
  // SQLite keeps a NaN as NULL.
  if (type == kStoredFloat && held == SQLITE_NULL) return PrefValue(std::nanf(""));
  if (type == kStoredFloat && (held == SQLITE_FLOAT || held == SQLITE_INTEGER)) {
    const double value = sqlite3_column_double(stmt, valueColumn);
    // Beyond the range of a float is infinitely far for the game; the key's rule judges it.
    constexpr float kInfinite = std::numeric_limits<float>::infinity();
    if (std::abs(value) > FLT_MAX) return PrefValue(value > 0 ? kInfinite : -kInfinite);
    return PrefValue(static_cast<float>(value));
  }
  if (type == kStoredText && held == SQLITE_TEXT) return PrefValue(ColumnText(stmt, valueColumn));
  ++counts.wrongType;
  return std::nullopt;
}

// Reads every key into `values`; false when the table could not be read to its end.
bool ReadAll(sqlite3* db, const std::string& path, std::map<std::string, PrefValue>& values) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return false;
  }
  ReadCounts counts;
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
    if (auto value = RowValue(stmt, 1, counts)) values[ColumnText(stmt, 0)] = std::move(*value);
  sqlite3_finalize(stmt);
  counts.Log(path);
  return rc == SQLITE_DONE;
}

// Opens the file for reading only, in the immutable form: it makes no -shm or -wal file (which would
// take the save's own permissions and keep it unwritable after the player fixes them), writes nothing
// to another program's database, and still reads the commits a crashed run left in the journal.
sqlite3* OpenReadOnly(const std::string& path) {
  std::string uri = path.starts_with('/') ? "file://" : "file:";
  for (unsigned char c : path) {
    if (std::isalnum(c) || std::strchr("/-._~", c)) {
      uri += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    }
  }
  uri += "?immutable=1";
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return nullptr;
  }
  return db;
}

// The save read where nothing may be written.
bool ReadOnlyCopy(const std::string& path, std::map<std::string, PrefValue>& values) {
  sqlite3* db = OpenReadOnly(path);
  const bool read = db && ReadAll(db, path, values);
  sqlite3_close(db);
  if (!read) values.clear();
  return read;
}

std::string Timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

std::string FileHead(const std::string& path, size_t bytes) {
  std::ifstream in(path, std::ios::binary);
  std::string head(bytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(bytes));
  head.resize(static_cast<size_t>(in.gcount()));
  return head;
}

constexpr char kMagic[] = "SQLite format 3";  // with its terminating zero: 16 bytes

// A file SQLite should not even open: pairing it with a journal left beside could change that journal.
bool IsNotADatabase(const std::string& path) {
  const std::string head = FileHead(path, sizeof kMagic);
  return !head.empty() && std::memcmp(head.data(), kMagic, head.size()) != 0;
}

// What an SQLite file holds, looked at without writing to it.
enum class Contents {
  Ours,        // the game's table, nothing (a new file), or a schema that cannot be read (damage)
  Foreign,     // a table besides the game's one (SQLite's own aside): another program's database
  OtherShape,  // only a table of the game's name, but not with the game's columns
};
Contents Inspect(const std::string& path) {
  if (FileHead(path, sizeof kMagic) != std::string(kMagic, sizeof kMagic)) return Contents::Ours;
  sqlite3* db = OpenReadOnly(path);
  sqlite3_stmt* stmt = nullptr;
  constexpr const char* kOtherTables =
      "SELECT EXISTS(SELECT 1 FROM sqlite_master WHERE type IN ('table', 'view') AND lower(name) <> 'prefs' "
      "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\')";
  Contents contents = Contents::Ours;
  if (db && sqlite3_prepare_v2(db, kOtherTables, -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int(stmt, 0) == 1)
    contents = Contents::Foreign;
  sqlite3_finalize(stmt);
  stmt = nullptr;
  if (contents == Contents::Ours && db &&
      sqlite3_prepare_v2(db, "SELECT group_concat(name, ',') FROM pragma_table_info('prefs')", -1, &stmt,
                         nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_type(stmt, 0) != SQLITE_NULL &&
      ColumnText(stmt, 0) != "key,type,value")
    contents = Contents::OtherShape;
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return contents;
}

// Walks the table in row order, which needs no index; past a page that cannot be read the walk goes
// on from the next row that can.
void WalkRows(sqlite3* db, std::map<std::string, PrefValue>& rows, ReadCounts& counts) {
  sqlite3_stmt* walk = nullptr;
  sqlite3_stmt* probe = nullptr;
  const bool ready =
      sqlite3_prepare_v2(db, "SELECT rowid, key, type, value FROM prefs WHERE rowid > ?1 ORDER BY rowid", -1,
                         &walk, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT rowid, key, type, value FROM prefs WHERE rowid = ?1", -1, &probe,
                         nullptr) == SQLITE_OK;
  const auto take = [&](sqlite3_stmt* row) {
    if (auto value = RowValue(row, 2, counts)) rows[ColumnText(row, 1)] = std::move(*value);
    return sqlite3_column_int64(row, 0);
  };
  for (sqlite3_int64 last = 0; ready;) {
    sqlite3_bind_int64(walk, 1, last);
    int rc;
    while ((rc = sqlite3_step(walk)) == SQLITE_ROW) last = take(walk);
    sqlite3_reset(walk);
    if (rc == SQLITE_DONE) break;
    bool found = false;
    for (sqlite3_int64 id = last + 1; !found && id - last <= kSalvageReach; ++id) {
      sqlite3_bind_int64(probe, 1, id);
      if (sqlite3_step(probe) == SQLITE_ROW) {
        last = take(probe);
        found = true;
      }
      sqlite3_reset(probe);
    }
    if (!found) break;
  }
  sqlite3_finalize(walk);
  sqlite3_finalize(probe);
}

// The bytes of a damaged save made readable for SQLite in memory: a file cut short is filled up with
// empty pages to the length its header gives (SQLite refuses a file shorter than that), and its header
// asks for no journal (a journal needs a file beside it). Empty when it is no SQLite file.
std::string MendedImage(const std::string& path) {
  constexpr size_t kLargest = 64 << 20;  // far beyond any save; a larger length in the header is damage
  std::ifstream in(path, std::ios::binary);
  std::string image(std::istreambuf_iterator<char>(in), {});
  if (image.size() < 100 || image.size() > kLargest ||
      image.compare(0, sizeof kMagic, kMagic, sizeof kMagic) != 0)
    return "";
  const auto byte = [&](size_t i) { return static_cast<size_t>(static_cast<unsigned char>(image[i])); };
  size_t pageSize = byte(16) << 8 | byte(17);
  if (pageSize == 1) pageSize = 65536;
  if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return "";
  const size_t pages = byte(28) << 24 | byte(29) << 16 | byte(30) << 8 | byte(31);
  size_t length = (image.size() + pageSize - 1) / pageSize * pageSize;
  if (pages * pageSize > length && pages * pageSize <= kLargest) length = pages * pageSize;
  image.resize(length, '\0');
  image[18] = image[19] = 1;
  return image;
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A name beside `base` that no earlier copy has taken, with its journals.
std::string FreeName(const std::string& base) {
  std::string target = base;
  for (int n = 2; Exists(target) || Exists(target + "-wal") || Exists(target + "-shm"); ++n)
    target = base + "-" + std::to_string(n);
  return target;
}

}  // namespace

SqlitePrefBackend::SqlitePrefBackend(std::string path) : path_(std::move(path)) {}

SqlitePrefBackend::~SqlitePrefBackend() {
  Close();
}

std::map<std::string, PrefValue> SqlitePrefBackend::Load() {
  Open(true);
  std::map<std::string, PrefValue> values;
  if (db_) {
    known_ = ReadAll(db_, path_, values);
    if (!known_) LogError("save: could not read all of " + path_ + ": " + sqlite3_errmsg(db_));
  } else {
    known_ = IsRegularFile(path_) && ReadOnlyCopy(path_, values);
  }
  // Salvaged rows the new file could not take play on from memory, and go into it at the next commit.
  values.merge(salvaged_);
  salvaged_.clear();
  mirror_ = values;
  return values;
}

bool SqlitePrefBackend::Commit(const PrefChanges& changes) {
  if (db_ && Identify(path_) != fileId_) ForgetMovedFile();
  // A reopened file gets every key this run knows as well, in case it lost some.
  bool wholeSave = false;
  if (!db_) {
    if (!Open(false)) return false;
    if (!known_ && FileHasRows()) {
      const std::string kept =
          KeepAside("unread", path_ + " holds a save the game could not read when it started");
      if (kept.empty()) return false;
      LogError("save: " + path_ + " holds a save the game could not read when it started; kept it as " +
               kept + " and started a new save file");
      if (!Open(false)) return false;
    }
    wholeSave = true;
  }
  std::string why;
  if (!WriteTransaction(changes, wholeSave, why)) {
    Report("save: could not write " + path_ + " (" + why + "); playing on from memory");
    Close();
    return false;
  }
  if (changes.clearFirst) mirror_.clear();
  for (const auto& [key, value] : changes.writes) mirror_[key] = value;
  known_ = true;
  problem_.clear();
  return true;
}

bool SqlitePrefBackend::WriteTransaction(const PrefChanges& changes, bool wholeSave, std::string& why) {
  if (Step(begin_) != SQLITE_DONE) {
    why = sqlite3_errmsg(db_);
    return false;
  }
  bool ok = true;
  if (changes.clearFirst) {
    ok = Step(clear_) == SQLITE_DONE;
  } else if (wholeSave) {
    for (auto it = mirror_.begin(); ok && it != mirror_.end(); ++it)
      ok = Upsert(upsert_, it->first, it->second);
  }
  for (auto it = changes.writes.begin(); ok && it != changes.writes.end(); ++it)
    ok = Upsert(upsert_, it->first, it->second);
  if (ok && Step(commit_) == SQLITE_DONE) return true;
  why = sqlite3_errmsg(db_);  // before the rollback replaces it
  Step(rollback_);
  return false;
}

bool SqlitePrefBackend::Open(bool atStart) {
  // Step 1: the folder
  const fs::path folder = fs::path(path_).parent_path();
  std::error_code ec;
  if (!folder.empty() && !fs::is_directory(folder, ec)) {
    fs::create_directories(folder, ec);
    if (ec) {
      Report("save: cannot create the save folder " + folder.string() + " (" + ec.message() +
             "); playing on from memory");
      return false;
    }
  }
  // Step 2: what stands at the path, looked at before anything reads it
  if (!UsableKind()) return false;
  if (atStart && fs::is_symlink(path_, ec))
    LogInfo("save: " + path_ + " is a link to " + fs::read_symlink(path_, ec).string());
  MoveBesideForeignDatabase();
  if (!UsableKind()) return false;
  if (atStart) KeepAsideBrokenJournal();

  // Step 3: the file, moved aside when damaged and salvaged into the new one
  std::string why;
  OpenResult result = TryOpen(why);
  if (result == OpenResult::Damaged) {
    const std::string damage = path_ + " is damaged (" + why + ")";
    const std::string kept = KeepAside("damaged", damage);
    if (kept.empty()) return false;
    result = TryOpen(why);
    if (result != OpenResult::Ok) Close();
    std::string line = "save: " + damage + "; kept it as " + kept + " and started a new save file";
    if (atStart) line += " with the " + std::to_string(Salvage(kept)) + " keys that could still be read";
    LogError(line);
    if (result == OpenResult::Ok && !db_) return false;  // the salvage could not be written: retried
  }
  if (result != OpenResult::Ok) {
    Close();
    Report("save: cannot open " + path_ + " for writing (" + why + "); playing on from memory");
    return false;
  }
  fileId_ = Identify(path_);
  walId_ = Identify(path_ + "-wal");
  shmId_ = Identify(path_ + "-shm");
  return true;
}

// SQLite would wait forever on a FIFO and cannot keep its file in a folder or a device: only regular
// files, or links to them, are opened.
bool SqlitePrefBackend::UsableKind() {
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::string file = path_ + suffix;
    struct stat st {};
    if (lstat(file.c_str(), &st) != 0) continue;  // missing: SQLite makes it
    const bool followed = stat(file.c_str(), &st) == 0;
    if (!followed && errno == ENOENT) continue;  // a link to a file not made yet: SQLite makes it there
    if (followed && S_ISREG(st.st_mode)) continue;
    const char* kind = !followed              ? "a link that leads nowhere"
                       : S_ISDIR(st.st_mode)  ? "a folder"
                       : S_ISFIFO(st.st_mode) ? "a FIFO"
                       : S_ISSOCK(st.st_mode) ? "a socket"
                                              : "a device";
    Report("save: " + file + " is " + kind + ", not a file; playing on from memory");
    return false;
  }
  return true;
}

// Another program's database given as the save is never written, nor moved: the game keeps its save
// in a file beside it.
void SqlitePrefBackend::MoveBesideForeignDatabase() {
  while (IsRegularFile(path_) && Inspect(path_) == Contents::Foreign) {
    const std::string beside = path_ + ".budni";
    LogWarning("save: " + path_ +
               " is another program's database; left it untouched and keeping the game in " + beside);
    path_ = beside;
  }
}

// A journal that does not begin as SQLite's do holds nothing SQLite would replay, and SQLite would
// overwrite it; it is kept beside instead, for whoever wants to look at it.
void SqlitePrefBackend::KeepAsideBrokenJournal() {
  const std::string wal = path_ + "-wal";
  if (!IsRegularFile(wal) || IsNotADatabase(path_)) return;  // a damaged save takes its journal along
  const std::string head = FileHead(wal, 4);
  if (head.empty()) return;
  const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(head[i])); };
  const uint32_t magic = head.size() == 4 ? byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3) : 0;
  if (magic == 0x377f0682 || magic == 0x377f0683) return;
  const std::string target = FreeName(wal + ".damaged-" + Timestamp());
  std::error_code ec;
  fs::rename(wal, target, ec);
  if (ec)
    LogError("save: the journal " + wal + " is not one, and could not be moved to " + target + " (" +
             ec.message() + "); SQLite will overwrite it");
  else
    LogError("save: the journal " + wal + " is not one; kept it as " + target);
}

SqlitePrefBackend::OpenResult SqlitePrefBackend::TryOpen(std::string& why) {
  const auto fail = [&](int rc) {
    why = ErrorText(db_, rc);
    return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unwritable;
  };
  if (IsNotADatabase(path_)) {
    why = "the file is not a database";
    return OpenResult::Damaged;
  }
  // Found before the file is opened for writing, which would change it.
  if (Inspect(path_) == Contents::OtherShape) {
    why = "the save table has another shape";
    return OpenResult::Damaged;
  }
  // Opened for writing, a read-only save would get journal files that stay read-only with it.
  if (access(path_.c_str(), W_OK) != 0 && errno != ENOENT) {
    why = std::strerror(errno);
    return OpenResult::Unwritable;
  }
  int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return fail(rc);

  // Setting the journal mode is the first read of the file: damage in its header shows here.
  rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc);

  sqlite3_stmt* stmt = nullptr;
  rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check(1)", -1, &stmt, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
  const std::string verdict = rc == SQLITE_ROW ? ColumnText(stmt, 0) : std::string();
  sqlite3_finalize(stmt);
  if (rc != SQLITE_ROW) return fail(rc);
  if (verdict != "ok") {
    why = "integrity check: " + verdict;
    return OpenResult::Damaged;
  }

  rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  const std::pair<sqlite3_stmt**, const char*> statements[] = {{&begin_, "BEGIN IMMEDIATE"},
                                                               {&commit_, "COMMIT"},
                                                               {&rollback_, "ROLLBACK"},
                                                               {&clear_, "DELETE FROM prefs"},
                                                               {&upsert_, kUpsert}};
  for (const auto& [target, sql] : statements) {
    rc = sqlite3_prepare_v2(db_, sql, -1, target, nullptr);
    // Our statements are fixed, so a plain error means a prefs table of another shape: no save of ours.
    if ((rc & 0xff) == SQLITE_ERROR) {
      why = std::string("the save table has another shape: ") + sqlite3_errmsg(db_);
      return OpenResult::Damaged;
    }
    if (rc != SQLITE_OK) return fail(rc);
  }
  return OpenResult::Ok;
}

void SqlitePrefBackend::Close() {
  for (sqlite3_stmt** stmt : {&begin_, &commit_, &rollback_, &clear_, &upsert_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  sqlite3_close(db_);
  db_ = nullptr;
}

std::string SqlitePrefBackend::KeepAside(const char* tag, const std::string& what) {
  Close();
  const std::string target = FreeName(path_ + "." + tag + "-" + Timestamp());
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    if (*suffix && !Exists(path_ + suffix)) continue;
    fs::rename(path_ + suffix, target + suffix, ec);
    if (ec) {
      Report("save: " + what + " and could not be moved to " + target + suffix + " (" + ec.message() +
             "); leaving it untouched and playing on from memory");
      return "";
    }
  }
  return target;
}

// Reads what can still be read of a damaged save kept at `copy` (never writing to it) into the new
// save. The file is read as it stands (with its journal), else from a mended image in memory.
int SqlitePrefBackend::Salvage(const std::string& copy) {
  ReadCounts counts;
  sqlite3* db = OpenReadOnly(copy);
  if (db) WalkRows(db, salvaged_, counts);
  sqlite3_close(db);
  if (salvaged_.empty()) {
    std::string image = MendedImage(copy);
    db = nullptr;
    if (!image.empty() && sqlite3_open(":memory:", &db) == SQLITE_OK &&
        sqlite3_deserialize(db, "main", reinterpret_cast<unsigned char*>(image.data()),
                            static_cast<sqlite3_int64>(image.size()),
                            static_cast<sqlite3_int64>(image.size()),
                            SQLITE_DESERIALIZE_READONLY) == SQLITE_OK)
      WalkRows(db, salvaged_, counts);
    sqlite3_close(db);
  }
  counts.Log(copy);

  if (db_ && !salvaged_.empty()) {
    PrefChanges changes;
    changes.writes = salvaged_;
    std::string why;
    if (!WriteTransaction(changes, false, why)) {
      Report("save: could not write what was salvaged into " + path_ + " (" + why +
             "); playing on from memory");
      Close();
    }
  }
  return static_cast<int>(salvaged_.size());
}

bool SqlitePrefBackend::FileHasRows() {
  sqlite3_stmt* stmt = nullptr;
  const bool rows =
      sqlite3_prepare_v2(db_, "SELECT EXISTS(SELECT 1 FROM prefs)", -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int(stmt, 0) == 1;
  sqlite3_finalize(stmt);
  return rows;
}

SqlitePrefBackend::FileId SqlitePrefBackend::Identify(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return {};
  return {st.st_dev, st.st_ino};
}

// The save was removed or replaced while we held it open. Its journal, still beside the path, belongs to
// the file that went away and must not be read with whatever stands there now; this run's whole save is
// written again at the reopen, so nothing committed depends on it.
void SqlitePrefBackend::ForgetMovedFile() {
  Close();
  for (const auto& [suffix, id] : {std::pair{"-wal", walId_}, std::pair{"-shm", shmId_}}) {
    std::error_code ec;
    if (id != FileId{} && Identify(path_ + suffix) == id) fs::remove(path_ + suffix, ec);
  }
  LogWarning("save: " + path_ + " was moved or removed while playing; writing the whole save anew");
}

void SqlitePrefBackend::Report(const std::string& problem) {
  if (problem == problem_) return;
  LogError(problem);
  problem_ = problem;
}

std::string DefaultSavePath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is invalid and ignored, as the base directory convention asks.
  if (dataHome && fs::path(dataHome).is_absolute())
    return (fs::path(dataHome) / "budni" / "save.db").string();
  const char* home = std::getenv("HOME");
  if (home && *home) return (fs::path(home) / ".local" / "share" / "budni" / "save.db").string();
  return (fs::path("budni") / "save.db").string();
}
