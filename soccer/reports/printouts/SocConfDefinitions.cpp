/*
 * Builds the definitions of six reports, each a report ID with its list of sub-reports. Constant
 * tables pair a sub-report's key with its description; SubReportsOf picks the table for an ID, and
 * Build copies its entries into one definition per ID. The high and low reports of a kind share a
 * table, so four tables serve six IDs. The spans handed out stay valid for the whole run, as they
 * point to constants.
 */
#include "soccer/reports/printouts/SocConfDefinitions.h"

namespace {

// The order of the entries is the order in which Build adds them. Descriptions such as Goals come
// back in other tables, so only the key tells the sub-reports apart.
constexpr SVXSocConfSubReportName kTeamStatsNames[] = {
    {"Tm Goals", "Goals"},
    {"Tm Goals Per Game", "Goals Per Game"},
    {"Tm Assists", "Assists"},
    {"Tm Assists Per Game", "Assists Per Game"},
    {"Tm Shots", "Shots"},
    {"Tm Shots Per Game", "Shots Per Game"},
    {"Tm Goals Allowed", "Goals Allowed"},
    {"Tm Goals Allowed Per Game", "Goals Allowed Per Game"},
    {"Tm Saves", "Saves"},
    {"Tm Saves Per Game", "Saves Per Game"},
    {"Tm Shutouts", "Shutouts"},
    {"Tm Shutouts Per Game", "Shutouts Per Game"},
    {"Tm Fouls", "Fouls"},
    {"Tm Fouls Per Game", "Fouls Per Game"},
    {"Tm Corners", "Corners"},
    {"Tm Corners Per Game", "Corners Per Game"},
    {"Tm Offsides", "Offsides"},
    {"Tm Offsides Per Game", "Offsides Per Game"},
    {"Tm Yellow Cards", "Yellow Cards"},
    {"Tm Yellow Cards Per Game", "Yellow Cards Per Game"},
    {"Tm Red Cards", "Red Cards"},
    {"Tm Red Cards Per Game", "Red Cards Per Game"},
    {"Tm Team Miscellaneous", "Team Miscellaneous"},
};

// A key can differ in wording from its description, as with Ind Game Winning Goal and Game Winning
// Goals, so neither can be derived from the other.
constexpr SVXSocConfSubReportName kIndividualStatsNames[] = {
    {"Ind Points", "Points"},
    {"Ind Points Per Game", "Points Per Game"},
    {"Ind Goals", "Goals"},
    {"Ind Goals Per Game", "Goals Per Game"},
    {"Ind Assists", "Assists"},
    {"Ind Assists Per Game", "Assists Per Game"},
    {"Ind Shots", "Shots"},
    {"Ind Shots Per Game", "Shots Per Game"},
    {"Ind Game Winning Goal", "Game Winning Goals"},
    {"Ind Game Winning Goal Per Game", "Game Winning Goals Per Game"},
    {"Ind Saves", "Saves"},
    {"Ind Saves Per Game", "Saves Per Game"},
    {"Ind Shutouts", "Shutouts"},
    {"Ind Shutouts Per Game", "Shutouts Per Game"},
    {"Ind Goals Against Avg", "Goals Against Average"},
};

// The low report uses these TmHi keys as well. A key alone therefore does not say whether the high
// or the low is meant; that takes the report ID.
constexpr SVXSocConfSubReportName kTeamHighLowNames[] = {
    {"TmHi Pts", "Points"},
    {"TmHi Goals", "Goals Made"},
    {"TmHi Assists", "Assists"},
    {"TmHi Shots", "Shots Attempted"},
    {"TmHi SOG", "Shots on Goal"},
    {"TmHi Corners", "Corner Kicks"},
    {"TmHi Fouls", "Fouls"},
    {"TmHi YellowCards", "Yellow Cards"},
    {"TmHi RedCards", "Red Cards"},
    {"TmHi Blocks", "Blocks"},
    {"TmHi Saves", "Saves"},
    {"TmHi Goals Against", "Goals Against"},
};

// Keys are not always the team keys with another prefix: this table has IndHi GoalsAgainst in one
// word, the team table TmHi Goals Against in two.
constexpr SVXSocConfSubReportName kIndividualHighLowNames[] = {
    {"IndHi Pts", "Points"},
    {"IndHi Goals", "Goals Made"},
    {"IndHi Assists", "Assists"},
    {"IndHi Shots", "Shots Attempted"},
    {"IndHi SOG", "Shots on Goal"},
    {"IndHi Corners", "Corner Kicks"},
    {"IndHi Fouls", "Fouls"},
    {"IndHi YellowCards", "Yellow Cards"},
    {"IndHi RedCards", "Red Cards"},
    {"IndHi Blocks", "Blocks"},
    {"IndHi Saves", "Saves"},
    {"IndHi GoalsAgainst", "Goals Against"},
};

}  // namespace

std::span<const SVXSocConfSubReportName> UVXSocConfDefinitions::SubReportsOf(int32_t reportId) {
  switch (reportId) {
    case kTeamStats:
      return kTeamStatsNames;
    case kIndividualStats:
      return kIndividualStatsNames;
    case kTeamHigh:
    case kTeamLow:
      return kTeamHighLowNames;
    case kIndividualHigh:
    case kIndividualLow:
      return kIndividualHighLowNames;
    default:
      // An unknown ID gives an empty span, so a caller that loops over it does nothing.
      return {};
  }
}

std::vector<CTavrixPOConfMainReport> UVXSocConfDefinitions::Build() {
  std::vector<CTavrixPOConfMainReport> definitions;
  // This list sets the order of the definitions. A new report needs an entry here as well as a
  // case in SubReportsOf; with the entry alone it would get no sub-reports.
  for (int32_t reportId : {kTeamStats, kIndividualStats, kTeamHigh, kTeamLow, kIndividualHigh, kIndividualLow}) {
    // The reference holds only until the next emplace_back, which may move the elements, so it is
    // not kept beyond its own pass of the loop.
    CTavrixPOConfMainReport& definition = definitions.emplace_back(reportId);
    // No soccer sub-report ranks a percentage, so none takes a minimum percent.
    for (const SVXSocConfSubReportName& name : SubReportsOf(reportId))
      definition.AddSubReport(name.m_sKey, 0, name.m_sDescription);
  }
  return definitions;
}
