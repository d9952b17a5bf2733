/*
 * Exports a game through a definition's item tree and compares the result byte by byte with a file
 * put together by hand. Build reads the definition into items, and Export then fills a byte array
 * for one game, using the database and the teams it sets in static members of the item class. The
 * other tests change single keys of the same definition: Build still accepts them, and it is
 * Export that refuses, leaving the array empty wherever that is checked.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/interchange/compformat/FFItemTree.h"
#include "engine/interchange/compformat/FFSecItem.h"
#include "engine/interchange/compformat/tests/CompFormatFixture.h"
#include "engine/interchange/formats/FF.h"

namespace compformat_testing {
namespace {

using ExportTest = CompFormatTest;

// Copies the whole string, zero bytes included. Literals with zeros inside therefore need an
// explicit length: without the 4, "HD\0\0" would shrink to two bytes.
CByteArray Bytes(const std::string& text) { return CByteArray(text.begin(), text.end()); }

// The game file of GameDefinition for game 17, written from the rules: the
// home team's active players in jersey order are 11 ("7", Lopez) and 10
// ("TM", TEAM); the third pass finds no player and writes defaults.
CByteArray GoldenGameFile() {
  // The total is 75 bytes: a header of 4, three records of 20, and a tail of 11.
  CByteArray bytes = Bytes(std::string("HD\0\0", 4));
  // One record is the byte 82, a name of 8, a jersey of 3, the flag, and 7 constant bytes. Callers
  // pad the name and jersey themselves, as in "Lopez/7 " and "7\0\0".
  const auto record = [&](const std::string& name, const std::string& jersey, uint8_t flag) {
    bytes.push_back(82);
    const CByteArray fields = Bytes(name + jersey + std::string(1, static_cast<char>(flag)) + std::string("\0AB \0. ", 7));
    bytes.insert(bytes.end(), fields.begin(), fields.end());
  };
  record("Lopez/7 ", std::string("7\0\0", 3), 1);
  record("TEAM/TM ", std::string("TM\0", 3), 1);
  record(std::string(8, '\0'), std::string(3, '\0'), 0);
  const CByteArray tail = Bytes(std::string("\x0D\x0A\0", 3) + "S" + std::string("END  \0", 6) + "E");
  bytes.insert(bytes.end(), tail.begin(), tail.end());
  return bytes;
}

TEST_F(ExportTest, AGameIsWrittenInTheDefinitionsLayout) {
  CTavrixFFItemTree tree;
  ASSERT_EQ(tree.Build(Write(GameDefinition()), kSeason), 1) << testing::PrintToString(Messages());
  // Starts with a byte already in the array, to show that Export appends to it and does not clear
  // it.
  CByteArray bytes{9};
  ASSERT_EQ(tree.Export(TCompID(interchange_testing::kGameId), bytes), 1) << testing::PrintToString(Messages());
  CByteArray expected{9};
  const CByteArray golden = GoldenGameFile();
  expected.insert(expected.end(), golden.begin(), golden.end());
  EXPECT_EQ(bytes, expected);
  EXPECT_TRUE(Messages().empty());

  // Item 0 is the root and item 1 the section. The cast is unchecked, so it relies on
  // GameDefinition keeping the section there.
  const auto& section = *static_cast<const CTavrixFFSecItem*>(tree.GetItems()[1]);
  EXPECT_EQ(section.CountLength(tree.GetItems()), static_cast<int>(golden.size()));
  // The team ids are static, so they can be read after the export and hold the teams of the game
  // exported last.
  EXPECT_EQ(CTavrixFFItem::GetHomeTmID().GetValue(), interchange_testing::kHomeTeam);
  EXPECT_EQ(CTavrixFFItem::GetVisitTmID().GetValue(), interchange_testing::kVisitorTeam);

  // A second export writes the same bytes again, and the format writes them to its file.
  CByteArray again;
  // Nothing left in the tree by the first export, such as a position among the players, may shift
  // the second.
  ASSERT_EQ(tree.Export(TCompID(interchange_testing::kGameId), again), 1);
  EXPECT_EQ(again, golden);
  CTavrixFF format(Write(GameDefinition()));
  EXPECT_EQ(format.GetFFName(), "Fixture Game");
  const std::filesystem::path file = m_root.Path() / "game.dat";
  format.SetExpPath(file.string());
  ASSERT_EQ(format.WriteFile(again), 1);
  // Binary mode matters because the file holds the bytes 0x0D 0x0A, which a text stream may
  // translate on Windows.
  std::ifstream written(file, std::ios::binary);
  EXPECT_EQ(CByteArray(std::istreambuf_iterator<char>(written), {}), golden);
}

TEST_F(ExportTest, LayoutsTheDriverDoesNotWriteAreRefusedWithTheSectionsLine) {
  struct Case {
    const char* key;
    const char* value;
    const char* what;
  } cases[] = {
      {"sRecLayoutMode", "MIXED", "The section's layout is not one this program writes."},
      {"sRecLayoutMode", "HALFMIXED", "The section's layout is not one this program writes."},
      {"sSecLayoutMode", "2", "The section's layout is not one this program writes."},
      {"nRepNum", "-2", "The section or one of its items has a negative count."},
  };
  // Each case starts from a fresh definition and replaces the key if the section has it, or else
  // adds it.
  for (const Case& c : cases) {
    Definition definition = GameDefinition();
    if (std::string* value = FindKey(definition, 1, c.key)) *value = c.value;
    else definition[1].emplace_back(c.key, c.value);
    // The reverse layout, mode 2, needs a usable total; with 3 given, that case is refused for its
    // layout and not for the total.
    definition[1].emplace_back("nTotalNum", "3");
    const std::string file = Write(definition);
    CTavrixFFItemTree tree;
    ASSERT_EQ(tree.Build(file, kSeason), 1);
    // Drops whatever Build reported, so the single message expected below must come from Export.
    m_prompt->Clear();
    CByteArray bytes;
    EXPECT_EQ(tree.Export(TCompID(interchange_testing::kGameId), bytes), 0) << c.value;
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(Messages(), std::vector<std::string>{file + ", [ITEM 0001], line 11: " + c.what}) << c.value;
  }
  // Here the negative number belongs to a later item and not to the section, and the export is
  // refused all the same.
  Definition negative = GameDefinition();
  *FindKey(negative, 5, "nCompFieldLen") = "-3";
  CTavrixFFItemTree tree;
  ASSERT_EQ(tree.Build(Write(negative), kSeason), 1);
  CByteArray bytes;
  EXPECT_EQ(tree.Export(TCompID(interchange_testing::kGameId), bytes), 0);
}

// Build does not check column names against the database, so the wrong one shows only when Export
// runs its query. It is reported once, and no part of the file is left in the array.
TEST_F(ExportTest, AFailingQueryStopsTheExportWithItsMessage) {
  Definition definition = GameDefinition();
  *FindKey(definition, 4, "sDsID") = "NOSUCHCOLUMN";
  CTavrixFFItemTree tree;
  ASSERT_EQ(tree.Build(Write(definition), kSeason), 1);
  CByteArray bytes;
  EXPECT_EQ(tree.Export(TCompID(interchange_testing::kGameId), bytes), 0);
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(Messages().size(), 1u);
}

}  // namespace
}  // namespace compformat_testing
