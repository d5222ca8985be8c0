/*
 * Works on the descriptor itself, so output that bypasses the C and C++ streams is caught too; the
 * destructor restores the saved duplicate before it logs.
 */
#include "platform/quiet_stderr.h"

#include <unistd.h>

#include <iostream>
#include <sstream>

#include "platform/log.h"

namespace {
// A library gone wild must not fill the log either.
constexpr size_t kKeptBytes = 64 * 1024;
}  // namespace

QuietStderr::QuietStderr(std::string source) : source_(std::move(source)) {
  std::FILE* scratch = std::tmpfile();
  if (!scratch) return;
  std::cerr.flush();
  std::fflush(stderr);
  terminal_ = dup(STDERR_FILENO);
  if (terminal_ < 0 || dup2(fileno(scratch), STDERR_FILENO) < 0) {
    if (terminal_ >= 0) close(terminal_);
    std::fclose(scratch);
    return;
  }
  scratch_ = scratch;
}

QuietStderr::~QuietStderr() {
  if (!scratch_) return;
  // Flushed while the descriptor still points at the scratch file, so text still buffered is
  // captured.
  std::cerr.flush();
  std::fflush(stderr);
  dup2(terminal_, STDERR_FILENO);
  close(terminal_);
  std::rewind(scratch_);
  // Reads at most 65536 bytes; the resize then drops the unused zeros.
  std::string text(kKeptBytes, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), scratch_));
  std::fclose(scratch_);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) LogInfo(source_ + ": " + line);
}
