// The soccer program, started in this process with its Twitter account and
// league profile set up and the Twitter API, the internet probe and the link
// shortener on servers of the test's own: a game opened proposes its opening
// tweet with a short schedule link, a goal its tweet, TWEET posts it, and
// closing the game empties the bar and signs it out.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "engine/centralsync/VentoraProfile.h"
#include "platform/net/testing/IsapiTestServer.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/liveoutputs/twitter/TwitterSettings.h"
#include "engine/liveoutputs/twitter/ui/DlgBarTwitter.h"
#include "platform/net/ProtectedSecret.h"
#include "platform/settings/IniFile.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/main/testing/StartedProgramFixture.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/testing/NewSocPlay.h"
#include "soccer/ui/frame/MainFrame.h"
#include "soccer/ui/pbp/SocViewPbp.h"
#include "tests/support/TempFolder.h"

namespace {

using Bar = CTavrixDlgBarTwitter;
using Settings = CTavrixTwitterSettings;

// Splits the set-up in two: the constructor writes the records and settings files before a test
// body can start the program, while the server addresses go into the running program's settings
// and so wait for AimAtTheTestServers.
class TwitterProgramTest : public program_testing::StartedProgramTest {
 protected:
  // Checks here use EXPECT, since the ASSERT macros return from the function and cannot be used in
  // a constructor.
  TwitterProgramTest() {
    m_striker = AddPlayer(m_home, "9", "Striker", "Cy").GetAutoNumber();
    CTavrixDBCompRec game = AddGame(CS_INCOMPLETE, EM_PLAY_BY_PLAY);
    game.SetLeagueID(12);
    // Stores the league number set on the record just before; the 1 it returns means success.
    EXPECT_EQ(game.SetRecord(), 1);
    m_compId = game.GetAutoNumber();
    RunSql(SeasonFile(kSeason), platform::Format("UPDATE TEAMS SET LEAGUEID=4411 WHERE TMID=%u;", m_home));

    // The same number 3 is written as ProfileId below, which ties the account's settings to this
    // profile.
    CTavrixVentoraProfile profile(3);
    profile.SetSeason(kSeason);
    profile.SetOrgId(77);
    EXPECT_EQ(profile.Save(), 1);
    platform::IniFile config(GTavrixNameGenerator::GetConfigIniSeasonPath(kSeason));
    config.WriteString("ZovazSync", "SeaName", "2026 Fall");
    config.WriteString("TWITTER", "Appellation", "coach_amy");
    // The account's two keys are stored in protected form, not as plain text.
    config.WriteString("TWITTER", "OAuthKey", platform::ProtectSecret("access-token"));
    config.WriteString("TWITTER", "OAuthSecret", platform::ProtectSecret("access-secret"));
    config.WriteString("TWITTER", "ProfileId", "3");
    // The pattern for a goal's tweet. With home team XYZ, visitor ABC and a score of 1-0 it
    // becomes "GOAL XYZ 1-0 ABC", the text the test expects in the bar and in the post.
    config.WriteString("TWITTER", "OnScore", "GOAL <<AbbrHome>> <<ScoreHome>>-<<ScoreVisitor>> <<AbbrVisitor>>");
  }
  // The program's settings, once it has started on its settings file.
  void AimAtTheTestServers() const {
    Settings::Set(Settings::kProbeAddress, m_api.Address("/"));
    Settings::Set(Settings::kApiScheme, "http");
    // Host and port only, as the scheme is a setting of its own; the probe and the shortener take
    // whole addresses.
    Settings::Set(Settings::kApiHost, "127.0.0.1:" + std::to_string(m_api.Port()));
    Settings::Set(Settings::kShortenerAddress, m_shortener.Address("/v3/shorten"));
  }
  std::filesystem::path PbpFile() const {
    return GTavrixNameGenerator::GetPbpFilePath(m_compId, GTavrixNameGenerator::GetSeasonPath(kSeason));
  }
  // Finds the bar by its object name and gives null when there is none. InBar uses the result
  // unchecked, so a test asserts it first.
  static Bar* TwitterBar(CMainFrame& frame) { return frame.findChild<Bar*>("5150"); }
  // A control's object name is its id in decimal. Control must match the widget's real class, or
  // findChild gives null.
  template <typename Control = QWidget>
  static Control* InBar(CMainFrame& frame, int id) {
    return TwitterBar(frame)->findChild<Control*>(QString::number(id));
  }
  static std::string BarText(CMainFrame& frame) {
    return InBar<QLineEdit>(frame, Bar::IDC_EDIT_TWITTER_TEXT)->text().toStdString();
  }

  // Two servers, so that link requests and posts are counted apart.
  isapi_testing::CIsapiTestServer m_api;
  isapi_testing::CIsapiTestServer m_shortener;
  uint32_t m_striker = 0;
  uint32_t m_compId = 0;
};

TEST_F(TwitterProgramTest, AGameFillsTheBarAndTweetPostsIt) {
  CMainFrame* frame = StartProgram(1300, 900);
  ASSERT_NE(frame, nullptr);
  // Has to come after the start, which loads the settings, and before the game is opened, which
  // already asks for a short link.
  AimAtTheTestServers();
  // A widget counts as visible only when its window is shown, so the isVisible checks below depend
  // on this.
  frame->show();
  ASSERT_NE(TwitterBar(*frame), nullptr);
  EXPECT_EQ(InBar<QLabel>(*frame, Bar::IDC_STATIC_USER)->text(), "Not signed in");

  std::filesystem::create_directories(PbpFile().parent_path());
  testing_support::WriteFile(PbpFile(), "");
  // The reply is queued before the game is opened, because opening it sends the request that uses
  // it up.
  m_shortener.AddReply("https://bit.ly/xyz26");
  ASSERT_EQ(GTavrixActiveCompClient::GetActiveComp()->OpenComp(kSeason, m_compId, 1), 1);
  ASSERT_EQ(frame->OpenCompetition(0), 1);
  QApplication::processEvents();
  auto* view = dynamic_cast<CVXSocViewPbp*>(frame->GetView());
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(TwitterBar(*frame)->isVisible());
  EXPECT_EQ(InBar<QLabel>(*frame, Bar::IDC_STATIC_USER)->text(), "coach_amy");
  const std::string opening = BarText(*frame);
  EXPECT_NE(opening.find("XYZ vs ABC at https://bit.ly/xyz26."), std::string::npos) << opening;
  EXPECT_EQ(m_shortener.RequestCount(), 1u);
  EXPECT_EQ(m_api.RequestCount(), 0u) << "nothing is posted before TWEET";

  // The scorer is a home player, so the score goes to 1-0 and the goal's text takes the place of
  // the opening tweet.
  ASSERT_EQ(view->GetMediator().AddSegment(NewSocPlay(SOC_PLAY_GOAL, SOC_SUB_GOAL_KICKED, {m_striker}, 600)), 1);
  QApplication::processEvents();
  EXPECT_EQ(BarText(*frame), "GOAL XYZ 1-0 ABC");

  m_api.AddReply("{\"id\":7}");
  QTest::mouseClick(InBar<QPushButton>(*frame, Bar::IDC_BUTTON_TWEET), Qt::LeftButton);
  // Waits for both signs: the request can reach the server before the program has handled the
  // reply and emptied the bar. It also makes sure that Requests()[0] exists.
  ASSERT_TRUE(testing_support::ProcessEventsUntil([&] { return m_api.RequestCount() == 1 && BarText(*frame).empty(); }));
  const isapi_testing::SRecordedRequest post = m_api.Requests()[0];
  EXPECT_EQ(post.m_path, "/1.1/statuses/update.json");
  EXPECT_EQ(post.Field("status"), "GOAL XYZ 1-0 ABC");
  testing_support::SaveScreenshot(*frame, "TwitterProgramTest.AGameFillsTheBarAndTweetPostsIt");

  // View > Twitter still hides and shows the bar.
  QAction* toggle = frame->FindCommand(CVXSocViewPbp::ID_TWITTER);
  ASSERT_NE(toggle, nullptr);
  // Triggered twice, so the bar is hidden, then shown again for the checks that follow.
  toggle->trigger();
  EXPECT_FALSE(TwitterBar(*frame)->isVisible());
  toggle->trigger();
  EXPECT_TRUE(TwitterBar(*frame)->isVisible());

  frame->FindCommand(CMainFrame::ID_FILE_CLOSE)->trigger();
  EXPECT_FALSE(GTavrixActiveCompClient::IsCompOpen());
  EXPECT_EQ(BarText(*frame), "");
  // isVisibleTo asks whether the button would show if the bar did, so the check holds even when
  // the bar itself is hidden.
  EXPECT_TRUE(InBar<QPushButton>(*frame, Bar::IDC_BUTTON_SIGN_IN)->isVisibleTo(TwitterBar(*frame)));
  EXPECT_EQ(InBar<QLabel>(*frame, Bar::IDC_STATIC_USER)->text(), "Not signed in");
  // No message may have come up at any point of the run.
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{});
}

}  // namespace
