/*
 * Checks the item classes on their own, without building a tree. An item takes its kind and order
 * numbers from its path and its keys from the definition file; SetParent then links it upwards and
 * enters it in the parent's list if its kind fits. The root is tested for its lists of starters
 * and players, and the static helpers for the way they read numbers and split lists.
 */
#include <stdexcept>
#include <string>

#include "engine/interchange/compformat/FFBitItem.h"
#include "engine/interchange/compformat/FFFieldItem.h"
#include "engine/interchange/compformat/FFFormatItem.h"
#include "engine/interchange/compformat/FFRecItem.h"
#include "engine/interchange/compformat/FFSecItem.h"
#include "engine/interchange/compformat/tests/CompFormatFixture.h"

namespace compformat_testing {
namespace {

using ItemsTest = CompFormatTest;
using platform::StringArray;

// A section path is one pair of name and number, a record path two, and a field or bit path three.
// The last name decides the kind and each number gives the order at its level.
TEST_F(ItemsTest, PathsGiveKindsAndOrderNumbers) {
  const std::string file = WriteItem({{"sItem", "x"}});
  struct Case {
    StringArray path;
    eItemType kind;
  } sections[] = {{{"SEC", "3"}, eItemSec}, {{"STA", "4x"}, eItemStaSec}, {{"sec", "5"}, eItemNone}};
  // The match is exact: "sec" gives no kind, yet its order number 5 is still read.
  for (const Case& c : sections) {
    CTavrixFFSecItem section(1, c.path, file, kSeason);
    EXPECT_EQ(section.GetItemType(), c.kind) << c.path[0];
    EXPECT_EQ(section.GetSecOrderNum(), platform::AtoI(c.path[1]));
  }
  EXPECT_EQ(CTavrixFFRecItem(1, {"X", "2", "STA", "7"}, file, kSeason).GetItemType(), eItemStaRec);
  CTavrixFFFieldItem field(1, {"X", "2", "Y", "7", "FIELD", "9"}, file, kSeason);
  EXPECT_EQ(field.GetItemType(), eItemField);
  // Weights the three numbers so that one sum checks them all: 2 * 100 + 7 * 10 + 9 = 279, and any
  // two swapped would give another value.
  EXPECT_EQ(field.GetSecOrderNum() * 100 + field.GetRecOrderNum() * 10 + field.GetFieldOrderNum(), 279);
  EXPECT_EQ(CTavrixFFBitItem(1, {"X", "2", "Y", "7", "BIT", "9"}, file, kSeason).GetItemType(), eItemBit);
  const CTavrixFFBitItem bit(1, {"X", "2", "Y", "7", "BIT", "9"},
                             WriteItem({{"sItem", "x"}, {"eCustom", "PARSE SQL_SUM BAD SQL_COUNT"}}), kSeason);
  // Reading stops at the unknown word BAD, so PARSE and SQL_SUM are kept and SQL_COUNT behind it
  // is lost. A copy keeps the flags.
  EXPECT_TRUE(bit.HasFlag("PARSE") && CTavrixFFBitItem(bit).HasFlag("SQL_SUM"));
  EXPECT_FALSE(bit.HasFlag("SQL_COUNT") || bit.HasFlag("INT_INT"));

  // A path that ends before the number of its own level is refused by the constructor.
  EXPECT_THROW(CTavrixFFSecItem(1, {"SEC"}, file, kSeason), std::invalid_argument);
  EXPECT_THROW(CTavrixFFRecItem(1, {"SEC", "1", "REC_STYLE"}, file, kSeason), std::invalid_argument);
  EXPECT_THROW(CTavrixFFFieldItem(1, {"SEC", "1", "REC_STYLE", "1", "FIELD"}, file, kSeason), std::invalid_argument);
}

TEST_F(ItemsTest, LinkingAppendsOnlyFieldsAndRecordsOfTheirKinds) {
  const std::string file = WriteItem({{"sItem", "x"}, {"sSepChar", ";"}, {"sDsID", "NUMBER"}});
  CTavrixFFSecItem section(1, {"SEC", "1"}, file, kSeason);
  CTavrixFFRecItem record(2, {"SEC", "1", "REC_STYLE", "1"}, file, kSeason);
  record.SetParent(nullptr, &section);
  CTavrixFFFieldItem field(1, {"SEC", "1", "REC_STYLE", "1", "FIELD", "1"}, file, kSeason);
  CTavrixFFFieldItem stray(1, {"SEC", "1", "REC_STYLE", "1", "OTHER", "2"}, file, kSeason);
  // Both fields are linked to the record, but only the one with a kind enters its list. The stray
  // one still knows its parent, as checked below.
  field.SetParent(nullptr, &section, &record);
  stray.SetParent(nullptr, &section, &record);
  EXPECT_EQ(stray.GetItemType(), eItemNone);
  ASSERT_EQ(section.GetRecords().size(), 1u);
  EXPECT_EQ(record.GetFieldChildNum(), 1);
  // The list holds the address of the linked item and not a copy, so an item must outlive the use
  // of its parent's list.
  EXPECT_EQ(record.GetFieldItemPtr(0), &field);
  // Valid indexes run from 0 to the count less one; with one field, both 1 and -1 throw.
  EXPECT_THROW(record.GetFieldItemPtr(1), std::invalid_argument);
  EXPECT_THROW(record.GetFieldItemPtr(-1), std::invalid_argument);
  EXPECT_EQ(record.GetSecHeaderItem(), &section);
  EXPECT_EQ(stray.GetRecParent(), &record);

  // Copies take the kind and the keys they name, never links.
  const CTavrixFFFieldItem copy(field);
  EXPECT_EQ(copy.GetItemType(), eItemField);
  EXPECT_EQ(copy.GetDsID(0), "NUMBER");
  // The separator was read from the file as ";" but is not among the keys a copy takes over.
  EXPECT_EQ(copy.GetSepChar(), "");
  EXPECT_EQ(copy.GetRecParent(), nullptr);
  const CTavrixFFRecItem recordCopy(record);
  EXPECT_EQ(recordCopy.GetFieldChildNum(), 0);
}

TEST_F(ItemsTest, TheRootListsEndInNothing) {
  CTavrixFFFormatItem root(0, Write({{{"sItem", "ROOT"}, {"sSport", "SO"}}}));
  root.SetStarterPLRID(11);
  // Asking past the end of the starters gives 0 and does not throw, so callers can read on until
  // they meet 0.
  EXPECT_EQ(root.GetStarterPLRID(0), 11u);
  EXPECT_EQ(root.GetStarterPLRID(1), 0u);
  // This definition names neither a period count nor a game type, so these are the values a root
  // starts with.
  EXPECT_EQ(root.GetTotalPeriodNum(), 2);
  EXPECT_EQ(root.GetGameType(), "H");

  CTavrixImportExportFileSections store;
  const int rosters = store.AddSectionHeader("ROSTERS\tTMID\tNUMBER\tFIRSTNAME\tLASTNAME\tPOSITION", '\t');
  store.AddSectionData(rosters, "1\t7\tAna\tLopez\t  ", '\t');
  store.AddSectionData(rosters, "1\t9\tBen\tOrtiz\tM", '\t');
  store.AddSectionData(rosters, "2\t1\tDan\tKeane\tG", '\t');
  // Only record 0 gets a master value; it is the id that GetAutoNumber returns for Lopez below.
  store.SetMasterValue(rosters, 0, 11);
  EXPECT_EQ(root.SetOrgPlayer(rosters, 0, store, "HOME"), 1);
  EXPECT_EQ(root.SetOrgPlayer(rosters, 1, store, "HOME"), 1);
  EXPECT_EQ(root.SetOrgPlayer(rosters, 2, store, "AWAY"), 1);
  // Side 1 holds the two players entered as HOME. Side 0 is no side and counts none.
  EXPECT_EQ(root.GetPlayerNum(1), 2);
  EXPECT_EQ(root.GetPlayerNum(0), 0);
  // Lopez has a position of two spaces, which counts as blank, so only Ortiz is listed.
  EXPECT_EQ(root.GetPositionPlayers(1).size(), 1u);
  EXPECT_EQ(root.GetPositionPlayers(1)[0].m_sLastName, "Ortiz");
  ASSERT_NE(root.GetPlayer(0, 1), nullptr);
  EXPECT_EQ(root.GetPlayer(0, 1)->GetAutoNumber(), 11u);
  EXPECT_EQ(root.GetPlayer(0, 1)->m_lTmID, 1);
  EXPECT_EQ(root.GetPlayer(0, 1)->m_sNumber, "7");
  // The index counts within one side: index 2 is past the two home players, although a third
  // player was entered for the other side.
  EXPECT_EQ(root.GetPlayer(2, 1), nullptr);
}

// A text is a number if it starts with a nonzero one, so "5abc" passes. A zero passes only when
// nothing follows it: "0" does and "0abc" does not. One leading "!" is skipped, but does not pass
// alone.
TEST_F(ItemsTest, NumbersAndListsFollowTheDefinitionGrammar) {
  struct Number {
    const char* text;
    int expected;
  } numbers[] = {{"0", 1},   {"!7", 1},  {" 12 ", 1}, {"5abc", 1}, {"", 0},
                 {"abc", 0}, {"0abc", 0}, {"!", 0},   {"-3", 1},   {"!0", 1}};
  for (const Number& n : numbers) EXPECT_EQ(CTavrixFFItem::IsNumber(n.text), n.expected) << n.text;

  struct List {
    const char* text;
    StringArray expected;
  } lists[] = {{"A B", {"A", "B"}}, {"A  B", {"A", "", "B"}}, {"A B ", {"A", "B"}}, {"", {""}}, {" A ,B", {"", "A", ",B"}}};
  // Starts with an old entry to show that each call replaces the list. A separator at the very end
  // adds no empty entry, while one at the start or a doubled one does, and an empty text gives one
  // empty entry.
  StringArray list{"old"};
  for (const List& l : lists) {
    EXPECT_EQ(CTavrixFFItem::ParseString(list, l.text, ' '), static_cast<int>(l.expected.size())) << l.text;
    EXPECT_EQ(list, l.expected) << l.text;
  }
  // Each character of the separator string separates by itself, so the comma and the space both
  // split; with no separator the text stays whole.
  EXPECT_EQ(CTavrixFFItem::ParseString(list, "A,B C", ", "), 3);
  EXPECT_EQ(list, (StringArray{"A", "B", "C"}));
  EXPECT_EQ(CTavrixFFItem::ParseString(list, "A,B C", ""), 1);
  EXPECT_EQ(list, (StringArray{"A,B C"}));

  char buffer[4] = {'a', 'b', 'c', 'd'};
  // Clears exactly the given count; the fourth character must survive.
  CTavrixFFItem::EmptyCharArray(3, buffer);
  EXPECT_EQ(std::string(buffer, 4), std::string("\0\0\0d", 4));
}

}  // namespace
}  // namespace compformat_testing
