/*
 * Drives a batch of reports through the host and keeps the progress bar, the abort flag and the
 * report index in step. DoSelectedReports settles the logo, games, teams and report ids in that
 * order, then hands team reports to DoTeamReport and conference reports to the host, and ends in
 * WritePages. The user's choices are read from CVxRegistry under kWorkingSet, while m_teams and
 * m_games hold the lists of the current run. Abort only sets a flag, which is read after a message
 * pump, so here it takes effect between steps.
 */
#include "engine/reports/printouts/PrintOutsRun.h"

#include <filesystem>
#include <system_error>

#include "engine/database/competitions/CompRec.h"
#include "engine/database/conferences/Conference.h"
#include "engine/database/compstats/SeasonStatements.h"
#include "engine/foundation/codec/Base64.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/reports/printouts/PrintOutsHost.h"
#include "platform/text/Html.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

namespace fs = std::filesystem;

namespace {

constexpr char kWorkingSet[] = "";
constexpr int kCrunchedPosition = 20;

// Whether the file lies in the folder (both as the file system resolves them).
bool IsInFolder(const fs::path& file, const fs::path& folder) {
  // weakly_canonical accepts paths whose last parts do not exist yet, so the check works before
  // the folder is created. Only the direct parent is compared: a file in a subfolder counts as
  // outside.
  std::error_code error;
  const fs::path parent = fs::weakly_canonical(fs::absolute(file, error).parent_path(), error);
  return !error && parent == fs::weakly_canonical(folder, error);
}

}  // namespace

CTavrixPrintOutsRun::CTavrixPrintOutsRun(ITavrixPrintOutsHost& host) : m_host(host) {}

bool CTavrixPrintOutsRun::PumpAndGoOn() {
  m_host.MyMessagePump();
  return !m_bAbort;
}

bool CTavrixPrintOutsRun::NextReport(const std::string& text) {
  m_host.SetProgressText(text);
  // The step is added before the report is written, so the bar already includes the report that is
  // about to start.
  m_nPosition += m_nStep;
  m_host.SetProgressPos(m_nPosition);
  return PumpAndGoOn();
}

int CTavrixPrintOutsRun::DoSelectedReports() {
  // Reset first, or an abort of the previous run would end this one. An abort raised in the pump
  // below stays set and ends the run at the check after the crunching.
  m_bAbort = 0;
  m_index.ClearReports();
  m_host.MyMessagePump();
  // The collection keeps the tabs as they are now; the working set gets them.
  m_host.SaveSelectedCollection(0, 1);
  if (!EncodeHtmlImage()) return 0;

  CVxRegistry settings;
  std::string games;
  // This text form only tells whether a game is selected; the ids themselves are read into m_games
  // further down.
  settings.PoGetSelCompIdArray(games, kWorkingSet);
  if (games.empty()) {
    platform::ShowMessage("You must select at least one competition before a report can be generated!!!", {},
                          platform::MB_OK);
    return 0;
  }
  m_host.SetProgressText("Crunching numbers...");
  m_host.SetProgressPos(5);
  GTavrixSeasonStatements::UpdateSeasonPlayedTable();
  m_host.PopulateSeasonPlayedStat();
  m_nPosition = kCrunchedPosition;
  m_host.SetProgressPos(m_nPosition);
  if (!PumpAndGoOn()) return 0;

  uint32_t group = 1;
  settings.PoGetSelReportGroup(&group, kWorkingSet);
  m_teams.clear();
  bool conferenceRun = false;
  uint32_t conferenceId = 0;
  // Group 1 means a single team, any other value a conference. An id of 0 selects nothing and
  // leaves m_teams empty.
  if (group == 1) {
    uint32_t team = 0;
    settings.PoGetSelTeam(&team, kWorkingSet);
    if (team) m_teams.push_back(team);
  } else {
    settings.PoGetSelConf(&conferenceId, kWorkingSet);
    if (conferenceId) {
      std::string season;
      settings.PoGetSelSeason(season, kWorkingSet);
      CTavrixConference(conferenceId, season).GetTeamIdArray(m_teams);
      conferenceRun = true;
    }
  }

  CVxRegistry::IdArray teamReports, conferenceReports;
  settings.PoGetRepIdArray(teamReports, kWorkingSet);
  if (conferenceRun) settings.PoGetConfRepIdArray(conferenceReports, kWorkingSet);
  // Four teams with two team reports each and one conference report give 1 + 4 * 2 = 9.
  const int total = conferenceRun ? static_cast<int>(conferenceReports.size() + m_teams.size() * teamReports.size())
                                  : static_cast<int>(teamReports.size());
  // Leaving here also keeps the division below from dividing by zero.
  if (total == 0) return 0;
  // Whole-number share of the 80 points left after kCrunchedPosition: 3 reports give 26 each, so
  // the bar ends at 98. Above 80 reports the step is 0 and the bar stays at 20.
  m_nStep = 80 / total;
  m_games.clear();
  settings.PoGetSelCompIdArray(m_games, kWorkingSet);

  const int teams = static_cast<int>(m_teams.size());
  int reportNumber = 0;
  for (size_t t = 0; t < m_teams.size(); ++t) {
    if (conferenceRun && m_teams[t] == 0) continue;
    for (uint32_t reportId : teamReports) {
      ++reportNumber;
      const std::string text =
          teams > 1 ? platform::Format("Team %d of %d -- Report %d of %d", static_cast<int>(t) + 1, teams, reportNumber,
                                       total)
                    : platform::Format("Report %d of %d", reportNumber, total);
      if (!NextReport(text)) return 0;
      if (!DoTeamReport(static_cast<int>(reportId), t)) return 0;
    }
    if (!conferenceRun) break;
  }

  if (conferenceRun) {
    // One report that needs the combined statistics is enough: they are combined once, after the
    // team reports and before the first conference report.
    for (uint32_t reportId : conferenceReports) {
      if (!m_host.NeedsCombinedConfStats(static_cast<int>(reportId))) continue;
      m_host.SetProgressText("Combining conference stats...");
      if (!PumpAndGoOn()) return 0;
      m_host.CombineConferenceStats();
      break;
    }
    const int count = static_cast<int>(conferenceReports.size());
    for (int k = 0; k < count; ++k) {
      if (!NextReport(platform::Format("Conference Report %d of %d", k + 1, count))) return 0;
      m_host.DoReport(static_cast<int>(conferenceReports[k]), TTmID(0));
    }
  }

  WritePages(conferenceRun, conferenceId);
  DeleteEncodedHtmlImage();
  return 1;
}

// An ordinary report is one call for the team. An in-game report goes through m_games; with teams
// A, B, C a game A-B is written under A and skipped for B, because A stands earlier in the list,
// while B-C is written under B. A play-by-play report writes nothing here but still counts as a
// step of the bar.
bool CTavrixPrintOutsRun::DoTeamReport(int reportId, size_t teamIndex) {
  const uint32_t team = m_teams[teamIndex];
  if (!m_host.IsInGameReport(reportId)) {
    m_host.DoReport(reportId, TTmID(team));
    return true;
  }
  if (m_host.IsPlayByPlayReport(reportId)) return true;
  if (!PumpAndGoOn()) return false;
  CVxRegistry settings;
  for (uint32_t compId : m_games) {
    CTavrixDBCompRec game(compId);
    if (!game.GetRecord()) continue;
    bool doneBefore = false;
    for (size_t earlier = 0; earlier < teamIndex; ++earlier)
      if (m_teams[earlier] == game.GetHomeTMID() || m_teams[earlier] == game.GetVisitorTMID()) doneBefore = true;
    if (doneBefore || (team != game.GetHomeTMID() && team != game.GetVisitorTMID())) continue;
    // DoReport receives no game id, so the current game is passed through the working set and must
    // be stored before the call.
    settings.PoSetSelComp(&compId, kWorkingSet);
    m_host.DoReport(reportId, TTmID(team));
  }
  return true;
}

void CTavrixPrintOutsRun::WritePages(bool conferenceRun, uint32_t conferenceId) {
  CVxRegistry settings;
  int combined = 0;
  settings.PoGetCombinedOutputOption(&combined, kWorkingSet);
  if (combined) {
    // The heading is written into the page as it stands: the names are escaped here.
    std::string name;
    if (conferenceRun) {
      std::string season;
      settings.PoGetSelSeason(season, kWorkingSet);
      const CTavrixConference conference(conferenceId, season);
      // A print name of blanks alone counts as missing, and the plain name is used.
      name = platform::Trim(conference.GetConfPrintName()).empty() ? conference.GetConfName()
                                                                   : conference.GetConfPrintName();
    } else if (!m_teams.empty()) {
      name = TTmID(m_teams.back()).GetShortName();
    }
    int pageBreaks = 0;
    settings.PoGetForcePageBreakOption(&pageBreaks, kWorkingSet);
    m_index.CreateCombinedReport(1, pageBreaks,
                                 "<center>\n<h2>" + platform::EscapeHtml(name) + "</h2></center>\n");
    return;
  }
  // The result gates all that follows: without the style sheet no box info and no index page is
  // made.
  const int stylesheet = m_index.ExportStylesheet();
  if (stylesheet) m_index.BuildBoxInfo();
  if (conferenceRun) {
    int written = stylesheet;
    // Stops at the first team index that fails; the conference index is written only when all of
    // them succeeded.
    for (size_t t = 0; written && t < m_teams.size(); ++t) written = m_index.ExportTeamIndex(m_teams[t], 0);
    if (written) m_index.ExportConfIndex(conferenceId);
  } else if (stylesheet && !m_teams.empty()) {
    m_index.ExportTeamIndex(m_teams.front(), 1);
  }
}

int CTavrixPrintOutsRun::EncodeHtmlImage() {
  CVxRegistry settings;
  int enabled = 0;
  settings.PoGetImageEnabled(enabled, kWorkingSet);
  if (!enabled) return 1;
  std::string logo;
  settings.PoGetImageFilePath(logo, kWorkingSet);
  const fs::path encoded = GTavrixNameGenerator::GetEncodedImagePath();
  // The encoded copy is written and deleted in a folder of its own: a logo
  // kept there would be overwritten by its own copy.
  std::error_code error;
  // Starts as the save error, so a logo in the target folder or a folder that cannot be created
  // ends in that message without calling EncodeFile.
  uint32_t result = 2;
  // The comma runs create_directories and then tests the error code, since its return value is
  // also false when the folder already exists.
  if (!IsInFolder(logo, encoded.parent_path()) && (fs::create_directories(encoded.parent_path(), error), !error))
    result = CTavrixBase64::EncodeFile(logo.c_str(), encoded.c_str());
  switch (result) {
    case 0:
      return 1;
    case 1:
      platform::ShowMessage("Error: Unable to open Logo Image file.", {}, platform::MB_OK);
      return 0;
    case 2:
      platform::ShowMessage("Error: Unable to save Logo Image File to Target Directory", {}, platform::MB_OK);
      return 0;
    default:
      platform::ShowMessage("Internal error processing Logo Image", {}, platform::MB_OK);
      return 0;
  }
}

void CTavrixPrintOutsRun::DeleteEncodedHtmlImage() {
  int enabled = 0;
  CVxRegistry().PoGetImageEnabled(enabled, kWorkingSet);
  std::error_code error;
  // The error_code overload does not throw when the removal fails, and a file that is already gone
  // is no error.
  if (enabled) fs::remove(GTavrixNameGenerator::GetEncodedImagePath(), error);
}
