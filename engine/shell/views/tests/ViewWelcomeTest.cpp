/*
 * Drives the welcome page as a user would, with clicks, keys and combo choices, and checks the
 * controls, the stored settings, the recorded prompts and frame calls, and the log of a scripted
 * message source. The fixture installs that source before a page is made, because the page's
 * constructor can start the worker, and destroys the page before the source is taken away. Tests
 * put seasons, teams, games and settings in place before they show the page, and change them
 * afterwards to see what a reload picks up. Work that the page puts off is waited for with a loop
 * that processes events.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QMessageBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/centralsync/QelSyncMessageManager.h"
#include "engine/database/lists/SeasonConfig.h"
#include "engine/database/lists/ui/ItemSelection.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/shell/views/TavrixViewFactory.h"
#include "engine/shell/views/TavrixViewWelcome.h"
#include "engine/shell/views/ViewArea.h"
#include "engine/shell/welcome/MessageCenterWorker.h"
#include "engine/shell/welcome/testing/ScriptedMessageSource.h"
#include "engine/shell/welcome/testing/WelcomeFixture.h"
#include "engine/shell/welcome/ui/WelcomeControls.h"
#include "engine/ui/buttons/ButtonST.h"
#include "engine/ui/lists/LBCompetition.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "platform/ui/qt/testing/WidgetDriving.h"
#include "tests/support/WaitUntil.h"

namespace {

using namespace std::chrono_literals;

// Finds a child widget by its object name, which is the control's id in decimal digits, such as
// "6638". It uses EXPECT because ASSERT cannot be used in a function that returns a value; a
// control that is not found is reported with its id.
template <class T>
T* Control(QWidget& page, int id) {
  T* control = page.findChild<T*>(QString::number(id));
  EXPECT_NE(control, nullptr) << id;
  return control;
}

std::vector<std::string> Items(const QListWidget* list) {
  std::vector<std::string> texts;
  for (int row = 0; row < list->count(); ++row) texts.push_back(list->item(row)->text().toStdString());
  return texts;
}

std::vector<std::string> Items(const QComboBox* combo) {
  std::vector<std::string> texts;
  for (int index = 0; index < combo->count(); ++index) texts.push_back(combo->itemText(index).toStdString());
  return texts;
}

std::string Text(QWidget& page, int id) { return Control<QLabel>(page, id)->text().toStdString(); }

// Sets up the message source, the sport code and the last open season around each test. ShowPage
// makes the page, and a second call replaces the first page. The page is kept as a CTavrixView,
// since that is what the factory returns, and is cast back where the welcome page's own methods
// are needed.
class ViewWelcomeTest : public welcome_testing::WelcomeTest {
 protected:
  ViewWelcomeTest() {
    m_source.m_bAllHidden = 1;
    // Waits of an hour keep the worker from asking for messages during tests that are not about
    // them. Tests that need a reply install the source again with shorter waits before they show
    // the page.
    GTavrixMessageCenterSource::Install(&m_source, {1h, 1h});
    GTavrixNameGenerator::SetSportCode("SO");
    EXPECT_EQ(CVxRegistry().SetLastOpenSeason(kSeason), 1);
  }
  ~ViewWelcomeTest() override {
    // The page goes first, because its destructor ends the worker, which may still use the source.
    // Left to the members' own destruction, the page would outlive the source's removal in the
    // next line.
    m_pPage.reset();
    GTavrixMessageCenterSource::Install(nullptr);
    GTavrixNameGenerator::SetSportCode("");
  }

  // A welcome page of the frame's welcome slot, shown (its first activation)
  // and laid out unless the test keeps every event back.
  CTavrixViewWelcome& ShowPage(int mode = CTavrixViewWelcome::kWelcomeMode, bool layOut = true) {
    // Made without a parent, so the unique_ptr is the page's sole owner.
    m_pPage = std::unique_ptr<CTavrixView>(m_factory.CreateView(static_cast<eEntryMode>(mode), nullptr));
    m_pPage->resize(static_cast<CTavrixViewWelcome&>(*m_pPage).Controls().size() + QSize(4, 4));
    m_pPage->OnInitialUpdate();
    m_pPage->show();
    if (layOut) QApplication::processEvents();  // the scroll area's layout
    return static_cast<CTavrixViewWelcome&>(*m_pPage);
  }
  // The page's (or the widget's) picture, named after the test.
  void Screenshot(QWidget* widget = nullptr) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    testing_support::SaveScreenshot(widget ? *widget : *m_pPage,
                                    std::string(test->test_suite_name()) + "." + test->name());
  }
  CTavrixViewWelcome& Page() { return static_cast<CTavrixViewWelcome&>(*m_pPage); }
  // The click is delivered before this returns, so its effects can be checked at once. When the
  // button opens a modal dialog, the call returns after that dialog has closed.
  void Click(int id) { QTest::mouseClick(Control<CTavrixButtonST>(Page(), id), Qt::LeftButton); }

  QApplication& m_application = testing_support::TestApplication();  // before any widget
  welcome_testing::ScriptedMessageSource m_source;
  CTavrixViewFactory m_factory;
  std::unique_ptr<CTavrixView> m_pPage;
};

TEST_F(ViewWelcomeTest, ThePageListsTheSeasonTeamsRosterAndSchedule) {
  // Without a default team the page would open with no team selected. The home team is "XYZ City",
  // second in the list, so its selection below cannot come from taking the first entry.
  SetDefaultTeam(static_cast<int>(m_home), kSeason);
  AddPlayer(m_home, " 7", "Smith", "John");
  AddGame();
  AddGame(CS_NOT_STARTED, EM_PLAY_BY_PLAY);
  // The season must be found without regard to case, and the page must then show the spelling of
  // kSeason and not the stored one.
  ASSERT_EQ(CVxRegistry().SetLastOpenSeason("FALL '24"), 1);  // differs in case only

  CTavrixViewWelcome& page = ShowPage();
  EXPECT_EQ(Control<QComboBox>(page, 6638)->currentText().toStdString(), kSeason);
  EXPECT_EQ(page.GetSeasonName(), kSeason);
  EXPECT_EQ(Items(Control<QComboBox>(page, 6639)), (std::vector<std::string>{"ABC City", "XYZ City"}));
  EXPECT_EQ(Control<QComboBox>(page, 6639)->currentText().toStdString(), "XYZ City");
  // The roster holds the player the test added and one that was there before, each as number, tab
  // and name; hence "(2 players)" below.
  EXPECT_EQ(Items(Control<QListWidget>(page, 6659)), (std::vector<std::string>{" 1\tKeeper, Ann", " 7\tSmith, John"}));
  EXPECT_EQ(Text(page, 6643), "(2 players)");
  EXPECT_EQ(Control<QListWidget>(page, 6652)->count(), 2);
  EXPECT_EQ(Text(page, 6644), "(2 competitions)");
  EXPECT_TRUE(Control<QCheckBox>(page, 6650)->isChecked());
  EXPECT_TRUE(Control<CTavrixButtonST>(page, 6642)->isHidden()) << "the season has a default team";
  EXPECT_FALSE(Control<CTavrixButtonST>(page, 6645)->isHidden()) << "no default season yet";
  EXPECT_TRUE(Control<CTavrixButtonST>(page, 6665)->isHidden()) << "not an association season";
  EXPECT_TRUE(Control<CTavrixButtonST>(page, 6664)->isHidden()) << "basketball only";
  EXPECT_EQ(Control<QLineEdit>(page, 6648)->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(Control<QLabel>(page, 6080)->isHidden()) << "no clip ships";
  EXPECT_FALSE(Control<QLabel>(page, 6177)->isHidden());
  EXPECT_EQ(Control<QLabel>(page, 6636)->font().weight(), QFont::Bold);
  EXPECT_FALSE(Control<CTavrixButtonST>(page, 6651)->toolTip().isEmpty());
  Screenshot();
}

// A frame whose System Preferences is a modal dialog, as the program's is.
class PreferencesFrame : public welcome_testing::RecordingFrame {
 public:
  void ConfigureSystemPreferences() override {
    QDialog dialog;
    dialog.setWindowTitle("System Preferences");
    dialog.exec();
  }
};

// A modal window over the page (a Configure menu command's dialog or a
// message box) in which `change` runs before it closes.
template <class Window>
void InModalWindow(const std::function<void()>& change) {
  // Registered before exec, which does not return until the window has closed.
  testing_support::OnNextModal([change](QWidget*) { change(); });
  Window window;
  window.exec();
}

TEST_F(ViewWelcomeTest, TheClosingOfAModalWindowOverThePageReloadsItKeepingTheChoices) {
  // No season yet: it is made in System Preferences, opened by the page.
  GTavrixSeasonDBClient::CloseSeason();
  // The season's folder is moved aside while its database is closed, so the page starts with no
  // season to list. Moving it back later stands for the season being made.
  const std::filesystem::path season = GTavrixNameGenerator::GetSeasonPath(kSeason);
  const std::filesystem::path aside = m_root.Path() / "made later";
  std::filesystem::rename(season, aside);
  PreferencesFrame frame;
  welcome_testing::ScopedMainFrame registered(&frame);
  CTavrixViewWelcome& page = ShowPage();
  QComboBox* seasons = Control<QComboBox>(page, 6638);
  QComboBox* teams = Control<QComboBox>(page, 6639);
  ASSERT_EQ(seasons->count(), 0);
  // The folder comes back while the preferences dialog is open, so the reload that follows the
  // dialog's closing is the one that finds it.
  testing_support::OnNextModal([&](QWidget*) { std::filesystem::rename(aside, season); });
  Click(6640);
  // The page activates itself again once events are handled, so the list is still unchanged when
  // Click returns and has to be waited for.
  ASSERT_TRUE(testing_support::ProcessEventsUntil([&] { return seasons->count() == 1; }));
  EXPECT_EQ(seasons->currentText().toStdString(), kSeason);
  // Chosen by hand and not stored as a default, so the reloads below can keep this team only by
  // remembering the choice.
  testing_support::ChooseComboEntry(teams, "ABC City");
  ASSERT_EQ(Items(Control<QListWidget>(page, 6659)), std::vector<std::string>{" 1\tGoalie, Bea"});

  // A team, then a player made in dialogs over the page; the choices stay.
  InModalWindow<QDialog>([] { AddTeam("QRS"); });
  EXPECT_TRUE(testing_support::ProcessEventsUntil([&] { return teams->findText("QRS City") >= 0; }));
  // The player joins the visitor, which is the selected "ABC City", so the visible roster must
  // grow from one entry to two.
  InModalWindow<QDialog>([this] { AddPlayer(m_visitor, "12", "Newman", "Ned"); });
  EXPECT_TRUE(testing_support::ProcessEventsUntil(
      [&] { return Control<QListWidget>(page, 6659)->count() == 2; }));
  EXPECT_EQ(Items(Control<QListWidget>(page, 6659)).back(), "12\tNewman, Ned");
  EXPECT_EQ(seasons->currentText().toStdString(), kSeason);
  EXPECT_EQ(teams->currentText().toStdString(), "ABC City");

  // A message box closing reloads as well.
  InModalWindow<QMessageBox>([this] { AddGame(); });
  EXPECT_TRUE(testing_support::ProcessEventsUntil([&] { return Control<QListWidget>(page, 6652)->count() == 1; }));
  Screenshot();

  // A hidden page (a game is open in front of it) stays as it was.
  page.hide();
  // A team is added while the page is hidden. Events are then processed, so that a pending
  // activation would have had its chance to run before the list is checked for the new team.
  InModalWindow<QDialog>([] { AddTeam("HID"); });
  QApplication::processEvents();
  EXPECT_EQ(teams->findText("HID City"), -1);
}

TEST_F(ViewWelcomeTest, NoSeasonFoldersLeaveEverythingEmpty) {
  GTavrixSeasonDBClient::CloseSeason();
  // The season is closed before its folder is deleted, as its database lies inside.
  std::filesystem::remove_all(GTavrixNameGenerator::GetSeasonPath(kSeason));
  CTavrixViewWelcome& page = ShowPage();
  EXPECT_EQ(Control<QComboBox>(page, 6638)->count(), 0);
  EXPECT_EQ(Control<QComboBox>(page, 6639)->count(), 0);
  EXPECT_EQ(Control<QListWidget>(page, 6659)->count(), 0);
  EXPECT_EQ(Control<QListWidget>(page, 6652)->count(), 0);
  // Zero takes the plural, as two does; the singular is for exactly one.
  EXPECT_EQ(Text(page, 6643), "(0 players)");
  EXPECT_EQ(Text(page, 6644), "(0 competitions)");
  // Both buttons stay shown, because no default team and no default season are stored.
  EXPECT_FALSE(Control<CTavrixButtonST>(page, 6642)->isHidden());
  EXPECT_FALSE(Control<CTavrixButtonST>(page, 6645)->isHidden());
  Screenshot();
}

TEST_F(ViewWelcomeTest, TheRosterFollowsTheJerseyOrderSettingWithOnePlayerInTheSingular) {
  // Keeps the row whose number is 'TM' and removes the players the fixture gave the team, so the
  // one added next is the only player listed.
  Execute(platform::Format("DELETE FROM ROSTERS WHERE TMID=%u AND NUMBER<>'TM'", m_home));
  AddPlayer(m_home, " 7", "Smith", "John");
  SetDefaultTeam(static_cast<int>(m_home), kSeason);
  const int jerseyOrder = 1;
  ASSERT_EQ(CVxRegistry().SetShowJerseyOrder(&jerseyOrder), 1);
  CTavrixViewWelcome& page = ShowPage();
  // With this setting the name comes first and the number follows the tab without its padding: "
  // 7" and "Smith, John" give "Smith, John\t7", where the other order gives " 7\tSmith, John".
  EXPECT_EQ(Items(Control<QListWidget>(page, 6659)), (std::vector<std::string>{"Smith, John\t7"}));
  EXPECT_EQ(Text(page, 6643), "(1 player)");
  Screenshot();
}

TEST_F(ViewWelcomeTest, DisabledTeamsAreListedOnlyWhileShowDisabledTeamsIsOn) {
  AddTeam("OFF", 0, 0);
  // The team "OFF City" is in the season but disabled, so it is absent here. It appears between
  // the other two, in alphabetical order, once the setting is on.
  EXPECT_EQ(Items(Control<QComboBox>(ShowPage(), 6639)), (std::vector<std::string>{"ABC City", "XYZ City"}));
  ASSERT_EQ(CVxRegistry().SetShowDisabledTeams(1), 1);
  // The setting alone does not change a page that is already shown; the reload reads it.
  Page().PopulateControls();
  EXPECT_EQ(Items(Control<QComboBox>(Page(), 6639)),
            (std::vector<std::string>{"ABC City", "OFF City", "XYZ City"}));
  Screenshot();
}

TEST_F(ViewWelcomeTest, TheDefaultButtonsAndShowAllGamesStoreTheirSettings) {
  const uint32_t third = AddTeam("QRS").m_ulTmID;
  AddGame();
  // A second game in which the home team does not play. With all games shown the schedule has two
  // entries; limited to the home team it has one.
  CTavrixDBCompRec other;
  other.SetHomeTMID(third);
  other.SetVisitorTMID(m_visitor);
  ASSERT_EQ(other.AddRecord(), 1);
  CTavrixViewWelcome& page = ShowPage();
  // No team is selected yet, so the click must end in the prompt and store nothing.
  Click(6642);
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{"Please select a team!"}));

  QComboBox* teams = Control<QComboBox>(page, 6639);
  teams->setCurrentIndex(teams->findText("XYZ City"));
  // Setting the index from code does not send the signal of a user's choice, so the test sends it.
  // Without it the page would not take over the team.
  emit teams->activated(teams->currentIndex());
  Click(6642);
  EXPECT_EQ(GetDefaultTeam(kSeason), static_cast<int>(m_home));
  EXPECT_TRUE(Control<CTavrixButtonST>(page, 6642)->isHidden());
  Click(6645);
  std::string defaultSeason;
  CVxRegistry().GetDefaultSeason(defaultSeason);
  EXPECT_EQ(defaultSeason, kSeason);
  EXPECT_TRUE(Control<CTavrixButtonST>(page, 6645)->isHidden());

  EXPECT_EQ(Control<QListWidget>(page, 6652)->count(), 2);
  QTest::mouseClick(Control<QCheckBox>(page, 6650), Qt::LeftButton);
  EXPECT_EQ(Control<QListWidget>(page, 6652)->count(), 1) << "the selected team's games only";
  EXPECT_EQ(Text(page, 6644), "(1 competition)");
  // Starts at 1, so the 0 expected below has to come from the stored setting.
  int showAll = 1;
  CVxRegistry().GetShowAllComps(&showAll);
  EXPECT_EQ(showAll, 0);
  Screenshot();
}

TEST_F(ViewWelcomeTest, OpenNeedsASelectionThenStoresTheGameAndHasTheFrameOpenIt) {
  const uint32_t game = AddGame(CS_NOT_STARTED, EM_PLAY_BY_PLAY).GetAutoNumber();
  CTavrixViewWelcome& page = ShowPage();
  // Showing the page may already have called the frame. Cleared, the log holds just what the
  // clicks cause, and after the first one it must still be empty.
  m_frame.m_calls.clear();
  Click(6653);
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{"Please select a competition from the list!"}));
  EXPECT_TRUE(m_frame.m_calls.empty());

  QListWidget* schedule = Control<QListWidget>(page, 6652);
  ASSERT_EQ(schedule->count(), 1);
  schedule->setCurrentRow(0);
  EXPECT_EQ(page.GetSelectedCompetition(), game);
  Click(6653);
  // The recorded call includes the game stored at that moment, which shows that the season and the
  // game id were written before the frame was asked to open it.
  EXPECT_EQ(m_frame.m_calls, (std::vector<std::string>{platform::Format("open 0 (stored %s %u 1)", kSeason, game),
                                                       "season id string"}));
  EXPECT_TRUE(Game()->IsCompOpen());
  Screenshot();
}

TEST_F(ViewWelcomeTest, HockeyDisablesTheVentoraControls) {
  GTavrixNameGenerator::SetSportCode("IH");
  CTavrixViewWelcome& page = ShowPage();
  // These are the profile list, the password edit, Sync and Download Roster, which the page
  // switches together.
  for (int id : {6651, 6647, 6648, 6649}) EXPECT_FALSE(Control<QWidget>(page, id)->isEnabled()) << id;
  Screenshot();
  GTavrixNameGenerator::SetSportCode("SO");
  // The sport code is read during the reload, so the same page enables the controls again without
  // being made anew.
  page.PopulateControls();
  for (int id : {6651, 6647, 6648, 6649}) EXPECT_TRUE(Control<QWidget>(page, id)->isEnabled()) << id;
}

TEST_F(ViewWelcomeTest, EnterInThePasswordEditRunsSyncsChecks) {
  CTavrixViewWelcome& page = ShowPage();
  QLineEdit* password = Control<QLineEdit>(page, 6648);
  QTest::keyClicks(password, "secret");
  // Return in the edit has the same effect as the Sync button. No profile exists, so the run stops
  // at the first check, before a dialog opens.
  QTest::keyClick(password, Qt::Key_Return);
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{"Please select a profile!"}));
  // A typed password must not turn up in a message to the user.
  for (const std::string& text : m_prompt->Texts()) EXPECT_EQ(text.find("secret"), std::string::npos);
  Screenshot();
}

TEST_F(ViewWelcomeTest, OnlyTheWelcomeSlotsPageTakesTheWelcomeSlot) {
  // A local area owns its views and is destroyed before the fixture's destructor runs, so the
  // workers of its pages end while the source is still installed.
  CTavrixViewArea area;
  area.SetViewFactory(&m_factory);
  area.resize(1200, 700);
  area.show();
  area.SwitchToView(EM_FULL_PLAY_BY_PLAY);  // the engine's factory makes a welcome page for it
  ASSERT_NE(dynamic_cast<CTavrixViewWelcome*>(area.GetView()), nullptr);
  // The page in front is of the welcome class, but its view mode is a game mode, so slot 11 stays
  // empty.
  EXPECT_EQ(area.GetViewWelcome(), nullptr);
  area.SwitchToView(CTavrixViewWelcome::kWelcomeMode);
  // The switch makes a second page for slot 11. The first one was in front until then and must not
  // be written into that slot.
  EXPECT_EQ(area.GetViewWelcome(), area.GetView());
  EXPECT_NE(area.GetSlotView(EM_FULL_PLAY_BY_PLAY), area.GetViewWelcome());
  Screenshot(&area);
}

TEST_F(ViewWelcomeTest, SyncHandsTheTypedPasswordToTheDialogAndDownloadAsksForTheRoster) {
  SetDefaultTeam(static_cast<int>(m_home), kSeason);
  // Profile 3 belongs to the page's season and profile 4 to another, so the roster download is
  // accepted for 3 and refused for 4.
  AddProfile(3, kSeason, m_home);
  AddProfile(4, "Spring '25", m_home);
  CTavrixViewWelcome& page = ShowPage();
  QComboBox* profiles = Control<QComboBox>(page, 6647);
  ASSERT_EQ(profiles->count(), 2);
  ASSERT_EQ(SetCurSelByItemData(profiles, 3), 0);
  QLineEdit* password = Control<QLineEdit>(page, 6648);
  QTest::keyClicks(password, "DoProc5");
  Click(6649);
  Click(6651);
  // Sync passes the typed password and team 0. The download passes the selected team and an empty
  // password, although one was typed before.
  EXPECT_EQ(m_syncRuns, (std::vector<std::string>{"profile 3 password 'DoProc5' team 0 sync",
                                                  platform::Format("profile 3 password '' team %u roster", m_home)}));
  SetCurSelByItemData(profiles, 4);
  Click(6651);
  // Still two runs: the season check stops the download for profile 4 before the dialog is
  // reached.
  EXPECT_EQ(m_syncRuns.size(), 2u);
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{
                                   "The Ventora profile's season does not match the season this team is inside of."}));
  QTest::keyClicks(password, "typed");
  // Moves the selection from the second entry, profile 4, up to profile 3. A key press counts as
  // the user's choice, unlike the selection set from code above.
  QTest::keyClick(profiles, Qt::Key_Up);  // the user's choice of profile clears the password
  EXPECT_TRUE(password->text().isEmpty());
  Screenshot();
}

TEST_F(ViewWelcomeTest, TheReplyReachesTheInterfaceThreadWhileTheWorkerWaits) {
  SetDefaultTeam(static_cast<int>(m_home), kSeason);
  AddGame();
  // The list shows the store; the scripted manager answers the worker.
  testing_support::WriteFile(CTavrixQelSyncMessageManager::GetStorePath(),
                             RenderQelSyncMessages({{"1", "2024-05-01", "Ventora", "Rosters are due", "", 0},
                                                    {"2", "2024-05-03", "League office", "Playoff schedule", "", 0}}));
  m_source.m_bAllHidden = 0;
  // The first wait of 0 ms lets the worker ask at once, and the hour after it rules out a second
  // request, so the log below holds exactly one round.
  GTavrixMessageCenterSource::Install(&m_source, {0ms, 1h});
  CTavrixViewWelcome& page = ShowPage();
  // The reply is taken on the interface thread while events are handled, so this wait has to
  // process them; one that merely slept would never see the message centre.
  ASSERT_TRUE(testing_support::ProcessEventsUntil([&] { return page.Controls().IsMessageCenterShown(); }));
  EXPECT_EQ(m_source.TheLog(), (std::vector<std::string>{"request", "load <Messages/>", "merge"}));
  // The worker makes the request, but the load has to run on the thread that owns the page, which
  // here is the test's own.
  EXPECT_EQ(m_source.LoadThread(), std::this_thread::get_id());
  EXPECT_TRUE(Control<QLabel>(page, 6177)->isHidden()) << "the message centre takes the picture's place";
  EXPECT_EQ(Control<QTreeWidget>(page, 6675)->topLevelItemCount(), 2);
  Screenshot();

  page.ShowHideMessageCenter();
  // Hiding the message centre brings the picture back, as the two share one place.
  EXPECT_FALSE(page.Controls().IsMessageCenterShown());
  EXPECT_FALSE(Control<QLabel>(page, 6177)->isHidden());
}

TEST_F(ViewWelcomeTest, NoMessagingStartsNoWorker) {
  ASSERT_EQ(CVxRegistry().SetUseMessaging(0), 1);
  // With no waits at all a worker would ask immediately, so an empty log after this shows that
  // none was started.
  GTavrixMessageCenterSource::Install(&m_source, {0ms, 0ms});
  EXPECT_EQ(ShowPage().GetWorker(), nullptr);
  QApplication::processEvents();
  EXPECT_TRUE(m_source.TheLog().empty());
  Screenshot();
}

TEST_F(ViewWelcomeTest, AnOpenGamePausesTheWorkerAndThePageEndsItInEveryState) {
  const uint32_t game = AddGame(CS_NOT_STARTED, EM_PLAY_BY_PLAY).GetAutoNumber();
  // Paused: a game is open when the page is shown.
  ASSERT_EQ(Game()->OpenComp(kSeason, game, 1), 1);
  // Without waits, the open game is the one thing that can keep the worker from asking, so a count
  // of 0 requests proves the pause.
  GTavrixMessageCenterSource::Install(&m_source, {0ms, 0ms});
  const CTavrixMessageCenterWorker* worker = ShowPage().GetWorker();
  ASSERT_NE(worker, nullptr);
  // The phase is set by the worker's own thread, so it is polled until it is reached. The worker
  // belongs to the page, so the pointer is fetched again after each reset.
  ASSERT_TRUE(
      testing_support::WaitUntil([&] { return worker->GetPhase() == CTavrixMessageCenterWorker::EPhase::kPaused; }));
  EXPECT_EQ(m_source.Count("request"), 0u);
  m_pPage.reset();

  // Handing over: the page processes no event, so it never takes the reply.
  Game()->CloseCompetition();
  worker = ShowPage(CTavrixViewWelcome::kWelcomeMode, false).GetWorker();
  ASSERT_TRUE(testing_support::WaitUntil(
      [&] { return worker->GetPhase() == CTavrixMessageCenterWorker::EPhase::kHandingOver; }));
  // One request has gone out, and the worker now waits for the page to take the reply. Destroying
  // the page must end that wait; otherwise the reset below would never return.
  ASSERT_EQ(m_source.Count("request"), 1u);
  m_pPage.reset();
  // The reply was dropped with the page: neither loaded nor merged.
  EXPECT_EQ(m_source.Count("load <Messages/>"), 0u);
  EXPECT_EQ(m_source.Count("merge"), 0u);

  // Waiting: the long first wait.
  GTavrixMessageCenterSource::Install(&m_source, {1h, 1h});
  ShowPage();
  const auto start = std::chrono::steady_clock::now();
  m_pPage.reset();
  // The destructor has to wake the worker from its wait. If it let the wait run out, the reset
  // would take an hour instead of less than a second.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

}  // namespace
