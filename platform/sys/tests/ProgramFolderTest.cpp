/*
 * Checks that the running program finds its own file and folder; the expected name must match the
 * name the test executable is built under.
 */
#include "platform/sys/ProgramFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramFolderTest, NamesTheRunningExecutableAndItsFolder) {
  std::filesystem::path file = platform::GetProgramFile();
  EXPECT_EQ(file.filename(), "vx_sys_tests");
  EXPECT_TRUE(file.is_absolute());
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
  EXPECT_EQ(platform::GetProgramFolder(), file.parent_path());
  EXPECT_TRUE(std::filesystem::is_directory(platform::GetProgramFolder()));
}

}  // namespace
