/*
 * Tests conferences against the ini file of one season below a scoped data root. Some tests save
 * through the class and read the raw sections back; others write the file as text and load it,
 * which allows gaps, bad values and missing keys. The fixture creates the season's folder, and
 * each new conference has to be saved before the next one can get a different number.
 */
#include "engine/database/conferences/Conference.h"

#include <gtest/gtest.h>

#include "engine/database/conferences/ContainsValue.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/settings/IniFile.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using IdArray = CTavrixConference::IdArray;
using testing_support::WriteFile;

namespace {

class ConferenceTest : public ::testing::Test {
 protected:
  ConferenceTest() {
    GTavrixNameGenerator::SetAppName("Tavrix Soccer");
    GTavrixNameGenerator::SetSportCode("SO");
    // The class does not create the folder itself in these tests; a season without one, such as
    // "No Such Season" below, cannot be saved.
    fs::create_directories(GTavrixNameGenerator::GetSeasonPath(kSeason));
  }
  // Gives the stored keys and values directly, without going through the loading code under test.
  static platform::IniFile File() {
    return platform::IniFile(CTavrixConference::GetConfIniFileName(kSeason));
  }
  // A new conference of the season, saved.
  static CTavrixConference Create(const std::string& name, const IdArray& teams) {
    CTavrixConference conference;
    // EXPECT_EQ is used because ASSERT_EQ cannot stand in a function that returns a value.
    EXPECT_EQ(conference.Set(0, kSeason), 1);
    conference.SetConfName(name);
    conference.SetConfPrintName(name + " Conference");
    conference.SetTeamIdArray(teams);
    // The save is what takes the number; without it the next call would be given the same one.
    EXPECT_EQ(conference.SaveToRegistry(), 1);
    return conference;
  }
  static IdArray Teams(const CTavrixConference& conference) {
    IdArray teams;
    conference.GetTeamIdArray(teams);
    return teams;
  }

  static constexpr char kSeason[] = "Fall 2024";
  testing_support::ScopedDataRoot m_root;
};

TEST_F(ConferenceTest, NewConferencesTakeNumberedSectionsWithTheirKeys) {
  EXPECT_EQ(CTavrixConference::GetConfIniFileName(kSeason),
            GTavrixNameGenerator::GetSeasonPath(kSeason) / "Conferences.ini");
  EXPECT_EQ(Create("East", {12, 7}).GetConfID(), 1u);
  EXPECT_EQ(Create("West", {30}).GetConfID(), 2u);

  // The teams keep the order they were given in, counted from Tm0, and are not sorted.
  const platform::IniDocument::Entries expected{
      {"Unq", "East"}, {"Prn", "East Conference"}, {"Tm0", "12"}, {"Tm1", "7"}};
  EXPECT_EQ(File().GetSection("Co00001"), expected);
  EXPECT_EQ(File().GetString("Co00002", "Tm0"), "30");

  CTavrixConference loaded(2, kSeason);
  EXPECT_EQ(loaded.GetConfName(), "West");
  EXPECT_EQ(loaded.GetConfPrintName(), "West Conference");
  EXPECT_EQ(Teams(loaded), IdArray{30});

  // A save replaces the whole section.
  loaded.RemoveAllTeams();
  loaded.SetConfName("Pacific");
  ASSERT_EQ(loaded.SaveToRegistry(), 1);
  // Tm0 with team 30 is gone, while the print name, which was loaded and not changed, is written
  // back.
  EXPECT_EQ(File().GetSection("Co00002"),
            (platform::IniDocument::Entries{{"Unq", "Pacific"}, {"Prn", "West Conference"}}));

  // A save that could not be written says so.
  CTavrixConference lost;
  // Choosing a number works without a file, as no section is found; only the save reports the
  // failure.
  ASSERT_EQ(lost.Set(0, "No Such Season"), 1);
  EXPECT_EQ(lost.SaveToRegistry(), 0);
}

TEST_F(ConferenceTest, NextNumberIsTheFirstGap) {
  CTavrixConference first;
  // Never saved, so number 1 is still free afterwards.
  first.Set(0, kSeason);
  EXPECT_EQ(first.GetConfID(), 1u) << "empty file";
  EXPECT_EQ(first.GetRegistryKeyNameOnly(), "Co00001");

  // The sections are out of order and "Default" is among them, which tests the sorting and the
  // filter as well as the gap at 3.
  WriteFile(CTavrixConference::GetConfIniFileName(kSeason),
            "[Default]\nConfId=4\n[Co00004]\nUnq=D\n[Co00001]\nUnq=A\n[Co00002]\nUnq=B\n");
  CTavrixConference next;
  next.Set(0, kSeason);
  EXPECT_EQ(next.GetConfID(), 3u);

  // An entry that is there beforehand shows that the names are appended and the list is not
  // cleared.
  platform::StringArray names{"kept"};
  CTavrixConference::ConferenceGetAllIDs(names, kSeason);
  EXPECT_EQ(names, (platform::StringArray{"kept", "Co00001", "Co00002", "Co00004"}));

  // Starts with one element, so that a size of 3 proves GetArray replaced the contents.
  std::vector<CTavrixConference> all(1);
  ASSERT_EQ(CTavrixConference::GetArray(all, kSeason), 1);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[2].GetConfID(), 4u);
  EXPECT_EQ(all[2].GetConfName(), "D");
  EXPECT_EQ(CTavrixConference::GetArray(all, ""), 0);
  EXPECT_TRUE(all.empty());

  CTavrixConference noSeason;
  EXPECT_EQ(noSeason.Set(0, ""), 0);
  EXPECT_EQ(CTavrixConference(120000, kSeason).GetRegistryKeyNameOnly(), "Co120000");
}

TEST_F(ConferenceTest, SectionsLoadWhatTheyHold) {
  // The first section exists but has no key that the loader knows; it loads just like the missing
  // section 9.
  WriteFile(CTavrixConference::GetConfIniFileName(kSeason),
            "[Co00001]\nOther=1\n"
            "[Co00002]\nUnq=South\nPrn=SOUTH\nTm0=5\nTm1=abc\nTm2=4294967295\n");
  CTavrixConference bare(1, kSeason);
  EXPECT_EQ(bare.GetConfName(), " ");
  EXPECT_EQ(bare.GetConfPrintName(), " ");
  EXPECT_EQ(bare.GetNumTeams(), 0);
  CTavrixConference missing(9, kSeason);
  EXPECT_EQ(missing.GetConfName(), " ");
  // Valid means only that the id is not 0, not that the section exists.
  EXPECT_TRUE(missing.IsValid());

  CTavrixConference south(2, kSeason);
  // The text "abc" becomes a team with id 0 and keeps its place in the list, since loading does
  // not filter zeros.
  EXPECT_EQ(Teams(south), (IdArray{5, 0, 4294967295u}));
  // The highest 32-bit id comes out as -1 because the ids are written as signed numbers.
  EXPECT_EQ(south.GetTeamIdArrayAsString(), "5,0,-1");
  // A team id of 0 makes it equal to no conference, itself included.
  EXPECT_EQ(south == CTavrixConference(south), 0);
}

TEST_F(ConferenceTest, TeamListEdits) {
  CTavrixConference conference;
  EXPECT_FALSE(conference.IsValid());
  EXPECT_EQ(conference.GetTeamIdArrayAsString(), "");
  EXPECT_EQ(conference.AddTeam(12), 1);
  EXPECT_EQ(conference.AddTeam(7), 1);
  EXPECT_EQ(conference.AddTeam(30), 1);
  EXPECT_EQ(conference.AddTeam(0), 0);
  EXPECT_EQ(conference.AddTeam(7), 0);
  EXPECT_EQ(conference.GetTeamIdArrayAsString(), "12,7,30");
  EXPECT_EQ(conference.IsConferenceTeam(30), 1);

  EXPECT_EQ(conference.RemoveTeam(7), 1);
  EXPECT_EQ(conference.RemoveTeam(7), 0);
  EXPECT_EQ(conference.RemoveTeam(0), 0);
  EXPECT_EQ(conference.IsConferenceTeam(7), 0);
  EXPECT_EQ(conference.GetTeamIdArrayAsString(), "12,30");

  const uint32_t values[] = {3, 0, 5, 9};
  // The count of 3 ends before the 9, and the 0 among the first three is left out.
  conference.SetTeamIdArray(values, 3);
  EXPECT_EQ(Teams(conference), (IdArray{3, 5}));
}

TEST_F(ConferenceTest, EqualityAndSimilarity) {
  CTavrixConference a = Create("East", {1, 2, 3});
  // The same names and teams as the first, in another order and under the next number, so the two
  // are similar but not equal.
  CTavrixConference b = Create("East", {3, 1, 2});
  EXPECT_EQ(a.IsSimilar(b), 1);
  EXPECT_EQ(a == b, 0) << "other id";
  EXPECT_EQ(a != b, 1);
  EXPECT_EQ(a == CTavrixConference(a.GetConfID(), kSeason), 1);

  // Each case changes one thing only. "A team fewer" fails on the list sizes; "another team" has
  // equal sizes and fails because 3 is not found.
  struct Case {
    const char* what;
    void (*change)(CTavrixConference&);
  } cases[] = {
      {"name case", [](CTavrixConference& c) { c.SetConfName("EAST"); }},
      {"print name", [](CTavrixConference& c) { c.SetConfPrintName("E"); }},
      {"a team fewer", [](CTavrixConference& c) { c.RemoveTeam(2); }},
      {"another team", [](CTavrixConference& c) { c.SetTeamIdArray(IdArray{1, 2, 4}); }},
  };
  for (const Case& c : cases) {
    // A new copy for each case, so that the changes do not add up.
    CTavrixConference changed = b;
    c.change(changed);
    EXPECT_EQ(a.IsSimilar(changed), 0) << c.what;
  }
}

TEST_F(ConferenceTest, DeleteRemovesOnlyTheSectionAndTheDefaultStays) {
  CTavrixConference east = Create("East", {1});
  Create("West", {2});
  // Starts at a value that is neither result, to show that 0 is written even when the call returns
  // 0.
  uint32_t id = 99;
  EXPECT_EQ(CTavrixConference::GetDefaultImport(kSeason, &id), 0);
  EXPECT_EQ(id, 0u);
  EXPECT_EQ(CTavrixConference::SetDefaultImport(kSeason, 1), 1);
  EXPECT_EQ(File().GetString("Default", "ConfId"), "1");

  EXPECT_EQ(east.DeleteFromRegistry(), 1);
  platform::StringArray names;
  CTavrixConference::ConferenceGetAllIDs(names, kSeason);
  EXPECT_EQ(names, platform::StringArray{"Co00002"});
  // The default still names conference 1 although its section has just been deleted.
  EXPECT_EQ(CTavrixConference::GetDefaultImport(kSeason, &id), 1);
  EXPECT_EQ(id, 1u);
  EXPECT_EQ(CTavrixConference::GetDefaultImport(kSeason, nullptr), 0);
  EXPECT_EQ(CTavrixConference::SetDefaultImport("", 1), 0);

  // With an id of 0 both calls return 0 before they touch a file.
  CTavrixConference none;
  EXPECT_EQ(none.SaveToRegistry(), 0);
  EXPECT_EQ(none.LoadFromRegistry(), 0);
}

// Large sections and files are read and written whole.
TEST_F(ConferenceTest, ManyTeamsAndManyConferencesKeepEverything) {
  IdArray teams;
  for (uint32_t id = 1; id <= 2000; ++id) teams.push_back(100000 + id);
  Create("Big", teams);
  CTavrixConference big(1, kSeason);
  EXPECT_EQ(Teams(big), teams);
  EXPECT_EQ(big.GetConfPrintName(), "Big Conference");

  std::string text;
  // Builds 699 sections, numbers 2 to 700. Writing them replaces the file, so the big conference
  // with number 1 is gone and its number is free again.
  for (int id = 2; id <= 700; ++id) text += platform::Format("[Co%5.5d]\nUnq=C%d\n", id, id);
  WriteFile(CTavrixConference::GetConfIniFileName(kSeason), text);
  CTavrixConference next;
  next.Set(0, kSeason);
  EXPECT_EQ(next.GetConfID(), 1u) << "the gap at the start";
  std::vector<CTavrixConference> all;
  CTavrixConference::GetArray(all, kSeason);
  EXPECT_EQ(all.size(), 699u);
}

TEST(ContainsValueTest, GivesTheOneBasedPositionOfTheFirstMatch) {
  // The value stands at offsets 1 and 2; the first of these gives position 2.
  EXPECT_EQ(ContainsValue(5, {3, 5, 5}), 2);
  EXPECT_EQ(ContainsValue(3, {3, 5, 5}), 1);
  EXPECT_EQ(ContainsValue(9, {3, 5}), 0);
  EXPECT_EQ(ContainsValue(0, {}), 0);
}

TEST(ConferenceExtractValueTest, TextAfterTheFirstEquals) {
  EXPECT_EQ(CTavrixConference::ExtractValue("Unq=A=B"), "A=B");
  EXPECT_EQ(CTavrixConference::ExtractValue("Unq"), "");
}

}  // namespace
