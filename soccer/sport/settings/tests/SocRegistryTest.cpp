/*
 * Checks the two report lists and the move of their settings from registry keys into the INI. The
 * move test fills keys with matching and non-matching names, runs MovetoIni and compares the whole
 * INI text, so that an entry copied by mistake shows up as well.
 */
#include "engine/foundation/settings/testing/SettingsFixture.h"
#include "soccer/sport/settings/SocRegistry.h"

namespace {

using platform::RegistryValue;

class SocRegistryTest : public SettingsTest {};

TEST_F(SocRegistryTest, TheReportListsHoldTheSoccerConferenceReportsInOrder) {
  const platform::StringArray& team = CVXSocRegistry::TeamConferenceReports();
  ASSERT_EQ(team.size(), 23u);
  EXPECT_EQ(team.front(), "Tm Goals");
  EXPECT_EQ(team[7], "Tm Goals Allowed Per Game");
  EXPECT_EQ(team.back(), "Tm Team Miscellaneous");
  const platform::StringArray& individual = CVXSocRegistry::IndividualConferenceReports();
  ASSERT_EQ(individual.size(), 15u);
  EXPECT_EQ(individual.front(), "Ind Points");
  EXPECT_EQ(individual[9], "Ind Game Winning Goal Per Game");
  EXPECT_EQ(individual.back(), "Ind Goals Against Avg");
}

TEST_F(SocRegistryTest, TheMoveCopiesTheSoccerConferenceReportsOfEachCollection) {
  // The collection names have to be in the INI before the move, since only the collections listed
  // there are copied; "Unlisted" below has a valid report and still stays behind.
  CVxRegistry::PoSetCollectionNamesIni({"Game Day", "Season Wrap"});
  platform::RegistryKey gameDay = LegacyKey("PoCollections\\Game Day");
  gameDay.SetValue(RegistryValue::String("01001_Ind Goals Against Avg", "ind"));
  gameDay.SetValue(RegistryValue::String("01000_Tm Goals", "team"));
  // "Ind Points" is a known report, but in group 1001, so under 01000 it must not be copied.
  gameDay.SetValue(RegistryValue::String("01000_Ind Points", "wrong group"));
  gameDay.SetValue(RegistryValue::String("01000_Tm Dribbles", "not soccer's"));
  LegacyKey("PoCollections\\Season Wrap")
      .SetValue(RegistryValue::String("01000_Tm Team Miscellaneous", "misc"));
  LegacyKey("PoCollections\\Unlisted").SetValue(RegistryValue::String("01000_Tm Goals", "x"));

  CVXSocRegistry store;
  EXPECT_EQ(store.MovetoIni(), 1);
  EXPECT_EQ(IniText(),
            "[PoCollections]\nPoCollections=Game Day,Season Wrap\n\n"
            "[PoCollections\\Game Day]\n01000_Tm Goals=team\n01001_Ind Goals Against Avg=ind\n\n"
            "[PoCollections\\Season Wrap]\n01000_Tm Team Miscellaneous=misc\n");
  // Registry mode ends with the move: later reads come from the INI again.
  std::string text;
  // The registry still holds "not soccer's" under this name, so an empty text proves that the read
  // went to the INI.
  EXPECT_EQ(store.PoGetConfSubReport(text, "01000_Tm Dribbles", "Game Day"), 1);
  EXPECT_EQ(text, "");
}

}  // namespace
