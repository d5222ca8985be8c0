/*
 * Gives each test a folder named by process id, suite and test name, so runs side by side do not
 * share files, and sets the global resources root and log for its duration.
 */
#include "tests/support/temp_resources.h"

#include <unistd.h>

#include <string>

#include "platform/resources.h"

void TempResources::SetUp() {
  root_ = std::filesystem::temp_directory_path() /
          ("budni_resources_" + std::to_string(getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::create_directories(root_ / "Russian");
  Resources::SetRoot(root_.string());
  log_.SetEcho(false);
  Log::Install(&log_);
}

void TempResources::TearDown() {
  // The global log is detached first, since log_ goes away with the fixture.
  Log::Install(nullptr);
  Resources::SetRoot("");
  std::filesystem::remove_all(root_);
}
