/*
 * Runs the Ventora commands against a real season and opened game, then compares three records:
 * the prompt's texts, the frame hooks called, and the sync requests caught by the fixture's
 * runner. The runner answers IDCANCEL in place of a dialog, so a recorded request shows how far a
 * command got, not that a sync succeeded. A test first stores profiles and opens a game, clears
 * the prompt where texts are compared, queues answers, and then calls the command. Frame calls and
 * requests pile up within a test, so a second command is checked against the running total.
 */
#include <gtest/gtest.h>

#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/tree/testing/RecordingEntryBar.h"
#include "engine/shell/ventora/tests/VentoraFixture.h"
#include "platform/sys/WindowMessageRegistry.h"
#include "platform/sys/testing/MessageBusFixture.h"

namespace {

using ventora_testing::VentoraTest;
using Profile = CTavrixVentoraProfile;

constexpr const char kAskFinished[] = "Would you like to mark this competition as finished before syncing?";
constexpr const char kAskIncomplete[] = "Please verify that you wish to sync an incomplete competition?";

// One path through the questions. The answers are used in the order queued, and the questions must
// match in text and order, so a question too many fails the case as well.
struct SSyncCase {
  const char* name;
  std::vector<platform::MessageAnswer> answers;
  std::vector<std::string> questions;
  std::vector<std::string> frameCalls;  // after the game file hooks
  bool synchronised;
};

// Googletest builds a new fixture for each case, so recorded calls and requests start empty.
class SyncGameTest : public VentoraTest, public ::testing::WithParamInterface<SSyncCase> {};

// An unfinished play-by-play game: finished when the user says so, else
// synchronised only when the user confirms; the statistics are rebuilt
// silently, and only during the rebuild.
TEST_P(SyncGameTest, AnUnfinishedGameAsksItsQuestions) {
  const SSyncCase& test = GetParam();
  AddProfile(4, Profile::TYPE_SINGLE, m_home);
  const uint32_t game = OpenGame(0, 7001, CS_NOT_STARTED, EM_PLAY_BY_PLAY);
  // Cleared after the game is opened, so that the comparison below covers just what the command
  // asks.
  m_prompt->Clear();
  for (const platform::MessageAnswer answer : test.answers) m_prompt->Answer(answer);

  m_commands.OnVentoraSyncGame();

  EXPECT_EQ(m_prompt->Texts(), test.questions);
  EXPECT_EQ(m_frame.m_calls, test.frameCalls);
  // The frame's hook records the flag as 1 while it runs; reading 0 here shows that the command
  // puts it back afterwards.
  EXPECT_EQ(GTavrixActiveCompClient::GetSilentRebuild(), 0);
  // An ASSERT, because front() below must not run on an empty vector.
  ASSERT_EQ(m_syncRuns.size(), test.synchronised ? 1u : 0u);
  if (!test.synchronised) return;
  const SQelSyncRequest& run = m_syncRuns.front();
  EXPECT_EQ(run.m_dwProfileId, 4u);
  EXPECT_EQ(run.m_strPassword, "");
  EXPECT_EQ(run.m_team.GetValue(), 0u);
  // The request carries the profile itself besides its id, unlike a request from the season menu,
  // whose profile is not valid.
  EXPECT_EQ(run.m_profile.GetProfileId(), 4u);
  EXPECT_EQ(run.m_dwCompId, game);
  EXPECT_EQ(run.m_eStart, QSS_SYNCHRONISE);
}

// Yes to the first question marks the game finished before the rebuild, and the second question is
// not asked. No then Yes rebuilds and syncs without "finished". No twice leaves the frame uncalled
// and no request behind.
INSTANTIATE_TEST_SUITE_P(
    Cases, SyncGameTest,
    ::testing::Values(SSyncCase{"MarkedFinished", {platform::IDYES}, {kAskFinished},
                                {"finished", "rebuild silently=1"}, true},
                      SSyncCase{"IncompleteConfirmed", {platform::IDNO, platform::IDYES},
                                {kAskFinished, kAskIncomplete}, {"rebuild silently=1"}, true},
                      SSyncCase{"IncompleteRefused", {platform::IDNO, platform::IDNO}, {kAskFinished, kAskIncomplete},
                                {}, false}),
    [](const ::testing::TestParamInfo<SSyncCase>& info) { return std::string(info.param.name); });

// With no profile stored, the one text is the refusal; the default game is complete, so it is not
// one of the unfinished games that bring questions.
TEST_F(VentoraTest, SyncGameWithoutProfileSaysSoAndOpensNothing) {
  OpenGame(0);
  m_prompt->Clear();
  m_commands.OnVentoraSyncGame();
  EXPECT_EQ(m_prompt->Texts(),
            std::vector<std::string>{
                "Cannot sync. Please configure a Ventora profile in this season for one of the two teams playing."});
  EXPECT_TRUE(m_syncRuns.empty());
}

TEST_F(VentoraTest, RosterDownloadNeedsAProfileOfTheSeason) {
  // The team fits but the season does not, so this profile must not be picked.
  AddProfile(3, Profile::TYPE_FULL, m_home, "Spring '25");
  OpenGame(0);
  m_prompt->Clear();
  m_commands.OnVentoraDownloadHomeRoster();
  EXPECT_EQ(m_prompt->Texts(),
            std::vector<std::string>{"Cannot download roster. Please create a profile for this season."});
  EXPECT_TRUE(m_syncRuns.empty());

  // Stored without a season argument, so it belongs to the open season. It is the home team's
  // profile, yet it serves the visitor's download: the request names the visitor as its team while
  // keeping profile 8.
  AddProfile(8, Profile::TYPE_FULL, m_home);
  m_commands.OnVentoraDownloadVisRoster();
  ASSERT_EQ(m_syncRuns.size(), 1u);
  EXPECT_EQ(m_syncRuns[0].m_dwProfileId, 8u);
  EXPECT_EQ(m_syncRuns[0].m_team.GetValue(), m_visitor);
  EXPECT_EQ(m_syncRuns[0].m_eStart, QSS_ROSTER_DOWNLOAD);
  EXPECT_EQ(m_syncRuns[0].m_strPassword, "");
}

// Although a profile and a game both exist, set-up passes on neither: both ids are 0 and the
// profile is not valid.
TEST_F(VentoraTest, SetupOpensTheDialogWithoutProfile) {
  AddProfile(3, Profile::TYPE_FULL, m_home);
  OpenGame(0);
  m_commands.OnVentoraConfigure();
  ASSERT_EQ(m_syncRuns.size(), 1u);
  EXPECT_EQ(m_syncRuns[0].m_dwProfileId, 0u);
  EXPECT_EQ(m_syncRuns[0].m_dwCompId, 0u);
  EXPECT_FALSE(m_syncRuns[0].m_profile.IsValid());
}

// Without a game every profile is listed; with one only the open season's
// full and retrieve profiles of its teams.
TEST_F(VentoraTest, TheSeasonMenuListsTheProfilesThatFitTheOpenGame) {
  const uint32_t other = AddTeam("OTH").m_ulTmID;
  AddProfile(1, Profile::TYPE_FULL, m_home);
  AddProfile(2, Profile::TYPE_RETRIEVE, m_visitor);
  AddProfile(3, Profile::TYPE_SINGLE, m_home);
  AddProfile(4, Profile::TYPE_FULL, other);
  AddProfile(5, Profile::TYPE_FULL, m_home, "Spring '25");
  // Loads the list afresh on each call, so the same lambda serves before and after the game is
  // opened.
  const auto ids = [this] {
    std::vector<uint32_t> listed;
    for (const Profile& profile : m_commands.LoadSeasonMenuProfiles()) listed.push_back(profile.GetProfileId());
    return listed;
  };
  EXPECT_EQ(ids(), (std::vector<uint32_t>{1, 2, 3, 4, 5}));

  const uint32_t game = OpenGame(0);
  // Profile 3 drops out for its type, 4 for its team and 5 for its season, which leaves 1 and 2.
  EXPECT_EQ(ids(), (std::vector<uint32_t>{1, 2}));

  // The handler takes the profile's id, not the menu command's number.
  m_commands.OnVentoraSeasonProfile(2);
  ASSERT_EQ(m_syncRuns.size(), 1u);
  EXPECT_EQ(m_syncRuns[0].m_dwProfileId, 2u);
  EXPECT_EQ(m_syncRuns[0].m_dwCompId, game);
  EXPECT_EQ(m_syncRuns[0].m_team.GetValue(), 0u);
  EXPECT_FALSE(m_syncRuns[0].m_profile.IsValid());
  // The command number lies 20 above the id here, and 32771 is past 32767, so it must not be
  // squeezed into a signed 16-bit value.
  EXPECT_EQ(CTavrixVentoraCommands::SeasonMenuCommand(Profile(32751)), 32771u);
}

TEST_F(VentoraTest, MenuStatesFollowTheOpenGame) {
  // With no game open, just the message centre of these four commands is enabled; opening a game
  // reverses that for the ones that find the ids they need.
  EXPECT_FALSE(m_commands.OnUpdateVentoraSyncGame().m_bEnabled);
  EXPECT_FALSE(m_commands.OnUpdateVentoraSubmitGameFile().m_bEnabled);
  EXPECT_TRUE(m_commands.OnUpdateVentoraShowMessageCenter().m_bEnabled);
  EXPECT_FALSE(m_commands.OnUpdateVentoraDownloadHomeRoster().m_bEnabled);

  OpenGame(0, 0);
  EXPECT_FALSE(m_commands.OnUpdateVentoraSyncGame().m_bEnabled);  // no league id
  EXPECT_FALSE(m_commands.OnUpdateVentoraSubmitReport().m_bEnabled);
  EXPECT_FALSE(m_commands.OnUpdateVentoraShowMessageCenter().m_bEnabled);

  OpenGame(0, 9001);
  EXPECT_TRUE(m_commands.OnUpdateVentoraSyncGame().m_bEnabled);
  EXPECT_TRUE(m_commands.OnUpdateVentoraSubmitGameFile().m_bEnabled);
  EXPECT_TRUE(m_commands.OnUpdateVentoraRetrieveReport().m_bEnabled);
  EXPECT_FALSE(m_commands.OnUpdateVentoraDownloadHomeRoster().m_bEnabled);  // not a reporting team
  // This writes the TEAMS table directly, so UpdateTeams must follow before the open game's teams
  // show the new league id. The visitor is left without one, and its command stays disabled.
  SetTeamLeagueId(m_home, 4567);
  Game()->UpdateTeams();
  EXPECT_TRUE(m_commands.OnUpdateVentoraDownloadHomeRoster().m_bEnabled);
  EXPECT_FALSE(m_commands.OnUpdateVentoraDownloadVisRoster().m_bEnabled);
}

TEST_F(VentoraTest, RetrieveRostersOnOpenTogglesItsSetting) {
  EXPECT_TRUE(m_commands.OnUpdateVentoraAutoDownloadRoster().m_bChecked);  // on by default
  m_commands.OnVentoraAutoDownloadRoster();
  // Starts at 1 so that the expected 0 has to come from the stored setting.
  int prompt = 1;
  CVxRegistry().GetPromptToDownloadRoster(&prompt);
  EXPECT_EQ(prompt, 0);
  EXPECT_FALSE(m_commands.OnUpdateVentoraAutoDownloadRoster().m_bChecked);
  m_commands.OnVentoraAutoDownloadRoster();
  EXPECT_TRUE(m_commands.OnUpdateVentoraAutoDownloadRoster().m_bChecked);
}


// A play-by-play game being edited is synchronised without its rebuild; a
// two-click game asks the two-click program to rebuild in its place.
TEST_F(VentoraTest, TheRebuildBeforeSyncFollowsTheEntryMode) {
  AddProfile(4, Profile::TYPE_SINGLE, m_home);
  {
    OpenGame(0, 7001, CS_NOT_STARTED, EM_PLAY_BY_PLAY);
    // Leaves scope at the end of this block, before the two-click part runs.
    CRecordingEntryBar bar;
    bar.m_bEditMode = 1;
    m_prompt->Clear();
    // One answer is enough for two texts: the edit mode message is not a question that decides
    // anything.
    m_prompt->Answer(platform::IDYES);
    m_commands.OnVentoraSyncGame();
    EXPECT_EQ(m_prompt->Texts(),
              (std::vector<std::string>{kAskFinished,
                                        "The stats cannot be rebuilt while in edit mode. If you would like to have "
                                        "the stats rebuilt,\nthen please exit edit mode and then sync again."}));
  }
  // "finished" without a rebuild entry shows that edit mode skips the rebuild but still lets the
  // sync go ahead.
  EXPECT_EQ(m_frame.m_calls, std::vector<std::string>{"finished"});
  EXPECT_EQ(m_syncRuns.size(), 1u);

  // Declared before the bus member, so it is destroyed after it.
  const platform::ScopedMessageFolder folder;
  platform::CRecordingBusMember member;
  ASSERT_TRUE(member.Join());
  // A registered message is known by its name, so its number is looked up instead of written down.
  const uint32_t rebuild = platform::CWindowMessageRegistry::RegisterWindowMessage("TAVRIX_TWO_CLICK_AUTO_REBUILD");
  OpenGame(0, 7001, CS_NOT_STARTED, EM_TWO_CLICK);
  m_prompt->Answer(platform::IDYES);
  m_commands.OnVentoraSyncGame();
  EXPECT_EQ(member.Await(1), (std::vector<platform::SWindowMessage>{{rebuild, 0, 0}}));
  // The second "finished" is the two-click game's. No rebuild entry joins it, since the request
  // went out as a message and not through the frame's hook.
  EXPECT_EQ(m_frame.m_calls, (std::vector<std::string>{"finished", "finished"}));
  EXPECT_EQ(m_syncRuns.size(), 2u);
}

}  // namespace
