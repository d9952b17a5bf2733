/*
 * Runs CStdioFile against real files in temporary folders and against the /dev/full device, whose
 * writes fail for lack of space. The tests cover exact bytes, line splitting, failed opens, late
 * write errors and who closes a borrowed stream.
 */
#include "platform/file/StdioFile.h"

#include <gtest/gtest.h>

#include "platform/error/Exception.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::CFileException;
using platform::CStdioFile;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

TEST(StdioFile, CreatesAndTruncatesAndWritesTextAsGiven) {
  const TempFolder folder;
  const std::string path = (folder / "report.html").string();
  // Longer than the new text, so leftover bytes would show if Create did not truncate.
  WriteFile(path, "an older and longer report");
  CStdioFile file;
  ASSERT_EQ(file.Create(path), 1);
  EXPECT_TRUE(file.IsOpen());
  EXPECT_EQ(file.GetFilePath(), path);
  file.WriteString("<td>\r\n");
  file.WriteString("");
  // The two escaped bytes are one UTF-8 letter and must arrive unchanged.
  file.WriteString("J\xc3\xb6rg\n");
  file.Close();
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(ReadFile(path), "<td>\r\nJ\xc3\xb6rg\n");
}

TEST(StdioFile, ReadsLinesWithoutTheirEnds) {
  const TempFolder folder;
  const std::string path = (folder / "page.html").string();
  // Covers both line ends, an empty line, and a last line with no end at all, which must still be
  // returned.
  WriteFile(path, "one\r\ntwo\n\nlast");
  CStdioFile file;
  ASSERT_EQ(file.OpenRead(path), 1);
  std::vector<std::string> lines;
  std::string line;
  while (file.ReadString(line)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "", "last"}));
}

TEST(StdioFile, OpenFailuresAnswerZeroWithoutRaising) {
  const TempFolder folder;
  CStdioFile file;
  EXPECT_EQ(file.Create((folder / "missing" / "report.html").string()), 0);
  EXPECT_EQ(file.OpenRead((folder / "none.html").string()), 0);
  EXPECT_FALSE(file.IsOpen());
  // With no stream open, WriteString raises for EBADF instead of dropping the text.
  EXPECT_THROW(file.WriteString("x"), CFileException);
}

TEST(StdioFile, AFullDiskRaisesTheFileErrorOnOwnAndCallersStreams) {
  {
    CStdioFile file;
    ASSERT_EQ(file.Create("/dev/full"), 1);
    // Six bytes fit in the stream's buffer, so the write seems to succeed and the full disk shows
    // only when Close flushes.
    file.WriteString("<html>");
    try {
      file.Close();
      FAIL() << "the close of a full disk succeeded";
    } catch (const CFileException& error) {
      EXPECT_EQ(error.m_cause, CFileException::diskFull);
      EXPECT_EQ(error.m_strFileName, "/dev/full");
    }
    EXPECT_FALSE(file.IsOpen());
  }
  {
    FILE* stream = std::fopen("/dev/full", "w");
    ASSERT_NE(stream, nullptr);
    {
      CStdioFile file(stream);
      // More than a stream buffer, so the write itself fails.
      EXPECT_THROW(file.WriteString(std::string(1 << 20, 'x')), CFileException);
      // The failed write has already detached the stream from the object, so its destructor leaves
      // the stream alone.
      EXPECT_FALSE(file.IsOpen());
    }
    // The caller's stream stays the caller's to close.
    std::fclose(stream);
  }
}

TEST(StdioFile, ClosingACallersStreamFlushesAndKeepsItOpen) {
  const TempFolder folder;
  const std::string path = (folder / "stream.html").string();
  FILE* stream = std::fopen(path.c_str(), "w");
  ASSERT_NE(stream, nullptr);
  {
    CStdioFile file(stream);
    file.WriteString("first");
    file.Close();
  }
  EXPECT_EQ(ReadFile(path), "first");
  // Writing again works only if Close left the stream open; the text lands after "first".
  EXPECT_GE(std::fputs(" second", stream), 0);
  EXPECT_EQ(std::fclose(stream), 0);
  EXPECT_EQ(ReadFile(path), "first second");
}

}  // namespace
