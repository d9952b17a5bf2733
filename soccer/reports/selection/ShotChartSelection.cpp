/*
 * Supplies the lists for choosing a shot chart of the open game and turns a finished choice into a
 * written report. Team ids and rosters are read once on construction and shared by Caption,
 * Players and TeamOf, while Periods asks the database at each call. View checks the choice, stores
 * it in the registry, maps the chart to a report id and team, and hands both to a CVXSocReportRun
 * with a callback that sets up the report before it is exported.
 */
#include "soccer/reports/selection/ShotChartSelection.h"

#include <filesystem>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/competitions/CompRec.h"
#include "engine/database/lists/IdLists.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "engine/reports/print/Print.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"
#include "soccer/reports/selection/ReportRun.h"
#include "soccer/sport/formats/SocRules.h"

using platform::Format;

CVXSocShotChartSelection::CVXSocShotChartSelection()
    : m_home(GActiveTeam::GetHomeTMID().GetValue()), m_visitor(GActiveTeam::GetVisitorTMID().GetValue()) {
  CTavrixDBPlayerRec::GetArray(m_homePlayers, TTmID(m_home), 1, nullptr, 1);
  CTavrixDBPlayerRec::GetArray(m_visitorPlayers, TTmID(m_visitor), 1, nullptr, 1);
}

std::vector<SVXSocListItem> CVXSocShotChartSelection::Periods() {
  CVXSocRules rules;
  rules.LoadRules(GTavrixActiveCompClient::GetActiveComp()->GetOpenSeason());
  const int regulation = rules.GetIntRule("NumberOfPeriods", 2);
  // The game's NUMPERIODS as stored now: overtimes entered since it opened count.
  CTavrixDBCompRec game(GTavrixActiveCompClient::GetOpenCompIDValue());
  // A game record that cannot be read gives no overtimes, leaving the regulation periods.
  const int overtimes = game.GetRecord() ? game.GetNumPeriods() : 0;
  std::vector<SVXSocListItem> items;
  for (int period = 1; period <= regulation; ++period)
    items.push_back({Format("Period %d", period), static_cast<uint32_t>(period)});
  for (int overtime = 1; overtime <= overtimes; ++overtime)
    items.push_back({Format("OT %d", overtime), static_cast<uint32_t>(overtime + 2)});
  return items;
}

std::string CVXSocShotChartSelection::Caption(bool home, const std::string& rest,
                                              const std::string& templateCaption) const {
  // An abbreviation of blanks counts as missing, and the template's caption is then used whole,
  // without the rest text.
  const std::string abbreviation = platform::Trim(TTmID(home ? m_home : m_visitor).GetAbbr());
  return abbreviation.empty() ? templateCaption : abbreviation + rest;
}

std::vector<SVXSocListItem> CVXSocShotChartSelection::Players(bool home) const {
  std::vector<SVXSocListItem> items;
  for (const CTavrixDBPlayerRec& player : home ? m_homePlayers : m_visitorPlayers) {
    // Records under the team jersey number are left out, so they cannot be picked for a
    // single-player chart.
    if (platform::Trim(player.m_sNumber) == TJerseyNumber::kTeamJersey) continue;
    // Number 9, Rivera, Ana is listed as "9 Rivera, Ana"; the item's data is the record's auto
    // number, which View expects as the player.
    items.push_back({Format("%s %s, %s", player.m_sNumber.c_str(), player.m_sLastName.c_str(),
                            player.m_sFirstName.c_str()),
                     player.GetAutoNumber()});
  }
  return items;
}

uint32_t CVXSocShotChartSelection::ReportID(eVXSocShotChart chart) {
  switch (chart) {
    case eVXSocShotChart::kBothTeams: return 600;
    case eVXSocShotChart::kHomeOnly: return 601;
    case eVXSocShotChart::kVisitorOnly: return 602;
    case eVXSocShotChart::kHomeSinglePlayer: return 603;
    case eVXSocShotChart::kVisitorSinglePlayer: return 604;
    case eVXSocShotChart::kHomeAllPlayers: return 605;
    case eVXSocShotChart::kVisitorAllPlayers: return 606;
  }
  // Reached only by a value outside the enumeration.
  return 0;
}

// The chart of both teams belongs to no single team and gives 0; the default covers the three
// visitor charts.
uint32_t CVXSocShotChartSelection::TeamOf(eVXSocShotChart chart) const {
  switch (chart) {
    case eVXSocShotChart::kBothTeams: return 0;
    case eVXSocShotChart::kHomeOnly:
    case eVXSocShotChart::kHomeSinglePlayer:
    case eVXSocShotChart::kHomeAllPlayers: return m_home;
    default: return m_visitor;
  }
}

bool CVXSocShotChartSelection::IsSinglePlayer(eVXSocShotChart chart) {
  return chart == eVXSocShotChart::kHomeSinglePlayer || chart == eVXSocShotChart::kVisitorSinglePlayer;
}

int CVXSocShotChartSelection::View(const SVXSocShotChartChoice& choice) const {
  if (choice.periods.empty()) {
    platform::ShowMessage("You must select at lest one period");
    return 0;
  }
  CVxRegistry registry;
  // All periods are stored as the single entry "0", a partial choice as its list. This happens
  // before the player check, so the periods are kept even when View stops there.
  registry.PoSetSelPeriodsArray(choice.allPeriods ? "0" : BuildCompIdArrayString(choice.periods, ","), {});
  const bool single = IsSinglePlayer(choice.chart);
  if (single && choice.player == 0) {
    platform::ShowMessage("You must select a player.");
    return 0;
  }
  const uint32_t reportID = ReportID(choice.chart);
  // Stored only after both checks have passed, so an incomplete choice leaves the earlier report
  // id in place.
  registry.PoSetRepIdArray({reportID}, {});

  CVXSocReportRun run;
  // The callback runs after the report is made and before it is exported, so the folder, titles
  // and player are set when the page is written. It does not run for a report that cannot be made.
  const bool made = run.Write(reportID, TeamOf(choice.chart), 0, [&choice, single](CTavrixPrint& report) {
    std::error_code error;
    // The overload with an error code does not throw, and a folder that already exists is no
    // error.
    std::filesystem::create_directories(GTavrixNameGenerator::GetShotChartPath(), error);
    platform::StringArray titles;
    // An empty title is stored as one blank, so the array keeps an entry for each title.
    for (const std::string& title : choice.titles) titles.push_back(title.empty() ? " " : title);
    CVxRegistry().PoSetTitles(titles, {});
    if (single) report.SetPlayerForReport(TPlrID(choice.player));
  });
  // A report the catalogue cannot make stops the run before the index.
  if (made) run.Index().ExportOtherIndex();
  // The result is 1 even when no report was made; 0 is kept for a missing period or player.
  return 1;
}
