/*
 * Exercises the frame's message table and CTavrixFrameCore, with recorders in place of the ports,
 * the entry bar, the window and a second program on the message bus. Tests hand messages to
 * PreTranslateMessage or call OnTimer and OnClose, then read what the recorders collected. The
 * first argument of MakeCore chooses the route: 0 sends text through the main port, 1 broadcasts
 * window messages. Await is used where broadcasts are expected, Settle where silence or a running
 * total is checked.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/database/records/ChangeCodes.h"
#include "engine/database/records/DBBase.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/tree/testing/RecordingEntryBar.h"
#include "engine/shell/frame/core/FrameCore.h"
#include "engine/shell/frame/testing/FrameFixture.h"
#include "platform/settings/IniFile.h"
#include "platform/sys/WindowMessageRegistry.h"
#include "platform/sys/testing/MessageBusFixture.h"

namespace {

using Name = CTavrixFrameMessages::EName;
using platform::SWindowMessage;

// Registering a name again gives the id already assigned to it, so a test can address the frame's
// messages without holding its table.
uint32_t Registered(const char* name) { return platform::CWindowMessageRegistry::RegisterWindowMessage(name); }

// The code travels in wParam and the key in lParam. Interface requests use the same envelope, with
// a registered id in place of a change code.
MSG Change(uint32_t code, intptr_t key) { return MSG{CTavrixFrameMessages::kChangeMessage, code, key}; }

class FrameCoreTest : public frame_testing::FrameCoreFixture {
 protected:
  // The game is opened in Game() alone. The core's own open flag is set separately through
  // SetGameOpen, and the timer tests depend on that difference.
  FrameCoreTest() {
    m_game = AddGame(CS_INCOMPLETE);
    EXPECT_EQ(Game()->OpenComp(kSeason, m_game.GetAutoNumber(), 1), 1);
  }

  CRecordingEntryBar m_bar;
  CTavrixDBCompRec m_game;
};

// Compares an ordered list, not a set, so a name inserted in the middle or moved fails here even
// when all names are registered.
TEST(FrameMessagesTest, TheFrameRegistersItsTwentySevenNamesInTableOrder) {
  CTavrixFrameMessages messages;
  const std::vector<std::string> expected = {
      "TAVRIX_GAME_CLOCK", "TAVRIX_PLAY_CLOCK", "TAVRIX_GAME_START_STOP", "TAVRIX_PLAY_START_STOP",
      "TAVRIX_EXIT_INTERFACE", "TAVRIX_UPDATE_MESSAGE", "TAVRIX_LAST_PLAY_STRING", "TAVRIX_LAST_OPEN_SEASON",
      "TAVRIX_LAST_OPEN_COMP", "TAVRIX_NUM_OF_PERIODS", "TAVRIX_MLB", "TAVRIX_BASEBALL_BALLS_STRIKES_OUTS",
      "TAVRIX_BASEBALL_HIT_ERROR", "TAVRIX_801", "TAVRIX_802", "TAVRIX_FOOTBALL_CUR_DRIVE", "TAVRIX_ENTRY_MODE",
      "TAVRIX_EXIT_TWO_CLICK", "TAVRIX_BULLPEN", "TAVRIX_REMAINING_PITCHERS", "TAVRIX_UPDATE_TWO_CLICK_CLOCK",
      "TAVRIX_TWO_CLICK_AUTO_REBUILD", "TAVRIX_MESSAGING", "UpdateSeasonCompid", "TAVRIX_BASEBALL_CURRENT_BATTER",
      "TAVRIX_GAME_OPEN_CHANGE", "StandingsUpdated"};
  std::vector<std::string> names;
  for (uint32_t id : messages.Ids()) {
    EXPECT_GE(id, platform::kFirstRegisteredMessage);
    names.push_back(platform::CWindowMessageRegistry::GetWindowMessageName(id));
  }
  EXPECT_EQ(names, expected);
  // The number the database uses and the one the frame filters on must be equal, or record changes
  // would pass the frame unrecognised.
  EXPECT_EQ(CTavrixFrameMessages::kChangeMessage, ITavrixDBBase::kChangeMessage);
  EXPECT_EQ(CTavrixFrameMessages::kChangeMessage, 0x87D0u);
}

TEST_F(FrameCoreTest, NetworkModeSendsEachChangeThenTheOpenGameAndTheViewHearOfIt) {
  const auto core = MakeCore(0);
  EXPECT_EQ(m_ports.m_atCreation, std::vector<bool>{true}) << "network mode opens the main port";
  // Changed directly in the season file, so the open game still holds the old abbreviation until
  // the change message makes it reload the team.
  Execute("UPDATE TEAMS SET ABBREV='XYZ2' WHERE TMID=" + std::to_string(m_home));

  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(core->PreTranslateMessage(Change(kChangeTeam, m_home)), 1);
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(10)) << "the short wait";
  EXPECT_EQ(core->PreTranslateMessage(Change(kChangeCompetition, m_game.GetAutoNumber())), 1);

  // The update type in the text is the numeric change code: 16 for a team, 64 for a competition.
  // The record's key is not part of the text.
  const auto updates = [](int code) {
    return "<Updates>\n\t<Sport>VXSOC</Sport>\n\t<UpdateDB>Y</UpdateDB>\n\t<UpdateType>" + std::to_string(code) +
           "</UpdateType>\n\t<LastPlayString></LastPlayString>\n</Updates>";
  };
  EXPECT_EQ(m_ports.m_mainPort, (std::vector<std::string>{updates(16), updates(64)}));
  CTavrixDBTeamRec held(m_home);
  // Asks the open game rather than the season file, so the new abbreviation shows the reload and
  // not merely the SQL update.
  Game()->GetTeam(held);
  EXPECT_EQ(held.m_sAbbrev, "XYZ2") << "the open game reloaded its changed team";
  ASSERT_EQ(m_window.m_relayed.size(), 2u);
  EXPECT_EQ(m_window.m_relayed[0].wParam, 16u);
  EXPECT_EQ(m_window.m_relayed[0].lParam, static_cast<intptr_t>(m_home));
  EXPECT_EQ(m_window.m_relayed[1].wParam, 64u);
  EXPECT_TRUE(m_otherProgram.Settle().empty()) << "network mode broadcasts nothing";
}

TEST_F(FrameCoreTest, MessageModeBroadcastsEachChangeWithTheSportsNumber) {
  const auto core = MakeCore(1);
  EXPECT_EQ(m_ports.m_atCreation, std::vector<bool>{false});
  core->PreTranslateMessage(Change(kChangeTeam, m_home));
  core->PreTranslateMessage(Change(kChangeCompetition, 9));
  const uint32_t update = Registered("TAVRIX_UPDATE_MESSAGE");
  // The broadcast holds the change code and the sport's number 5. The key, 9 for the second
  // change, does not go out, so a receiver learns what kind of record changed but not which one.
  EXPECT_EQ(m_otherProgram.Await(2), (std::vector<SWindowMessage>{{update, 16, 5}, {update, 64, 5}}));
  EXPECT_TRUE(m_ports.m_mainPort.empty());
  EXPECT_EQ(m_window.m_relayed.size(), 2u);
}

TEST_F(FrameCoreTest, SilentModeConsumesAChangeAndDoesNothingMore) {
  // The second argument switches silent mode on. Mode 0 would otherwise send the text through the
  // port and relay the change to the window.
  const auto core = MakeCore(0, 1);
  EXPECT_FALSE(core->WantsStatusTimer());
  EXPECT_EQ(core->PreTranslateMessage(Change(kChangeTeam, m_home)), 1);
  EXPECT_TRUE(m_ports.m_mainPort.empty());
  EXPECT_TRUE(m_window.m_relayed.empty()) << "not even the view refresh";
}

TEST_F(FrameCoreTest, InterfaceRequestsGoOutInTheModeInForceAndAreNotRelayed) {
  const CTavrixFrameMessages ids;
  // One request with its expected output on both routes. An empty message list is itself an
  // expectation: in message mode that request broadcasts nothing.
  struct SCase {
    Name request;
    intptr_t lParam;
    std::string network;                 // the text sent in network mode
    std::vector<SWindowMessage> message;  // the broadcasts in message mode
  };
  // The request's lParam comes back as the broadcast's wParam, so batter 12 gives {id, 12, 5}. The
  // bullpen request ends in 1 instead of the sport's number 5.
  const std::vector<SCase> cases = {
      {Name::k802, 0, "<802/>", {{ids[Name::k802], 0, 5}}},
      {Name::kFootballCurDrive, 0, "<fbdrive>\n\t<Sport>VXSOC</Sport>\n\t<cur 3rd />\n\t</fbdrive>", {}},
      {Name::kBaseballBallsStrikesOuts, 7, "<MLB>\n\t<Sport>VXSOC</Sport>\n\t<BSO_Update>7</BSO_Update>\n\t</MLB>", {}},
      {Name::kBaseballHitError, 8,
       "<MLB>\n\t<Sport>VXSOC</Sport>\n\t<HitError Update>8</HitError Update>\n\t</MLB>", {}},
      {Name::kBullpen, 4, "<BULLPEN></BULLPEN>", {{ids[Name::kBullpen], 4, 1}}},
      {Name::kBaseballCurrentBatter, 12, "<VXBA><CurrentBatter>12</CurrentBatter></VXBA>",
       {{ids[Name::kBaseballCurrentBatter], 12, 5}}},
  };
  for (int mode : {0, 1}) {
    const auto core = MakeCore(mode);
    // The drive request has no text of its own; the stored "3rd" is placed inside the tag, giving
    // "<cur 3rd />".
    core->SetCurrentFootballDrive("3rd");
    for (const SCase& c : cases) {
      SCOPED_TRACE(platform::CWindowMessageRegistry::GetWindowMessageName(ids[c.request]));
      m_ports.m_mainPort.clear();
      // The other program's record keeps growing across cases, so its size before the call marks
      // where this case begins. With two messages already heard, the slice compared below starts
      // at index 2.
      const size_t heardBefore = m_otherProgram.Settle().size();
      EXPECT_EQ(core->PreTranslateMessage(Change(ids[c.request], c.lParam)), 1);
      if (mode) {
        EXPECT_TRUE(m_ports.m_mainPort.empty());
        const std::vector<SWindowMessage> heard = m_otherProgram.Settle();
        EXPECT_EQ(std::vector<SWindowMessage>(heard.begin() + static_cast<ptrdiff_t>(heardBefore), heard.end()),
                  c.message);
      } else {
        EXPECT_EQ(m_ports.m_mainPort, std::vector<std::string>{c.network});
      }
    }
  }
  EXPECT_TRUE(m_window.m_relayed.empty());
}

TEST_F(FrameCoreTest, AQuickDisplayRequestFillsTheSharedBlockBeforeItsBroadcast) {
  const auto core = MakeCore(1);
  const std::string request = "<801><Line1>Goal!</Line1></801>";
  core->SetPending801(request);
  const uint32_t id801 = Registered("TAVRIX_801");
  EXPECT_EQ(core->PreTranslateMessage(Change(id801, 0)), 1);
  EXPECT_EQ(m_otherProgram.Await(1), (std::vector<SWindowMessage>{{id801, 0, 5}}));
  // Opens the block by name as another process would: the message name behind the leading slash
  // that shm_open expects.
  const int fd = shm_open("/TAVRIX_801", O_RDONLY, 0);
  ASSERT_GE(fd, 0);
  // One byte longer than the request and filled with 'x', so the terminating zero compared below
  // must have been read from the block.
  std::string block(request.size() + 1, 'x');
  EXPECT_EQ(pread(fd, block.data(), block.size(), 0), static_cast<ssize_t>(block.size()));
  close(fd);
  EXPECT_EQ(block, request + '\0');

  // In network mode the pending text itself goes out through the port, so SetPending801 serves
  // both routes.
  const auto network = MakeCore(0);
  network->SetPending801(request);
  network->PreTranslateMessage(Change(id801, 0));
  EXPECT_EQ(m_ports.m_mainPort, std::vector<std::string>{request});
}

TEST_F(FrameCoreTest, TheClockOfTheInterfaceProgramReachesTheBarOnlyWithTheSportsNumber) {
  const auto core = MakeCore(1);
  const uint32_t clock = Registered("TAVRIX_GAME_CLOCK");
  const uint32_t startStop = Registered("TAVRIX_GAME_START_STOP");
  // lParam carries the sport's number. Only 5 is accepted here; 3 returns 0, which leaves the
  // message unhandled, and the log below confirms that 755 did not reach the bar.
  EXPECT_EQ(core->PreTranslateMessage({clock, 754, 5}), 1);
  EXPECT_EQ(core->PreTranslateMessage({clock, 755, 3}), 0) << "another sport program's clock";
  EXPECT_EQ(core->PreTranslateMessage({startStop, 1, 5}), 1);
  EXPECT_EQ(m_bar.m_log, (std::vector<std::string>{"clock 754", "start stop 1"}));
  {
    // The returned registration keeps the null client in force for this block, so it has to be
    // held in a named variable.
    const auto noBar = GTavrixPlayDialogClient::Install(nullptr);
    EXPECT_EQ(core->PreTranslateMessage({clock, 756, 5}), 1) << "no bar: still consumed";
  }

  // The core was made in message mode. TAVRIX_MESSAGING makes it read the stored 0, which is why
  // the standings update that follows leaves through the port and not as a broadcast.
  m_profile.Store("Preferences", "VXTI Message Mode", "0");
  EXPECT_EQ(core->PreTranslateMessage({Registered("TAVRIX_MESSAGING"), 0, 5}), 0);
  EXPECT_EQ(core->GetLink().GetMessageMode(), 0) << "the mode is read again";
  EXPECT_EQ(core->PreTranslateMessage({Registered("StandingsUpdated"), 0, 0}), 1);
  EXPECT_EQ(m_ports.m_mainPort, std::vector<std::string>{"<Standings></Standings>"});
}

TEST_F(FrameCoreTest, TheStatusTimerSendsOnlyWhileAGameIsOpen) {
  const auto core = MakeCore(1);
  EXPECT_TRUE(core->WantsStatusTimer());
  // Sends nothing although the fixture's game is open in Game(): the core's own flag decides.
  core->OnTimer(CTavrixFrameCore::kStatusTimer);
  EXPECT_TRUE(m_otherProgram.Settle().empty());
  core->SetGameOpen(1);
  core->OnTimer(CTavrixFrameCore::kStatusTimer);
  EXPECT_EQ(m_otherProgram.Await(4).size(), 4u);
  // This timer calls the entry bar, not the other program.
  core->OnTimer(CTavrixFrameCore::kWebCastStatusTimer);
  EXPECT_EQ(m_bar.m_log, std::vector<std::string>{"webcast status"});
}

TEST_F(FrameCoreTest, TheChartTimerRunsOnlyWhileAGameIsOpen) {
  const auto core = MakeCore(1);
  EXPECT_EQ(CTavrixFrameCore::ShouldAutoStartChartGen(), 0);
  core->StartChartGen();
  core->OnTimer(CTavrixFrameCore::kChartTimer);
  EXPECT_TRUE(m_window.m_chartTimer.empty()) << "no game open";
  core->SetGameOpen(1);
  core->StartChartGen();
  core->StartChartGen();
  // The recorder notes a start as true and a stop as false, so one entry after two calls shows
  // that the second found the timer running.
  EXPECT_EQ(m_window.m_chartTimer, std::vector<bool>{true}) << "started once";
  core->OnTimer(CTavrixFrameCore::kChartTimer);
  EXPECT_EQ(m_window.m_nChartUpdates, 1);
  core->CloseCompetition();
  EXPECT_EQ(m_window.m_chartTimer, (std::vector<bool>{true, false})) << "closing the game stops it";
  // A tick that arrives after the stop must not ask for another chart update, so the count stays
  // at 1.
  core->OnTimer(CTavrixFrameCore::kChartTimer);
  EXPECT_EQ(m_window.m_nChartUpdates, 1);
}

TEST_F(FrameCoreTest, StartingTheInterfaceProgramFirstHasTheBarReadItsTimingMode) {
  const auto core = MakeCore(1);
  EXPECT_EQ(core->StartInterface(), 0) << "no interface program beside the tests";
  // The bar is called although the start then fails, which shows that its call does not depend on
  // the program being found.
  EXPECT_EQ(m_bar.m_log, std::vector<std::string>{"interface mode"});
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"ERROR: Could not start VXTI"});
}

TEST_F(FrameCoreTest, ClosingWithAGameOpenAsksThenTellsTheInterfaceProgramAndClosesTheGame) {
  const auto core = MakeCore(1);
  const std::string question = "Please Verify:\nDo you wish to EXIT the program?";
  // Answers are queued before the call because OnClose asks and waits for the reply within it.
  m_prompt->Answer(platform::IDNO);
  EXPECT_EQ(core->OnClose(), 0);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{question});
  EXPECT_TRUE(Game()->IsCompOpen()) << "the program goes on";
  EXPECT_TRUE(m_otherProgram.Settle().empty());

  m_prompt->Clear();
  m_prompt->Answer(platform::IDYES);
  EXPECT_EQ(core->OnClose(), 1);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{question});
  EXPECT_FALSE(Game()->IsCompOpen());
  EXPECT_EQ(m_profile.Stored("Preferences", "Is Game Open"), "0");
  const std::vector<SWindowMessage> heard = m_otherProgram.Await(2);
  // Closing also broadcasts something else, so the exit message is searched for instead of being
  // compared by position.
  EXPECT_NE(std::find(heard.begin(), heard.end(), SWindowMessage{Registered("TAVRIX_EXIT_INTERFACE"), 0, 5}),
            heard.end());
  // View 11 is the one the frame goes back to when a game closes.
  EXPECT_EQ(m_window.m_switched, std::vector<int>{11});

  // No game open, or the question switched off: never asked.
  m_prompt->Clear();
  EXPECT_EQ(core->OnClose(), 1);
  // The confirmed close above shut the game. Opening it again means that the missing question
  // comes from SetVerifyExit(0), not from the lack of an open game.
  EXPECT_EQ(Game()->OpenComp(kSeason, m_game.GetAutoNumber(), 1), 1);
  core->SetVerifyExit(0);
  EXPECT_EQ(core->OnClose(), 1);
  EXPECT_TRUE(m_prompt->Texts().empty());
}

}  // namespace
