#pragma once
// What a library prints straight to standard error while it looks for a device (ALSA's lines on a machine
// without a sound card, Wayland's without a display) is kept off the player's terminal: while a
// QuietStderr lives, standard error goes to a scratch file, and when it ends each line goes to the log.
#include <cstdio>
#include <string>

class QuietStderr {
 public:
  // `source` begins each logged line ("sound", "window").
  explicit QuietStderr(std::string source);
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  std::string source_;
  std::FILE* scratch_ = nullptr;  // null when standard error could not be taken: it is left as it was
  int terminal_ = -1;             // the real standard error while the capture runs
};
