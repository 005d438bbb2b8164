#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/ProgramFolder.h"

TEST(ProgramFolderTest, IsTheFolderOfTheRunningExecutableUnlessOverridden) {
  // The test executables are built into the tests folder next to the program folder.
  const auto real = ProgramFolder();
  EXPECT_TRUE(std::filesystem::is_directory(real));
  EXPECT_EQ(real, std::filesystem::path(VEMO_PROGRAM_DIR).parent_path() / "tests");

  SetProgramFolderForTests("/tmp/vemo-folder");
  EXPECT_EQ(ProgramFolder(), std::filesystem::path("/tmp/vemo-folder"));
  SetProgramFolderForTests({});
  EXPECT_EQ(ProgramFolder(), real);
}
