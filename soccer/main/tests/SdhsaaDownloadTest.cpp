// The association roster download as a new user meets it in the program: a
// season made an association season in New Season, a team the association
// knows, and "Download Roster SDHSAA" against a local roster server.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "platform/net/testing/IsapiTestServer.h"
#include "engine/database/schools/SchoolsMdbRec.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/database/lists/SeasonConfig.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/interchange/SdhsaaRoster.h"
#include "engine/shell/views/TavrixViewWelcome.h"
#include "platform/settings/AppProfile.h"
#include "platform/sys/testing/MessageBusFixture.h"
#include "platform/ui/PromptRecorder.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/main/SoccerProgram.h"
#include "soccer/ui/frame/MainFrame.h"
#include "soccer/ui/games/testing/DialogDriving.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

using soc_dialog_testing::Choose;
using soc_dialog_testing::Find;
using soc_dialog_testing::Type;
using testing_support::OnNextModal;
using testing_support::ProcessEventsUntil;

constexpr char kSeason[] = "Spring 2027";

class SdhsaaDownloadTest : public ::testing::Test {
 protected:
  SdhsaaDownloadTest() : m_previous(fs::current_path()) {
    testing_support::TestApplication();
    fs::current_path(m_folder.Path());
    // The default file is laid down only in a folder without a rules file, and copy_file throws
    // when its source is missing. The default therefore has to come first and the high-school copy
    // after it.
    LayDownDefaultRulesFile();
    // The high-school rules an installer would leave beside the program.
    fs::copy_file(m_folder.Path() / "SoccerRules.ini", m_folder.Path() / "SoccerRules_HS.ini");
  }
  ~SdhsaaDownloadTest() override {
    // The season is closed before the members holding the data root and the program folder are
    // destroyed.
    GTavrixSeasonDBClient::CloseSeason();
    fs::current_path(m_previous);
  }

  // Configure > Seasons..., New: the season on the high-school rules with
  // the association's box checked.
  void MakeAssociationSeason(CMainFrame& frame) {
    bool made = false;
    // Two modal dialogs are nested, so each handler is registered before the click or command that
    // opens its dialog. The outer one drives the preferences sheet, the inner one the New Season
    // dialog opened from it.
    OnNextModal([&](QWidget* sheet) {
      // The sheet is used on the tab it opens with; no tab is selected first.
      QWidget* page = sheet->findChild<QTabWidget*>()->currentWidget();
      OnNextModal([&](QWidget* season) {
        Type(season, 6009, kSeason);
        // The high-school rules and "Male" are chosen before the association box is checked for
        // visibility and clicked.
        Choose(season, 6106, "SoccerRules_HS.ini");
        Choose(season, 6108, "Male");
        auto* association = Find<QCheckBox>(season, 6816);
        EXPECT_TRUE(association->isVisible());
        QTest::mouseClick(association, Qt::LeftButton);
        testing_support::SaveScreenshot(*season, "SdhsaaDownloadTest.NewAssociationSeason");
        // The reply is queued before button 1 is clicked, because the question comes up while that
        // click is being handled.
        m_prompt->Answer(platform::IDNO);  // no central-service profile
        soc_dialog_testing::Click(season, 1);
        // The flag is set only when the dialog has gone. If the program refuses the entries, the
        // dialog stays visible and the wait at the end of this method fails.
        made = !season->isVisible();
      });
      QTest::mouseClick(page->findChild<QPushButton*>("6005"), Qt::LeftButton);
      // This line is reached after the New Season dialog has ended; accepting the sheet then lets
      // the Configure command return.
      static_cast<QDialog*>(sheet)->accept();
    });
    soc_dialog_testing::ChooseCommand(frame, "&Configure", CMainFrame::ID_CONFIGURE_SEASON);
    ASSERT_TRUE(ProcessEventsUntil([&] { return made; }));
  }

  testing_support::ScopedDataRoot m_root;
  testing_support::TempFolder m_folder;
  platform::ScopedPromptRecorder m_prompt;
  platform::ScopedMessageFolder m_messages;
  isapi_testing::CIsapiTestServer m_server;
  fs::path m_previous;
};

TEST_F(SdhsaaDownloadTest, TheDownloadFillsTheWelcomePagesRoster) {
  CVXSocApp app;
  ConnectSoccerApp(app);
  ASSERT_EQ(app.InitInstance(), 1);
  auto* frame = dynamic_cast<CMainFrame*>(app.GetMainWnd());
  ASSERT_NE(frame, nullptr);
  frame->resize(1100, 760);
  MakeAssociationSeason(*frame);
  // Reading the season's setting back proves that the checked box was stored and did not merely
  // look checked.
  ASSERT_EQ(GetIsSdhsaaSeason(kSeason), 1);

  // The team and the association's school list, as the team editor's look-up would leave them.
  GTavrixSeasonDBClient::OpenSeason(kSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  CTavrixDBTeamRec team;
  team.m_sLocation = "Lincoln";
  team.m_sTeamCode = "SDA1234";
  ASSERT_EQ(team.AddRecord(), 1);
  // The school carries the same code as the team, "SDA1234", which ties the two records together
  // for the download.
  CTavrixDBSchoolsMdbRec school(7, "SDA1234");
  school.m_sCollegeName = "Lincoln High School";
  school.m_sLeague = "SDHSA";
  ASSERT_EQ(school.AddRecord(), 1);
  // The default team is set by id, so this has to follow the team's AddRecord.
  SetDefaultTeam(static_cast<int>(team.m_ulTmID), kSeason);
  CVxRegistry().SetLastOpenSeason(kSeason);
  // The roster address must point at the local server before the download button is clicked,
  // otherwise the request would not reach it.
  ASSERT_EQ(platform::AppProfile::WriteString("Preferences", sdhsaa::kAddressSetting, m_server.Address("")), 1);
  // Rows are separated by a br tag and fields by tabs. The reply holds one heading row, three
  // players and a trailing HTML page; the roster must end with three entries, so neither the
  // headings nor the page may be taken for a player.
  m_server.AddReply(
      "LightJersey\tDarkJersey\tFirst\tLast\tPosition\tYear<br>7\t17\tAl\tAbel\tF\tSR<br>12\t22\tBo\tBaird\tD\tJR<br>"
      "1\t1\tCy\tCole\tG\tSO<br><!DOCTYPE html><html></html>");

  auto* welcome = dynamic_cast<CTavrixViewWelcome*>(frame->GetViewWelcome());
  ASSERT_NE(welcome, nullptr);
  // The season's team and school were added after the window was built, so the page is filled
  // again before its button and list are examined.
  welcome->PopulateControls();
  auto* download = welcome->findChild<QPushButton*>("6665");
  ASSERT_NE(download, nullptr);
  EXPECT_TRUE(download->isVisible()) << "an association season offers the download";
  // Prompts left from making the season are cleared, so the later check for an empty list covers
  // the download only.
  m_prompt->Clear();
  auto* roster = welcome->findChild<QListWidget*>("6659");
  // An empty list at the start shows that the three entries counted later come from the download.
  EXPECT_EQ(roster->count(), 0);
  QTest::mouseClick(download, Qt::LeftButton);
  // The reply arrives through the event loop, so the test keeps processing events until the list
  // is full.
  EXPECT_TRUE(ProcessEventsUntil([&] { return roster->count() == 3; }));
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{});
  ASSERT_EQ(m_server.RequestCount(), 1u);
  // The request carries the digits of the team code without its letters: "SDA1234" becomes
  // SID=1234.
  EXPECT_EQ(m_server.Requests()[0].m_path, "/SchoolZone/Athletics/Tavrix/Roster.aspx?Sp=BSOC&SID=1234");
  testing_support::SaveScreenshot(*frame, "SdhsaaDownloadTest.TheDownloadFillsTheWelcomePagesRoster");
  app.ExitInstance();
}

}  // namespace
