/*
 * Names the soccer conference reports and moves their settings from the registry into the INI.
 * MovetoIni hands both lists to the base class, which does the copying for the report collections.
 * Only reports named in these lists are copied, so a report missing here is left behind.
 */
#include "soccer/sport/settings/SocRegistry.h"

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const platform::StringArray& CVXSocRegistry::TeamConferenceReports() {
  static const platform::StringArray names = {
      "Tm Goals",     "Tm Goals Per Game",     "Tm Assists",           "Tm Assists Per Game",
      "Tm Shots",     "Tm Shots Per Game",     "Tm Goals Allowed",     "Tm Goals Allowed Per Game",
      "Tm Saves",     "Tm Saves Per Game",     "Tm Shutouts",          "Tm Shutouts Per Game",
      "Tm Fouls",     "Tm Fouls Per Game",     "Tm Corners",           "Tm Corners Per Game",
      "Tm Offsides",  "Tm Offsides Per Game",  "Tm Yellow Cards",      "Tm Yellow Cards Per Game",
      "Tm Red Cards", "Tm Red Cards Per Game", "Tm Team Miscellaneous"};
  return names;
}

// These names belong to group 1001, and their spelling has to match the stored names, as in
// "01001_Ind Goals Against Avg".
const platform::StringArray& CVXSocRegistry::IndividualConferenceReports() {
  static const platform::StringArray names = {"Ind Points",
                                              "Ind Points Per Game",
                                              "Ind Goals",
                                              "Ind Goals Per Game",
                                              "Ind Assists",
                                              "Ind Assists Per Game",
                                              "Ind Shots",
                                              "Ind Shots Per Game",
                                              "Ind Game Winning Goal",
                                              "Ind Game Winning Goal Per Game",
                                              "Ind Saves",
                                              "Ind Saves Per Game",
                                              "Ind Shutouts",
                                              "Ind Shutouts Per Game",
                                              "Ind Goals Against Avg"};
  return names;
}

// The flag has to be 1 while the copy runs and 0 afterwards, or later reads would still go to the
// registry. The group numbers become the prefix of the stored names: 1000 with "Tm Goals" is
// "01000_Tm Goals".
int CVXSocRegistry::MovetoIni() {
  SetRegistryFlag(1);
  SetPoCollectionsReportTypes(TeamConferenceReports(), 1000);
  SetPoCollectionsReportTypes(IndividualConferenceReports(), 1001);
  MovetoIniPoCollectionsReportTypes();
  SetRegistryFlag(0);
  return 1;
}
