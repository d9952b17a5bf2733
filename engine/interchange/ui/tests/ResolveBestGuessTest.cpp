/*
 * Checks, from a table of cases, which row is guessed for an imported item given as lines of text.
 * An exact row wins; after that come looser sets of matches, and a set yields a guess only when it
 * holds a single row.
 */
#include "engine/interchange/ui/ResolveBestGuess.h"

#include <gtest/gtest.h>

namespace {

// The expected value is a row index counted from 0, or -1 for no guess.
struct SGuessCase {
  const char* m_szName;
  std::string m_sItem;
  std::vector<TResolveRowCells> m_rows;
  int m_nExpected;
};

// For set A both rows share the last name, so set B alone would be undecided; the first name
// settles it on row 1. "Smi" fails against "Smith" because a short cell is not treated as a prefix
// of the item.
TEST(ResolveBestGuessTest, PicksTheClearestSingleRow) {
  const std::string smith = " 7\nJohn\nSmith";
  const SGuessCase cases[] = {
      {"no rows", smith, {}, -1},
      {"exact wins over an earlier partial row", smith, {{" 9", "John", "Smith"}, {" 7", "JOHN", "smith"}}, 1},
      {"first of two exact rows", smith, {{" 7", "John", "Smith"}, {" 7", "John", "Smith"}}, 0},
      {"set A: the only row with first and last name", smith, {{" 9", "Bob", "Smith"}, {" 9", "John", "Smith"}}, 1},
      {"set B: the only row with the last name", smith, {{" 9", "Bob", "Jones"}, {" 9", "Bob", "Smith"}}, 1},
      {"set B of two and set C of two: none", smith, {{" 9", "Bob", "Smith"}, {"10", "Al", "Smith"}}, -1},
      {"set C: Smithson for Smith", smith, {{" 9", "Bob", "Jones"}, {"10", "Al", "Smithson"}}, 1},
      {"set C of two: none", smith, {{" 9", "Bob", "Smithers"}, {"10", "Al", "Smithson"}}, -1},
      {"a shorter text is compared whole", smith, {{" 9", "Bob", "Smi"}}, -1},
      {"no line feed: none", "Smith", {{"", "", "Smith"}}, -1},
      {"one line feed: empty middle line", "Riverton\nRIV", {{"Riverton", "", "RIV"}, {"Rivers", "Rams", "RIV"}}, 0},
      {"team by nickname and abbreviation", "Riverton\nRavens\nRIV",
       {{"Riverside", "Ravens", "RIV"}, {"Riverside", "Rams", "RIV"}}, 0},
  };
  for (const SGuessCase& c : cases) EXPECT_EQ(FindResolveBestGuess(c.m_sItem, c.m_rows), c.m_nExpected) << c.m_szName;
}

}  // namespace
