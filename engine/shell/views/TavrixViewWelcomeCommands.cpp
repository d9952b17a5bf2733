// The welcome page's buttons and check boxes.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <vector>

#include "engine/centralsync/VentoraProfile.h"
#include "engine/centralsync/ui/ListCtrlMessageCenter.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/database/lists/ui/ItemSelection.h"
#include "engine/database/lists/ui/SeasonConfigControls.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/ui/buttons/ButtonST.h"
#include "engine/shell/frame/core/AdminDialogs.h"
#include "engine/shell/frame/core/InterchangeDialogs.h"
#include "engine/shell/frame/core/FrameHooks.h"
#include "engine/shell/views/TavrixViewWelcome.h"
#include "engine/shell/welcome/WelcomeRules.h"
#include "engine/shell/welcome/ui/WelcomeControls.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

namespace {

// The selected entry's item data, 0 when nothing is selected.
uint32_t SelectedId(const QComboBox* combo) {
  return combo->currentIndex() < 0 ? 0 : GetItemData(combo, combo->currentIndex());
}

}  // namespace

// A password typed for one profile must not stay in the edit when the user chooses another, or
// Sync would pass it on with the other profile's id.
void CTavrixViewWelcome::OnSelchangeComboProfile() { m_pControls->m_pPassword->clear(); }

void CTavrixViewWelcome::OnCheckShowAllGames() {
  m_bShowAllGames = m_pControls->m_pShowAllGames->isChecked();
  CVxRegistry().SetShowAllComps(m_bShowAllGames);
  // The choice is stored even without a season; there is just no schedule to load then.
  if (!m_strSeason.empty()) LoadSchedule();
  update();
}

void CTavrixViewWelcome::OnBtnSetDefaultTeam() {
  // The guard comes before the save, so without a valid team neither the stored default nor the
  // button changes.
  if (!m_selectedTeam.IsValid()) {
    platform::ShowMessage("Please select a team!");
    return;
  }
  SaveDefaultTeam(m_pControls->m_pTeams, m_strSeason);
  // The button offers to make a default, so it goes once the season has one.
  m_pControls->m_pDefaultTeam->hide();
}

void CTavrixViewWelcome::OnBtnSetDefaultSeason() {
  // With an empty season list there is no choice to store, and the button stays.
  if (m_pControls->m_pSeasons->currentIndex() < 0) return;
  CVxRegistry().SetDefaultSeason(m_strSeason);
  m_pControls->m_pDefaultSeason->hide();
}

void CTavrixViewWelcome::OnBtnCfgSeason() {
  if (ITavrixFrameHooks* frame = GTavrixMainFrameClient::GetFrame()) frame->ConfigureSystemPreferences();
}

void CTavrixViewWelcome::OnBtnCfgTeam() {
  GTavrixAdminDialogs::RunTeamEditor(m_strSeason, m_selectedTeam);
  // The editor also runs without a season, but then there is nothing to open again and no teams to
  // refill.
  if (m_strSeason.empty()) return;
  // The season is opened again before RefillTeams, so that the lists are filled after the editor's
  // changes from a freshly opened season.
  GTavrixSeasonDBClient::OpenSeason(m_strSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  RefillTeams();
}

void CTavrixViewWelcome::OnBtnCfgRoster() {
  const QListWidget* roster = m_pControls->m_pRoster;
  // A Qt list can have a current row that is not selected, so both are checked. Without a selected
  // player the editor gets the id 0.
  const uint32_t player = roster->currentItem() && roster->currentItem()->isSelected()
                              ? GetItemData(roster, roster->currentRow())
                              : 0;
  GTavrixAdminDialogs::RunRosterEditor(m_strSeason, m_selectedTeam, player);
  LoadPlayers();
  update();
}

void CTavrixViewWelcome::OnBtnOpenComp() {
  UTavrixWelcome::OpenCompetition(m_strSeason, GetSelectedCompetition(), GTavrixMainFrameClient::GetFrame());
  // Runs whether or not a game was opened. The worker's pause depends on this flag, so it is
  // brought up to date as soon as the attempt returns.
  KeepGameOpenFlag();
}

void CTavrixViewWelcome::OnBtnCfgComp() {
  if (CTavrixApp* app = GTavrixAppClient::GetApp()) app->ConfigureSportSpecificGame(m_strSeason, GetSelectedCompetition());
  // Reloaded even when the dialog changed nothing, as the call gives no result to go by here.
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
  GTavrixInterchangeDialogs::RunImportCompetition(m_strSeason);
  RefillTeams();
}

void CTavrixViewWelcome::OnBtnExportGame() { GTavrixInterchangeDialogs::RunExportCompetition(m_strSeason, m_selectedTeam); }

void CTavrixViewWelcome::OnBtnDownloadSdhsaa() {
  // The team editor is handed over as a callback, so the download rule can open it without knowing
  // the page. The roster is reloaded only when the rule reports success.
  if (UTavrixWelcome::DownloadSdhsaaRoster(m_selectedTeam.GetValue(), m_strSeason, [this] { OnBtnCfgTeam(); })) {
    LoadPlayers();
    update();
  }
}

void CTavrixViewWelcome::OnBtnSync() {
  // The password goes from the edit to the dialog and nowhere else.
  if (UTavrixWelcome::Synchronise(SelectedId(m_pControls->m_pProfiles), m_pControls->m_pPassword->text().toStdString()))
    RefillTeams();
}

void CTavrixViewWelcome::OnBtnDownloadRoster() {
  // Takes no password, unlike Sync. A refused or failed download leaves the roster list as it is.
  if (!UTavrixWelcome::DownloadRoster(SelectedId(m_pControls->m_pProfiles), m_selectedTeam.GetValue(), m_strSeason))
    return;
  LoadPlayers();
  update();
}

void CTavrixViewWelcome::OnCheckShowAllMessages() {
  // The flag is set before the list is filled, so that the fill goes by the new state of the check
  // box.
  m_pControls->m_pMessages->SetShowHidden(m_pControls->m_pShowAllMessages->isChecked());
  m_pControls->m_pMessages->PopulateList(m_bDuplicates);
}

void CTavrixViewWelcome::LoadProfiles() {
  QComboBox* combo = m_pControls->m_pProfiles;
  // Read before the list is refilled, so that a reload keeps the user's choice. With nothing
  // selected, the profile of the last synchronisation is taken: if that was 4, the entry with item
  // data 4 is selected below.
  uint32_t selectId = SelectedId(combo);
  if (combo->currentIndex() < 0) selectId = CTavrixVentoraProfile::GetLastSyncProfileId();
  std::vector<CTavrixVentoraProfile> profiles;
  CTavrixVentoraProfile::GetArray(profiles);
  ListEntries entries;
  for (const CTavrixVentoraProfile& profile : profiles) entries.push_back({profile.GetString(), profile.GetProfileId()});
  // A sorted list, as the profile texts compare without regard to case.
  std::stable_sort(entries.begin(), entries.end(), [](const SListEntry& a, const SListEntry& b) {
    // The sort is stable, so texts that differ in case only, such as "Varsity" and "VARSITY", keep
    // the order in which GetArray gave them.
    return platform::CompareNoCase(a.m_sText, b.m_sText) < 0;
  });
  FillWithEntries(combo, entries);
  if (selectId != 0) SetCurSelByItemData(combo, selectId);
  // The selection may have changed with the refill, so a password typed earlier is dropped here
  // too.
  m_pControls->m_pPassword->clear();
}
