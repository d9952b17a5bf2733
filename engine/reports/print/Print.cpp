/*
 * Holds the part of the report writer that is not about markup: the generator's lifetime, the
 * report's team and player, the choices kept in the registry's working set, and the output paths.
 * A derived report calls ExportFile here first, which replaces the generator and keeps the team,
 * then builds its path with GetDirectoryPath and ends with ShowReport. GetCompIDString turns the
 * working set's selection into the id list of the games covered. Several virtual methods return 0
 * or an empty string as defaults for reports that do not override them.
 */
#include "engine/reports/print/Print.h"

#include <filesystem>
#include <memory>

#include "engine/database/competitions/CompRec.h"
#include "engine/database/competitions/OpenCompID.h"
#include "engine/database/lists/IdLists.h"
#include "engine/database/records/DBRecordFactoryClient.h"
#include "engine/database/teams/OpenGame.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/reports/print/ReportFactory.h"
#include "engine/reports/print/ReportPlayerChooser.h"

namespace fs = std::filesystem;

namespace {

// The report group of conference reports.
constexpr uint32_t kConferenceReportGroup = 2;

// Null when there is no application object, so callers must test the result before using it.
platform::IMainWindow* MainWindow() {
  CTavrixApp* app = GTavrixAppClient::GetApp();
  return app ? app->GetMainWnd() : nullptr;
}

}  // namespace

CTavrixPrint::CTavrixPrint(int reportID) : m_nReportID(reportID) {}

CTavrixPrint::CTavrixPrint(int reportID, FILE* stream) : m_File(stream), m_nReportID(reportID) {}

CTavrixPrint::~CTavrixPrint() { delete m_pGenerator; }

// The report id, the team, the player and the output file keep their values.
void CTavrixPrint::CtorInit() {
  m_pGenerator = nullptr;
  m_bShowReport = 1;
  m_strFilePath.clear();
  m_nGamesPlayed = 0;
}

int CTavrixPrint::SetShowReport(int show) {
  const int previous = m_bShowReport;
  m_bShowReport = show;
  return previous;
}

void CTavrixPrint::SetPlayerForReport(const TPlrID& player) {
  if (player.IsValid()) m_plridPlayer = player;
}

int CTavrixPrint::GetPlayerForReport() {
  std::vector<CTavrixDBPlayerRec> players;
  const platform::StringArray sort = {"NUMBER"};
  CTavrixDBPlayerRec::GetArray(players, m_tmidTeam, 1, &sort, 1);
  // The result is stored even when the user cancels, so an earlier player is lost then, unlike in
  // SetPlayerForReport.
  m_plridPlayer = ITavrixReportPlayerChooser::SelectPlayerForReport(players, GetReportTitleName());
  return m_plridPlayer.IsValid() ? 1 : 0;
}

TCompID CTavrixPrint::GetCompID() {
  // Stays 0 when the working set holds no competition.
  uint32_t compId = 0;
  CVxRegistry().PoGetSelComp(&compId, kWorkingSet);
  return TCompID(compId);
}

void CTavrixPrint::InitializeFromInGame(int setFolder) {
  const uint32_t compId = open_game::OpenCompID().GetValue();
  CVxRegistry registry;
  registry.PoSetSelComp(&compId, kWorkingSet);
  // The open game is stored both as the single competition and as a list of one, because
  // GetCompIDString reads the first for in-game reports and the second for the others.
  registry.PoSetSelCompIdArray({compId}, kWorkingSet);
  registry.PoSetSelSeason(ITavrixOpenGame::Get().GetOpenSeason(), kWorkingSet);
  registry.PoSetTitles({" ", " ", " "}, kWorkingSet);
  if (setFolder) SetPOTargetFolderToAppPath();
}

int CTavrixPrint::SetPOTargetFolderToAppPath() {
  return CVxRegistry().PoSetTargetFolder(GTavrixNameGenerator::GetCommonTavrixAppPath().string(), kWorkingSet);
}

std::string CTavrixPrint::GetShotChartDirectoryPath(const std::string& name) {
  return GTavrixNameGenerator::GetShotChartPath().string() + name;
}

int CTavrixPrint::ShowReport(const std::string& path) {
  if (!m_bShowReport) return 0;
  platform::IMainWindow* window = MainWindow();
  std::error_code error;
  // The path is made absolute because GetDirectoryPath returns a bare name when no folder is set.
  // The error_code form keeps a failure here from throwing.
  return window && window->OpenWithShell(fs::absolute(path, error)) ? 1 : 0;
}

int CTavrixPrint::PrintReport(const std::string& path) {
  platform::IMainWindow* window = MainWindow();
  std::error_code error;
  return window && window->PrintWithShell(fs::absolute(path, error)) ? 1 : 0;
}

int CTavrixPrint::ConfRepGetGamesPlayed(uint32_t) { return 0; }

int CTavrixPrint::ConfUpdateGameScore(uint32_t, uint32_t*, uint32_t*) { return 0; }

int CTavrixPrint::ConfUpdateGameScore(int, int*, int*) { return 0; }

std::string CTavrixPrint::GetPeriodSelectTitleString() const { return {}; }

int CTavrixPrint::CanHandlePeriodSelectFilter() const { return 0; }

int CTavrixPrint::ExportFile(int format, TTmID team) {
  // The old generator goes first, so one object can export repeatedly without leaking. Clearing
  // the pointer matters for a format other than 0, which makes no new one and must return 0.
  delete m_pGenerator;
  m_pGenerator = nullptr;
  // An invalid id leaves the team of an earlier call in place.
  if (team.IsValid()) m_tmidTeam = team;
  if (format == 0) m_pGenerator = new CTavrixStringGeneratorHTML;
  return m_pGenerator ? 1 : 0;
}

std::string CTavrixPrint::GetReportTitleName() { return {}; }

std::string CTavrixPrint::GetSportsMetaName() { return {}; }

std::string CTavrixPrint::GetDirectoryPath(const std::string& name) {
  std::string folder;
  CVxRegistry().PoGetTargetFolder(folder, kWorkingSet);
  // A separator is added only where one is missing. An empty folder gets none, so "a.html" stays a
  // relative name instead of pointing at the root.
  if (!folder.empty() && folder.back() != fs::path::preferred_separator) folder += fs::path::preferred_separator;
  return folder + name;
}

std::string CTavrixPrint::GetCompIDString() {
  // The catalogue is newly made for this call and owned here. Without one the report is treated as
  // not in-game.
  const std::unique_ptr<CTavrixPOReportFactory> catalogue(GTavrixDBRecordFactoryClient::NewPOReportFactoryRecord());
  std::string ids;
  if (catalogue && catalogue->IsInGameReport(static_cast<uint32_t>(m_nReportID))) {
    ids = std::to_string(GetCompID().GetValue());
  } else {
    CVxRegistry registry;
    CVxRegistry::IdArray games;
    registry.PoGetSelCompIdArray(games, kWorkingSet);
    uint32_t group = 1;
    // The group is read only with a valid team; otherwise it stays 1 and the selection is not
    // narrowed.
    if (m_tmidTeam.IsValid()) registry.PoGetSelReportGroup(&group, kWorkingSet);
    if (m_tmidTeam.IsValid() && group == kConferenceReportGroup) {
      // A game the team did not play is dropped; one without a record stays.
      for (size_t i = games.size(); i-- > 0;) {
        // Walking from the back keeps the indexes still to be visited valid after an erase. With
        // games 5, 8 and 9 and a team that did not play in 8, the result is "5,9".
        CTavrixDBCompRec game(games[i]);
        if (game.GetRecord() && game.GetHomeTMID() != m_tmidTeam.GetValue() &&
            game.GetVisitorTMID() != m_tmidTeam.GetValue())
          games.erase(games.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
    ids = BuildCompIdArrayString(games, ",");
  }
  // An empty selection becomes "0", so the list handed back has at least one id in it.
  return ids.empty() ? "0" : ids;
}

std::string CTavrixPrint::GetSeason() {
  std::string season;
  CVxRegistry().PoGetSelSeason(season, kWorkingSet);
  return season;
}

// The name is not escaped here; the roster report does that before writing it.
std::string CTavrixPrint::GetTeamPrintName(const TTmID& team) { return team.GetShortName(); }
