/*
 * Tests the INI file functions on real files in a temporary folder: lookup, line numbers, number
 * parsing, edits that preserve the rest, encodings, and the cache beneath them. Most tests write a
 * text with Fixture, act through IniFile and compare the exact bytes on disk. The concurrency
 * tests fork children that write the same file and report through their exit status, which the
 * parent collects before it reads the result.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/settings/IniFile.h"
#include "platform/settings/IniFileCache.h"
#include "platform/settings/RegistryKey.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

class IniFileTest : public ::testing::Test {
 protected:
  // Each call overwrites the same "test.ini", so an IniFile from an earlier call in the test sees
  // the new text.
  std::filesystem::path Fixture(const std::string& text) {
    WriteFile(m_folder / "test.ini", text);
    return m_folder / "test.ini";
  }
  TempFolder m_folder;
};

TEST_F(IniFileTest, SectionsAndKeysIgnoreCaseAndMissingOnesGiveTheDefault) {
  IniFile ini(Fixture("[Preferences]\nShow Both Teams = 0 \n[Other]\nKey=x\n"));
  EXPECT_EQ(ini.GetString("PREFERENCES", "show both teams", "d"), "0");
  EXPECT_EQ(ini.GetString("Preferences", "Missing", "d"), "d");
  EXPECT_EQ(ini.GetString("Missing", "Key", "d"), "d");
  // A limit of 0 characters gives an empty text, not the default, because the key exists.
  EXPECT_EQ(ini.GetString("other", "KEY", "d", 0), "");
  EXPECT_EQ(ini.GetSectionNames(), (StringArray{"Preferences", "Other"}));
  IniDocument::Entries entries = ini.GetSection("preferences");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0], std::make_pair(std::string("Show Both Teams"), std::string("0")));
}

TEST_F(IniFileTest, SectionsAndKeysKnowTheirLineInTheFile) {
  IniFile ini(Fixture("; head\r\n\r\n[First]\r\na=1\r\n; note\r\nB=2\r\n[first]\r\nc=3\r\n[Second]\r\nd=4"));
  EXPECT_EQ(ini.GetSectionLine("FIRST"), 3);
  EXPECT_EQ(ini.GetKeyLine("first", "A"), 4);
  EXPECT_EQ(ini.GetKeyLine("First", "b"), 6);
  // A key of a repeated section is not found there, as reads do not find it.
  EXPECT_EQ(ini.GetKeyLine("First", "c"), 0);
  EXPECT_EQ(ini.GetSectionLine("Second"), 9);
  EXPECT_EQ(ini.GetKeyLine("Second", "d"), 10);
  EXPECT_EQ(ini.GetSectionLine("Missing"), 0);
  EXPECT_EQ(ini.GetKeyLine("Second", "missing"), 0);
  EXPECT_EQ(IniFile(m_folder / "none.ini").GetSectionLine("First"), 0);
}

// Parsing stops at the first character that is not part of the number. 4294967295 wraps to -1 in
// 32 bits. A value without digits gives 0, while an empty one gives the default of 99.
TEST_F(IniFileTest, IntegersReadTheLeadingNumberAsA32BitValue) {
  struct Case {
    const char* stored;
    int expected;
  } cases[] = {{"1.000000", 1},
               {"32222.000000", 32222},
               {"4294967295.000000", -1},
               {"-5", -5},
               {"BAD", 0},
               {"", 99},
               {" 7 trailing", 7},
               {"+12", 12}};
  for (const Case& c : cases) {
    IniFile ini(Fixture(std::string("[S]\nK=") + c.stored + "\n"));
    EXPECT_EQ(ini.GetInt("s", "k", 99), c.expected) << c.stored;
  }
  EXPECT_EQ(IniFile(m_folder / "none.ini").GetInt("S", "K", 99), 99);
}

TEST_F(IniFileTest, AWriteKeepsTheRestOfTheFile) {
  IniFile ini(Fixture("; settings\n[A]\nx = 1\n; about y\ny=2\n\n[B]\nz=3\n"));
  ASSERT_TRUE(ini.WriteString("a", "Y", "20"));
  ASSERT_TRUE(ini.WriteString("A", "New", "n"));
  ASSERT_TRUE(ini.WriteString("C", "w", "4"));
  // Only the changed line loses or gains anything: "x = 1" keeps its blanks, the new key goes
  // after the section's last entry and before the blank line, and the new section is set off by a
  // blank line at the end.
  EXPECT_EQ(ReadFile(ini.Path()),
            "; settings\n[A]\nx = 1\n; about y\ny=20\nNew=n\n\n[B]\nz=3\n\n[C]\nw=4\n");
}

TEST_F(IniFileTest, DeletesAKeyOrAWholeSection) {
  IniFile ini(Fixture("[A]\nx=1\ny=2\n[B]\n; note\nz=3\n[a]\nq=4\n"));
  ASSERT_TRUE(ini.DeleteKey("A", "X"));
  // Deleting a key that is not there succeeds, as the wanted state already holds.
  ASSERT_TRUE(ini.DeleteKey("A", "absent"));
  EXPECT_EQ(ReadFile(ini.Path()), "[A]\ny=2\n[B]\n; note\nz=3\n[a]\nq=4\n");
  ASSERT_TRUE(ini.DeleteSection("b"));
  // The section's later repetition "[a]" goes too, which is why the file ends up empty. The
  // comment inside [B] went with its section.
  ASSERT_TRUE(ini.DeleteSection("A"));
  EXPECT_EQ(ReadFile(ini.Path()), "");
}

TEST_F(IniFileTest, NamesAndValuesCannotBreakTheFile) {
  IniFile ini(Fixture("[A]\r\nx=1\r\n"));
  ASSERT_TRUE(ini.WriteString("A", "y", "two\r\n[Injected]\r\nk=v"));
  // Each CR and each LF becomes a blank, so "two\r\n[" turns into "two", two blanks and "[". The
  // added line takes the file's own CRLF ending.
  EXPECT_EQ(ReadFile(ini.Path()), "[A]\r\nx=1\r\ny=two  [Injected]  k=v\r\n");
  ASSERT_TRUE(ini.WriteString("Week [3]", "k", "1"));
  // Names are trimmed and compared without case, so this hits the section just made instead of
  // adding another.
  ASSERT_TRUE(ini.WriteString(" week [3] ", "k", "2"));
  EXPECT_EQ(ini.GetString("Week [3]", "k"), "2");
  EXPECT_EQ(ini.GetSectionNames(), (StringArray{"A", "Week [3]"}));
}

TEST_F(IniFileTest, ReplacesTheFileAtomicallyWithoutLeavingATemporaryFile) {
  IniFile ini(m_folder / "new.ini");
  ASSERT_TRUE(ini.WriteString("S", "k", "v"));
  ASSERT_TRUE(ini.WriteString("S", "k", "w"));
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path()))
    files.insert(entry.path().filename().string());
  // The lock file stays behind by design; a temporary file would show up here as a third name.
  EXPECT_EQ(files, (std::set<std::string>{"new.ini", ".new.ini.lock"}));
  EXPECT_EQ(ReadFile(ini.Path()), "[S]\nk=w\n");
  // Unlike a registry change, an INI write does not create the missing folder.
  EXPECT_FALSE(IniFile(m_folder / "missing" / "x.ini").WriteString("S", "k", "v"));
}

TEST_F(IniFileTest, SeesWhatAnotherProcessWrote) {
  IniFile ini(Fixture("[S]\nk=1\n"));
  // Puts the first parse into this process's cache, so the read after the child's write must
  // notice the change.
  ASSERT_EQ(ini.GetString("S", "k"), "1");
  pid_t child = fork();
  if (child == 0) {
    IniFile other(ini.Path());
    // _exit ends the child without running the parent's destructors or the rest of the test
    // program.
    _exit(other.WriteString("S", "k", "2") ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ini.GetString("S", "k"), "2");
  // Rewritten in place at once: same size, same inode, often the same time stamp.
  for (int i = 0; i < 50; ++i) {
    // Consecutive digits differ while the size stays the same, so only a comparison of the content
    // can tell the versions apart.
    std::string digit = std::to_string(i % 10);
    WriteFile(ini.Path(), "[S]\nk=" + digit + "\n");
    ASSERT_EQ(ini.GetString("S", "k"), digit);
  }
  std::filesystem::remove(ini.Path());
  EXPECT_EQ(ini.GetString("S", "k", "gone"), "gone");
}

// A pinned file is read once: a change behind the cache's back is not seen
// while the pin lives, a write through the cache is, and after the last pin
// goes reads look at the file again.
TEST_F(IniFileTest, APinnedFileIsReadOnceWhileItsPinLives) {
  IniFile ini(Fixture("[S]\nk=1\n"));
  {
    IniFileCache::Pin pin(ini.Path());
    {
      // A nested pin shares the first parse, and its end does not release the outer pin: the
      // rewrite below stays unseen.
      IniFileCache::Pin inner(ini.Path());
      WriteFile(ini.Path(), "[S]\nk=2\n");
    }
    EXPECT_EQ(ini.GetString("S", "k"), "1");
    // The update reads the file afresh under its lock, so it picks up k=2 from disk, adds "j" and
    // makes the result the new pinned parse.
    ASSERT_TRUE(ini.WriteString("S", "j", "3"));
    EXPECT_EQ(ini.GetString("S", "k"), "2");
    EXPECT_EQ(ini.GetString("S", "j"), "3");
    EXPECT_EQ(ini.GetKeyLine("S", "j"), 3);
    WriteFile(ini.Path(), "[S]\nk=4\n");
    EXPECT_EQ(ini.GetString("S", "k"), "2");
  }
  EXPECT_EQ(ini.GetString("S", "k"), "4");
  EXPECT_EQ(ini.GetString("S", "j", "gone"), "gone");
}

// Two processes writing the same file at once, through the INI functions and
// through the registry (a file of the shared data root), lose no write.
TEST_F(IniFileTest, TwoProcessesWritingAtOnceKeepEveryWrite) {
  // Set up before the fork, so both children inherit the same data root.
  testing_support::ScopedDataRoot root;
  const auto iniWrite = [&](const std::string& key) {
    return IniFile(m_folder / "shared.ini").WriteString("S", key, "v");
  };
  const auto registryWrite = [](const std::string& key) {
    RegistryKey folder;
    // Each write opens the key again; the section is added only while the key does not exist yet.
    return RegistryKey::LocalMachine().Create("Software\\Shared", folder) == ERROR_SUCCESS &&
           folder.SetValue(RegistryValue::String(key, "v")) == ERROR_SUCCESS;
  };
  const auto iniCount = [&] { return IniFile(m_folder / "shared.ini").GetSection("S").size(); };
  const auto registryCount = [] {
    RegistryKey folder;
    std::vector<RegistryValue> values;
    // If this fails, `folder` stays closed and EnumValues leaves the list empty, so the count is 0
    // and the check below fails.
    RegistryKey::LocalMachine().Open("Software\\Shared", folder);
    folder.EnumValues(values);
    return values.size();
  };
  struct Case {
    const char* name;
    std::function<bool(const std::string&)> write;
    std::function<size_t()> count;
  };
  for (const Case& c : {Case{"ini", iniWrite, iniCount}, Case{"registry", registryWrite, registryCount}}) {
    pid_t children[2];
    for (int child = 0; child < 2; ++child) {
      children[child] = fork();
      if (children[child] == 0) {
        bool written = true;
        // The write stands before `&&`, so it runs even after an earlier one failed, and one
        // failure is enough for exit status 1.
        for (int i = 0; i < 100; ++i)
          written = c.write("p" + std::to_string(child) + "k" + std::to_string(i)) && written;
        _exit(written ? 0 : 1);
      }
    }
    for (pid_t child : children) {
      int status = 0;
      waitpid(child, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.name;
    }
    // Two children with 100 distinct names each, p0k0 to p1k99, make 200; a lost update would
    // lower the count.
    EXPECT_EQ(c.count(), 200u) << c.name;
  }
}

TEST_F(IniFileTest, CorruptOrUnreadableFilesGiveTheDefaults) {
  // The length is given because the text begins with a zero byte, where a plain C string would
  // end.
  IniFile garbage(Fixture(std::string("\0\xff\xfe[S\n=\n[]]]\nk\n=v\n\x01\x02", 20)));
  EXPECT_EQ(garbage.GetString("S", "k", "d"), "d");
  EXPECT_EQ(garbage.GetInt("S", "k", 5), 5);

  std::filesystem::create_directory(m_folder / "folder.ini");
  IniFile folder(m_folder / "folder.ini");
  EXPECT_EQ(folder.GetString("S", "k", "d"), "d");
  EXPECT_TRUE(folder.GetSectionNames().empty());
  // A directory in the file's place must make the write fail, not be replaced.
  EXPECT_FALSE(folder.WriteString("S", "k", "v"));
  EXPECT_TRUE(std::filesystem::is_directory(m_folder / "folder.ini"));
}

// Decided on the mode bits, so the refusal holds also for root, whom the
// file system lets write anything.
TEST_F(IniFileTest, AFileWithoutOwnerWriteIsNeverWritten) {
  const std::string text = "[S]\nk=1\n[T]\nx=2\n";
  IniFile ini(Fixture(text));
  namespace fs = std::filesystem;
  fs::permissions(ini.Path(), fs::perms::owner_write, fs::perm_options::remove);
  // Taken after the owner's write bit is removed, so the later comparison shows that refused
  // writes leave the mode as it is.
  const fs::perms mode = fs::status(ini.Path()).permissions();

  EXPECT_FALSE(ini.WriteString("S", "k", "2"));
  EXPECT_FALSE(ini.WriteString("S", "new", "3"));
  EXPECT_FALSE(ini.DeleteKey("S", "k"));
  EXPECT_FALSE(ini.DeleteSection("T"));
  EXPECT_EQ(ReadFile(ini.Path()), text);
  EXPECT_EQ(fs::status(ini.Path()).permissions(), mode);
  EXPECT_EQ(ini.GetInt("S", "k", 0), 1);

  fs::permissions(ini.Path(), fs::perms::owner_write, fs::perm_options::add);
  EXPECT_TRUE(ini.WriteString("S", "k", "2"));
  EXPECT_EQ(ini.GetInt("S", "k", 0), 2);
  // A missing file is created as before.
  EXPECT_TRUE(IniFile(m_folder / "new.ini").WriteString("S", "k", "1"));
}

TEST_F(IniFileTest, TextThatIsNotUtf8IsReadAsWindows1252) {
  // The byte E9 before a line break is not valid UTF-8; in Windows-1252 it is "é", which is
  // returned as the UTF-8 bytes C3 A9.
  IniFile ini(Fixture("[S]\nk=Caf\xe9\n"));
  EXPECT_EQ(ini.GetString("S", "k"), "Caf\xc3\xa9");
}

TEST_F(IniFileTest, ALimitedReadCountsCharactersAndNeverSplitsOne) {
  IniFile ini(Fixture("[S]\nk=Mu\xc3\xb1oz\n"));
  // Three characters are "M", "u" and "ñ", which take four bytes; a limit counted in bytes would
  // cut "ñ" in half. The default text is limited the same way.
  EXPECT_EQ(ini.GetString("S", "k", "", 3), "Mu\xc3\xb1");
  EXPECT_EQ(ini.GetString("S", "missing", "\xc3\xb1\xc3\xb1", 1), "\xc3\xb1");
}

}  // namespace
}  // namespace platform
