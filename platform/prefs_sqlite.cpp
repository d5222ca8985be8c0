#include "platform/prefs_sqlite.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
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

// Reads every key into `values`; false when the table could not be read to its end.
bool ReadAll(sqlite3* db, std::map<std::string, PrefValue>& values) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return false;
  }
  int skipped = 0;
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    std::string key = ColumnText(stmt, 0);
    switch (sqlite3_column_int(stmt, 1)) {
      case kStoredInt:
        values[std::move(key)] = static_cast<int32_t>(sqlite3_column_int64(stmt, 2));
        break;
      case kStoredFloat:
        // SQLite keeps a NaN as NULL.
        values[std::move(key)] = sqlite3_column_type(stmt, 2) == SQLITE_NULL
                                     ? std::nanf("")
                                     : static_cast<float>(sqlite3_column_double(stmt, 2));
        break;
      case kStoredText:
        values[std::move(key)] = ColumnText(stmt, 2);
        break;
      default:
        ++skipped;
    }
  }
  sqlite3_finalize(stmt);
  if (skipped) LogWarning("save: skipped " + std::to_string(skipped) + " entries of an unknown type");
  return rc == SQLITE_DONE;
}

// The save read where nothing may be written: the immutable form makes no -shm or -wal file (which would
// take the save's own permissions and keep it unwritable after the player fixes them) and still reads the
// commits a crashed run left in the journal.
bool ReadOnlyCopy(const std::string& path, std::map<std::string, PrefValue>& values) {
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
  const bool read =
      sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
      ReadAll(db, values);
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

// A file SQLite should not even open: pairing it with a journal left beside could change that journal.
bool IsForeignFile(const std::string& path) {
  static constexpr char kMagic[] = "SQLite format 3";  // with its terminating zero: 16 bytes
  std::ifstream in(path, std::ios::binary);
  char head[sizeof kMagic] = {};
  in.read(head, sizeof head);
  return in.gcount() > 0 && std::memcmp(head, kMagic, static_cast<size_t>(in.gcount())) != 0;
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

}  // namespace

SqlitePrefBackend::SqlitePrefBackend(std::string path) : path_(std::move(path)) {
  Open();
}

SqlitePrefBackend::~SqlitePrefBackend() {
  Close();
}

std::map<std::string, PrefValue> SqlitePrefBackend::Load() {
  std::map<std::string, PrefValue> values;
  if (db_) {
    known_ = ReadAll(db_, values);
    if (!known_) LogError("save: could not read all of " + path_ + ": " + sqlite3_errmsg(db_));
  } else {
    known_ = Exists(path_) && ReadOnlyCopy(path_, values);
  }
  mirror_ = values;
  return values;
}

bool SqlitePrefBackend::Commit(const PrefChanges& changes) {
  if (db_ && Identify(path_) != fileId_) ForgetMovedFile();
  // A reopened file gets every key this run knows as well, in case it lost some.
  bool wholeSave = false;
  if (!db_) {
    if (!Open()) return false;
    if (!known_ && FileHasRows() &&
        !(KeepAside("unread", path_ + " holds a save the game could not read when it started") && Open()))
      return false;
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

bool SqlitePrefBackend::Open() {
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
  // Step 2: the file, moved aside when damaged
  std::string why;
  OpenResult result = TryOpen(why);
  if (result == OpenResult::Damaged) {
    if (!KeepAside("damaged", path_ + " is damaged (" + why + ")")) return false;
    result = TryOpen(why);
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

SqlitePrefBackend::OpenResult SqlitePrefBackend::TryOpen(std::string& why) {
  const auto fail = [&](int rc) {
    why = ErrorText(db_, rc);
    return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unwritable;
  };
  if (IsForeignFile(path_)) {
    why = "the file is not a database";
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

// Renames the file (with its -wal and -shm) beside itself under a name no earlier copy has.
bool SqlitePrefBackend::KeepAside(const char* tag, const std::string& what) {
  Close();
  const std::string base = path_ + "." + tag + "-" + Timestamp();
  std::string target = base;
  for (int n = 2; Exists(target) || Exists(target + "-wal") || Exists(target + "-shm"); ++n)
    target = base + "-" + std::to_string(n);
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    if (*suffix && !Exists(path_ + suffix)) continue;
    fs::rename(path_ + suffix, target + suffix, ec);
    if (ec) {
      Report("save: " + what + " and could not be moved to " + target + suffix + " (" + ec.message() +
             "); leaving it untouched and playing on from memory");
      return false;
    }
  }
  LogError("save: " + what + "; kept it as " + target + " and started a new save file");
  return true;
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
