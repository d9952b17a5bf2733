/*
 * Checks the Ventora menu of the soccer frame and what its commands start. Profiles saved in the
 * test database become items of the season sub-menu, which is refreshed when the menu opens; an
 * item's number is its profile id plus 20. Triggering an item reaches a replaced dialog runner
 * that records the request, so no synchronisation takes place. The upload tests use a frame with a
 * fixed game file and a local test server in place of the service.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include "engine/centralsync/QelSyncRequest.h"
#include "engine/centralsync/VentoraProfile.h"
#include "platform/net/testing/IsapiTestServer.h"
#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/ui/dialogs/DlgGetString.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/ui/frame/MainFrame.h"

namespace {

using Profile = CTavrixVentoraProfile;

class VentoraMenuTest : public activecomp_testing::ActiveCompTest {
 protected:
  VentoraMenuTest() {
    // The runner is shared by the whole process, so the former one is kept and put back in the
    // destructor. This one records the request and answers as if the user had cancelled.
    m_previousRunner = GTavrixQelSyncDialog::SetRunner([this](const SQelSyncRequest& request, platform::IMainWindow*) {
      m_syncRuns.push_back(request);
      return platform::IDCANCEL;
    });
    m_frame.OnCreate();
  }
  ~VentoraMenuTest() override { GTavrixQelSyncDialog::SetRunner(m_previousRunner); }

  // Profiles have to be saved before the menu is opened, since opening it is what brings the
  // season items up to date.
  static void AddProfile(uint32_t id, int32_t type, uint32_t team, const std::string& season = kSeason) {
    Profile profile(id);
    profile.SetType(type);
    profile.SetTeamId(team);
    profile.SetSeason(season);
    EXPECT_EQ(profile.Save(), 1);
  }

  QMenu* VentoraMenu() const { return m_frame.findChild<QMenu*>("VentoraMenu"); }
  // Opens the menu, as the user does, so its items are brought up to date.
  QMenu* OpenVentoraMenu() {
    QMenu* menu = VentoraMenu();
    menu->popup(m_frame.geometry().topLeft());
    testing_support::ProcessEventsUntil([menu] { return menu->isVisible(); });
    return menu;
  }
  static QMenu* SeasonMenu(QMenu* menu) {
    // The season item stands third, after Setup and a separator. value() gives null when the menu
    // is shorter, and another text also ends in nullptr, so callers assert on the result.
    QAction* item = menu->actions().value(2);
    return item && item->text() == "Ventora Season" ? item->menu() : nullptr;
  }
  static std::vector<uint32_t> SeasonCommands(QMenu* season) {
    std::vector<uint32_t> commands;
    for (QAction* item : season->actions()) commands.push_back(item->data().toUInt());
    return commands;
  }

  // Members are built in the order they are declared. Below m_frame, this line would let the
  // frame's widgets be made without an application object.
  QApplication& m_application = testing_support::TestApplication();  // before the frame
  CMainFrame m_frame;
  std::vector<SQelSyncRequest> m_syncRuns;
  GTavrixQelSyncDialog::Runner m_previousRunner;
};

TEST_F(VentoraMenuTest, TheMenuHasItsCommandsAndAGreyedSeasonMenu) {
  QMenu* menu = OpenVentoraMenu();
  std::vector<std::string> items;
  for (QAction* action : menu->actions())
    items.push_back(action->isSeparator() ? "-"
                                          : action->objectName().toStdString() + " " + action->text().toStdString());
  const std::vector<std::string> expected = {"32841 Setup...",
                                             "-",
                                             "VentoraSeason Ventora Season",
                                             "32837 Ventora Game...",
                                             "32846 Publisher-Ready Reports...",
                                             "-",
                                             "32849 Retrieve rosters on open",
                                             "32839 Download Visitor Roster...",
                                             "32840 Download Home Roster...",
                                             "-",
                                             "32845 Show/Hide Message Center",
                                             "-",
                                             "32843 Submit game file",
                                             "32844 Retrieve game file",
                                             "-",
                                             "32860 Submit report",
                                             "32861 Retrieve report"};
  EXPECT_EQ(items, expected);
  ASSERT_NE(SeasonMenu(menu), nullptr);
  // No profile has been saved here, so the season item is disabled and its sub-menu is empty.
  EXPECT_FALSE(menu->actions()[2]->isEnabled());
  EXPECT_TRUE(SeasonMenu(menu)->isEmpty());
  EXPECT_FALSE(m_frame.FindCommand(32860)->isEnabled());
  EXPECT_FALSE(m_frame.FindCommand(32861)->isEnabled());
  EXPECT_TRUE(m_frame.FindCommand(32849)->isChecked());
  EXPECT_TRUE(m_frame.FindCommand(32841)->isEnabled());
  EXPECT_FALSE(m_frame.FindCommand(32837)->isEnabled());
  menu->hide();
}

// Every profile is listed while no game is open, each item running the
// synchronisation dialog with its profile; the picture shows the open menu
// with its season sub-menu.
TEST_F(VentoraMenuTest, ProfilesWithoutAGameRunTheirSynchronisation) {
  AddProfile(1, Profile::TYPE_FULL, m_home);
  AddProfile(2, Profile::TYPE_SINGLE, m_visitor);
  AddProfile(5, Profile::TYPE_FULL, m_home, "Spring '25");
  QMenu* menu = OpenVentoraMenu();
  QMenu* season = SeasonMenu(menu);
  ASSERT_NE(season, nullptr);
  EXPECT_TRUE(menu->actions()[2]->isEnabled());
  // Ids 1, 2 and 5 become 21, 22 and 25. The profile of the other season is included because no
  // game narrows the list.
  EXPECT_EQ(SeasonCommands(season), (std::vector<uint32_t>{21, 22, 25}));

  season->popup(menu->geometry().topRight());
  testing_support::ProcessEventsUntil([season] { return season->isVisible(); });
  // The two menus are separate popup windows, so they are painted side by side into one picture:
  // the widths add up and the taller menu sets the height.
  QPixmap picture(menu->width() + season->width(), std::max(menu->height(), season->height()));
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.drawPixmap(0, 0, menu->grab());
  // The sub-menu is drawn level with the item it belongs to.
  painter.drawPixmap(menu->width(), menu->actionGeometry(menu->actions()[2]).top(), season->grab());
  painter.end();
  QLabel shown;
  shown.setPixmap(picture);
  shown.resize(picture.size());
  EXPECT_FALSE(testing_support::SaveScreenshot(shown, "VentoraMenuTest.ProfilesWithoutAGameRunTheirSynchronisation")
                   .empty());
  season->hide();
  menu->hide();

  // Hiding the menus leaves their items in place, so each can still be triggered, in list order.
  for (QAction* item : season->actions()) item->trigger();
  ASSERT_EQ(m_syncRuns.size(), 3u);
  for (size_t run = 0; run < 3; ++run) {
    // For the first run, profile 1 plus 20 gives 21, the number of the first item.
    EXPECT_EQ(m_syncRuns[run].m_dwProfileId + 20, SeasonCommands(season)[run]);
    EXPECT_EQ(m_syncRuns[run].m_strPassword, "");
    // Without an open game the request carries nothing but the profile id: team and game are 0 and
    // the password is empty.
    EXPECT_EQ(m_syncRuns[run].m_team.GetValue(), 0u);
    EXPECT_EQ(m_syncRuns[run].m_dwCompId, 0u);
  }
}

TEST_F(VentoraMenuTest, WithAGameOpenOnlyItsSeasonsFullAndRetrieveProfilesAreListed) {
  AddProfile(1, Profile::TYPE_FULL, m_home);
  AddProfile(2, Profile::TYPE_RETRIEVE, m_visitor);
  AddProfile(3, Profile::TYPE_SINGLE, m_home);
  AddProfile(4, Profile::TYPE_FULL, m_home, "Spring '25");
  const CTavrixDBCompRec game = AddGame();
  ASSERT_EQ(Game()->OpenComp(kSeason, game.GetAutoNumber(), 1), 1);
  // The game was opened directly on Game(), not through the frame's OpenCompetition, so the
  // frame's core is told separately.
  m_frame.GetCore().SetGameOpen(1);

  QMenu* season = SeasonMenu(OpenVentoraMenu());
  ASSERT_NE(season, nullptr);
  // Profile 3 drops out because of its single type and profile 4 because of its season, which
  // leaves 1 and 2 as items 21 and 22.
  EXPECT_EQ(SeasonCommands(season), (std::vector<uint32_t>{21, 22}));
  season->actions()[1]->trigger();
  ASSERT_EQ(m_syncRuns.size(), 1u);
  EXPECT_EQ(m_syncRuns[0].m_dwProfileId, 2u);
  EXPECT_EQ(m_syncRuns[0].m_dwCompId, game.GetAutoNumber());
  VentoraMenu()->hide();
}

// A profile whose item carries a frame command's number runs its own
// synchronisation; the frame's command keeps its action and enabling.
TEST_F(VentoraMenuTest, AProfileItemNeverTakesAFrameCommand) {
  // 32751 plus 20 is 32771, the number of the preferences command, so the two numbers collide on
  // purpose.
  AddProfile(32751, Profile::TYPE_FULL, m_home);
  QMenu* season = SeasonMenu(OpenVentoraMenu());
  ASSERT_NE(season, nullptr);
  EXPECT_EQ(SeasonCommands(season), std::vector<uint32_t>{32771});
  VentoraMenu()->hide();

  QAction* preferences = m_frame.FindCommand(32771);
  ASSERT_NE(preferences, nullptr);
  EXPECT_EQ(preferences->text(), "&Season and System Preferences...");
  EXPECT_TRUE(preferences->isEnabled());
  QString opened;
  // A recorded window title proves that the command opened its own dialog; the empty list of runs
  // proves that the profile was not synchronised instead.
  testing_support::OnNextModal([&opened](QWidget* modal) { opened = modal->windowTitle(); });
  preferences->trigger();
  EXPECT_FALSE(opened.isEmpty());
  EXPECT_TRUE(m_syncRuns.empty());

  season->actions()[0]->trigger();
  ASSERT_EQ(m_syncRuns.size(), 1u);
  EXPECT_EQ(m_syncRuns[0].m_dwProfileId, 32751u);
}

}  // namespace

TEST_F(VentoraMenuTest, ShowHideMessageCenterTogglesTheWelcomePagesMessages) {
  auto* messages = m_frame.findChild<QWidget*>("6675");
  ASSERT_NE(messages, nullptr);
  // The starting state is read rather than assumed: one trigger must reverse it and a second must
  // restore it.
  const bool hidden = messages->isHidden();
  m_frame.FindCommand(32845)->trigger();
  EXPECT_NE(messages->isHidden(), hidden);
  m_frame.FindCommand(32845)->trigger();
  EXPECT_EQ(messages->isHidden(), hidden);
}

TEST_F(VentoraMenuTest, TheFrameListsTheMessageProfileIdsWhenItIsMade) {
  // m_frame was built before any profile was saved, so its list holds only the leading 0.
  EXPECT_EQ(m_frame.GetProfileIdsForMessages(), "0");
  Execute(platform::Format("UPDATE TEAMS SET LEAGUEID=123 WHERE TMID=%u", m_home));
  AddProfile(1, Profile::TYPE_FULL, m_home);
  AddProfile(2, Profile::TYPE_FULL, m_visitor);
  // A second frame is needed to see the new rows. Home's league id 123 joins the list, while the
  // visitor, given no league id here, adds no entry of its own.
  const CMainFrame frame;
  EXPECT_EQ(frame.GetProfileIdsForMessages(), "0,123");
}

// The soccer frame with a fixed game file.
class CGameFileFrame : public CMainFrame {
 public:
  // The text holds a plus, a slash, equals signs and an apostrophe, so the upload check shows
  // which characters are changed on the way.
  std::string GetTavrixCompetitionFile(uint32_t) override { return "UEJQ+ZmlsZS/Kg==O'Brien"; }
};

class SubmitGameFileTest : public activecomp_testing::ActiveCompTest {
 protected:
  // Prepares what the submit command works with: a home team with a league id, a single-type
  // profile for that team and season, and an open game that has its own league id.
  SubmitGameFileTest() {
    m_frame.OnCreate();
    Execute(platform::Format("UPDATE TEAMS SET LEAGUEID=4321 WHERE TMID=%u", m_home));
    Profile profile(6);
    profile.SetType(Profile::TYPE_SINGLE);
    profile.SetTeamId(m_home);
    profile.SetSeason(kSeason);
    // Uploads go to the address in the profile, so this directs them to the local test server.
    profile.SetURL(m_server.Address());
    EXPECT_EQ(profile.Save(), 1);
    CTavrixDBCompRec game = AddGame();
    game.SetLeagueID(7001);
    EXPECT_EQ(game.SetRecord(), 1);
    EXPECT_EQ(Game()->OpenComp(kSeason, game.GetAutoNumber(), 1), 1);
    m_frame.GetCore().SetGameOpen(1);
    // Messages raised during the preparation are dropped, so the test can compare the complete
    // list at its end.
    m_prompt->Clear();
  }

  isapi_testing::CIsapiTestServer m_server;
  QApplication& m_application = testing_support::TestApplication();  // before the frame
  CGameFileFrame m_frame;
};

// The service has the game already: the comment typed into the prompt goes
// with the new upload.
TEST_F(SubmitGameFileTest, TheCommentTypedIntoThePromptIsSent) {
  // The replies are given in order: the first answers the upload by asking for a comment, the
  // second answers the comment.
  m_server.AddReply("NEED COMMENT,12;2024-05-01");
  m_server.AddReply("Comment saved.");
  QString caption;
  testing_support::OnNextModal([&caption](QWidget* modal) {
    caption = modal->windowTitle();
    auto* edit = modal->findChild<QLineEdit*>(QString::number(CXQelDlgGetString::IDC_EDIT));
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, "Corrected the second goal");
    EXPECT_FALSE(testing_support::SaveScreenshot(*modal, "SubmitGameFileTest.TheCommentTypedIntoThePromptIsSent")
                     .empty());
    QTest::mouseClick(modal->findChild<QPushButton*>("1"), Qt::LeftButton);
  });
  m_frame.FindCommand(32843)->trigger();

  EXPECT_EQ(caption, "Add a comment to the game file");
  const std::vector<isapi_testing::SRecordedRequest> requests = m_server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].Field("MFCISAPICOMMAND"), "QelUploadGameFile");
  // Only the apostrophe is replaced: O'Brien arrives as O*apos;Brien, while the plus, slash and
  // equals signs are unchanged.
  EXPECT_EQ(requests[0].Field("TEXT"), "UEJQ+ZmlsZS/Kg==O*apos;Brien");
  EXPECT_EQ(requests[1].Field("MFCISAPICOMMAND"), "QelCommentGameFile");
  EXPECT_EQ(requests[1].Field("DESCRIPTION"), "Corrected the second goal");
  // The text shown to the user is the server's second reply; the first one led to the comment
  // prompt instead.
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Comment saved."});
}
