/*
 * Checks how the list of report collections is added to, read back and trimmed through the
 * settings store. The names are kept as one comma-separated INI value, while a collection's
 * settings sit in a section of their own, so the tests look at both. Refusals are seen through the
 * fixture's prompt, which records the message boxes.
 */
#include "engine/foundation/settings/testing/SettingsFixture.h"

namespace {

using platform::StringArray;

constexpr char kInvalidName[] =
    "A collection's name cannot be empty,\n contian only spaces, or have any commas!";
constexpr char kDuplicateName[] =
    "A report collection with this name already exists.\nPlease choose a unique "
    "name.\nAdd New Collection Failed!!!";
constexpr char kBadCharacter[] =
    "A collection's name cannot contain the characters [ ] or \\, or a line break!";

class CollectionsTest : public SettingsTest {
 protected:
  StringArray Names() {
    StringArray names;
    CVxRegistry::PoGetCollectionNamesIni(names);
    return names;
  }
};

TEST_F(CollectionsTest, AddsValidNamesAsGivenAndRefusesTheOthersWithAMessage) {
  ASSERT_EQ(m_store.POAddNewCollection("Game Day"), 1);
  ASSERT_EQ(m_store.POAddNewCollection("  Season Wrap "), 1);
  EXPECT_EQ(Stored("PoCollections", "PoCollections"), "Game Day,  Season Wrap");
  EXPECT_TRUE(m_prompt->m_boxes.empty());

  // Only "game day" depends on the names added above: it differs from "Game Day" in case alone and
  // still counts as a duplicate.
  struct Case {
    const char* name;
    const char* message;
  } refused[] = {
      {"", kInvalidName},
      {"   ", kInvalidName},
      {"Home,Away", kInvalidName},
      {"game day", kDuplicateName},
      {"Week [3]", kBadCharacter},
      {"A\\B", kBadCharacter},
      {"Two\nLines", kBadCharacter},
  };
  for (const Case& c : refused) {
    m_prompt->Clear();
    EXPECT_EQ(m_store.POAddNewCollection(c.name), 0) << c.name;
    ASSERT_EQ(m_prompt->m_boxes.size(), 1u) << c.name;
    EXPECT_EQ(m_prompt->m_boxes[0].text, c.message);
    EXPECT_EQ(m_prompt->m_boxes[0].buttons, platform::MB_OK);
  }
  // The profile read drops the blanks at the ends of the whole list value only.
  EXPECT_EQ(Names(), (StringArray{"Game Day", "  Season Wrap"}));
  EXPECT_EQ(m_store.PoDoesCollectionExist("  SEASON WRAP"), 1);
}

TEST_F(CollectionsTest, ReadsTheListValueAsTheStoreWroteIt) {
  // The results fit one pass that makes each pair of commas a single one: three commas become two,
  // and so do four, so either way one empty name is left between A and B.
  struct Case {
    const char* stored;
    StringArray names;
  } cases[] = {
      {",Game Day,,Season Wrap", {"Game Day", "Season Wrap"}},
      {"Game Day,", {"Game Day"}},
      {"A,,,B", {"A", "", "B"}},
      {"A,,,,B", {"A", "", "B"}},
  };
  for (const Case& c : cases) {
    Store("PoCollections", "PoCollections", c.stored);
    EXPECT_EQ(Names(), c.names) << c.stored;
  }
  Store("PoCollections", "PoCollections", "");
  // The entry is there to show that an empty list value leaves the caller's array alone and is
  // told by the result 0.
  StringArray unchanged = {"x"};
  EXPECT_EQ(CVxRegistry::PoGetCollectionNamesIni(unchanged), 0);
  EXPECT_EQ(unchanged, StringArray{"x"});
}

TEST_F(CollectionsTest, RemovalMatchesCaseAndKeepsTheSection) {
  m_store.POAddNewCollection("Game Day");
  m_store.POAddNewCollection("Season Wrap");
  ASSERT_EQ(m_store.PoSetSelSeason("2024", "Game Day"), 1);
  // A name in another case removes nothing, yet the result is 1 as for a real removal, so it is no
  // proof that a name was found.
  EXPECT_EQ(m_store.PODeleteCollection("game day"), 1);
  EXPECT_EQ(Names(), (StringArray{"Game Day", "Season Wrap"}));
  EXPECT_EQ(m_store.PODeleteCollection("Game Day"), 1);
  EXPECT_EQ(Names(), StringArray{"Season Wrap"});
  EXPECT_EQ(Stored("PoCollections\\Game Day", "Season"), "2024");
}

TEST_F(CollectionsTest, SubKeyOfACollection) {
  EXPECT_EQ(m_store.POBuildSubKey(""), "PoCollections");
  EXPECT_EQ(m_store.POBuildSubKey("Game Day"), "PoCollections\\Game Day");
}

}  // namespace
