/*
 * Takes a game through opening and closing, and decides what starts with it. Opening works on the
 * game already held by the active-competition client: it may download rosters, bring a two-click
 * season's tables up to date, then sets the open flag, shows the entry view, starts webcasts and
 * timers and announces the game. Closing undoes this, with the work that needs the open game done
 * before the client lets go of it. The window, the core and the webcast part are shared by
 * reference, and the core holds the open flag that the chart timer and the commands depend on.
 */
#include "engine/shell/frame/core/FrameGame.h"

#include "engine/centralsync/QelSyncRequest.h"
#include "engine/centralsync/VentoraProfile.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/activecomp/PlaybyPlayMediatorClient.h"
#include "engine/database/activecomp/WebCastClient.h"
#include "engine/database/lists/SeasonConfig.h"
#include "engine/database/records/DBBase.h"
#include "engine/database/seasondb/DlgSeasons.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/liveoutputs/WebCastClientBase.h"
#include "engine/liveoutputs/twitter/TwitterConnection.h"
#include "engine/playbyplay/mediator/GameInProgressBar.h"
#include "engine/playbyplay/mediator/PlaybyPlayMediator.h"
#include "engine/shell/frame/core/FrameCore.h"
#include "platform/error/Exception.h"
#include "platform/settings/IniFile.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/WaitCursor.h"
#include "platform/variant/OleDateTime.h"

namespace {

// The roster-download list: home and visitor downloaded without a question
// (entries 0 and 1), then home and visitor to ask about (entries 2 and 3).
constexpr size_t kHomeUnasked = 0;
// In each half the visitor follows the home team, so entry 3 is the visitor to ask about and entry
// 1 the visitor downloaded unasked.
constexpr size_t kHomeAsked = 2;
constexpr size_t kDownloadEntries = 4;

// The team code of a team that never reports to the central service.
constexpr const char* kNonReportingCode = "99999";
// The highest league number IsReportingTeam accepts, itself included.
constexpr int32_t kMaxLeagueId = 999999;

std::vector<CTavrixVentoraProfile> LoadProfiles() {
  std::vector<CTavrixVentoraProfile> profiles;
  CTavrixVentoraProfile::GetArray(profiles);
  return profiles;
}

const CTavrixDBCompRec& OpenGameRecord() { return GTavrixActiveCompClient::GetActiveComp()->GetActiveComp(); }

// The open game is played today (local date).
bool IsPlayedToday() {
  const platform::COleDateTime date = OpenGameRecord().GetDate();
  const platform::COleDateTime today = platform::COleDateTime::GetCurrentTime();
  // Only the calendar parts are compared, so the time of day in either value has no effect.
  return date.GetDay() == today.GetDay() && date.GetMonth() == today.GetMonth() && date.GetYear() == today.GetYear();
}

// A missing table lacks every column.
bool HasTableColumns(platform::CDaoDatabase* database, const std::string& table,
                     std::initializer_list<const char*> columns) {
  platform::StringArray fields;
  try {
    CTavrixDlgSeasons::GetArrayFields(database, table, fields);
  } catch (const platform::CException&) {
    return false;
  }
  for (const char* column : columns) {
    bool found = false;
    // Column names match without regard to case, and extra columns in the table do no harm.
    for (const std::string& field : fields) found = found || platform::EqualsNoCase(field, column);
    if (!found) return false;
  }
  return true;
}

void SetGipClockToZero() {
  // Both the mediator and its game-in-progress bar may be absent; then there is no clock to reset.
  CTavrixPlaybyPlayMediator* mediator = GTavrixPlaybyPlayMediatorClient::GetMediator();
  if (mediator && mediator->GetGIPDialog()) mediator->GetGIPDialog()->SetClockText("00:00");
}

// In any other mode OpenCompetition shows the welcome page instead of an entry view.
bool IsGameEntryMode(int mode) {
  return mode == EM_BOX_GAME_TOTALS || mode == EM_BOX_BY_PERIOD || mode == EM_PLAY_BY_PLAY ||
         mode == EM_FULL_PLAY_BY_PLAY || mode == EM_TWO_CLICK;
}

// The modes entered play by play as the game runs; webcasts and the opening tweet depend on them.
bool IsLiveEntryMode(int mode) { return mode == EM_PLAY_BY_PLAY || mode == EM_TWO_CLICK; }

}  // namespace

CTavrixFrameGame::CTavrixFrameGame(ITavrixFrameWindow& window, CTavrixFrameCore& core, CTavrixFrameWebCast& webCast)
    : m_window(window), m_core(core), m_webCast(webCast) {}

int CTavrixFrameGame::OpenCompetition(int showDialog) {
  // Giving up the dialog returns before anything has changed. With showDialog 0 the caller must
  // have opened the game already, as the steps below read it from the client.
  if (showDialog && m_window.RunSelectCompDialog() != platform::IDOK) return 0;
  m_webCast.ShouldDoFinalWebcastUpload();
  GTavrixActiveCompClient::SynchronizeOpenSeasonDatabases();
  if (showDialog) SetGipClockToZero();

  int promptDownload = 1;
  CVxRegistry().GetPromptToDownloadRoster(&promptDownload);
  std::vector<uint32_t> teams;
  if (promptDownload && CanDownloadRoster(teams)) DownloadRosters(teams);

  int mode = GTavrixActiveCompClient::GetEntryMode();
  if (mode == EM_TWO_CLICK && !VerifyTwoClickPlayByPlayTable()) {
    // The number and the season are kept before closing, since they are what reopens the same game
    // afterwards.
    const uint32_t compId = GTavrixActiveCompClient::GetOpenCompIDValue();
    const std::string season = GTavrixActiveCompClient::GetOpenSeason();
    CloseCompetition();
    // The tables are changed with the game closed. If this fails, opening ends with 0, the game
    // stays closed and the welcome page is in front, as CloseCompetition left it.
    if (!CTavrixDlgSeasons::UpdateSeason(season, 0)) {
      platform::ShowMessage("Error attempting to Auto-Update the season. Please close the current game and update the "
                            "season manually.\nIf this error continues, please contact Corvalen.");
      return 0;
    }
    GTavrixActiveCompClient::GetActiveComp()->OpenComp(season, compId, 1);
    // The game was opened anew, so its mode is read again before a view is chosen by it.
    mode = GTavrixActiveCompClient::GetEntryMode();
  }

  // This must come before StartChartGen below, which does nothing while the flag is 0.
  m_core.SetGameOpen(1);
  // The old views go first, so the switch cannot bring back one left from the previous game.
  m_window.DestroyGameViews();
  m_window.SwitchToView(IsGameEntryMode(mode) ? mode : CTavrixFrameCore::kWelcomeView);

  m_webCast.SetGameStatusText(CTavrixFrameWebCast::GameStatusText(CTavrixFrameWebCast::kInProgress));
  if (CTavrixWebCast* webCast = GTavrixWebCast::GetWebCast()) webCast->SetOption("CurGameStatus", std::string("x"));
  if (ITavrixDBBase::GetPausedFlag()) m_window.ToggleFreeze();

  const int startedByUser = StartWebCasts();

  if (CTavrixFrameCore::ShouldAutoStartChartGen() && !m_core.IsChartGenRunning()) m_core.StartChartGen();
  CTavrixTwitter* twitter = m_window.GetTwitterConnection();
  // The opening tweet is left out for a finished game, which may be opened again only to be looked
  // at or corrected.
  if (twitter && IsLiveEntryMode(mode) && !GTavrixActiveCompClient::IsCompFinished())
    twitter->UpdateTweetText(nullptr, CTavrixTwitter::kOnOpen);
  m_core.AutoStartInterface();
  m_core.AnnounceUpdate(kGameOpenedUpdate);
  CTavrixPlaybyPlayMediator* mediator = GTavrixPlaybyPlayMediatorClient::GetMediator();
  // The mediator gets the open period only when the user has just agreed to start the webcast.
  if (startedByUser && mediator) mediator->SetOpenPeriod(GTavrixActiveCompClient::GetOpenPeriod());
  m_window.OpenCompetitionFinalized();
  return 1;
}

// The main webcast takes one of two ways: with auto start in a live mode the user is asked,
// otherwise the central service's rules for today's league games apply. The Pda webcast is settled
// separately. The result is 1 only for a Yes to the first question; the Pda answer does not count.
int CTavrixFrameGame::StartWebCasts() {
  const int mode = GTavrixActiveCompClient::GetEntryMode();
  CTavrixWebCast* webCast = GTavrixWebCast::GetWebCast();
  int startedByUser = 0;
  int autoStart = 1;
  CVxRegistry().GetAutoStartWebcast(&autoStart);
  if (webCast && webCast->VerifyEnabled() && autoStart && IsLiveEntryMode(mode)) {
    if (platform::ShowMessage("Webcast Is Set To Auto Start. Start Webcast For This Competition?", {},
                              platform::MB_YESNO) == platform::IDYES) {
      startedByUser = 1;
      m_webCast.OnWebcastRestart();
    } else if (webCast->IsRunning()) {
      m_webCast.OnWebcastStop();
    }
  } else if (webCast && IsPlayedToday() && OpenGameRecord().GetLeagueID() != 0 &&
             webCast->GetVentoraEnabled()) {
    // The central service's game day: its webcast runs while the game is entered live.
    const bool shouldRun = IsLiveEntryMode(mode) && !GTavrixActiveCompClient::IsCompFinished();
    // A running webcast is stopped in either case, so the start below begins afresh for this game;
    // when it should not run, it simply stays stopped.
    if (webCast->IsRunning()) m_webCast.OnWebcastStop();
    if (shouldRun) m_webCast.OnWebcastStart();
  }

  CQelWebCastPda* pda = GTavrixWebCast::GetWebCastPda();
  if (CTavrixFrameWebCast::ShouldAutoStartWebCastPda()) {
    if (platform::ShowMessage("Webcast Pda Is Set To Auto Start. Start Webcast For This Competition?", {},
                              platform::MB_YESNO) == platform::IDYES)
      m_webCast.OnWebcastPdaRestart();
    else if (pda->IsRunning())
      m_webCast.OnWebcastPdaStop();
  } else if (pda && pda->IsRunning()) {
    // Without auto start, a Pda webcast still running is stopped when a game opens.
    m_webCast.OnWebcastPdaStop();
  }
  return startedByUser;
}

// The roster download is the synchronisation dialog's own start mode, never
// a password text.
void CTavrixFrameGame::DownloadRosters(const std::vector<uint32_t>& teams) {
  const std::string season = GTavrixActiveCompClient::GetOpenSeason();
  // One profile serves both teams, so the search is made once, before the loop.
  const uint32_t profileId = GetProfileIdBySeason(season, LoadProfiles());
  if (profileId == kNoProfile) {
    // Opening goes on without the download: the game is open already.
    platform::ShowMessage(platform::Format("Cannot download the roster for either team in this competition because "
                                           "there is not a\nVentora profile configured for the season: %s.",
                                           season.c_str()));
    return;
  }
  for (size_t entry = 0; entry < teams.size(); ++entry) {
    // An entry of 0 means no team in that place. With {0, 20, 10, 0}, visitor 20 is downloaded at
    // once, then the user is asked about home team 10.
    if (teams[entry] == 0) continue;
    const bool asked = entry >= kHomeAsked;
    if (asked &&
        platform::ShowMessage(platform::Format("Would you like to update the Tavrix roster for %s from the Ventora "
                                               "site?",
                                               TTmID(teams[entry]).GetShortName().c_str()),
                              {}, platform::MB_YESNO) != platform::IDYES)
      continue;
    SQelSyncRequest request;
    request.m_dwProfileId = profileId;
    request.m_team = TTmID(teams[entry]);
    request.m_eStart = QSS_ROSTER_DOWNLOAD;
    // A download the user agreed to is not marked automatic; one from the first two entries is.
    request.m_bAutomatic = !asked;
    GTavrixQelSyncDialog::Run(request);
  }
}

// The order matters: the interface exit, the webcast, the season files and the pending edit are
// dealt with while the game is still open. Only then does the client close it, and the view, the
// flag, the timer and the welcome page follow.
void CTavrixFrameGame::CloseCompetition() {
  m_webCast.SetGameStatusText({});
  m_core.AnnounceExitInterface();
  m_webCast.CloseWebCast();
  OutputSeasonXml();
  // The edit must be committed before the client closes the game, while there is still an open
  // game to receive it.
  m_window.CommitActiveViewEdit();
  SetGipClockToZero();
  GTavrixActiveCompClient::CloseCompetition();
  m_window.SwitchToView(CTavrixFrameCore::kWelcomeView);
  // From here on StartChartGen refuses to start until another game is opened.
  m_core.SetGameOpen(0);
  m_core.StopChartGen();
  if (CTavrixTwitter* twitter = m_window.GetTwitterConnection()) twitter->ResetConnection();
  m_window.RefreshWelcomePage();
}

bool CTavrixFrameGame::OnCommand(uint32_t id) {
  int mode = 0;
  switch (id) {
    case kViewBoxByGame:
      mode = EM_BOX_GAME_TOTALS;
      break;
    case kViewBoxByPeriod:
      mode = EM_BOX_BY_PERIOD;
      break;
    case kViewPlaybyplay:
      mode = EM_PLAY_BY_PLAY;
      break;
    default:
      return false;
  }
  // Choosing the view already in front changes nothing, but the command still counts as handled.
  if (m_window.GetViewMode() != mode) m_window.SwitchToView(mode);
  return true;
}

// The check mark follows the view in front, while availability follows the entry mode. This relies
// on the modes' numeric order: a game entered by period offers the first two views, but play by
// play needs a higher mode.
STavrixCommandState CTavrixFrameGame::GetCommandState(uint32_t id) const {
  const int entryMode = GTavrixActiveCompClient::GetEntryMode();
  const int viewMode = m_window.GetViewMode();
  switch (id) {
    case kViewBoxByGame:
      return STavrixCommandState::Checked(m_core.GetGameOpen() != 0, viewMode == EM_BOX_GAME_TOTALS);
    case kViewBoxByPeriod:
      return STavrixCommandState::Checked(entryMode > EM_BOX_GAME_TOTALS, viewMode == EM_BOX_BY_PERIOD);
    case kViewPlaybyplay:
      return STavrixCommandState::Checked(entryMode > EM_BOX_BY_PERIOD, viewMode == EM_PLAY_BY_PLAY);
    default:
      // An unknown id gets the default state: enabled, and without a check mark.
      return {};
  }
}

// Empties the working tables of the open season's database. Only rows are deleted, the tables
// stay, so the index keeps its meaning from one pass to the next.
void CTavrixFrameGame::ClearTempDatabaseTables() {
  if (!GTavrixActiveCompClient::IsCompOpen()) return;
  platform::CDaoDatabase* database = GTavrixSeasonDBClient::GetSeasonDB();
  if (!database || !database->IsOpen()) return;
  // TEMP_SEASON is emptied only when the sport is baseball; in other sports its rows are left
  // alone.
  const bool baseball = GTavrixNameGenerator::GetSportCode() == "BA";
  // The table count is read again after each statement.
  for (int index = 0; index < database->GetTableDefCount(); ++index) {
    platform::CDaoTableDefInfo info;
    database->GetTableDefInfo(index, info);
    if (platform::EqualsNoCase(info.m_strName, "SEASONPLAYED") || platform::EqualsNoCase(info.m_strName, "SUM_TEAM") ||
        (baseball && platform::EqualsNoCase(info.m_strName, "TEMP_SEASON")))
      database->Execute("DELETE * FROM " + info.m_strName);
  }
}

// Returns 1 at once for any sport but VXBB. For that one, both tables must exist with every listed
// column; a single one missing gives 0, which makes OpenCompetition update the season.
int CTavrixFrameGame::VerifyTwoClickPlayByPlayTable() {
  if (!platform::EqualsNoCase(GTavrixNameGenerator::GetSportAbbrev(), "VXBB")) return 1;
  platform::CDaoDatabase* database = GTavrixSeasonDBClient::GetSeasonDB();
  return HasTableColumns(database, "PLAYBYPLAY",
                         {"COMPID", "PERIODNUM", "CLOCK", "PLRID", "ID", "ACTION", "RESULT", "TYPE", "SITUATION", "X",
                          "Y", "PLAYTIME", "AUTO_PLAY_ID", "HSCORE", "VSCORE"}) &&
         HasTableColumns(database, "COMMENTARY", {"COMPID", "AUTO_PLAY_ID", "COMMENT"});
}

void CTavrixFrameGame::OutputSeasonXml() {
  platform::CWaitCursor wait;
  int output = 0;
  CVxRegistry().GetOutputSeasonXml(&output);
  const std::string season = GTavrixActiveCompClient::GetOpenSeason();
  // The files are written only when the setting asks for them. An empty season name ends the work
  // here too, before a default team is looked up for it.
  if (!output || season.empty()) return;
  const TTmID team(static_cast<uint32_t>(GetDefaultTeam(season)));
  CTavrixApp* app = GTavrixAppClient::GetApp();
  // Without a valid default team or an application object, closing goes on and no file is written.
  if (!team.IsValid() || !app) return;
  const std::filesystem::path folder = GTavrixNameGenerator::GetCommonTavrixAppPath();
  app->ExportTavrixTeamSeasonToDateFile(folder / "season.xml", team, 1, 1);
  app->ExportTavrixTeamGameByGameToDateFile(folder / "gamebygame.xml", team);
}

// Fills the four-entry list DownloadRosters works through. It stays empty unless the open game has
// a league number and is played today. A result of 1 does not promise a team in the list: all four
// entries may be 0.
int CTavrixFrameGame::CanDownloadRoster(std::vector<uint32_t>& teams) {
  teams.clear();
  if (!GTavrixActiveCompClient::IsCompOpen() || OpenGameRecord().GetLeagueID() == 0 || !IsPlayedToday()) return 0;
  teams.assign(kDownloadEntries, 0);
  const TTmID home = GTavrixActiveCompClient::GetActiveComp()->GetHomeTMID();
  const TTmID visitor = GTavrixActiveCompClient::GetActiveComp()->GetVisitorTMID();
  // Each reporting team starts among those to ask about; the loop below moves some of them to the
  // unasked half.
  if (IsReportingTeam(home)) teams[kHomeAsked] = home.GetValue();
  if (IsReportingTeam(visitor)) teams[kHomeAsked + 1] = visitor.GetValue();

  const std::string season = GTavrixActiveCompClient::GetOpenSeason();
  const platform::IniFile config(GTavrixNameGenerator::GetConfigIniSeasonPath(season));
  for (const CTavrixVentoraProfile& profile : LoadProfiles()) {
    if (!platform::EqualsNoCase(profile.GetSeason(), season)) continue;
    for (size_t asked = kHomeAsked; asked < kDownloadEntries; ++asked) {
      const uint32_t team = teams[asked];
      if (team == 0 || profile.GetTeamId() != team || profile.GetType() != CTavrixVentoraProfile::TYPE_FULL) continue;
      // A team is downloaded unasked only after an earlier synchronisation was noted in the
      // season's configuration: for team 12 the entry is HasSynced_12, and a missing or zero value
      // keeps the question.
      if (config.GetInt("ZovazSync", platform::Format("%s%u", "HasSynced_", team), 0) == 0) continue;
      // The entry moves two places down: the visitor at 3 goes to 0 + 3 - 2 = 1.
      teams[kHomeUnasked + asked - kHomeAsked] = team;
      // Clearing the old place keeps the team from being downloaded and then asked about as well,
      // and lets further profiles pass over it.
      teams[asked] = 0;
    }
  }
  return !season.empty();
}

int CTavrixFrameGame::IsReportingTeam(const TTmID& team) {
  if (!team.IsValid()) return 0;
  CTavrixDBTeamRec record;
  record.SetAutoNumber(team.GetValue());
  // A team whose record cannot be read counts as not reporting.
  if (!record.GetRecord()) return 0;
  // Both ends of the range are included: 1 and 999999 pass, 0 and 1000000 do not.
  return record.m_sTeamCode != kNonReportingCode && record.m_lLeagueID >= 1 && record.m_lLeagueID <= kMaxLeagueId;
}

uint32_t CTavrixFrameGame::GetProfileIdBySeason(const std::string& season,
                                                const std::vector<CTavrixVentoraProfile>& profiles) {
  // The first profile for the season wins, so the list's order decides between several. Profiles
  // with the number 0 are passed over, and the season is compared without regard to case.
  for (const CTavrixVentoraProfile& profile : profiles)
    if (profile.GetProfileId() != 0 && platform::EqualsNoCase(profile.GetSeason(), season))
      return profile.GetProfileId();
  return kNoProfile;
}
