/*
 * Checks which characters FileNameCode drops: path separators, dots and blanks go, so
 * "../../etc/passwd" becomes "etcpasswd" and a text of blanks becomes empty.
 */
#include <gtest/gtest.h>

#include "engine/foundation/naming/FileNameCode.h"

TEST(FileNameCodeTest, KeepsOnlyLettersDigitsUnderscoreAndDash) {
  const struct {
    const char* text;
    const char* code;
  } cases[] = {
      {"  SD-101_a  ", "SD-101_a"},
      {"../../etc/passwd", "etcpasswd"},
      {"C:\\Teams\\x.exe", "CTeamsxexe"},
      {"Team *?<>|\"", "Team"},
      {"   ", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(naming::FileNameCode(c.text), c.code) << c.text;
}
