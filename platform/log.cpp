#include "platform/log.h"

#include <filesystem>
#include <iostream>

namespace {
Log& FallbackLog() {
  static Log log;
  return log;
}
Log* installed = nullptr;

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}
}  // namespace

void Log::OpenFile(const std::string& path) {
  file_.close();
  path_ = path;
  // The first run opens the log before anything else has made the game's folder.
  std::error_code ec;
  if (auto folder = std::filesystem::path(path).parent_path(); !folder.empty())
    std::filesystem::create_directories(folder, ec);
  fileBytes_ = std::filesystem::file_size(path, ec);
  if (ec) fileBytes_ = 0;
  if (fileBytes_ >= kFileBytes)
    StartNewFile();
  else
    file_.open(path, std::ios::app);
  if (!file_) std::cerr << "[warning] log: cannot write " << path << '\n';
}

void Log::StartNewFile() {
  file_.close();
  std::error_code ec;
  // Where the old file cannot be kept beside, it is begun anew in place all the same.
  std::filesystem::rename(path_, path_ + ".1", ec);
  file_.open(path_, std::ios::trunc);
  fileBytes_ = 0;
}

void Log::Write(LogLevel level, std::string_view message) {
  lines_.emplace_back(message);
  if (lines_.size() > kKeptLines) lines_.pop_front();
  std::string line = std::string("[") + LevelName(level) + "] " + std::string(message);
  // Standard error carries the problems; the file keeps every line.
  if (echo_ && level != LogLevel::Info) std::cerr << line << '\n';
  if (file_.is_open()) {
    file_ << line << '\n';
    if (level != LogLevel::Info) file_.flush();  // a problem reaches the disk even if the game dies next
    fileBytes_ += line.size() + 1;
    if (fileBytes_ >= kFileBytes) StartNewFile();
  }
}

bool Log::Contains(std::string_view fragment) const {
  for (const auto& line : lines_)
    if (line.find(fragment) != std::string::npos) return true;
  return false;
}

Log& Log::Current() {
  return installed ? *installed : FallbackLog();
}
void Log::Install(Log* log) {
  installed = log;
}

void LogInfo(std::string_view message) {
  Log::Current().Write(LogLevel::Info, message);
}
void LogWarning(std::string_view message) {
  Log::Current().Write(LogLevel::Warning, message);
}
void LogError(std::string_view message) {
  Log::Current().Write(LogLevel::Error, message);
}
