#include "platform/text/Text.h"
#include "platform/text/Html.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Text, FormatsLongTexts) {
  EXPECT_EQ(Format("%s%5.5d", "VXSOC", 27), "VXSOC00027");
  std::string longText(1000, 'x');
  EXPECT_EQ(Format("<%s>", longText.c_str()).size(), 1002u);
}

TEST(Text, ComparesWithoutCase) {
  EXPECT_EQ(CompareNoCase("Settings", "SETTINGS"), 0);
  EXPECT_LT(CompareNoCase("abc", "abd"), 0);
  EXPECT_GT(CompareNoCase("abcd", "ABC"), 0);
  EXPECT_EQ(FindNoCase("Season RULES.ini", "rules"), 7u);
}

TEST(Text, SplitsKeepingEmptyPieces) {
  EXPECT_EQ(Split("12,,34,", ','), (StringArray{"12", "", "34", ""}));
  EXPECT_EQ(Join({"a", "b"}, ","), "a,b");
}

TEST(Text, ReadsWindows1252AsUtf8) {
  EXPECT_TRUE(IsValidUtf8("Mu\xC3\xB1oz"));
  EXPECT_FALSE(IsValidUtf8("Mu\xF1oz"));
  EXPECT_EQ(EnsureUtf8("Mu\xF1oz"), "Mu\xC3\xB1oz");
  EXPECT_EQ(EnsureUtf8("\x80"), "\xE2\x82\xAC");
}

TEST(Text, WritesLatin1WithReferencesForOtherCharacters) {
  const std::pair<const char*, const char*> cases[] = {
      {"Z\xC3\xBCrich", "Z\xFCrich"},                  // within ISO-8859-1: one byte
      {"5 \xE2\x82\xAC", "5 &#8364;"},                  // the euro sign is not
      {"\xF0\x9F\x98\x80!", "&#128512;!"},             // four bytes of UTF-8
      {"Mu\xF1oz", "Mu\xF1oz"},                          // Windows-1252 read as such
      {"<a b=\"&amp;\"/>", "<a b=\"&amp;\"/>"},
  };
  for (const auto& [text, latin1] : cases) EXPECT_EQ(ToLatin1WithReferences(text), latin1) << text;
}

TEST(Text, WritesWindows1252WithQuestionMarksForOtherCharacters) {
  const std::pair<const char*, const char*> cases[] = {
      {"Z\xC3\xBCrich", "Z\xFCrich"},           // within the code page's upper half
      {"5 \xE2\x82\xAC \xE2\x80\x9C", "5 \x80 \x93"},  // euro sign and quote of 0x80..0x9F
      {"\xC5\x81\xC3\xB3" "d\xC5\xBA", "?\xF3" "d?"},   // Polish letters the code page lacks
      {"\xF0\x9F\x98\x80!", "?!"},                // one mark for a four-byte character
      {"\xC2\x81", "?"},                         // U+0081 has no place in the code page
      {"Mu\xF1oz", "Mu\xF1oz"},                   // Windows-1252 already
      {"O'Neil", "O'Neil"},
  };
  for (const auto& [text, bytes] : cases) EXPECT_EQ(ToWindows1252FromUtf8(text), bytes) << text;
}

TEST(Text, CutsAtWholeCharacters) {
  EXPECT_EQ(FirstCharacters("Mu\xC3\xB1oz", 3), "Mu\xC3\xB1");
  EXPECT_EQ(FirstCharacters("abc", 10), "abc");
  EXPECT_EQ(FirstCharacters("abc", 0), "");
  EXPECT_EQ(CharacterCount("Mu\xC3\xB1oz"), 5u);
  EXPECT_EQ(CharacterCount(""), 0u);
}

TEST(Text, CutsAtBytesBeforeAPartialCharacter) {
  // "Mu" + n-tilde (2 bytes) + "oz", then a euro sign (3 bytes) at the end.
  const std::string text = "Mu\xC3\xB1oz\xE2\x82\xAC";
  const struct {
    size_t maxBytes;
    std::string expected;
  } cases[] = {
      {0, ""},
      {2, "Mu"},
      {3, "Mu"},  // the first byte of the n-tilde alone is dropped
      {4, "Mu\xC3\xB1"},
      {7, "Mu\xC3\xB1oz"},
      {8, "Mu\xC3\xB1oz"},  // two of the euro sign's three bytes
      {9, text},
      {100, text},
  };
  for (const auto& c : cases) EXPECT_EQ(FirstBytes(text, c.maxBytes), c.expected) << c.maxBytes;
}

TEST(Text, FitsToWidthByCharacters) {
  EXPECT_EQ(FitToWidth("Mu\xC3\xB1oz", 3, true), "Mu\xC3\xB1");
  EXPECT_EQ(FitToWidth("Mu\xC3\xB1oz", 3, false), "\xC3\xB1oz");
  EXPECT_EQ(FitToWidth("42", 5, false), "   42");
  EXPECT_EQ(FitToWidth("42", 5, true), "42   ");
}

TEST(TextTest, EscapesOutsideTextsForPages) {
  EXPECT_EQ(EscapeHtml("St. Mary's <A&M> \"\xc3\x91\""), "St. Mary&#39;s &lt;A&amp;M&gt; &quot;\xc3\x91&quot;");
}

}  // namespace
}  // namespace platform
