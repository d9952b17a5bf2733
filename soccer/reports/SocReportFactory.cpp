/*
 * Describes the soccer reports in two fixed tables, one of reports and one of index page groups,
 * and answers questions about them by lookup. An id missing from the report table, or a group
 * below the soccer ones, is passed on to CTavrixPOReportFactory, so the engine's own reports keep
 * working. File names are built in one place, and the box score links and shot chart images reuse
 * them, so a link and its page agree. The functions keep no state between calls and need no order.
 */
#include "soccer/reports/SocReportFactory.h"

#include <array>
#include <string_view>

#include "platform/text/Text.h"
#include "soccer/reports/ReportClasses.h"

using platform::Format;

namespace {

// The file key is the stem of the page's file name, the short name serves as link text, and the
// title is the full name.
struct SReport {
  int id;
  const char* fileKey;
  const char* shortName;
  const char* title;
};

// Every soccer report. Reports of one file key differ by their owner.
constexpr std::array kReports = {
    SReport{100, "box", "Box", "Box Score"},
    SReport{101, "shbox", "Short", "Short Box"},
    SReport{102, "boxoff", "Official Box", "Box Score Official"},
    SReport{200, "pbp", "Play by Play", "Play by Play"},
    SReport{300, "sIndi", "Individual", "Individual Statistics"},
    SReport{301, "sIndiMin", "Individual w/Minutes", "Individual Statistic w/ Minutes"},
    SReport{302, "sSched", "Results", "Season Results"},
    SReport{303, "sSchedDet", "Detailed Results", "Season Results Detailed"},
    SReport{304, "sTeam", "Team", "Team Statistics"},
    SReport{400, "gplr", "Player", "Player Game by Game"},
    SReport{401, "gind", "Individual", "Individual Game by Game"},
    SReport{402, "gindgoal", "Individual Goalie", "Individual Game by Game (Goalie)"},
    SReport{403, "gplrgoal", "Player Goalie", "Player Game by Game (Goalie)"},
    SReport{500, "highteam", "Team High", "Team High"},
    SReport{501, "highindividual", "Individual High", "Individual High"},
    SReport{502, "highplayer", "Player High", "Player High"},
    SReport{600, "sc_tmb", "Both Teams", "Both Teams"},
    SReport{601, "sc_tm", "Home Team Only", "Home Team Only"},
    SReport{602, "sc_tm", "Visitor Team Only", "Visitor Team Only"},
    SReport{603, "sc_ind", "Home Individual", "Home Individual"},
    SReport{604, "sc_ind", "Visitor Individual", "Visitor Individual"},
    SReport{605, "sc_indall", "Home All Individuals", "Home All Individuals"},
    SReport{606, "sc_indall", "Visitor All Indivuals", "Visitor All Indivuals"},
    SReport{1000, "conf_team", "Team Stats", "Team Stats"},
    SReport{1001, "conf_indv", "Individual Stats", "Individual Stats"},
    SReport{1002, "conf_stand", "Standings", "Standings"},
    SReport{1003, "conf_standsingle", "Standings One Line", "Standings One Line"},
    SReport{1004, "conf_teamhigh", "Team High", "Team High"},
    SReport{1005, "conf_teamlow", "Team Low", "Team Low"},
    SReport{1006, "conf_individualhigh", "Individual High", "Individual High"},
    SReport{1007, "conf_individuallow", "Individual Low", "Individual Low"},
};

// Returns null for an id not in the table, which callers take as the sign to ask the base class.
// The first match wins, so ids must be unique.
const SReport* FindReport(int reportID) {
  for (const SReport& report : kReports) {
    if (report.id == reportID) return &report;
  }
  return nullptr;
}

// A half-open range of report ids: 300 to 305 covers 300 up to 304.
struct SGroup {
  int first;
  int end;  // exclusive
  const char* name;
};

// The soccer groups 2 to 5 of the index pages; group 1 is the engine's.
constexpr int kFirstSoccerGroup = 2;
// The position in this table is the group number less 2, so reordering the entries renumbers the
// groups. A report added at the end of a range also needs the range's end moved.
constexpr std::array kGroups = {
    SGroup{300, 305, "Season"},
    SGroup{400, 404, "Game By Game"},
    SGroup{100, 103, "Game Results"},
    SGroup{500, 503, "Game Highs"},
};

// Group 2 gives index 0 and group 5 index 3; groups 1 and 6 fall outside and give null.
const SGroup* FindGroup(int group) {
  const int index = group - kFirstSoccerGroup;
  return index >= 0 && index < static_cast<int>(kGroups.size()) ? &kGroups[static_cast<size_t>(index)] : nullptr;
}

// These bounds and ids repeat values from the report table and have to change with it.
constexpr int kFirstShotChart = 600;
constexpr int kLastShotChart = 606;
constexpr int kFirstConfReport = 1000;
constexpr int kLastConfReport = 1007;
constexpr int kConfTeamStats = 1000;
constexpr int kConfIndividualStats = 1001;
constexpr int kBoxReportCount = 3;

}  // namespace

// Appends the index and then the owner to the file key: report 304 with index 3 and owner 12 gives
// "sTeam3_12.html". An index of -1 or an owner of 0 or less is left out, but index 0 is written.
// Reports 601 and 602 share a key, so their pages differ by owner alone.
std::string CVXSocReportFactory::GetReportFileName(int reportID, int owner, int index, const std::string& suffix) {
  const SReport* report = FindReport(reportID);
  if (!report) return CTavrixPOReportFactory::GetReportFileName(reportID, owner, index, suffix);
  std::string name = report->fileKey;
  if (index != -1) name = Format("%s%d", name.c_str(), index);
  if (owner > 0) name = Format("%s_%d", name.c_str(), owner);
  return name + ".html";
}

std::string CVXSocReportFactory::GetReportTitleName(int reportID) {
  const SReport* report = FindReport(reportID);
  return report ? report->title : CTavrixPOReportFactory::GetReportTitleName(reportID);
}

std::string CVXSocReportFactory::GetReportShortName(int reportID) {
  const SReport* report = FindReport(reportID);
  return report ? report->shortName : CTavrixPOReportFactory::GetReportShortName(reportID);
}

CTavrixPrint* CVXSocReportFactory::CreateNewReport(int reportID) {
  if (!FindReport(reportID)) return CTavrixPOReportFactory::CreateNewReport(reportID);
  // A listed id is created here with no fallback to the base class, so a new table entry also
  // needs its class in IVXSocReportClasses.
  return IVXSocReportClasses::New(reportID);
}

// PrintScoreRow uses this answer to choose between the total it is given and the sum of its period
// scores.
int CVXSocReportFactory::IsInGameReport(uint32_t reportID) {
  return reportID == kBoxScore || reportID == kShortBox || reportID == kOfficialBox || reportID == kPlayByPlay;
}

int CVXSocReportFactory::IsPlayByPlayReport(uint32_t reportID) { return reportID == kPlayByPlay; }

int CVXSocReportFactory::IsConfReport(uint32_t reportID) {
  return reportID >= kFirstConfReport && reportID <= kLastConfReport;
}

int CVXSocReportFactory::GetReportFilterMin(int group) {
  if (group < kFirstSoccerGroup) return CTavrixPOReportFactory::GetReportFilterMin(group);
  const SGroup* found = FindGroup(group);
  // A group above the soccer ones gives -1 for both bounds and an empty name.
  return found ? found->first : -1;
}

int CVXSocReportFactory::GetReportFilterMax(int group) {
  if (group < kFirstSoccerGroup) return CTavrixPOReportFactory::GetReportFilterMax(group);
  const SGroup* found = FindGroup(group);
  // The maximum is one past the last id, 305 for the Season group, so a loop over the range must
  // stop before it.
  return found ? found->end : -1;
}

std::string CVXSocReportFactory::GetReportFilterName(int group) {
  if (group < kFirstSoccerGroup) return CTavrixPOReportFactory::GetReportFilterName(group);
  const SGroup* found = FindGroup(group);
  return found ? found->name : "";
}

int CVXSocReportFactory::GetFirstBoxReport() { return kBoxScore; }

int CVXSocReportFactory::GetBoxReportCount() { return kBoxReportCount; }

// The text ends the header row it is placed in and opens a second one, so the caller must have a
// row open. The first cell spans both rows.
std::string CVXSocReportFactory::GetBoxHeader(std::string) {
  return "<th rowspan=\"2\">Stats</th></tr>\n<tr><th colspan=\"9\"></th></tr>\n";
}

// Builds one cell of links for the box reports marked in the game's bit mask. Bit 0 stands for
// kBoxScore and the next bits for the ids after it, so these ids must stay consecutive. A mask of
// 5 links the first and the third report; a mask of 0 gives an empty cell, which keeps the table's
// columns in line.
std::string CVXSocReportFactory::GetBoxCells(CTavrixDBCompRec*, BOXINFO* box, uint32_t) {
  std::string cells = "<td>";
  bool linked = false;
  for (int bit = 0; bit < kBoxReportCount; ++bit) {
    if ((box->dwReports & (1u << bit)) == 0) continue;
    const int reportID = kBoxScore + bit;
    if (linked) cells += " ";
    // The game's id is passed as the owner and the index is left out, so report 100 of game 57
    // links to "box_57.html".
    cells += Format("<a class=\"box\" href=\"%s\">%s</a>",
                    GetReportFileName(reportID, box->nCompID, -1, "").c_str(),
                    GetReportShortName(reportID).c_str());
    linked = true;
  }
  return cells + "</td>";
}

int CVXSocReportFactory::IsShotChartReport(uint32_t reportID) {
  return reportID >= kFirstShotChart && reportID <= kLastShotChart;
}

std::string CVXSocReportFactory::GetShotChartImageName(int reportID, int owner, uint32_t number, int index) {
  if (!IsShotChartReport(static_cast<uint32_t>(reportID))) return {};
  std::string name = GetReportFileName(reportID, owner, index, Format("%u", number));
  constexpr std::string_view kPage = ".html";
  // Swaps the page's extension for the image's: "sc_tmb2_57.html" becomes "sc_tmb2_57.jpeg".
  // Cutting a fixed length works because the shot chart ids are all in the report table, whose
  // names end in ".html".
  return name.substr(0, name.size() - kPage.size()) + ".jpeg";
}

// A narrower test than IsConfReport: standings, highs and lows are conference reports but not
// statistics reports.
int CVXSocReportFactory::IsConfStatsReport(int reportID) {
  return reportID == kConfTeamStats || reportID == kConfIndividualStats;
}

int CVXSocReportFactory::NeedsCombinedConfStats(int reportID) { return reportID == kConfTeamStats; }
