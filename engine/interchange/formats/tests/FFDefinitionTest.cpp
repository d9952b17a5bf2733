// Reading definitions into sections and fields, and translating values.
#include <gtest/gtest.h>

#include <functional>

#include "engine/interchange/formats/FFField.h"
#include "engine/interchange/formats/FFSection.h"
#include "engine/interchange/formats/tests/FormatFixture.h"
#include "platform/text/Text.h"

namespace formats_testing {
namespace {

// Ends inside [FILE SECTIONS], so a test body starts with its "num sections" key or, to leave it
// out, with nothing.
constexpr char kHead[] = "[FILE FORMAT]\nname=X\next=x\n[FILE SECTIONS]\n";
// The keys of a section that passes by itself; it announces one field, so a [... FIELD 0001] block
// has to follow.
constexpr char kGoodSection[] = "table=ROSTERS\nsection sep=EOF\nnum fields=1\n";

class FFDefinitionTest : public FormatTest {};

// Each case breaks one rule of a definition and checks three things: InitFF returns 0, the
// messages come in this order, and the right number of sections remains. Messages count sections
// from 0 while the definition's blocks count from 001, so FILE SEC 002 is reported as Section 1.
TEST_F(FFDefinitionTest, FaultyDefinitionsFailToInitialiseWithTheirMessages) {
  struct Case {
    const char* name;
    std::string body;
    std::vector<std::string> messages;  // "<path>" stands for the definition's path
    // The faulty section itself stays in the list: when the second of three fails, 2 are left. A
    // section count beyond the bound is refused before any section is kept, which leaves 0.
    size_t sectionsLeft;
  } cases[] = {
      {"no sections", "", {"No sections are defined in file"}, 0},
      {"second of three faulty",
       std::string("num sections=3\n[FILE SEC 001]\n") + kGoodSection + "[FILE SEC 001 FIELD 0001]\nID=NUMBER\n" +
           "[FILE SEC 002]\nsection sep=#\nnum fields=1\n",
       {"Unable to read database for FILE SEC 002", "Error Initializing Section 1 of <path>"}, 2},
      {"neither lines nor separator", "num sections=1\n[FILE SEC 001]\ntable=ROSTERS\nnum fields=1\n",
       {"Unable to find section seperator or line count", "Error Initializing Section 0 of <path>"}, 1},
      {"negative field count", "num sections=1\n[FILE SEC 001]\ntable=ROSTERS\nsection sep=#\nnum fields=-3\n",
       {"Error Initializing Section 0 of <path>"}, 1},
      {"field count beyond the bound",
       "num sections=1\n[FILE SEC 001]\ntable=ROSTERS\nsection sep=#\nnum fields=2000000000\n",
       {"Error Initializing Section 0 of <path>"}, 1},
      {"section count beyond the bound", "num sections=2000000000\n[FILE SEC 001]\n" + std::string(kGoodSection),
       {"Error Initializing Section 1000 of <path>"}, 0},
      {"value pairs beyond the bound",
       "num sections=1\n[FILE SEC 001]\n" + std::string(kGoodSection) +
           "[FILE SEC 001 FIELD 0001]\nID=POSITION\ncustom=find\n[POSITION]\nnum values=2000000000\n",
       {"Error Initializing Section 0 of <path>"}, 1},
  };
  for (const Case& c : cases) {
    // The prompt gathers texts across cases, so without this the second case would also see the
    // first one's messages.
    m_prompt->Clear();
    const std::string path = WriteDefinition("faulty.ffr", kHead + c.body);
    std::vector<std::string> expected = c.messages;
    // The full path is known only once the definition has been written, so the placeholder is
    // filled in here.
    for (std::string& message : expected) platform::ReplaceAll(message, "<path>", path);
    CTavrixFF format(path);
    EXPECT_EQ(format.InitFF(), 0) << c.name;
    EXPECT_EQ(m_prompt->Texts(), expected) << c.name;
    EXPECT_EQ(format.m_aSections.size(), c.sectionsLeft) << c.name;
  }
  m_prompt->Clear();
  EXPECT_EQ(CTavrixFF().InitFF(), 0) << "the built-in format has no definition";
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"No sections are defined in file"});
}

TEST_F(FFDefinitionTest, SectionsAndFieldsReadEveryKey) {
  // Longer than the 255 characters a value may have, so that the cut shows in the team player's
  // name below.
  const std::string longValue(300, 'v');
  // The four fields each try something else: "skip" in small letters with a default, a custom key
  // in mixed case, an unknown custom word, and a field with no ID and a negative length.
  const std::string path = WriteDefinition(
      "keys.ffr", std::string("[FILE FORMAT]\n[FILE SECTIONS]\nnum sections=1\n") +
                      "[FILE SEC 001]\ntable=ROSTERS\nnum lines=2\nnum fields=4\nfield sep=\nteam player=" +
                      longValue + "\n[FILE SEC 001 FIELD 0001]\nID=skip\nlen=3\ndefault=abc\n" +
                      "[FILE SEC 001 FIELD 0002]\nID=POSITION\ncustom=Match\n" +
                      "[FILE SEC 001 FIELD 0003]\nID=POSITION\ncustom=other\n" +
                      "[FILE SEC 001 FIELD 0004]\nlen=-2\n" +
                      "[POSITION]\nnum values=1\ndb001=GK\nfile001=Keeper\n");
  CTavrixFF format(path);
  EXPECT_EQ(format.GetFFName(), "") << "[FILE FORMAT] without name and ext";
  EXPECT_EQ(format.GetFileExt(), "");
  ASSERT_EQ(format.InitFF(), 1);
  const CTavrixFFSection& section = *format.m_aSections.at(0);
  EXPECT_EQ(section.m_nNumLines, 2);
  EXPECT_EQ(section.m_bFixedWidth, 1) << "an empty field sep is fixed width";
  EXPECT_EQ(section.GetTeamPlayerID(), std::string(255, 'v')) << "a value is cut to 255 characters";
  ASSERT_EQ(section.m_aFields.size(), 4u);
  const CTavrixFFField& skip = *section.m_aFields[0];
  EXPECT_EQ(skip.GetDefault(), "abc") << "the default is read for skip in any case";
  EXPECT_EQ(skip.IsSkipField(), 0) << "only SKIP in capitals is skipped on import";
  EXPECT_EQ(section.m_aFields[1]->m_nCustom, CTavrixFFField::kCustomMatch);
  // The custom word is read in any case, and so is the value it matches: "keeper" finds the pair
  // written as "Keeper".
  EXPECT_EQ(section.m_aFields[1]->CustomFieldFileToDB("keeper"), "GK");
  // An unknown custom word is no error; the field is simply left untranslated, even though a
  // [POSITION] table exists.
  EXPECT_EQ(section.m_aFields[2]->m_nCustom, CTavrixFFField::kCustomNone);
  EXPECT_EQ(section.m_aFields[3]->GetFieldID(), "");
  // A negative field length is kept as read and InitFF still succeeds, unlike a negative field
  // count, which makes it fail.
  EXPECT_EQ(section.m_aFields[3]->GetFieldLength(), -2);
}

// Each field takes its pairs from the block named after its ID. FIND upper-cases the value and
// takes the first pair whose text occurs in it; MATCH compares the whole value in any case. When
// no pair fits, the default for that direction is used, or an empty string if there is none.
TEST_F(FFDefinitionTest, ValueTablesTranslateBothWays) {
  const std::string path = WriteDefinition(
      "values.ffr",
      std::string("[FILE SECTIONS]\nnum sections=1\n[FILE SEC 001]\ntable=ROSTERS\nsection sep=EOF\n") +
          "num fields=3\n[FILE SEC 001 FIELD 0001]\nID=POS\ncustom=FIND\n"
          "[FILE SEC 001 FIELD 0002]\nID=POS2\ncustom=MATCH\n[FILE SEC 001 FIELD 0003]\nID=POS3\ncustom=FIND\n"
          "[POS]\nnum values=2\ndb001=Goal\nfile001=G\ndb002=Goalkeeper\nfile002=GK\ndbdefault=Other\nfiledefault=O\n"
          "[POS2]\nnum values=1\ndb001=F\nfile001=Fwd\n"
          "[POS3]\nnum values=1\ndb001=D\nfile001=back\ndbdefault=none\n");
  CTavrixFF format(path);
  ASSERT_EQ(format.InitFF(), 1);
  const auto& fields = format.m_aSections.at(0)->m_aFields;
  ASSERT_EQ(fields.size(), 3u);
  // These refer to fields owned by the format, so it has to outlive the cases.
  const CTavrixFFField &find = *fields[0], &match = *fields[1], &lower = *fields[2];
  struct Case {
    const CTavrixFFField& field;
    bool toDatabase;
    std::string value, expected;
  } cases[] = {
      {find, true, "gk", "Goal"},         // upper-cased, pairs in order: G comes first
      {find, true, "x", "Other"},         // the default
      {find, false, "Goalkeeper", "O"},   // "GOALKEEPER" holds neither "Goal" nor "Goalkeeper" as written
      {match, true, "FWD", "F"},          // the whole value, any case
      {match, true, "Fw", ""},            // no pair, no default
      {match, false, "f", "Fwd"},
      {lower, true, "BACK", "none"},      // a file value in small letters never matches
      {lower, true, "back", "none"},
  };
  // "gk" becomes "GK", which holds the "G" of the first pair, so the result is "Goal" although the
  // second pair fits exactly. The order of pairs in a definition therefore matters for FIND.
  for (const Case& c : cases) {
    EXPECT_EQ(c.toDatabase ? c.field.CustomFieldFileToDB(c.value) : c.field.CustomFieldDBToFile(c.value), c.expected)
        << c.field.GetFieldID() << " " << c.value;
  }
}

}  // namespace
}  // namespace formats_testing
