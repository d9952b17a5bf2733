// The welcome page's buttons and check boxes.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/NotAvailable.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/lists/ui/ItemSelection.h"
#include "engine/foundation/lists/ui/SeasonConfigControls.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/shell/buttons/ButtonST.h"
#include "engine/shell/views/TavrixViewWelcome.h"
#include "engine/shell/welcome/WelcomeFrame.h"
#include "engine/shell/welcome/WelcomeRules.h"
#include "engine/shell/welcome/ui/WelcomeControls.h"
#include "platform/ui/Prompt.h"

namespace {

// The dialogs a later part of the program brings.
constexpr char kTeamEditor[] = "Team Configuration";
constexpr char kRosterEditor[] = "Roster Configuration";
constexpr char kImportGame[] = "Import Game";
constexpr char kExportGame[] = "Export Game";

// The selected entry's item data, 0 when nothing is selected.
uint32_t SelectedId(const QComboBox* combo) {
  return combo->currentIndex() < 0 ? 0 : GetItemData(combo, combo->currentIndex());
}

}  // namespace

void CTavrixViewWelcome::OnSelchangeComboProfile() { m_pControls->m_pPassword->clear(); }

void CTavrixViewWelcome::OnCheckShowAllGames() {
  m_bShowAllGames = m_pControls->m_pShowAllGames->isChecked();
  CVxRegistry().SetShowAllComps(m_bShowAllGames);
  if (!m_strSeason.empty()) LoadSchedule();
  update();
}

void CTavrixViewWelcome::OnBtnSetDefaultTeam() {
  if (!m_selectedTeam.IsValid()) {
    platform::ShowMessage("Please select a team!");
    return;
  }
  SaveDefaultTeam(m_pControls->m_pTeams, m_strSeason);
  m_pControls->m_pDefaultTeam->hide();
}

void CTavrixViewWelcome::OnBtnSetDefaultSeason() {
  if (m_pControls->m_pSeasons->currentIndex() < 0) return;
  CVxRegistry().SetDefaultSeason(m_strSeason);
  m_pControls->m_pDefaultSeason->hide();
}

void CTavrixViewWelcome::OnBtnCfgSeason() {
  if (const auto frame = GTavrixWelcomeFrame::Get(this)) frame->ConfigureSystemPreferences();
}

void CTavrixViewWelcome::OnBtnCfgTeam() {
  GTavrixNotAvailable::Show(kTeamEditor);
  if (m_strSeason.empty()) return;
  GTavrixSeasonDBClient::OpenSeason(m_strSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  RefillTeams();
}

void CTavrixViewWelcome::OnBtnCfgRoster() {
  GTavrixNotAvailable::Show(kRosterEditor);
  LoadPlayers();
  update();
}

void CTavrixViewWelcome::OnBtnOpenComp() {
  UTavrixWelcome::OpenCompetition(m_strSeason, GetSelectedCompetition(), GTavrixWelcomeFrame::Get(this).get());
  KeepGameOpenFlag();
}

void CTavrixViewWelcome::OnBtnCfgComp() {
  if (CTavrixApp* app = GTavrixAppClient::GetApp()) app->ConfigureSportSpecificGame(m_strSeason, GetSelectedCompetition());
  LoadSchedule();
}

void CTavrixViewWelcome::OnBtnAddComp() {
  if (CTavrixApp* app = GTavrixAppClient::GetApp()) app->AddNewSportSpecificGame(m_strSeason);
  RefillTeams();
}

void CTavrixViewWelcome::OnBtnPrintSeason() {
  if (CTavrixApp* app = GTavrixAppClient::GetApp()) app->PrintSportSpecificSeasonReports();
}

void CTavrixViewWelcome::OnBtnLineup() {
  if (CTavrixApp* app = GTavrixAppClient::GetApp()) app->DoDlgLineupReports();
}

void CTavrixViewWelcome::OnBtnImportGame() {
  GTavrixNotAvailable::Show(kImportGame);
  RefillTeams();
}

void CTavrixViewWelcome::OnBtnExportGame() { GTavrixNotAvailable::Show(kExportGame); }

void CTavrixViewWelcome::OnBtnDownloadSdhsaa() {
  if (UTavrixWelcome::DownloadSdhsaaRoster(m_selectedTeam.GetValue(), [this] { OnBtnCfgTeam(); })) {
    LoadPlayers();
    update();
  }
}

void CTavrixViewWelcome::OnBtnSync() {
  const uint32_t profileId = SelectedId(m_pControls->m_pProfiles);
  // The password goes from the edit to the dialog and nowhere else.
  const std::string password = m_pControls->m_pPassword->text().toStdString();
  if (!UTavrixWelcome::CheckSync(profileId, password)) return;
  RunSyncDialog(profileId, password);
  RefillTeams();
}

void CTavrixViewWelcome::OnBtnDownloadRoster() {
  const uint32_t profileId = SelectedId(m_pControls->m_pProfiles);
  const std::string* profileSeason = nullptr;
  // ... profiles
  if (!UTavrixWelcome::CheckDownloadRoster(m_selectedTeam.IsValid(), profileId, profileSeason, m_strSeason)) return;
  RunRosterDownload(profileId);
  LoadPlayers();
  update();
}

void CTavrixViewWelcome::OnCheckShowAllMessages() {
  m_pControls->m_pMessages->SetShowHidden(m_pControls->m_pShowAllMessages->isChecked());
  PopulateMessageList(m_bDuplicates);
}

void CTavrixViewWelcome::RunSyncDialog(uint32_t, const std::string&) { GTavrixNotAvailable::Show("Sync"); }
void CTavrixViewWelcome::RunRosterDownload(uint32_t) { GTavrixNotAvailable::Show("Roster"); }

void CTavrixViewWelcome::LoadProfiles() { m_pControls->m_pPassword->clear(); }
