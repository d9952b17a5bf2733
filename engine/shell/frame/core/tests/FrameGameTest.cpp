/*
 * Runs game sessions through the frame core: opening with or without the dialog, the view, the
 * roster download, the webcast with its status and last upload, and closing. OpenGame puts a game
 * into Game() and OpenCompetition(0) then takes it up, while OpenCompetition(1) runs the dialog
 * first. Results are read from the window's ordered call list, the other program's broadcasts, the
 * prompt texts, the scripted webcast component and the fixture's export and download lists. These
 * lists accumulate, so tests clear them where a later step is measured alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/centralsync/QelSyncRequest.h"
#include "engine/centralsync/VentoraProfile.h"
#include "engine/centralsync/testing/SavedProfile.h"
#include "engine/database/records/DBBase.h"
#include "engine/database/lists/SeasonConfig.h"
#include "engine/liveoutputs/WebCastClients.h"
#include "engine/playbyplay/Event.h"
#include "engine/playbyplay/Segment.h"
#include "engine/liveoutputs/testing/ScriptedWebCast.h"
#include "engine/shell/frame/testing/FrameFixture.h"
#include "platform/settings/IniFile.h"
#include "platform/sys/WindowMessageRegistry.h"
#include "platform/variant/OleDateTime.h"

namespace {

using platform::SWindowMessage;

uint32_t Registered(const char* name) { return platform::CWindowMessageRegistry::RegisterWindowMessage(name); }

// Looks for one exact message, since a step may broadcast others around it.
bool Contains(const std::vector<SWindowMessage>& heard, const SWindowMessage& message) {
  return std::find(heard.begin(), heard.end(), message) != heard.end();
}

// An application that records the season exports it is asked for.
class CExportingApp : public activecomp_testing::GameDialogApp {
 public:
  // Writes no file. It logs the file name, the team and the two numbers, for example "season.xml
  // 12 1 1" for team 12, and returns 1 so that the caller carries on.
  int ExportTavrixTeamSeasonToDateFile(const std::filesystem::path& path, TTmID team, int first,
                                       int second) override {
    // The temporary path behind c_str() lives until the end of this full expression, long enough
    // for Format to copy the name; a stored pointer would dangle.
    m_exports.push_back(platform::Format("%s %u %d %d", path.filename().c_str(), team.GetValue(), first, second));
    return 1;
  }
  int ExportTavrixTeamGameByGameToDateFile(const std::filesystem::path& path, TTmID team) override {
    m_exports.push_back(platform::Format("%s %u", path.filename().c_str(), team.GetValue()));
    // Kept so that the closing test can check the folder the exports are meant for.
    m_folder = path.parent_path();
    return 1;
  }
  std::vector<std::string> m_exports;
  std::filesystem::path m_folder;
};

// The final-upload wait's clock: each sleep moves it on.
class CSteppingClock : public ITavrixWaitClock {
 public:
  // Time moves through SleepMs alone, so a wait of 15 seconds finishes at once and ends on an
  // exact number.
  int64_t NowMs() override { return m_nNow; }
  void SleepMs(int milliseconds) override { m_nNow += milliseconds; }
  int64_t m_nNow = 0;
};

// Adds a recording application and a recording roster-download runner to the core fixture, and
// helpers that prepare games and teams in the season file.
class FrameGameTest : public frame_testing::FrameCoreFixture {
 protected:
  FrameGameTest() {
    m_appInstalled = GTavrixAppClient::Install(&m_exportingApp);
    // Replaces the sync dialog. Each request is logged as profile, team and manner, for example "3
    // 7 asked", and answered with IDOK as if the download had succeeded.
    m_previousRunner = GTavrixQelSyncDialog::SetRunner([this](const SQelSyncRequest& request, platform::IMainWindow*) {
      m_downloads.push_back(platform::Format("%u %u %s", request.m_dwProfileId, request.m_team.GetValue(),
                                             request.m_bAutomatic ? "automatic" : "asked"));
      EXPECT_EQ(request.m_eStart, QSS_ROSTER_DOWNLOAD);
      EXPECT_TRUE(request.m_strPassword.empty()) << "the download is a start mode, never a password";
      return platform::IDOK;
    });
    // Auto start defaults to TRUE for an enabled client and would add its question to the prompts,
    // so it is off unless a test stores "1".
    m_profile.Store("Preferences", "Auto Start Webcast", "0");
  }
  // The installed runner captures this fixture, so it must be replaced before the fixture is gone.
  ~FrameGameTest() override { GTavrixQelSyncDialog::SetRunner(m_previousRunner); }

  // Opens a game of the entry mode as the welcome page or the dialog would.
  uint32_t OpenGame(uint8_t mode, uint8_t status = CS_INCOMPLETE, bool today = false, uint32_t leagueId = 0) {
    CTavrixDBCompRec game = AddGame(status, mode);
    if (today || leagueId) {
      if (today) game.SetDate(platform::COleDateTime::GetCurrentTime());
      game.SetLeagueID(leagueId);
      // The date and league id are saved before OpenComp, which is given the game's number and not
      // this record.
      EXPECT_EQ(game.SetRecord(), 1);
    }
    // Written before the game is opened, so that its play-by-play document is already there.
    if (mode == EM_PLAY_BY_PLAY) WritePbpFile(game.GetAutoNumber(), 1);
    EXPECT_EQ(Game()->OpenComp(kSeason, game.GetAutoNumber(), 1), 1);
    return game.GetAutoNumber();
  }

  // Returns void because the ASSERT macros need it. A failed assertion leaves this helper but does
  // not end the calling test.
  static void SetTeam(uint32_t team, const std::string& shortName, const std::string& code, int32_t leagueId) {
    CTavrixDBTeamRec record;
    record.SetAutoNumber(team);
    // Reads the stored record first, so that saving it keeps the fields not set here.
    ASSERT_EQ(record.GetRecord(), 1);
    record.m_sTeamShort = shortName;
    record.m_sTeamCode = code;
    record.m_lLeagueID = leagueId;
    ASSERT_EQ(record.SetRecord(), 1);
  }


  // Gives the position of the first matching call, or the size of the list when there is none; the
  // opening test uses the latter to show that the dialog did not run.
  size_t IndexOf(const std::string& call) const {
    return std::find(m_window.m_calls.begin(), m_window.m_calls.end(), call) - m_window.m_calls.begin();
  }

  CExportingApp m_exportingApp;
  // Declared after the application it registers, so it is destroyed first and the application is
  // still alive when the registration ends.
  GTavrixAppClient::Registration m_appInstalled;
  GTavrixQelSyncDialog::Runner m_previousRunner;
  std::vector<std::string> m_downloads;
};

TEST_F(FrameGameTest, OpeningShowsTheViewOfTheEntryModeAndTellsTheInterfaceProgram) {
  struct SCase {
    uint8_t mode;
    int view;
  };
  for (const SCase& test : {SCase{EM_BOX_GAME_TOTALS, 0}, SCase{EM_BOX_BY_PERIOD, 1}, SCase{EM_PLAY_BY_PLAY, 2},
                            SCase{5, 11}}) {
    SCOPED_TRACE(test.mode);
    // A new core for each case starts without an open game, but the window recorder is shared, so
    // its calls are cleared as well.
    const auto core = MakeCore(1);
    m_window.m_calls.clear();
    OpenGame(test.mode);
    EXPECT_EQ(core->OpenCompetition(0), 1);
    EXPECT_EQ(core->GetGameOpen(), 1);
    EXPECT_EQ(core->GetWebCast().GetGameStatus(), "In Progress");
    ASSERT_FALSE(m_window.m_calls.empty());
    EXPECT_EQ(m_window.m_calls.back(), "OpenCompetitionFinalized");
    // The old game's views must go before the new one is shown.
    EXPECT_LT(IndexOf("DestroyGameViews"), IndexOf("SwitchToView " + std::to_string(test.view)));
    EXPECT_EQ(IndexOf("RunSelectCompDialog"), m_window.m_calls.size()) << "the caller opened the game";
    const std::vector<SWindowMessage> heard = m_otherProgram.Await(1);
    // The opening is announced as an update with code 4096 and the sport's number 5.
    EXPECT_TRUE(Contains(heard, SWindowMessage{Registered("TAVRIX_UPDATE_MESSAGE"), 4096, 5}));
    // The streamed front() is evaluated only when the expectation fails, and then the list has at
    // least one text.
    EXPECT_TRUE(m_prompt->Texts().empty()) << m_prompt->Texts().front();
  }
}

TEST_F(FrameGameTest, TheOpenGameDialogDecidesWhetherAnythingOpens) {
  const auto core = MakeCore(1);
  const uint32_t compId = AddGame(CS_INCOMPLETE, EM_BOX_BY_PERIOD).GetAutoNumber();
  // Cancelling ends the opening at the dialog: no view is destroyed or switched, and the open flag
  // stays 0.
  m_window.m_nSelectCompResult = platform::IDCANCEL;
  EXPECT_EQ(core->OpenCompetition(1), 0);
  EXPECT_EQ(m_window.m_calls, std::vector<std::string>{"RunSelectCompDialog"});
  EXPECT_EQ(core->GetGameOpen(), 0);

  m_window.m_calls.clear();
  // The scripted dialog opens the game itself, because after IDOK the frame takes up whatever
  // Game() holds.
  m_window.m_selectComp = [&] { Game()->OpenComp(kSeason, compId, 1); };
  m_window.m_nSelectCompResult = platform::IDOK;
  EXPECT_EQ(core->OpenCompetition(1), 1);
  EXPECT_EQ(m_window.m_switched, std::vector<int>{1});
  EXPECT_EQ(core->GetGameOpen(), 1);
}

TEST_F(FrameGameTest, TheWebcastAutoStartIsAskedOnlyForGamesEnteredLive) {
  // Declared before the clients, so it is destroyed after them.
  CScopedWebCastComponent component;
  component.Object().m_bEnabled = 1;
  CTavrixWebCastClients clients;
  m_profile.Store("Preferences", "Auto Start Webcast", "1");
  const std::string question = "Webcast Is Set To Auto Start. Start Webcast For This Competition?";

  const auto core = MakeCore(1);
  OpenGame(EM_BOX_GAME_TOTALS);
  core->OpenCompetition(0);
  EXPECT_TRUE(m_prompt->Texts().empty()) << "box-score games are never asked about";

  OpenGame(EM_PLAY_BY_PLAY);
  // The live game gets the question, and a yes reaches the component as "Restart", not "Start".
  m_prompt->Answer(platform::IDYES);
  core->OpenCompetition(0);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{question});
  EXPECT_NE(std::find(component.Object().m_calls.begin(), component.Object().m_calls.end(), "Restart"),
            component.Object().m_calls.end());
  // "In Progress", the status set at opening, is published to the component as "x".
  EXPECT_NE(std::find(component.Object().m_options.begin(), component.Object().m_options.end(), "CurGameStatus=x"),
            component.Object().m_options.end());
}

TEST_F(FrameGameTest, OnTheCentralServicesGameDayTheWebcastStartsUnaskedForALiveGame) {
  CScopedWebCastComponent component;
  component.Object().m_bEnabled = 1;
  // With this flag set, a game of today that has a league id starts its webcast without the
  // question, even though the fixture stored "0" for auto start.
  component.Object().m_bVentoraEnabled = 1;
  CTavrixWebCastClients clients;
  // The same date and league id would also bring up the roster download, whose prompt would break
  // the check for no questions.
  m_profile.Store("Preferences", "Prompt Download Roster", "0");
  const auto core = MakeCore(1);
  for (const uint8_t mode : {EM_BOX_GAME_TOTALS, EM_PLAY_BY_PLAY}) {
    SCOPED_TRACE(mode);
    component.Object().m_calls.clear();
    OpenGame(mode, CS_INCOMPLETE, true, 4242);
    core->OpenCompetition(0);
    const std::vector<std::string>& calls = component.Object().m_calls;
    // Only the play-by-play game starts the component. The calls are cleared for each mode, so the
    // two counts do not add up.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Start"), mode == EM_PLAY_BY_PLAY ? 1 : 0);
    EXPECT_TRUE(m_prompt->Texts().empty());
  }
}

TEST_F(FrameGameTest, ATodaysGameOffersTheRosterDownloadOfItsReportingTeams) {
  // The teams differ in their code, "H100" against "99999"; only the home team is offered a
  // download below.
  SetTeam(m_home, "Hawks", "H100", 77);
  SetTeam(m_visitor, "Owls", "99999", 78);
  const auto core = MakeCore(1);

  // No profile of the season: said, and the game opens all the same.
  OpenGame(EM_BOX_GAME_TOTALS, CS_INCOMPLETE, true, 4242);
  EXPECT_EQ(core->OpenCompetition(0), 1);
  EXPECT_EQ(m_prompt->Texts(),
            std::vector<std::string>{std::string("Cannot download the roster for either team in this competition "
                                                 "because there is not a\nVentora profile configured for the season: ") +
                                     kSeason + "."});
  EXPECT_EQ(m_window.m_switched.back(), 0);
  EXPECT_TRUE(m_downloads.empty());

  // A profile of the season: the home team is asked about, the team that
  // never reports is not.
  centralsync_testing::SaveProfile(3, kSeason, 0, CTavrixVentoraProfile::TYPE_RETRIEVE);
  m_prompt->Clear();
  m_prompt->Answer(platform::IDYES);
  OpenGame(EM_BOX_GAME_TOTALS, CS_INCOMPLETE, true, 4242);
  core->OpenCompetition(0);
  EXPECT_EQ(m_prompt->Texts(),
            std::vector<std::string>{"Would you like to update the Tavrix roster for Hawks from the Ventora site?"});
  // Profile 3 was saved for team 0, not for a particular team, and still serves the home team. The
  // yes makes it an "asked" download.
  EXPECT_EQ(m_downloads, std::vector<std::string>{"3 " + std::to_string(m_home) + " asked"});

  // The team's own full profile, once synchronised, downloads unasked.
  centralsync_testing::SaveProfile(1, kSeason, m_home, CTavrixVentoraProfile::TYPE_FULL);
  // The mark is kept in the season's own configuration file under the team's number. Profile 3 is
  // still saved, so the result also shows that the team's own profile 1 is preferred to it.
  platform::IniFile(GTavrixNameGenerator::GetConfigIniSeasonPath(kSeason))
      .WriteString("ZovazSync", "HasSynced_" + std::to_string(m_home), "1");
  m_prompt->Clear();
  m_downloads.clear();
  OpenGame(EM_BOX_GAME_TOTALS, CS_INCOMPLETE, true, 4242);
  core->OpenCompetition(0);
  EXPECT_TRUE(m_prompt->Texts().empty());
  EXPECT_EQ(m_downloads, std::vector<std::string>{"1 " + std::to_string(m_home) + " automatic"});

  // Not today, or without a league id: nothing is offered.
  m_downloads.clear();
  // Each of these two games lacks one condition: the first has the league id but not today's date,
  // the second the date but no league id.
  OpenGame(EM_BOX_GAME_TOTALS, CS_INCOMPLETE, false, 4242);
  core->OpenCompetition(0);
  OpenGame(EM_BOX_GAME_TOTALS, CS_INCOMPLETE, true, 0);
  core->OpenCompetition(0);
  EXPECT_TRUE(m_downloads.empty());
  EXPECT_TRUE(m_prompt->Texts().empty());
}

TEST_F(FrameGameTest, ClosingTellsEveryoneWritesTheSeasonFilesAndBringsTheWelcomePageBack) {
  m_profile.Store("Preferences", "Output Season Xml", "1");
  m_profile.Store("Preferences", "Auto Start Chart Gen", "1");
  // The exports at closing are made for this default team, so without it the expected entries
  // would have no team to name.
  platform::IniFile(GTavrixNameGenerator::GetConfigIniSeasonPath(kSeason))
      .WriteString("CONFIG", "DefaultTeam", std::to_string(m_home));
  const auto core = MakeCore(1);
  OpenGame(EM_PLAY_BY_PLAY);
  core->OpenCompetition(0);
  EXPECT_TRUE(core->IsChartGenRunning());
  // Waits for the opening's broadcast to arrive, so that it is not still on its way when closing
  // starts.
  m_otherProgram.Await(1);
  m_window.m_calls.clear();

  core->CloseCompetition();
  EXPECT_EQ(core->GetWebCast().GetGameStatus(), "");
  EXPECT_EQ(core->GetGameOpen(), 0);
  EXPECT_FALSE(Game()->IsCompOpen());
  EXPECT_FALSE(core->IsChartGenRunning());
  EXPECT_EQ(m_window.m_chartTimer, (std::vector<bool>{true, false}));
  // The active view's edit is committed before that view is replaced, and the welcome page is
  // refreshed after the switch to it.
  EXPECT_EQ(m_window.m_calls,
            (std::vector<std::string>{"CommitActiveViewEdit", "SwitchToView 11", "RefreshWelcomePage"}));
  EXPECT_EQ(m_exportingApp.m_exports, (std::vector<std::string>{"season.xml " + std::to_string(m_home) + " 1 1",
                                                                "gamebygame.xml " + std::to_string(m_home)}));
  EXPECT_EQ(m_exportingApp.m_folder, GTavrixNameGenerator::GetCommonTavrixAppPath().parent_path());
  EXPECT_TRUE(Contains(m_otherProgram.Await(2), SWindowMessage{Registered("TAVRIX_EXIT_INTERFACE"), 0, 5}));
}

TEST_F(FrameGameTest, StartingAWebcastThatIsNotInstalledStillEmptiesTheTemporaryTables) {
  const auto core = MakeCore(1);
  OpenGame(EM_BOX_GAME_TOTALS);
  // Puts a row in each table, so a count of 0 afterwards can come only from the emptying.
  // TEMP_SEASON is created here to show that this sport leaves it alone.
  RunSql(SeasonFile(kSeason), "INSERT INTO SEASONPLAYED (COMPID, PLRID, PERIODNUM) VALUES (1, 1, 1); INSERT INTO SUM_TEAM (TMID) VALUES (1);"
                              "CREATE TABLE TEMP_SEASON (PLRID LONG); INSERT INTO TEMP_SEASON VALUES (1);");
  // No scripted component exists in this test, so the webcast counts as not installed. Starting
  // stays silent about that, while stopping below reports it.
  core->GetWebCast().OnWebcastStart();
  EXPECT_TRUE(m_prompt->Texts().empty());
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM SEASONPLAYED"), "0");
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM SUM_TEAM"), "0");
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM TEMP_SEASON"), "1") << "baseball's table alone";

  core->GetWebCast().OnWebcastStop();
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Webcast Is Not Installed!"});
}

TEST_F(FrameGameTest, TheGameStatusCommandsCheckOneStatusAndTellTheWebcast) {
  CScopedWebCastComponent component;
  CTavrixWebCastClients clients;
  const auto core = MakeCore(1);
  // The first argument of Checked is enabled, the second checked. Without a game the command is
  // disabled but still carries the mark.
  EXPECT_EQ(core->GetCommandState(CTavrixFrameWebCast::kInProgress), STavrixCommandState::Checked(false, true))
      << "no game: no status, and In Progress shows checked";
  OpenGame(EM_PLAY_BY_PLAY);
  core->OpenCompetition(0);
  // Opening the game has already published a status, so the options are cleared to leave those of
  // the two commands.
  component.Object().m_options.clear();
  EXPECT_TRUE(core->OnCommand(CTavrixFrameWebCast::kPregame));
  EXPECT_EQ(core->GetCommandState(CTavrixFrameWebCast::kPregame), STavrixCommandState::Checked(true, true));
  EXPECT_EQ(core->GetCommandState(CTavrixFrameWebCast::kInProgress), STavrixCommandState::Checked(true, false));
  EXPECT_TRUE(core->OnCommand(CTavrixFrameWebCast::kInProgress));
  EXPECT_EQ(core->GetCommandState(CTavrixFrameWebCast::kInProgress), STavrixCommandState::Checked(true, true));
  EXPECT_EQ(core->GetCommandState(CTavrixFrameWebCast::kPregame), STavrixCommandState::Checked(true, false));
  EXPECT_EQ(core->GetWebCast().GetGameStatus(), "In Progress");
  // "Pregame" is published as its own text, whereas "In Progress" is published as "x" although
  // GetGameStatus returns the full words.
  EXPECT_EQ(component.Object().m_options,
            (std::vector<std::string>{"CurGameStatus=Pregame", "CurGameStatus=x"}));
  // The calls were not cleared after opening, so the count of two also shows that opening made no
  // title call of this kind.
  EXPECT_EQ(std::count(m_window.m_calls.begin(), m_window.m_calls.end(), "UpdateFrameTitle"), 2);
}

TEST_F(FrameGameTest, TheFinalUploadWaitGivesUpAfterFifteenSeconds) {
  CScopedWebCastComponent component;
  component.Object().m_bRunning = 1;
  // Stays TRUE for the whole test, so nothing but the time limit can end the wait.
  component.Object().m_optionValues["Process"] = "TRUE";
  CTavrixWebCastClients clients;
  const auto core = MakeCore(1);
  // Without this clock the steady clock would be used and the test would really sleep for 15
  // seconds.
  CSteppingClock clock;
  core->GetWebCast().SetWaitClock(&clock);
  OpenGame(EM_PLAY_BY_PLAY);
  m_prompt->Answer(platform::IDYES);
  core->GetWebCast().ShouldDoFinalWebcastUpload();
  EXPECT_EQ(clock.m_nNow, 15000);
  // 15000 ms in steps of 500 is 30 sleeps; reads at 0, 500 and so on up to 15000 make 31, and the
  // question's read makes 32.
  EXPECT_EQ(component.Object().m_optionReads["Process"], 32) << "the question's read, then every 500 ms";
  EXPECT_TRUE(component.Object().m_bRunning) << "waited, not stopped";

  // Declining the wait stops the webcast.
  m_prompt->Clear();
  // "Process" still reads TRUE, so the same question comes up and the answer alone decides between
  // waiting and stopping.
  m_prompt->Answer(platform::IDNO);
  core->GetWebCast().ShouldDoFinalWebcastUpload();
  EXPECT_FALSE(component.Object().m_bRunning);
}

TEST_F(FrameGameTest, AFinishedGameWithPendingChangesOffersOneLastUpload) {
  CScopedWebCastComponent component;
  component.Object().m_bRunning = 1;
  // Marks changes not yet uploaded. "Process" is not set here, so the frame offers a last upload
  // instead of waiting for a running one.
  component.Object().m_optionValues["Dirty"] = "TRUE";
  CTavrixWebCastClients clients;
  const auto core = MakeCore(1);
  const uint32_t compId = AddGame(CS_COMPLETE, EM_PLAY_BY_PLAY).GetAutoNumber();
  {
    // Saves a document with one period, one start-of-play event and one segment, so the finished
    // game has content. The inner scope destroys the document before the game is opened.
    CTavrixPbpDoc document(0);
    document.GetCompetition()->SetCOMPID(compId);
    auto* period = new CTavrixPeriod(1);
    document.GetCompetition()->AddPeriod(period, nullptr);
    auto* event = new CTavrixEvent(kEventStartOfPlay, TTmID(m_home));
    period->AddEvent(event, nullptr);
    event->AddSegment(new CTavrixSegment, nullptr);
    document.OnSaveDocument(PbpFile(compId));
  }
  ASSERT_EQ(Game()->OpenComp(kSeason, compId, 1), 1);
  m_prompt->Answer(platform::IDYES);
  core->GetWebCast().ShouldDoFinalWebcastUpload();
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"There are pending changes that need to be uploaded for the "
                                                        "webcast file. Do you want to upload one final time?\n\n"
                                                        "The final upload may take a few seconds to complete."});
  // The order matters: the upload has to be requested while the component still runs, and Stop
  // comes after it.
  EXPECT_EQ(component.Object().m_calls, (std::vector<std::string>{"FinalUpload", "Stop"}));
}

TEST_F(FrameGameTest, TheViewCommandsFollowTheEntryModeOfTheGame) {
  const auto core = MakeCore(1);
  OpenGame(EM_BOX_BY_PERIOD);
  core->OpenCompetition(0);
  // A game entered by period enables both box-score views but not play-by-play. The check mark
  // follows the view in front.
  EXPECT_EQ(core->GetCommandState(CTavrixFrameGame::kViewBoxByGame), STavrixCommandState::Checked(true, false));
  EXPECT_EQ(core->GetCommandState(CTavrixFrameGame::kViewBoxByPeriod), STavrixCommandState::Checked(true, true));
  EXPECT_EQ(core->GetCommandState(CTavrixFrameGame::kViewPlaybyplay), STavrixCommandState::Checked(false, false));
  m_window.m_switched.clear();
  // Returns true because the command was handled, even though the window is not asked to switch.
  EXPECT_TRUE(core->OnCommand(CTavrixFrameGame::kViewBoxByPeriod));
  EXPECT_TRUE(m_window.m_switched.empty()) << "the view in front already shows it";
  EXPECT_TRUE(core->OnCommand(CTavrixFrameGame::kViewBoxByGame));
  EXPECT_EQ(m_window.m_switched, std::vector<int>{0});
}

TEST_F(FrameGameTest, OnlyBasketballChecksItsTwoClickTables) {
  // Soccer gets 1 although its season has no such table, because the check applies to basketball
  // alone.
  EXPECT_EQ(CTavrixFrameGame::VerifyTwoClickPlayByPlayTable(), 1);
  GTavrixNameGenerator::SetSportAbbrev("vxbb");
  EXPECT_EQ(CTavrixFrameGame::VerifyTwoClickPlayByPlayTable(), 0) << "the season has no PLAYBYPLAY table";
  // The abbreviation is static and outlives the test, so it is set back before later tests in the
  // same process read it.
  GTavrixNameGenerator::SetSportAbbrev("VXSOC");
}

}  // namespace
