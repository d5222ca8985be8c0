#pragma once
// The diagnostic log: lines for the developer, never shown to the player.
#include <cstdint>
#include <deque>
#include <fstream>
#include <string>
#include <string_view>

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  // The file that keeps every line; warnings and errors also go to standard error. Past kFileBytes the
  // file is moved to PATH.1 (dropping the one before) and begun anew, so years of play never fill a disk.
  void OpenFile(const std::string& path);
  static constexpr std::uintmax_t kFileBytes = 1 << 20;
  void Write(LogLevel level, std::string_view message);
  void SetEcho(bool toStderr) { echo_ = toStderr; }
  // The latest lines written through this log (up to kKeptLines), kept for tests and the driver.
  const std::deque<std::string>& Lines() const { return lines_; }
  static constexpr size_t kKeptLines = 2000;
  bool Contains(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

  // The log the running game writes to; a Runtime installs its own.
  static Log& Current();
  static void Install(Log* log);

 private:
  std::deque<std::string> lines_;
  void StartNewFile();

  std::ofstream file_;
  std::string path_;
  std::uintmax_t fileBytes_ = 0;  // the size of the file being written
  bool echo_ = true;
};

void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

// Misuse guard: log what went wrong and leave the operation; never crash the game.
#define GUARD(cond, msg)                              \
  do {                                                \
    if (!(cond)) {                                    \
      LogError(std::string(__func__) + ": " + (msg)); \
      return;                                         \
    }                                                 \
  } while (0)
#define GUARD_RET(cond, ret, msg)                     \
  do {                                                \
    if (!(cond)) {                                    \
      LogError(std::string(__func__) + ": " + (msg)); \
      return ret;                                     \
    }                                                 \
  } while (0)
