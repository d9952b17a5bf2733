/*
 * Pins down the exact bytes, lengths and columns that format items produce from small definitions.
 * Each test writes an INI file, constructs items straight from a path and an item number, and
 * compares the results with values worked out by hand. Items are linked by hand through SetParent
 * where a length depends on children. The sport is state shared by the items, so the table of
 * writer cases sets it anew for each case.
 */
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/interchange/compformat/FFFieldItem.h"
#include "engine/interchange/compformat/FFRecItem.h"
#include "engine/interchange/compformat/FFSecItem.h"
#include "engine/interchange/compformat/tests/CompFormatFixture.h"

namespace compformat_testing {
namespace {

using BytesTest = CompFormatTest;
using platform::StringArray;

const StringArray kSection{"SEC", "1"};
// Words 2 and 4 are the order numbers; the third word makes this a record style.
const StringArray kRecord{"SEC", "1", "REC_STYLE", "1"};
const StringArray kField{"SEC", "1", "REC_STYLE", "1", "FIELD", "1"};

CByteArray Bytes(const std::string& text) { return CByteArray(text.begin(), text.end()); }

// Each case appends to an empty buffer, so the comparison also catches bytes too many or too few.
TEST_F(BytesTest, WritersGiveTheBytesOfTheirRules) {
  struct Case {
    const char* name;
    ItemKeys keys;
    const char* sport;
    std::function<void(const std::string& file, CByteArray& bytes)> write;
    CByteArray expected;
  } cases[] = {
      {"a short character default", {{"nCompFieldLen", "6"}, {"sCompFieldDefaultAscii", "ABC"}}, "SO",
       [](const std::string& file, CByteArray& bytes) {
         // Three characters in a field of 6 are followed by blanks, and the last byte is 0.
         CTavrixFFFieldItem(1, kField, file, kSeason).ExpWriteDefault(bytes);
       },
       {'A', 'B', 'C', ' ', ' ', 0}},
      {"a character default filling the field", {{"nCompFieldLen", "6"}, {"sCompFieldDefaultAscii", "ABCDEFG"}},
       "SO",
       [](const std::string& file, CByteArray& bytes) {
         // Seven characters are cut to 6, and then no byte is left for a closing 0.
         CTavrixFFFieldItem(1, kField, file, kSeason).ExpWriteDefault(bytes);
       },
       Bytes("ABCDEF")},
      {"a byte default", {{"nCompFieldLen", "4"}, {"sCompFieldDefaultHex", "7 300"}}, "SO",
       [](const std::string& file, CByteArray& bytes) {
         // The numbers are decimal in spite of the key's name, and each keeps its low byte: 300 -
         // 256 = 44. The rest of the field is filled with 0.
         CTavrixFFFieldItem(1, kField, file, kSeason).ExpWriteDefault(bytes);
       },
       {7, 44, 0, 0}},
      {"no default", {{"nCompFieldLen", "2"}}, "SO",
       [](const std::string& file, CByteArray& bytes) {
         // Without a default the field still takes its full length, in zero bytes.
         CTavrixFFFieldItem(1, kField, file, kSeason).ExpWriteDefault(bytes);
       },
       {0, 0}},
      {"text to text", {{"eCustom", "STR_STR"}}, "SO",
       [](const std::string& file, CByteArray& bytes) {
         // The length comes from the argument, not from the definition, which has no nCompFieldLen
         // here. Two blanks fill the 4 bytes.
         EXPECT_EQ(CTavrixFFFieldItem(1, kField, file, kSeason).FieldWrite(bytes, "AB", 4), 1);
       },
       Bytes("AB  ")},
      {"text to text for the sport VB", {{"eCustom", "STR_STR"}}, "VB",
       [](const std::string& file, CByteArray& bytes) {
         // The same call under VB differs in its last byte, which is 0 instead of a blank.
         CTavrixFFFieldItem(1, kField, file, kSeason).FieldWrite(bytes, "AB", 4);
       },
       {'A', 'B', ' ', 0}},
      {"number to number cut to the length", {{"eCustom", "INT_INT"}}, "SO",
       [](const std::string& file, CByteArray& bytes) {
         // Digits are written as characters: "12345" loses its last two, while "7" is padded with
         // 0 rather than blanks. The second write lands behind the first, which shows that
         // FieldWrite appends.
         CTavrixFFFieldItem(1, kField, file, kSeason).FieldWrite(bytes, "12345", 3);
         CTavrixFFFieldItem(1, kField, file, kSeason).FieldWrite(bytes, "7", 3);
       },
       {'1', '2', '3', '7', 0, 0}},
      {"a flag", {{"eCustom", "BOOL_INT"}}, "SO",
       [](const std::string& file, CByteArray& bytes) {
         // A value other than 0 becomes the byte 1, even "-1", and the remaining bytes are 0.
         CTavrixFFFieldItem(1, kField, file, kSeason).FieldWrite(bytes, "0", 3);
         CTavrixFFFieldItem(1, kField, file, kSeason).FieldWrite(bytes, "-1", 2);
       },
       {0, 0, 0, 1, 0}},
      {"another pair writes nothing", {{"eCustom", "INT_STR"}}, "SO",
       [](const std::string& file, CByteArray& bytes) {
         // For a pair without a writer the result is 0 and the buffer stays empty, so the field's
         // 3 bytes are not padded either.
         EXPECT_EQ(CTavrixFFFieldItem(1, kField, file, kSeason).FieldWrite(bytes, "7", 3), 0);
       },
       {}},
      {"a byte header repeats its first number", {{"nCompHeaderLen", "3"}, {"sCompHeaderHex", "13 10"}}, "SO",
       [](const std::string& file, CByteArray& bytes) {
         // Just the first number is used: 13 fills all three bytes and 10 never appears. The tail
         // in the next case treats the same text differently.
         CTavrixFFSecItem(1, kSection, file, kSeason).HeaderExpWrite(bytes);
       },
       {13, 13, 13}},
      {"a byte tail pads with 0", {{"nCompTailLen", "3"}, {"sCompTailHex", "13 10"}}, "SO",
       [](const std::string& file, CByteArray& bytes) {
         // A tail writes its numbers one after the other and fills up with 0.
         CTavrixFFSecItem(1, kSection, file, kSeason).TailExpWrite(bytes);
       },
       {13, 10, 0}},
      {"a short character header pads with 0",
       {{"nCompHeaderLen", "4"}, {"sCompHeaderAscii", "HD"}, {"sCompHeaderHex", "9"}}, "SO",
       [](const std::string& file, CByteArray& bytes) {
         // With both keys present the characters win, and the 9 is not written.
         CTavrixFFSecItem(1, kSection, file, kSeason).HeaderExpWrite(bytes);
       },
       {'H', 'D', 0, 0}},
      {"a record tail pads characters with blanks", {{"nCompTailLen", "3"}, {"sCompTailAscii", "Z"}}, "SO",
       [](const std::string& file, CByteArray& bytes) {
         // Records pass a blank as the fill to WriteTail where sections pass 0, hence "Z" and two
         // blanks.
         CTavrixFFRecItem(1, kRecord, file, kSeason).ExpTailWrite(bytes);
       },
       Bytes("Z  ")},
      {"a record writes no section header", {{"nCompHeaderLen", "3"}, {"sCompHeaderHex", "1"}}, "SO",
       [](const std::string& file, CByteArray& bytes) {
         // "XX" is neither SEC nor STA, so the item type is eItemNone and the writer returns
         // before it touches the buffer.
         EXPECT_EQ(CTavrixFFSecItem(1, {"XX", "1"}, file, kSeason).HeaderExpWrite(bytes), 0);
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the item is constructed, and for each case, since the VB case would otherwise
    // affect those after it.
    CTavrixFFItem::SetSport(c.sport);
    ItemKeys keys = c.keys;
    keys.emplace_back("sItem", "x");
    CByteArray bytes;
    c.write(WriteItem(keys), bytes);
    EXPECT_EQ(bytes, c.expected);
  }

  std::string text;
  // 258 is 1 * 256 + 2, so the low byte 2 comes first and 1 follows.
  CTavrixFFItem::IntToStringReverse(258, 2, text);
  EXPECT_EQ(text, std::string("\x02\x01", 2));
  CTavrixFFItem::IntToStringReverse(258, 4, text);
  // The explicit length matters: without it the expected string would end at its first zero byte.
  EXPECT_EQ(text, std::string("\x02\x01\0\0", 4));
  CTavrixFFItem::IntToStringReverse(-1, 2, text);
  // A negative number does not spread its sign: -1 gives FF and then 00.
  EXPECT_EQ(text, std::string("\xFF\0", 2));
}

TEST_F(BytesTest, LengthsCountHeadersTailsRepetitionsAndTheStaSectionsAfter) {
  // The position in this list is the item number passed to the constructors below: 1 is the
  // section, 2 the STA section, 3 the record style, 4 and 5 its fields, and 6 the STA record.
  const std::string file = Write({{{"sItem", "ROOT"}, {"sSport", "SO"}},
                                  {{"nRepNum", "2"}},
                                  {{"nCompFieldLen", "5"}, {"nCompHeaderLen", "1"}, {"nCompTailLen", "1"}},
                                  {{"nRecNum", "4"}, {"nCompHeaderLen", "1"}, {"nCompTailLen", "1"}},
                                  {{"nCompFieldLen", "2"}},
                                  {{"nCompFieldLen", "3"}},
                                  {{"nCompFieldLen", "9"}, {"nCompHeaderLen", "1"}}});
  CTavrixFFSecItem section(1, kSection, file, kSeason);
  CTavrixFFSecItem sta(2, {"STA", "2"}, file, kSeason);
  CTavrixFFRecItem record(3, kRecord, file, kSeason);
  CTavrixFFFieldItem first(4, kField, file, kSeason), second(5, kField, file, kSeason);
  CTavrixFFRecItem staRecord(6, {"SEC", "1", "STA", "2"}, file, kSeason);
  // The lengths are sums over linked children, so the links must exist before the first
  // CountLength.
  record.SetParent(nullptr, &section);
  staRecord.SetParent(nullptr, &sta);
  first.SetParent(nullptr, nullptr, &record);
  second.SetParent(nullptr, nullptr, &record);
  // 1 + 1 for the ends and 4 records of 2 + 3 bytes make 22.
  EXPECT_EQ(record.CountLength(), 22);
  // An STA record uses its own field length: 9 + 1 = 10.
  EXPECT_EQ(staRecord.CountLength(), 10);
  // The null at index 0 stands in the root's place, so that each item sits at its own number;
  // CountLength starts searching right behind the section's number.
  const std::vector<CTavrixFFItem*> items{nullptr, &section, &sta, &record, &first, &second, &staRecord};
  // Two passes of 22 bytes plus the 7 of the STA section behind it; the record style at index 3
  // ends the search.
  EXPECT_EQ(section.CountLength(items), 51);
  // 5 + 1 + 1, without the 10 bytes of the STA record linked to it.
  EXPECT_EQ(sta.CountLength(items), 7);
  EXPECT_EQ(record.CountLength() + first.CountLength(), 24);

  std::vector<RecInformation*> info;
  section.GetRecChildInfo(info);
  sta.GetRecChildInfo(info);
  ASSERT_EQ(info.size(), 2u);
  const std::vector<int32_t> style(info[0]->m_nValues, info[0]->m_nValues + 10);
  const std::vector<int32_t> staStyle(info[1]->m_nValues, info[1]->m_nValues + 10);
  // The 4 is nRecNum, the 2 is the section's nRepNum and the 1 after them is the record's order
  // number; the first 0 is fixed and the second says that the record has no record data.
  EXPECT_EQ(style, (std::vector<int32_t>{-1, -1, 4, 2, 1, 0, 0, 1, 1, 1}));
  // Both counts are 1 for an STA record, and the 2 is its order number from the path.
  EXPECT_EQ(staStyle, (std::vector<int32_t>{-1, -1, 1, 1, 2, 0, 0, 1, 1, 1}));
  // GetRecChildInfo allocates the entries with new and leaves them to its caller.
  for (RecInformation* entry : info) delete entry;
}

TEST_F(BytesTest, ImportReadsTheRepetitionByteAndMovesPastFields) {
  // The first function has another name, so the count is found just when the search goes on to the
  // second.
  const std::string file = WriteItem({{"sItem", "x"}, {"nImpFunNum", "2"}, {"IMPFUN1", "OTHER"},
                                      {"IMPFUN2", "SETREPNUM"}, {"nCompFieldLen", "8"}});
  const std::string game = (m_root.Path() / "game.dat").string();
  // The length is given because the bytes are data, not text; offset 3 holds C8.
  std::ofstream(game, std::ios::binary) << std::string("\x01\x02\x03\xC8\x05", 5);
  CTavrixFFSecItem section(1, kSection, file, kSeason), target(1, kSection, file, kSeason);
  // The field asks for 8 bytes but only 2 remain from offset 3. The short read still delivers the
  // first one, which is all that is needed.
  EXPECT_EQ(section.SetRepNum(target, game, 3), 1);
  // The byte is read as signed, so 200 arrives as -56, and it is stored in target, not in section.
  EXPECT_EQ(target.GetRepNum(), -56);
  EXPECT_THROW(section.SetRepNum(target, game + ".missing", 0), platform::CFileException);

  CTavrixFFFieldItem field(1, kField, file, kSeason);
  // Import moves the position by the field length: 10 + 8 = 18.
  int32_t position = 10;
  EXPECT_EQ(field.ImpWrite(position), 1);
  EXPECT_EQ(position, 18);
}

// A field whose export hooks record the functions they are given.
class CRecordingField : public CTavrixFFFieldItem {
 public:
  using CTavrixFFFieldItem::CTavrixFFFieldItem;
  int ExpFunSQL(const std::string& name, int n, RecordData&) override {
    // Name and number are joined so that one comparison checks the functions, their arguments and
    // their order.
    m_calls.push_back(name + std::to_string(n));
    return 1;
  }
  StringArray m_calls;
};

TEST_F(BytesTest, ExportFunctionsRunInOrderUntilOneIsMissing) {
  // Two functions are announced but EXPFUN2 is absent, so the run must stop after the first.
  const std::string file = WriteItem({{"sItem", "x"}, {"sDsTable", "ROSTERS"}, {"sDsID", "NUMBER"},
                                      {"nCompFieldLen", "2"}, {"nExpFunNum", "2"}, {"EXPFUN1", "SUMUP"},
                                      {"ADDFIELD2", "G"}});
  CRecordingField field(1, kField, file, kSeason);
  RecordData data;
  // The first function has already run when the gap is found: the call is recorded, and the
  // failure shows in the result and in one message.
  EXPECT_FALSE(field.ExpFun(1, data, nullptr));
  EXPECT_EQ(field.m_calls, StringArray{"SUMUP1"});
  EXPECT_EQ(Messages(), std::vector<std::string>{"Unable to find the function item: EXPFUN2"});

  // A field without functions adds its own columns; an STA field adds its keys.
  const std::string plain = Write({{{"sItem", "ROOT"}, {"sSport", "SO"}}, {{"sItem", "x"}, {"sDsTable", "ROSTERS"}, {"sDsID", "NUMBER LASTNAME"},
                                       {"nCompFieldLen", "2"}, {"nExpFunNum", "1"}, {"EXPFUN1", "SETRECORDSET"},
                                       {"ADDFIELD1", "G A,SQL_SUM SQL_MAX"}}}, "sta.ffc");
  RecordData own;
  // No nExpFunNum is given here, so the columns come from sDsID.
  EXPECT_TRUE(CTavrixFFFieldItem(1, kField, WriteItem({{"sItem", "x"}, {"sDsTable", "ROSTERS"},
                                                        {"sDsID", "NUMBER LASTNAME"}, {"nCompFieldLen", "2"}}),
                                 kSeason)
                  .ExpFun(1, own, nullptr));
  EXPECT_EQ(own.m_aField, (StringArray{"NUMBER", "LASTNAME"}));
  // Each column gets its own aggregate entry, SQL_NONE, which keeps the two lists the same length.
  EXPECT_EQ(own.m_aAggregate, (StringArray{"SQL_NONE", "SQL_NONE"}));
  RecordData sta;
  // The STA words in the path make this an STA field, so its columns come from ADDFIELD1 and not
  // from sDsID. The comma splits that key into columns and aggregates, paired by position: G with
  // SQL_SUM, A with SQL_MAX.
  EXPECT_TRUE(CTavrixFFFieldItem(1, {"SEC", "1", "STA", "1", "STA", "1"}, plain, kSeason).ExpFun(1, sta, nullptr));
  EXPECT_EQ(sta.m_aField, (StringArray{"G", "A"}));
  EXPECT_EQ(sta.m_aAggregate, (StringArray{"SQL_SUM", "SQL_MAX"}));
}

}  // namespace
}  // namespace compformat_testing
