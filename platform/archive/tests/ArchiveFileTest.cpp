/*
 * Tests archives bound to a file and the whole-file replace beneath them, in a temporary folder
 * per test. The tests compare the target's contents before and after each step and count the
 * folder's entries, which shows whether a temporary file stayed behind.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TestClasses.h"
#include "platform/archive/Archive.h"
#include "platform/archive/AtomicFile.h"
#include "platform/error/Exception.h"
#include "tests/support/TempFolder.h"

namespace platform::testing {
namespace {

using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

// Counts files and folders directly inside, not those deeper down.
size_t EntriesIn(const std::filesystem::path& folder) {
  size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    (void)entry;
    ++count;
  }
  return count;
}

TEST(ArchiveFile, StoredOnCloseAndReadBack) {
  TempFolder folder;
  auto file = folder / "game.pbp";
  WriteFile(file, "old contents");
  CTestPoint point(3, 4);
  {
    CArchive out(file, CArchive::store);
    out.WriteObject(&point);
    EXPECT_EQ(ReadFile(file), "old contents");  // nothing written before Close
    out.Close();
  }
  EXPECT_EQ(EntriesIn(folder.Path()), 1u);  // no temporary file left

  CArchive in(file, CArchive::load);
  EXPECT_EQ(in.GetFileName(), file.string());
  std::unique_ptr<CObject> back(in.ReadObject(VX_RUNTIME_CLASS(CTestPoint)));
  EXPECT_EQ(static_cast<CTestPoint*>(back.get())->m_y, 4);
}

// The archive leaves its scope without Close, so the integer it was given must not reach the file.
TEST(ArchiveFile, AbandonedArchiveLeavesTheOldFile) {
  TempFolder folder;
  auto file = folder / "game.pbp";
  WriteFile(file, "old contents");
  {
    CArchive out(file, CArchive::store);
    out << int32_t{1};
  }
  EXPECT_EQ(ReadFile(file), "old contents");
}

// A missing file is reported as soon as the loading archive is constructed. A storing archive for
// a folder that does not exist is constructed without complaint and fails at Close.
TEST(ArchiveFile, FileErrors) {
  TempFolder folder;
  try {
    CArchive in(folder / "missing.pbp", CArchive::load);
    FAIL() << "no exception";
  } catch (const CFileException& error) {
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
  }
  CArchive out(folder / "no" / "such" / "folder.pbp", CArchive::store);
  EXPECT_THROW(out.Close(), CFileException);
  EXPECT_EQ(EntriesIn(folder.Path()), 0u);
}

TEST(ArchiveFile, ReplaceKeepsAllBytes) {
  TempFolder folder;
  std::vector<uint8_t> bytes(200000);
  // The cast keeps the low byte, so the values wrap and run through all 256, zero included.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7);
  ReplaceFileBytes(folder / "big", bytes);
  // The first call creates the file; this one replaces an existing file.
  ReplaceFileBytes(folder / "big", bytes);
  EXPECT_EQ(ReadFileBytes(folder / "big"), bytes);
  EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

TEST(ArchiveFile, ACopyReplacesItsTargetWholeOrNotAtAll) {
  TempFolder folder;
  std::vector<uint8_t> bytes(300000);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 13);
  ReplaceFileBytes(folder / "source", bytes);
  WriteFile(folder / "target", "old");
  ReplaceFileWithCopy(folder / "source", folder / "target");
  EXPECT_EQ(ReadFileBytes(folder / "target"), bytes);
  EXPECT_THROW(ReplaceFileWithCopy(folder / "missing", folder / "target"), CFileException);
  // A folder in the target's place is not replaced.
  std::filesystem::create_directory(folder / "place");
  EXPECT_THROW(ReplaceFileWithCopy(folder / "source", folder / "place"), CFileException);
  EXPECT_EQ(ReadFileBytes(folder / "target"), bytes);
  // The source, the target and the folder "place": the two failed copies added nothing.
  EXPECT_EQ(EntriesIn(folder.Path()), 3u);
  EXPECT_TRUE(SyncToDisk(folder / "target"));
  EXPECT_FALSE(SyncToDisk(folder / "missing"));
}

}  // namespace
}  // namespace platform::testing
