#include "platform/quiet_stderr.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "platform/log.h"

namespace {
class QuietStderrTest : public testing::Test {
 protected:
  QuietStderrTest() {
    log.SetEcho(false);
    Log::Install(&log);
  }
  ~QuietStderrTest() override { Log::Install(nullptr); }
  Log log;
};

// A library may write to the file descriptor, through C's stderr or through C++'s cerr: none of it
// reaches the terminal, all of it reaches the log, and the terminal has standard error back afterwards.
TEST_F(QuietStderrTest, WhatALibraryPrintsGoesToTheLogAndTheTerminalGetsStderrBack) {
  testing::internal::CaptureStderr();
  {
    QuietStderr quiet("sound");
    const char raw[] = "ALSA lib pcm.c:2666:(snd_pcm_open_noupdate) Unknown PCM default\n";
    ASSERT_EQ(write(STDERR_FILENO, raw, sizeof raw - 1), static_cast<ssize_t>(sizeof raw - 1));
    std::fprintf(stderr, "error: XDG_RUNTIME_DIR is invalid or not set in the environment.\n\n");
    std::cerr << "a line without its end";
  }
  std::cerr << "after the capture\n";
  std::string terminal = testing::internal::GetCapturedStderr();
  EXPECT_EQ(terminal, "after the capture\n");

  EXPECT_EQ(log.Lines(), (std::deque<std::string>{
                             "sound: ALSA lib pcm.c:2666:(snd_pcm_open_noupdate) Unknown PCM default",
                             "sound: error: XDG_RUNTIME_DIR is invalid or not set in the environment.",
                             "sound: a line without its end",
                         }));
}

TEST_F(QuietStderrTest, NothingPrintedLogsNothingAndCapturesNest) {
  testing::internal::CaptureStderr();
  {
    QuietStderr outer("window");
    {
      QuietStderr inner("sound");
      std::fprintf(stderr, "inner\n");
    }
    std::fprintf(stderr, "outer\n");
  }
  { QuietStderr silent("window"); }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(log.Lines(), (std::deque<std::string>{"sound: inner", "window: outer"}));
}
}  // namespace
