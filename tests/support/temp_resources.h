#pragma once
// A packaged-resources folder of the test's own (with its "Russian" folder) and a quiet log to read
// back, for tests that read or write conversation files on disk.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/log.h"

class TempResources : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::filesystem::path root_;
  Log log_;
};
