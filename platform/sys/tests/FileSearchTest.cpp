/*
 * Checks the wildcard match on bare names first, then the folder search that applies such a
 * pattern to real files in a temporary folder.
 */
#include "platform/sys/FileSearch.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace platform {
namespace {

TEST(FileSearch, WildcardsIgnoreCase) {
  struct Case { const char* name; const char* pattern; bool matches; };
  // A question mark stands for exactly one character, so "a?.ini" takes "a1.ini" but not "a.ini";
  // a star may also stand for nothing, as before "Rules".
  for (Case c : {Case{"VXSOC27.pbp", "vxsoc27.PBP", true}, Case{"game.ffc", "*.ffc", true},
                 Case{"game.ffcx", "*.ffc", false}, Case{"a1.ini", "a?.ini", true},
                 Case{"a.ini", "a?.ini", false}, Case{"Rules.ini", "*RULES*", true}})
    EXPECT_EQ(MatchesWildcardNoCase(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
}

TEST(FileSearch, FindsRegularFilesInNameOrder) {
  testing_support::TempFolder folder;
  testing_support::WriteFile(folder / "b.ffc", "");
  testing_support::WriteFile(folder / "A.FFC", "");
  testing_support::WriteFile(folder / "c.txt", "");
  // The folder's name fits the pattern, so only its type keeps it out of the result.
  std::filesystem::create_directory(folder / "d.ffc");
  const auto found = FindFiles(folder.Path(), "*.ffc");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].filename(), "A.FFC");
  EXPECT_EQ(found[1].filename(), "b.ffc");
  EXPECT_TRUE(FindFiles(folder / "missing", "*").empty());
}

}  // namespace
}  // namespace platform
