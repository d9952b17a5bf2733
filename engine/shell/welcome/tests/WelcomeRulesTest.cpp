/*
 * Checks the welcome page's rules without making a window: they are static functions, called with
 * ids and texts and judged by what they return, store and ask. Tests that need teams, profiles or
 * settings use the fixture, whose frame and synchronisation dialog record how they are called,
 * while the prompt collects the messages and gives scripted answers. Refusals are checked from
 * both sides: the right message appears, and the frame or dialog is not reached. Rules that depend
 * on their arguments alone are tested without the fixture.
 */
#include "engine/shell/welcome/WelcomeRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/shell/welcome/testing/WelcomeFixture.h"

namespace {

using welcome_testing::WelcomeTest;

// Keeps the texts in their order and drops the player ids, so lists can be compared as plain
// strings.
std::vector<std::string> Texts(const ListEntries& entries) {
  std::vector<std::string> texts;
  for (const SListEntry& entry : entries) texts.push_back(entry.m_sText);
  return texts;
}

TEST_F(WelcomeTest, RosterLinesFollowTheJerseyOrderSettingAndLeaveTheTeamOut) {
  // The jersey is stored with a leading blank. With the setting at 1 the line ends in the trimmed
  // "7"; with 0 it starts with " 7" as stored. The fixture's home team already has Ann Keeper, so
  // two lines are expected and a third would be the team's pseudo-player.
  const CTavrixDBPlayerRec smith = AddPlayer(m_home, " 7", "Smith", "John");
  const ListEntries jerseyOrder = UTavrixWelcome::GetRosterLines(m_home, 1);
  EXPECT_EQ(Texts(jerseyOrder), (std::vector<std::string>{"Keeper, Ann\t1", "Smith, John\t7"}));
  // The line carries the player's record number, which is how a selected line leads back to its
  // player.
  EXPECT_EQ(jerseyOrder.at(1).m_dwItemData, smith.GetAutoNumber());
  EXPECT_EQ(Texts(UTavrixWelcome::GetRosterLines(m_home, 0)),
            (std::vector<std::string>{" 1\tKeeper, Ann", " 7\tSmith, John"}));
}

TEST_F(WelcomeTest, RosterLinesLeaveDisabledPlayersOutUnlessTheyAreShown) {
  CTavrixDBPlayerRec benched = AddPlayer(m_home, "9", "Bench", "Bo");
  benched.m_bPlrActive = 0;
  // The lines are read by team id from the database, so the change has to be saved before it can
  // count.
  ASSERT_EQ(benched.SetRecord(), 1);
  EXPECT_EQ(UTavrixWelcome::GetRosterLines(m_home, 0).size(), 1u);
  // Before this the setting is off and one line, the keeper's, is left; turning it on brings the
  // second player back.
  ASSERT_EQ(CVxRegistry().SetShowDisabledPlayers(1), 1);
  EXPECT_EQ(UTavrixWelcome::GetRosterLines(m_home, 0).size(), 2u);
}

TEST(WelcomeRulesTest, CountsSayOneInTheSingular) {
  EXPECT_EQ(UTavrixWelcome::PlayerCountText(0), "(0 players)");
  EXPECT_EQ(UTavrixWelcome::PlayerCountText(1), "(1 player)");
  EXPECT_EQ(UTavrixWelcome::PlayerCountText(2), "(2 players)");
  EXPECT_EQ(UTavrixWelcome::CompetitionCountText(0), "(0 competitions)");
  EXPECT_EQ(UTavrixWelcome::CompetitionCountText(1), "(1 competition)");
}

TEST(WelcomeRulesTest, TheTitleChoosesTheClipAndPicture) {
  struct SCase {
    const char* m_pszTitle;
    int m_bWhiteBranding;
    const char* m_pszClip;
    int m_nPicture;
  };
  // White branding swaps the clip for "th.avi" but keeps the picture. A title naming two sports
  // shows the order of the checks: "Football and Soccer" gives football's clip and 5031. A sport
  // that is not known gives "none" even with white branding, along with the soccer picture 6104.
  for (const SCase& test : {SCase{"Tavrix Soccer", 0, "VXSO2000.AVI", 6104},
                            SCase{"Tavrix Soccer", 1, "th.avi", 6104},
                            SCase{"Tavrix Volleyball", 0, "VXVB2000.AVI", 5030},
                            SCase{"Football and Soccer", 0, "VXFB2000.AVI", 5031},
                            SCase{"Tavrix Lacrosse", 1, "th.avi", 6104},
                            SCase{"Tavrix Curling", 1, "none", 6104}}) {
    const UTavrixWelcome::SArt art = UTavrixWelcome::GetAviFileName(test.m_pszTitle, test.m_bWhiteBranding);
    EXPECT_EQ(art.m_sClip, test.m_pszClip) << test.m_pszTitle;
    EXPECT_EQ(art.m_nPicture, test.m_nPicture) << test.m_pszTitle;
  }
}

// The two rules lean opposite ways: one sport code is shut out of the first, while one is let into
// the second. Soccer, "SO", therefore gets the first and not the second.
TEST(WelcomeRulesTest, HockeyHasNoVentoraControlsAndOnlyBasketballLineupReports) {
  EXPECT_FALSE(UTavrixWelcome::OffersVentora("IH"));
  EXPECT_TRUE(UTavrixWelcome::OffersVentora("SO"));
  EXPECT_TRUE(UTavrixWelcome::OffersLineupReports("BB"));
  EXPECT_FALSE(UTavrixWelcome::OffersLineupReports("SO"));
}

TEST_F(WelcomeTest, OpenStoresTheGameBeforeTheFrameFinishesTheOpening) {
  const uint32_t game = AddGame(CS_NOT_STARTED, EM_PLAY_BY_PLAY).GetAutoNumber();
  EXPECT_EQ(UTavrixWelcome::OpenCompetition(kSeason, game, &m_frame), 1);
  EXPECT_TRUE(Game()->IsCompOpen());
  // The recording frame reads the settings back while it is being called, so season, game and "1"
  // in its entry prove that they were stored before the call. The leading 0 is the showDialog
  // argument.
  EXPECT_EQ(m_frame.m_calls, (std::vector<std::string>{platform::Format("open 0 (stored %s %u 1)", kSeason, game),
                                                       "season id string"}));
  EXPECT_TRUE(m_prompt->Texts().empty());
}

TEST_F(WelcomeTest, OpenRefusesNoSelectionAndAGameThatDoesNotOpen) {
  EXPECT_EQ(UTavrixWelcome::OpenCompetition(kSeason, 0, &m_frame), 0);
  // No game has the id 999, so this gets past the selection check and fails in the opening itself.
  EXPECT_EQ(UTavrixWelcome::OpenCompetition(kSeason, 999, &m_frame), 0);
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{"Please select a competition from the list!",
                                                         "Unable to open the selected competition!"}));
  EXPECT_TRUE(m_frame.m_calls.empty());
  std::string open;
  CVxRegistry().GetIsGameOpen(open);
  // A failed opening must not leave the setting claiming that a game is open.
  EXPECT_NE(open, "1");
}

TEST_F(WelcomeTest, SyncAndDownloadCheckTheirSelectionsBeforeTheDialogRuns) {
  // Profile 3 matches the page's season and profile 4 does not, so each case below has a single
  // thing wrong and its message is unambiguous.
  AddProfile(3, kSeason, m_home);
  AddProfile(4, "Spring '25", m_home);
  struct SCase {
    int m_nResult;
    const char* m_pszMessage;
  };
  // The calls run while the list is being built. A braced list is evaluated from left to right, so
  // the prompts appear in the order of the cases and can be compared as one sequence afterwards.
  const std::vector<std::pair<int, SCase>> cases = {
      {UTavrixWelcome::Synchronise(0, "secret"), {0, "Please select a profile!"}},
      {UTavrixWelcome::Synchronise(3, ""), {0, "Password can NOT be empty! Please fill it in with a valid value!"}},
      {UTavrixWelcome::DownloadRoster(3, 0, kSeason), {0, "Please select a valid team!"}},
      {UTavrixWelcome::DownloadRoster(0, m_home, kSeason), {0, "Please select a profile!"}},
      {UTavrixWelcome::DownloadRoster(4, m_home, kSeason),
       {0, "The Ventora profile's season does not match the season this team is inside of."}},
  };
  std::vector<std::string> expected;
  for (const auto& [result, test] : cases) {
    EXPECT_EQ(result, test.m_nResult) << test.m_pszMessage;
    expected.push_back(test.m_pszMessage);
  }
  EXPECT_EQ(m_prompt->Texts(), expected);
  EXPECT_TRUE(m_syncRuns.empty());
}

TEST_F(WelcomeTest, TheRosterDownloadIsTheDialogsStartModeNeverAPassword) {
  AddProfile(3, "FALL '24", m_home);  // the season without regard to case
  // The fixture's dialog answers IDCANCEL, yet 1 is expected: the result says that the dialog ran,
  // not how it ended.
  EXPECT_EQ(UTavrixWelcome::Synchronise(3, "DoProc5"), 1);
  EXPECT_EQ(UTavrixWelcome::DownloadRoster(3, m_home, kSeason), 1);
  EXPECT_EQ(UTavrixWelcome::DownloadRoster(9, m_home, kSeason), 1) << "a profile not stored is not checked";
  // Sync passes the password and team 0; the roster download passes the team and an empty
  // password. The start mode tells them apart, so no typed password can turn a sync into a
  // download.
  EXPECT_EQ(m_syncRuns, (std::vector<std::string>{
                            "profile 3 password 'DoProc5' team 0 sync",
                            platform::Format("profile 3 password '' team %u roster", m_home),
                            platform::Format("profile 9 password '' team %u roster", m_home),
                        }));
  EXPECT_TRUE(m_prompt->Texts().empty());
}

TEST_F(WelcomeTest, TheAssociationDownloadAsksForATeamCodeTheAssociationKnows) {
  const std::string lookUp =
      "Then, click 'LOOK UP ID CODE' button and select SDHSAA from the droplist on the dialog that appears.";
  CTavrixDBTeamRec coded(m_home);
  ASSERT_EQ(coded.GetRecord(), 1);
  // Gives the home team a code that the association's list does not hold; the visitors are left
  // without one. Together with team 0 that makes the three ways to lack a valid code.
  coded.m_sTeamCode = "ZZ9";
  ASSERT_EQ(coded.SetRecord(), 1);
  struct SCase {
    uint32_t m_dwTeam;
    platform::MessageAnswer m_answer;
    int m_nConfigured;
    std::vector<std::string> m_messages;
  };
  // After a yes the team is configured once and its code is checked again, so a second message
  // follows if it is still missing or unknown. Team 0 is the exception: a yes ends there, while a
  // no goes on to the attempt to load the team and its error. For the home team a no ends quietly.
  const std::vector<SCase> cases = {
      {0, platform::IDYES, 1,
       {"No Team is currently selected.  Would you like to Add a New Team from the SDHSAA?  Click YES.  " + lookUp}},
      {0, platform::IDNO, 0,
       {"No Team is currently selected.  Would you like to Add a New Team from the SDHSAA?  Click YES.  " + lookUp,
        "Error: Could not load team from Database. Download not attempted."}},
      {m_visitor, platform::IDYES, 1,
       {"Currently selected team does NOT have a valid team code.  Would you like to configure one now?  If so, "
        "Click YES.  " + lookUp,
        "Currently selected team still does NOT have a valid team code.  Download not attempted."}},
      {m_home, platform::IDNO, 0,
       {"'XYZ City' has a team code of 'ZZ9'. This code was not found.  Would you like to configure the team's "
        "code? If so, Click YES.  " + lookUp}},
      {m_home, platform::IDYES, 1,
       {"'XYZ City' has a team code of 'ZZ9'. This code was not found.  Would you like to configure the team's "
        "code? If so, Click YES.  " + lookUp,
        "Currently selected team has a team code that was still not found.  Download not attempted."}},
  };
  for (const SCase& test : cases) {
    m_prompt->Clear();
    m_prompt->Answer(test.m_answer);
    int configured = 0;
    // The callback counts and changes nothing, so the second check finds the same code as the
    // first and no case gets as far as a download.
    EXPECT_EQ(UTavrixWelcome::DownloadSdhsaaRoster(test.m_dwTeam, kSeason, [&] { ++configured; }), 0);
    EXPECT_EQ(configured, test.m_nConfigured) << test.m_dwTeam;
    EXPECT_EQ(m_prompt->Texts(), test.m_messages) << test.m_dwTeam;
  }
}

}  // namespace
