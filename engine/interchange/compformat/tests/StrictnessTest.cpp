/*
 * Damages copies of the fixture's game definition and checks that the item tree refuses them in an
 * orderly way. Each copy is changed, written to a file and built into a tree, and a tree that
 * builds may then be exported. Refusals are recognised by a message that starts with the file, the
 * item number and the line, so the helpers at the top work out line numbers from the definition in
 * memory and must match the layout in which the fixture writes it.
 */
#include <chrono>
#include <random>
#include <string>

#include "engine/interchange/compformat/FFItemTree.h"
#include "engine/interchange/compformat/tests/CompFormatFixture.h"

namespace compformat_testing {
namespace {

using StrictnessTest = CompFormatTest;

// Lines of GameDefinition as written: item n's section header and keys.
int SectionLine(const Definition& definition, size_t item) {
  int line = 1;
  for (size_t i = 0; i < item; ++i) line += static_cast<int>(definition[i].size()) + 2;
  return line;
}
int KeyLine(const Definition& definition, size_t item, const std::string& key) {
  int line = SectionLine(definition, item);
  for (const auto& entry : definition[item]) {
    ++line;
    if (entry.first == key) return line;
  }
  return 0;
}

void Erase(Definition& definition, size_t item, const std::string& key) {
  auto& keys = definition[item];
  for (auto at = keys.begin(); at != keys.end(); ++at) {
    if (at->first == key) {
      // Erasing invalidates the iterators from this position on, so the loop must end here. Just
      // the first key of that name goes.
      keys.erase(at);
      return;
    }
  }
}

TEST_F(StrictnessTest, EachRefusalNamesFileSectionAndLine) {
  const Definition fixture = GameDefinition();
  struct Case {
    const char* name;
    std::function<void(Definition&)> change;
    // The item named in the message need not be the one whose line is given. With nItemNum raised
    // to 10, item 10 is reported at the line of the root's nItemNum, because it has no section of
    // its own to point at.
    size_t item;
    // The line is worked out on the changed definition, since a dropped key moves the lines after
    // it. A missing key is reported at its section's header and a bad value at its own line,
    // except that the 4 GB refusal names the header.
    std::function<int(const Definition&)> line;
    std::string what;
  } cases[] = {
      {"a root without its item", [](Definition& d) { Erase(d, 0, "sItem"); }, 0,
       [](const Definition& d) { return SectionLine(d, 0); }, "Unable to find the item: sItem"},
      {"a root without its sport", [](Definition& d) { Erase(d, 0, "sSport"); }, 0,
       [](const Definition& d) { return SectionLine(d, 0); }, "Unable to find the item: sSport."},
      {"a missing item section", [](Definition& d) { *FindKey(d, 0, "nItemNum") = "10"; }, 10,
       [](const Definition& d) { return KeyLine(d, 0, "nItemNum"); }, "The item's section is missing."},
      {"an item without its path", [](Definition& d) { Erase(d, 5, "sItem"); }, 5,
       [](const Definition& d) { return SectionLine(d, 5); }, "Unable to find the item: sItem"},
      {"a short path", [](Definition& d) { *FindKey(d, 3, "sItem") = "SEC 1 REC_STYLE"; }, 3,
       [](const Definition& d) { return KeyLine(d, 3, "sItem"); }, "The item's path is too short: SEC 1 REC_STYLE"},
      {"a record without its section", [](Definition& d) { *FindKey(d, 8, "sItem") = "STA 3 STA 1"; }, 8,
       [](const Definition& d) { return KeyLine(d, 8, "sItem"); }, "The item has no section to belong to."},
      {"a field without its record", [](Definition& d) { *FindKey(d, 6, "sItem") = "SEC 1 REC_STYLE 2 FIELD 3"; }, 6,
       [](const Definition& d) { return KeyLine(d, 6, "sItem"); }, "The item has no record to belong to."},
      {"a field under a section", [](Definition& d) { *FindKey(d, 9, "sItem") = "STA 2 STA 2 STA 1"; }, 9,
       [](const Definition& d) { return KeyLine(d, 9, "sItem"); }, "The item has no record to belong to."},
      {"two items of one name", [](Definition& d) { *FindKey(d, 7, "sItem") = "SEC 1 REC_STYLE 1 FIELD 1"; }, 7,
       [](const Definition& d) { return KeyLine(d, 7, "sItem"); }, "Two items have the path SEC 1 REC_STYLE 1 FIELD 1."},
      {"a file past 32 bits", [](Definition& d) { *FindKey(d, 1, "nRepNum") = "200000000"; }, 1,
       [](const Definition& d) { return SectionLine(d, 1); }, "The file this definition describes passes 4 GB."},
      {"a column with a semicolon", [](Definition& d) { *FindKey(d, 1, "ADDFIELD1") = "PLRID NUMBER;X"; }, 1,
       [](const Definition& d) { return KeyLine(d, 1, "ADDFIELD1"); }, "The name is not allowed in a query: NUMBER;X"},
      {"a column with a parenthesis", [](Definition& d) { *FindKey(d, 4, "sDsID") = "A)B"; }, 4,
       [](const Definition& d) { return KeyLine(d, 4, "sDsID"); }, "The name is not allowed in a query: A)B"},
      {"a criterion column of two tables",
       [](Definition& d) { *FindKey(d, 3, "ADDWHERECRITERIA") = "ROSTERS.PLRID SEC.PLRID,ROSTERS.A(B 1"; }, 3,
       [](const Definition& d) { return KeyLine(d, 3, "ADDWHERECRITERIA"); },
       "The name is not allowed in a query: ROSTERS.A(B"},
      {"an order of a bad name", [](Definition& d) { *FindKey(d, 1, "ADDORDERBYFIELD1") = "NUMBER,1=1 --"; }, 1,
       [](const Definition& d) { return KeyLine(d, 1, "ADDORDERBYFIELD1"); },
       "The name is not allowed in a query: 1=1 --"},
      {"columns of three parts", [](Definition& d) { *FindKey(d, 1, "ADDFIELD1") = "PLRID,SQL_SUM,X"; }, 1,
       [](const Definition& d) { return KeyLine(d, 1, "ADDFIELD1"); },
       "The key holds more than two parts: PLRID,SQL_SUM,X"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Definition definition = fixture;
    c.change(definition);
    const std::string file = Write(definition);
    m_prompt->Clear();
    CTavrixFFItemTree tree;
    EXPECT_EQ(tree.Build(file, kSeason), 0);
    EXPECT_EQ(tree.GetRoot(), nullptr);
    EXPECT_TRUE(tree.GetItems().empty());
    // The comparison is with the whole list, so a second message would fail too. The item number
    // is padded to four digits: item 3 appears as [ITEM 0003].
    EXPECT_EQ(Messages(), std::vector<std::string>{platform::Format("%s, [ITEM %4.4d], line %d: ", file.c_str(),
                                                                    static_cast<int>(c.item), c.line(definition)) +
                                                   c.what});
  }
}

// Definitions mutated from the fixture (keys dropped, words swapped,
// numbers made huge or negative, paths cut) build or are refused, and those
// built export or refuse, without a crash.
TEST_F(StrictnessTest, MutatedDefinitionsBuildOrAreRefused) {
  const Definition fixture = GameDefinition();
  const char* numbers[] = {"2147483647", "4294967295", "2147483648", "-1", "-100000", "0", "9", "65535", "100000"};
  // The seed is fixed and the generator's sequence is set by the standard, so each run makes the
  // same picks and a failing round can be repeated.
  std::mt19937 random(20261227);
  // The count must be above 0, as the remainder by zero is undefined. That is why empty key lists
  // are skipped and words are swapped only when there are at least two.
  const auto pick = [&](size_t count) { return static_cast<size_t>(random() % count); };
  int built = 0, refused = 0;
  for (int round = 0; round < 2000; ++round) {
    Definition definition = fixture;
    for (size_t changes = 1 + pick(3); changes > 0; --changes) {
      auto& keys = definition[pick(definition.size())];
      if (keys.empty()) continue;
      auto& entry = keys[pick(keys.size())];
      switch (pick(4)) {
        case 0:
          // The entry's index is recovered from its address, which works because a vector stores
          // its elements contiguously. The reference is dead after the erase.
          keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(&entry - keys.data()));
          break;
        case 1: {
          platform::StringArray words = platform::Split(entry.second, ' ');
          if (words.size() > 1) std::swap(words[pick(words.size())], words[pick(words.size())]);
          entry.second = platform::Join(words, " ");
          break;
        }
        case 2:
          entry.second = numbers[pick(std::size(numbers))];
          break;
        default: {
          // Cuts the last word, so "SEC 1 REC_STYLE 1" becomes "SEC 1 REC_STYLE". A value without
          // a blank becomes empty.
          const size_t space = entry.second.rfind(' ');
          entry.second = entry.second.substr(0, space == std::string::npos ? 0 : space);
        }
      }
    }
    const std::string file = Write(definition);
    m_prompt->Clear();
    CTavrixFFItemTree tree;
    if (!tree.Build(file, kSeason)) {
      ++refused;
      // This has to be an ASSERT, because calling back() on an empty list in the next line would
      // be undefined.
      ASSERT_FALSE(Messages().empty());
      EXPECT_EQ(Messages().back().rfind(file + ", [ITEM ", 0), 0u) << Messages().back();
      continue;
    }
    ++built;
    CByteArray bytes;
    // The result is ignored on purpose: a mutated definition may export or be refused, and the
    // call just has to return.
    tree.Export(TCompID(interchange_testing::kGameId), bytes);
  }
  // Both outcomes must occur often enough in the 2000 rounds, or the loop would exercise just one
  // of the two paths.
  EXPECT_GT(built, 100);
  EXPECT_GT(refused, 100);
}

// Counts that ask for more records than the game has rows are refused
// before any record's query runs, so such a definition costs no time.
TEST_F(StrictnessTest, CountsBeyondTheGamesRowsAreRefusedAtOnce) {
  const Definition fixture = GameDefinition();
  const struct {
    const char* name;
    size_t item;
    const char* key;
    const char* value;
  } cases[] = {
      {"65535 records", 3, "nRecNum", "65535"},
      {"100000 repetitions", 1, "nRepNum", "100000"},
      {"2000 records twice over", 3, "nRecNum", "2000"},
  };
  const auto start = std::chrono::steady_clock::now();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Definition definition = fixture;
    *FindKey(definition, c.item, c.key) = c.value;
    const std::string file = Write(definition);
    CTavrixFFItemTree tree;
    // These counts pass the build and are refused by the export, so the messages are cleared
    // between the two and the single one checked below belongs to Export.
    ASSERT_EQ(tree.Build(file, kSeason), 1);
    m_prompt->Clear();
    CByteArray bytes;
    EXPECT_EQ(tree.Export(TCompID(interchange_testing::kGameId), bytes), 0);
    EXPECT_TRUE(bytes.empty());
    ASSERT_EQ(Messages().size(), 1u);
    const std::string where = platform::Format("%s, [ITEM %4.4d], line %d: ", file.c_str(), static_cast<int>(c.item),
                                               KeyLine(definition, c.item, c.key));
    EXPECT_EQ(Messages()[0].rfind(where + "The definition asks for more records than the game's ", 0), 0u)
        << Messages()[0];
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  // The fixture's own counts are written.
  const std::string file = Write(fixture);
  CTavrixFFItemTree tree;
  ASSERT_EQ(tree.Build(file, kSeason), 1);
  CByteArray bytes;
  EXPECT_EQ(tree.Export(TCompID(interchange_testing::kGameId), bytes), 1);
  EXPECT_FALSE(bytes.empty());
}

}  // namespace
}  // namespace compformat_testing
