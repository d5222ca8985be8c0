#include "platform/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {
class LogFileTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("budni_log_test_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = (dir_ / "budni.log").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // A log as a run of the game writes it: info lines to the file only.
  static void Run(const std::string& path, int lines, const std::string& tag) {
    Log log;
    log.SetEcho(false);
    log.OpenFile(path);
    for (int i = 0; i < lines; ++i)
      log.Write(LogLevel::Info, tag + " line " + std::to_string(i) + std::string(80, '.'));
  }

  fs::path dir_;
  std::string path_;
};

TEST_F(LogFileTest, ASmallLogIsKeptAcrossRuns) {
  Run(path_, 3, "first run");
  Run(path_, 3, "second run");
  std::string text = Read(path_);
  EXPECT_NE(text.find("[info] first run line 0"), std::string::npos);
  EXPECT_NE(text.find("[info] second run line 2"), std::string::npos);
  EXPECT_FALSE(fs::exists(path_ + ".1"));
}

// Years of play, in runs long and short: the log never takes more than its file and the one kept before,
// and the newest lines are always there.
TEST_F(LogFileTest, YearsOfPlayStayWithinTwoFilesAndKeepTheNewestLines) {
  const auto lineBytes = std::string("[info] run 0 line 0").size() + 80 + 1;
  const int linesPerFile = static_cast<int>(Log::kFileBytes / lineBytes);
  const int runs[] = {linesPerFile / 3, linesPerFile * 3, 5, linesPerFile, linesPerFile / 2};
  for (size_t r = 0; r < std::size(runs); ++r) {
    SCOPED_TRACE(r);
    const std::string tag = "run " + std::to_string(r);
    Run(path_, runs[r], tag);
    const std::uintmax_t size = fs::file_size(path_);
    const std::uintmax_t kept = fs::exists(path_ + ".1") ? fs::file_size(path_ + ".1") : 0;
    EXPECT_LT(size, Log::kFileBytes);
    EXPECT_LT(kept, Log::kFileBytes + lineBytes + 16);
    const std::string last = tag + " line " + std::to_string(runs[r] - 1) + ".";
    EXPECT_TRUE(Read(path_).find(last) != std::string::npos ||
                Read(path_ + ".1").find(last) != std::string::npos)
        << "the newest line is lost";
  }
  // Only the two files, never a growing row of old ones.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

// A log grown large by an older build of the game is set aside at the start, not appended to.
TEST_F(LogFileTest, AnOversizedLogIsSetAsideWhenTheGameStarts) {
  {
    std::ofstream old(path_, std::ios::binary);
    old << std::string(Log::kFileBytes * 3, 'x') << '\n';
  }
  Run(path_, 1, "new run");
  EXPECT_EQ(Read(path_), "[info] new run line 0" + std::string(80, '.') + "\n");
  EXPECT_EQ(fs::file_size(path_ + ".1"), Log::kFileBytes * 3 + 1);
}
}  // namespace
