/*
 * Carries out the menu commands of the central service and works out when their items are enabled
 * or checked. The sync, setup, roster and season commands fill an SQelSyncRequest and hand it to
 * the synchronisation dialog; the game file and report commands pass a profile on to m_upload or
 * m_reports. Commands on the open game get that profile from GetSingleGameSyncProfile, whereas
 * roster downloads find one by season. Game data is read through the static active-competition
 * client, so the handlers keep no game state of their own; the one list kept here is m_profiles,
 * refilled on each load.
 */
#include "engine/shell/ventora/VentoraCommands.h"

#include "engine/centralsync/QelSyncRequest.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/foundation/app/NotAvailable.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/tree/PlayDialogClient.h"
#include "engine/foundation/tree/PlayEntryBar.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "engine/shell/frame/core/FrameGame.h"
#include "engine/shell/frame/core/FrameHooks.h"
#include "engine/shell/frame/core/FrameMessages.h"
#include "engine/shell/ventora/GameSyncProfile.h"
#include "engine/shell/ventora/VentoraWindows.h"
#include "platform/sys/WindowMessageBus.h"
#include "platform/sys/WindowMessageRegistry.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

namespace {

constexpr const char kAskFinished[] = "Would you like to mark this competition as finished before syncing?";
constexpr const char kAskIncomplete[] = "Please verify that you wish to sync an incomplete competition?";
constexpr const char kInEditMode[] =
    "The stats cannot be rebuilt while in edit mode. If you would like to have the stats rebuilt,\nthen please exit "
    "edit mode and then sync again.";
constexpr const char kNoRosterProfile[] = "Cannot download roster. Please create a profile for this season.";
constexpr const char kReportsDialog[] = "Publisher-Ready Reports";
constexpr const char kRetrieveGamesDialog[] = "Retrieve Games";

// Asks with Yes and No buttons; an answer other than Yes counts as a refusal.
bool AskYes(const char* question) {
  return platform::ShowMessage(question, {}, platform::MB_YESNO | platform::MB_ICONQUESTION) == platform::IDYES;
}

// Precondition: GetActiveComp returns a non-null pointer, since it is dereferenced here.
const CTavrixDBActiveComp& OpenGame() { return *GTavrixActiveCompClient::GetActiveComp(); }

}  // namespace

// Both interfaces are kept by reference and also handed to the helpers, so the frame and the
// windows must outlive this object.
CTavrixVentoraCommands::CTavrixVentoraCommands(ITavrixFrameHooks& frame, ITavrixVentoraWindows& windows)
    : m_frame(frame), m_windows(windows), m_upload(frame, windows), m_reports(frame) {}

STavrixCommandState CTavrixVentoraCommands::VentoraGameState() const {
  // The order matters: the game's record is read only once a game is known to be open. A league id
  // of 0 counts as none and disables the item.
  return STavrixCommandState::Enabled(m_frame.GetGameOpen() && OpenGame().GetActiveComp().GetLeagueID() != 0);
}

void CTavrixVentoraCommands::OnVentoraConfigure() { GTavrixQelSyncDialog::Run(SQelSyncRequest()); }

void CTavrixVentoraCommands::OnVentoraSyncGame() {
  if (!m_frame.GetGameOpen()) return;
  // The first argument, 1, lets the selection show why it refused, so the test below can return
  // without a message of its own.
  const CTavrixVentoraProfile profile =
      CTavrixGameSyncProfile::GetSingleGameSyncProfile(1, m_frame.CanSingleGameSyncAnytime());
  if (!profile.IsValid()) return;
  // An unfinished game leads to one or two questions. Yes to the first marks it finished and goes
  // on; No leads to the second, where Yes syncs it as incomplete and No abandons the sync before
  // anything is rebuilt.
  if (!GTavrixActiveCompClient::IsCompFinished()) {
    if (AskYes(kAskFinished)) m_frame.SetCompetitionAsFinished();
    else if (!AskYes(kAskIncomplete)) return;
  }
  // Must come before the dialog runs, so that the rebuild is requested ahead of the sync. It
  // reports no result: in edit mode the user is told that nothing was rebuilt, and the sync still
  // goes on.
  RebuildBeforeSync();
  SQelSyncRequest request;
  request.m_dwProfileId = profile.GetProfileId();
  // The whole profile travels with its id because the selection may return a full-sync profile as
  // a "Sync Single" one, a change the id alone would not carry.
  request.m_profile = profile;
  request.m_dwCompId = GTavrixActiveCompClient::GetOpenCompIDValue();
  GTavrixQelSyncDialog::Run(request);
}

void CTavrixVentoraCommands::RebuildBeforeSync() {
  switch (GTavrixActiveCompClient::GetEntryMode()) {
    case EM_PLAY_BY_PLAY: {
      const ITavrixPlayEntryBar* bar = GTavrixPlayDialogClient::GetDialog();
      // Without an entry bar there is no edit mode to respect, so the rebuild goes ahead.
      if (bar && bar->GetEditMode()) {
        platform::ShowMessage(kInEditMode);
        return;
      }
      // The silent flag is shared state of the client. It is switched on just for this rebuild and
      // must be switched off again, or later rebuilds would stay silent too.
      GTavrixActiveCompClient::SetSilentRebuild(1);
      m_frame.AutoRebuildStats();
      GTavrixActiveCompClient::SetSilentRebuild(0);
      return;
    }
    case EM_TWO_CLICK:
      // The two-click rebuild is requested by a broadcast of a registered message, so this code
      // needs no pointer to the window that handles it.
      platform::BroadcastWindowMessage(
          platform::CWindowMessageRegistry::RegisterWindowMessage(
              CTavrixFrameMessages::Names()[CTavrixFrameMessages::kTwoClickAutoRebuild]),
          0, 0);
      return;
    default:
      return;
  }
}

void CTavrixVentoraCommands::OnVentoraReports() { GTavrixNotAvailable::Show(kReportsDialog); }

STavrixCommandState CTavrixVentoraCommands::OnUpdateVentoraAutoDownloadRoster() const {
  // Preset to 1, so the item shows as checked if the getter leaves the variable untouched.
  int prompt = 1;
  CVxRegistry().GetPromptToDownloadRoster(&prompt);
  return STavrixCommandState::Checked(true, prompt != 0);
}

void CTavrixVentoraCommands::OnVentoraAutoDownloadRoster() {
  // Takes the present value from the menu state, so the toggle starts from what the user sees:
  // checked stores 0, unchecked stores 1.
  CVxRegistry().SetPromptToDownloadRoster(OnUpdateVentoraAutoDownloadRoster().m_bChecked ? 0 : 1);
}

STavrixCommandState CTavrixVentoraCommands::RosterDownloadState(const TTmID& team) const {
  // Validity is tested first, so IsReportingTeam is not asked about an invalid team id.
  const bool reporting = team.IsValid() && CTavrixFrameGame::IsReportingTeam(team);
  return STavrixCommandState::Enabled(m_frame.GetGameOpen() && reporting);
}

STavrixCommandState CTavrixVentoraCommands::OnUpdateVentoraDownloadVisRoster() const {
  return RosterDownloadState(GActiveTeam::GetVisitorTMID());
}

STavrixCommandState CTavrixVentoraCommands::OnUpdateVentoraDownloadHomeRoster() const {
  return RosterDownloadState(GActiveTeam::GetHomeTMID());
}

void CTavrixVentoraCommands::OnVentoraDownloadVisRoster() { DownloadRoster(GActiveTeam::GetVisitorTMID()); }

void CTavrixVentoraCommands::OnVentoraDownloadHomeRoster() { DownloadRoster(GActiveTeam::GetHomeTMID()); }

void CTavrixVentoraCommands::DownloadRoster(const TTmID& team) {
  std::vector<CTavrixVentoraProfile> profiles;
  CTavrixVentoraProfile::GetArray(profiles);
  // The profile is looked up by the open season alone; the team to download goes separately into
  // the request.
  const uint32_t profileId = CTavrixFrameGame::GetProfileIdBySeason(GTavrixActiveCompClient::GetOpenSeason(), profiles);
  if (profileId == CTavrixFrameGame::kNoProfile) {
    platform::ShowMessage(kNoRosterProfile);
    return;
  }
  SQelSyncRequest request;
  request.m_dwProfileId = profileId;
  request.m_team = team;
  request.m_eStart = QSS_ROSTER_DOWNLOAD;
  GTavrixQelSyncDialog::Run(request);
}

STavrixCommandState CTavrixVentoraCommands::OnUpdateVentoraShowMessageCenter() const {
  // The reverse of the game commands: enabled only while no game is open.
  return STavrixCommandState::Enabled(!m_frame.GetGameOpen());
}

void CTavrixVentoraCommands::OnVentoraShowMessageCenter() { m_windows.ShowHideMessageCenter(); }

void CTavrixVentoraCommands::OnVentoraSubmitGameFile() {
  // Selects with messages off and the day limit lifted, so a full-sync profile still serves a game
  // from last month. An empty profile is not caught here but passed on to the upload.
  m_upload.UploadGameFile(GTavrixActiveCompClient::GetOpenCompIDValue(),
                          CTavrixGameSyncProfile::GetSingleGameSyncProfile(0, 1), 1, 0);
}

void CTavrixVentoraCommands::OnVentoraRetrieveGameFile() { GTavrixNotAvailable::Show(kRetrieveGamesDialog); }

// Reads the stored profiles into a local list and copies the fitting ones to m_profiles. The
// returned reference is to that member, so the next call changes what an earlier caller holds.
const std::vector<CTavrixVentoraProfile>& CTavrixVentoraCommands::LoadSeasonMenuProfiles() {
  std::vector<CTavrixVentoraProfile> profiles;
  CTavrixVentoraProfile::GetArray(profiles);
  m_profiles.clear();
  const CTavrixDBActiveComp& game = OpenGame();
  for (const CTavrixVentoraProfile& profile : profiles) {
    if (m_frame.GetGameOpen()) {
      const TTmID team(profile.GetTeamId());
      const bool fullOrRetrieve = profile.GetType() == CTavrixVentoraProfile::TYPE_FULL ||
                                  profile.GetType() == CTavrixVentoraProfile::TYPE_RETRIEVE;
      // With a game open a profile must pass all four tests: valid, same season regardless of
      // case, team playing in the game, and type full or retrieve. A "Sync Single" profile of the
      // home team is therefore left out.
      if (!profile.IsValid() || !platform::EqualsNoCase(profile.GetSeason(), game.GetOpenSeason()) ||
          !(team == game.GetHomeTMID() || team == game.GetVisitorTMID()) || !fullOrRetrieve)
        continue;
    }
    m_profiles.push_back(profile);
  }
  return m_profiles;
}

// Takes the profile id, not the menu command, which SeasonMenuCommand makes 20 higher: profile 6
// has command 26. Unlike OnVentoraSyncGame, it neither asks about an unfinished game nor rebuilds.
void CTavrixVentoraCommands::OnVentoraSeasonProfile(uint32_t profileId) {
  SQelSyncRequest request;
  request.m_dwProfileId = profileId;
  request.m_dwCompId = GTavrixActiveCompClient::GetOpenCompIDValue();
  GTavrixQelSyncDialog::Run(request);
}

void CTavrixVentoraCommands::OnVentoraSubmitReport() {
  // As for the game file, the profile is chosen silently and without the day limit.
  m_reports.OnVentoraSubmitReport(CTavrixGameSyncProfile::GetSingleGameSyncProfile(0, 1));
}

void CTavrixVentoraCommands::OnVentoraRetrieveReport() {
  m_reports.OnVentoraRetrieveReport(CTavrixGameSyncProfile::GetSingleGameSyncProfile(0, 1));
}
