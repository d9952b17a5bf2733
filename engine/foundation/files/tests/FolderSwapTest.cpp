#include "engine/foundation/files/FolderSwap.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The number of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return child;
}

TEST(FolderSwapTest, TheNewFolderTakesThePlaceOfTheOldOne) {
  TempFolder parent;
  WriteFile(parent / "Season" / "old.pbp", "old");
  const std::string pid = std::to_string(getpid());
  {
    CTavrixFolderSwap swap(parent / "Season");
    ASSERT_TRUE(swap.Ready());
    EXPECT_EQ(swap.NewFolder(), parent / (".Season.new" + pid));
    EXPECT_EQ(CTavrixFolderSwap::AsideFolderPath(parent / "Season"), parent / (".Season.old" + pid));
    WriteFile(swap.NewFolder() / "new.pbp", "new");
    ASSERT_TRUE(swap.Commit());
  }
  EXPECT_EQ(Names(parent.Path()), std::vector<std::string>{"Season"});
  EXPECT_EQ(Names(parent / "Season"), std::vector<std::string>{"new.pbp"});

  // A missing folder is made, with the folders on the way; a folder path
  // ending in a separator is the folder.
  CTavrixFolderSwap fresh(parent.Path() / "More" / "Other" / "");
  WriteFile(fresh.NewFolder() / "a", "a");
  ASSERT_TRUE(fresh.Commit());
  EXPECT_EQ(ReadFile(parent / "More" / "Other" / "a"), "a");
}

TEST(FolderSwapTest, WhatIsNoFolderIsNotReplacedAndAnUncommittedFolderGoes) {
  TempFolder parent;
  WriteFile(parent / "Season", "a file");
  {
    CTavrixFolderSwap swap(parent / "Season");
    WriteFile(swap.NewFolder() / "new.pbp", "new");
    EXPECT_FALSE(swap.Commit());
    EXPECT_EQ(errno, ENOTDIR);
  }
  EXPECT_EQ(Names(parent.Path()), std::vector<std::string>{"Season"});
  EXPECT_EQ(ReadFile(parent / "Season"), "a file");
}

TEST(FolderSwapTest, AFolderLeftAsideByAnEndedProcessIsPutBack) {
  struct Case {
    const char* name;
    bool current;   // the folder exists beside the one aside
    bool ended;     // the process that left it aside has ended
    bool putBack;
  };
  for (const Case& c : {Case{"no current folder", false, true, true}, Case{"a current folder", true, true, false},
                        Case{"a living owner", false, false, false}}) {
    SCOPED_TRACE(c.name);
    TempFolder parent;
    const pid_t owner = c.ended ? EndedProcess() : getpid();
    const fs::path aside = parent / (".2012.old" + std::to_string(owner));
    WriteFile(aside / "2012.mdb", "before");
    if (c.current) WriteFile(parent / "2012" / "2012.mdb", "after");
    WriteFile(parent / ".2012.new1" / "2012.mdb", "half");
    CTavrixFolderSwap::RecoverInterruptedIn(parent.Path());
    EXPECT_EQ(fs::exists(aside), !c.putBack);
    if (c.putBack || c.current) {
      EXPECT_EQ(ReadFile(parent / "2012" / "2012.mdb"), c.current ? "after" : "before");
    } else {
      EXPECT_FALSE(fs::exists(parent / "2012"));
    }
    EXPECT_EQ(ReadFile(parent / ".2012.new1" / "2012.mdb"), "half");
  }
}

// Folders that ended runs left beside a target: removed once the target is
// whole (the check says so), kept while it is the only good copy or the
// check is not given, and never those of a living process.
TEST(FolderSwapTest, LeftoversOfEndedRunsGoOnceTheFolderIsWhole) {
  struct Case {
    const char* name;
    bool current;  // the target folder exists
    bool whole;    // the check passes it
    std::vector<std::string> left;
  };
  const std::string ended = std::to_string(EndedProcess());
  const std::string alive = std::to_string(getpid());
  const std::string aside = ".2012.old" + ended, fresh = ".2012.new" + ended, mine = ".2012.new" + alive;
  for (const Case& c : {Case{"whole target", true, true, {"2012", mine}},
                        Case{"damaged target", true, false, {aside, fresh, "2012", mine}},
                        Case{"target aside", false, true, {"2012", mine}},
                        Case{"target aside, damaged", false, false, {fresh, mine, "2012"}}}) {
    SCOPED_TRACE(c.name);
    TempFolder parent;
    WriteFile(parent / aside / "2012.mdb", "before");
    WriteFile(parent / fresh / "2012.mdb", "half");
    WriteFile(parent / mine / "2012.mdb", "writing");
    if (c.current) WriteFile(parent / "2012" / "2012.mdb", "after");
    CTavrixFolderSwap::RecoverInterrupted(parent / "2012", [&](const fs::path& folder) {
      EXPECT_EQ(folder, parent / "2012");
      return c.whole;
    });
    std::vector<std::string> left = c.left;
    std::sort(left.begin(), left.end());
    EXPECT_EQ(Names(parent.Path()), left);
    EXPECT_EQ(ReadFile(parent / "2012" / "2012.mdb"), c.current ? "after" : "before");
  }
  // Without a check nothing is removed.
  TempFolder parent;
  WriteFile(parent / "2012" / "2012.mdb", "after");
  WriteFile(parent / fresh / "2012.mdb", "half");
  CTavrixFolderSwap::RecoverInterruptedIn(parent.Path());
  EXPECT_EQ(Names(parent.Path()), (std::vector<std::string>{fresh, "2012"}));
}

}  // namespace
