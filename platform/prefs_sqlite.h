#pragma once
// The player's save on disk: one SQLite file holding every key of the preference store.
#include <sys/types.h>

#include <map>
#include <string>

#include "platform/prefs.h"

struct sqlite3;
struct sqlite3_stmt;

class SqlitePrefBackend : public PrefBackend {
 public:
  // The save at `path`, opened (or created) when the store loads it. A damaged file is kept beside under
  // a new name and whatever can still be read of it goes into a new save; another program's database
  // is left untouched, with the save beside it; an unwritable folder or something other than a file at
  // the path leaves the backend closed, retried at each commit.
  explicit SqlitePrefBackend(std::string path);
  ~SqlitePrefBackend() override;
  SqlitePrefBackend(const SqlitePrefBackend&) = delete;
  SqlitePrefBackend& operator=(const SqlitePrefBackend&) = delete;

  std::map<std::string, PrefValue> Load() override;
  bool Commit(const PrefChanges& changes) override;

  // The file the save is kept in: the path given, or the save beside another program's database.
  const std::string& Path() const { return path_; }
  bool IsOpen() const { return db_ != nullptr; }

 private:
  enum class OpenResult { Ok, Damaged, Unwritable };
  struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileId&) const = default;
  };

  // `atStart`: the first open of the run, which salvages a damaged save into the new one.
  bool Open(bool atStart);
  bool UsableKind();
  void MoveBesideForeignDatabase();
  void KeepAsideBrokenJournal();
  OpenResult TryOpen(std::string& why);
  void Close();
  // Renames the file (with its -wal and -shm) beside itself; the name it took, or "" when it could not.
  std::string KeepAside(const char* tag, const std::string& what);
  int Salvage(const std::string& copy);
  bool FileHasRows();
  static FileId Identify(const std::string& path);
  void ForgetMovedFile();
  bool WriteTransaction(const PrefChanges& changes, bool wholeSave, std::string& why);
  void Report(const std::string& problem);

  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* clear_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  // The files held open, to notice the save being moved or replaced between frames.
  FileId fileId_, walId_, shmId_;
  // What this run knows the file holds: every key loaded or committed since the start.
  std::map<std::string, PrefValue> mirror_;
  // What was read out of a damaged save at the start, in case the new file could not take it.
  std::map<std::string, PrefValue> salvaged_;
  // The file at the path is this run's save (loaded or written by it), so a reopen rewrites it whole.
  bool known_ = false;
  std::string problem_;  // the last problem logged, so a failure retried every frame logs once
};

// Where the save lives by default: $XDG_DATA_HOME/budni/save.db, else ~/.local/share/budni/save.db.
std::string DefaultSavePath();
