// What interrupted saves leave behind is removed when its folder is opened:
// only the work files of those saves, and only when no living process owns them.
#include "platform/archive/SaveLeftovers.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/sys/FileLock.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

using testing_support::TempFolder;
using testing_support::WriteFile;

// A process that made a temporary file for `file`, as a save does, and ended.
pid_t EndedProcessWithTemporaryFileFor(const std::filesystem::path& file) {
  pid_t child = fork();
  if (child == 0) {
    WriteFile(TemporaryPathFor(file), "x");
    _exit(0);
  }
  waitpid(child, nullptr, 0);
  return child;
}

TEST(SaveLeftovers, RemovesOnlyWorkFilesThatNoLivingProcessOwns) {
  TempFolder folder;
  const std::string endedPid = std::to_string(EndedProcessWithTemporaryFileFor(folder / "SOC12.pbp"));
  // The name the ended process gave its temporary file.
  const std::string endedName = std::filesystem::directory_iterator(folder.Path())->path().filename().string();
  ASSERT_EQ(endedName.rfind(".SOC12.pbp.tmp" + endedPid + "-", 0), 0u) << endedName;
  const std::string removed[] = {endedName, ".Registry.ini.tmp" + endedPid + "-0", "Fall 2024.mdb.compact"};
  const std::string kept[] = {
      TemporaryPathFor(folder / "SOC12.pbp").filename().string(),  // this process is alive
      "SOC12.pbp",
      "SOC12.pbp.tmp" + endedPid + "-0",        // no leading dot
      ".tmp" + endedPid + "-0",                 // no name
      ".SOC12.pbp.tmp" + endedPid,              // no number
      ".SOC12.pbp.tmp" + endedPid + "-",        // an empty number
      ".SOC12.pbp.tmp" + endedPid + "-0-1",     // more than the pattern
      ".SOC12.pbp.tmp" + endedPid + "-0.bak",   // more than the pattern
      ".SOC12.pbp.tmpx" + endedPid + "-0",      // no process id
      ".SOC12.pbp.tmp99999999999999999999-0",   // no process id
      ".compact",                               // no name
      "Fall 2024.mdb.compact.old",
      "Spring.mdb.compact",                     // a compaction is working on it
      ".Registry.ini.lock",
  };
  for (const std::string& name : removed) WriteFile(folder / name, "x");  // the first is there already
  for (const std::string& name : kept) WriteFile(folder / name, "x");
  std::filesystem::create_directory(folder / (".Work.tmp" + endedPid + "-0"));
  std::filesystem::create_directory(folder / "Sub");
  WriteFile(folder / "Sub" / endedName, "x");
  CFileLock compaction;
  ASSERT_EQ(compaction.Acquire(folder / "Spring.mdb.compact"), CFileLock::EResult::Acquired);

  RemoveSaveLeftovers(folder.Path());
  for (const std::string& name : removed) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
  EXPECT_TRUE(std::filesystem::exists(folder / (".Work.tmp" + endedPid + "-0")));  // a folder
  EXPECT_TRUE(std::filesystem::exists(folder / "Sub" / endedName));  // subfolders are not searched
  RemoveSaveLeftovers(folder / "missing");                           // no folder, nothing to do
}

}  // namespace
}  // namespace platform
