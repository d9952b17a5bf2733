/*
 * Checks how single keys of a definition are read: their defaults, their limits and the messages
 * for bad values. The first test is a table in which each case writes its keys to a definition
 * file, builds an item from it inside its check, and then compares the recorded prompts with the
 * expected ones. The second test covers the root, which must have its item name and sport before
 * it reads anything else. The sport is static and shared by all items, while the fixture sets it
 * to SO for each test.
 */
#include <functional>
#include <string>

#include "engine/interchange/compformat/FFFieldItem.h"
#include "engine/interchange/compformat/FFFormatItem.h"
#include "engine/interchange/compformat/FFRecItem.h"
#include "engine/interchange/compformat/FFSecItem.h"
#include "engine/interchange/compformat/tests/CompFormatFixture.h"

namespace compformat_testing {
namespace {

using KeysTest = CompFormatTest;

// The paths match the three levels of items. WriteItem puts the keys under test in the item after
// the root, which is why the checks construct item 1.
const platform::StringArray kSectionPath{"SEC", "1"};
const platform::StringArray kRecordPath{"SEC", "1", "REC_STYLE", "1"};
const platform::StringArray kFieldPath{"SEC", "1", "REC_STYLE", "1", "FIELD", "1"};

TEST_F(KeysTest, EachKeyReadsByItsGrammarAndDefault) {
  const std::string longText(300, 'x');
  struct Case {
    const char* name;
    ItemKeys keys;
    // Receives the path of the written definition and constructs the item itself, so that messages
    // from the constructor fall between the Clear and the comparison.
    std::function<void(const std::string& file)> check;
    std::vector<std::string> messages;
  } cases[] = {
      {"an empty value is a missing key",
       {{"sItem", "SEC 1"}, {"sCompHeaderAscii", ""}, {"sCompHeaderHex", "65"}, {"nCompHeaderLen", "2"}},
       [](const std::string& file) {
         CTavrixFFSecItem section(1, kSectionPath, file, kSeason);
         CByteArray bytes;
         section.HeaderExpWrite(bytes);
         // The empty ASCII header does not hide the next key, so the byte is taken from
         // sCompHeaderHex and repeated to the length of 2. Despite the key's name, 65 is read as a
         // decimal number.
         EXPECT_EQ(bytes, (CByteArray{65, 65}));
       },
       {}},
      {"300 characters read as 255",
       {{"sItem", "x"}, {"sDsTable", longText}},
       [&](const std::string& file) {
         // A longer value is cut without a message.
         EXPECT_EQ(CTavrixFFFieldItem(1, kFieldPath, file, kSeason).GetDsTable(), longText.substr(0, 255));
       },
       {}},
      {"the last conversion word counts",
       {{"sItem", "x"}, {"eCustom", "STR_STR INT_BOOL"}},
       [](const std::string& file) {
         CTavrixFFFieldItem field(1, kFieldPath, file, kSeason);
         // The first half of the word is the type on the file's side and the second half the type
         // on the data's side, so INT_BOOL replaces both types set by STR_STR.
         EXPECT_EQ(field.GetCompDataType(), eDataInt);
         EXPECT_EQ(field.GetDsDataType(), eDataBool);
       },
       {}},
      {"an unknown conversion word ends the reading",
       {{"sItem", "x"}, {"eCustom", "STR_STR HEX_HEX INT_INT"}},
       [](const std::string& file) {
         CTavrixFFRecItem record(1, kRecordPath, file, kSeason);
         // HEX_HEX stops the reading before INT_INT, so the types of STR_STR stay, and no message
         // is given.
         EXPECT_EQ(record.GetCompDataType(), eDataStr);
         EXPECT_EQ(record.GetDsDataType(), eDataStr);
       },
       {}},
      {"the reverse layout takes the period total signal",
       {{"sItem", "x"}, {"sSecLayoutMode", "2"}, {"nTotalNum", "gPERIODTOTAL"}},
       [](const std::string& file) {
         CTavrixFFSecItem section(1, kSectionPath, file, kSeason);
         EXPECT_EQ(section.IsReverseMode(), 1);
         // With the signal word the number stays 0 and the word is kept, so a reader must look at
         // the signal before relying on the total.
         EXPECT_EQ(section.GetTotalNum(), 0);
         EXPECT_EQ(section.GetTotalSignal(), "gPERIODTOTAL");
       },
       {}},
      {"the reverse layout takes a number total",
       {{"sItem", "x"}, {"sSecLayoutMode", "2"}, {"nTotalNum", "12"}},
       [](const std::string& file) { EXPECT_EQ(CTavrixFFSecItem(1, kSectionPath, file, kSeason).GetTotalNum(), 12); },
       {}},
      {"a total is read only in the reverse layout",
       {{"sItem", "x"}, {"sSecLayoutMode", "1"}, {"nTotalNum", "12"}},
       [](const std::string& file) {
         CTavrixFFSecItem section(1, kSectionPath, file, kSeason);
         EXPECT_EQ(section.IsReverseMode(), 0);
         // The 12 is ignored in layout mode 1, without a message.
         EXPECT_EQ(section.GetTotalNum(), 0);
       },
       {}},
      {"an unusable total",
       {{"sItem", "x"}, {"sSecLayoutMode", "2"}, {"nTotalNum", "many"}},
       [](const std::string& file) { EXPECT_EQ(CTavrixFFSecItem(1, kSectionPath, file, kSeason).GetTotalNum(), 0); },
       {"There is not nTotalNum field."}},
      {"an unknown layout word",
       {{"sItem", "x"}, {"sRecLayoutMode", "ZIGZAG"}},
       [](const std::string& file) {
         CTavrixFFSecItem section(1, kSectionPath, file, kSeason);
         // The sum is 0 only if neither mode is set: an unknown word is reported and leaves both
         // off.
         EXPECT_EQ(section.IsMixedMode() + section.IsHalfMixedMode(), 0);
       },
       {"Invalide layout mode:ZIGZAG"}},
      {"table types match with or without case as each word says",
       {{"sItem", "x"}, {"eTableType", "rosters"}},
       [](const std::string& file) {
         // Lower case is accepted for this word but not for HOME_TEAMS in the next case, which
         // silently gives no table.
         EXPECT_EQ(CTavrixFFRecItem(1, kRecordPath, file, kSeason).GetTableType(), eTableRosters);
       },
       {}},
      {"the side teams match only in capitals",
       {{"sItem", "x"}, {"eTableType", "home_teams"}},
       [](const std::string& file) {
         EXPECT_EQ(CTavrixFFRecItem(1, kRecordPath, file, kSeason).GetTableType(), eTableNo);
       },
       {}},
      {"two spaces give an empty name between",
       {{"sItem", "x"}, {"sDsID", "LASTNAME  NUMBER"}},
       [](const std::string& file) {
         CTavrixFFFieldItem field(1, kFieldPath, file, kSeason);
         // The empty name between the spaces counts, so NUMBER is at index 2 and not 1. Index 3 is
         // past the end and also gives an empty string, so only the count tells the two apart.
         EXPECT_EQ(field.GetDsIDNum(), 3);
         EXPECT_EQ(field.GetDsID(1), "");
         EXPECT_EQ(field.GetDsID(2), "NUMBER");
         EXPECT_EQ(field.GetDsID(3), "");
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorder is shared by all cases, so it is emptied before each one; otherwise a message
    // would count against the next case too.
    m_prompt->Clear();
    c.check(WriteItem(c.keys));
    EXPECT_EQ(Messages(), c.messages);
  }
}

TEST_F(KeysTest, TheRootNeedsItsItemAndSport) {
  struct Case {
    ItemKeys keys;
    const char* message;
  } cases[] = {
      {{{"sItem", ""}, {"sSport", "SO"}, {"nItemNum", "4"}}, "Unable to find the item: sItem"},
      {{{"sItem", "ROOT"}, {"nItemNum", "4"}}, "Unable to find the item: sSport."},
  };
  for (const Case& c : cases) {
    m_prompt->Clear();
    // Sets a sport other than the SO of the definition, to show that a root that fails leaves the
    // shared value alone.
    CTavrixFFItem::SetSport("BB");
    CTavrixFFFormatItem root(0, Write({c.keys}));
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
    // The file says 4, but the reading ends at the missing key, so the count stays 0.
    EXPECT_EQ(root.GetItemNum(), 0);
    EXPECT_EQ(CTavrixFFItem::GetSport(), "BB");
  }
  m_prompt->Clear();
  CTavrixFFFormatItem root(0, Write({{{"sItem", "ROOT"}, {"sSport", "VB"}, {"nSecNum", "2"}, {"nRecStyleNum", "3"},
                                      {"nItemNum", "4"}, {"nExpFunNum", "5"}}}));
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(CTavrixFFItem::GetSport(), "VB");
  // Puts each count in its own decimal place: 2 sections, 3 record styles, 4 items and 5 functions
  // give 2345, so a swapped key would show.
  EXPECT_EQ(root.GetSecNum() * 1000 + root.GetRecStyleNum() * 100 + root.GetItemNum() * 10 + root.GetExpFunNum(),
            2345);
}

}  // namespace
}  // namespace compformat_testing
