// The soccer main window's commands: the menu, toolbar, prompt and key
// resources, the routing of every key to the view, frame or application, the
// enabling rules by entry mode, the game status and title, the timing
// settings and the bars.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include "engine/foundation/app/NotAvailable.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/liveoutputs/testing/ScriptedWebCast.h"
#include "engine/shell/frame/testing/FrameFixture.h"
#include "engine/shell/views/TavrixViewWelcome.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/ui/frame/MainFrame.h"
#include "soccer/ui/view/SocView.h"

namespace {

using Web = CTavrixFrameWebCast;

// The ids the soccer entry views handle.
bool IsViewCommand(uint32_t id) {
  // The range 32812 to 32831 is taken whole, so 32819 (Rebuild Stats, F3) is answered through it,
  // while 32833 falls through to the real soccer view.
  return id == 57607 || id == 32808 || id == 32776 || id == 32777 || (id >= 32780 && id <= 32782) || id == 32809 ||
         (id >= 32812 && id <= 32831) || id == 32847 || id == 32850 || id == 32864;
}

// File-level lists, because the factory makes the views and a test cannot hand them a list of its
// own. The fixture's destructor empties both, so one test's records do not reach the next.
std::vector<uint32_t> g_viewCommands;
std::vector<std::string> g_notAvailable;

// Notes the name and returns without showing a message, so a test can check that a command did not
// end in this notice.
int RecordNotAvailable(const std::string& name, platform::IMainWindow*) {
  g_notAvailable.push_back(name);
  return 0;
}

// A soccer view that answers the views' ids and records each it runs.
class CRecordingView : public CVXSocView {
 public:
  // The command itself is not carried out: the id is noted and reported as handled. Ids outside
  // the set still take the real view's path.
  bool OnCommand(uint32_t id) override {
    if (!IsViewCommand(id)) return CVXSocView::OnCommand(id);
    g_viewCommands.push_back(id);
    return true;
  }
  // Has to accept the same ids as OnCommand. Qt does not fire the shortcut of a disabled action,
  // so these ids are enabled whatever the state of the game; otherwise a key press might never
  // reach OnCommand.
  std::optional<STavrixCommandState> GetCommandState(uint32_t id) const override {
    if (IsViewCommand(id)) return STavrixCommandState::Enabled(true);
    return CVXSocView::GetCommandState(id);
  }
};

class CRecordingViewFactory : public CVXSocViewFactory {
 public:
  std::unique_ptr<CTavrixView> NewView(eEntryMode mode) override {
    // Entry modes 0 to 2, the two box scores and play by play, get the recording view; higher
    // modes go on to the real factory.
    if (mode <= EM_PLAY_BY_PLAY) return std::make_unique<CRecordingView>();
    return CVXSocViewFactory::NewView(mode);
  }
};

// The frame with the roster editor's positions recorded.
class CRosterFrame : public CMainFrame {
 public:
  // The base method is not called, so the test sees the positions handed over without running the
  // editor.
  void ConfigureRosters(const platform::StringArray& positions) override { m_positions = positions; }
  platform::StringArray m_positions;
};

// The frame with the answer of its Webcast menu's building kept.
class CWebCastMenuFrame : public CMainFrame {
 public:
  // OnCreate reaches this override while it builds the menus. The initial -1 tells "never called"
  // from an answer of 0, "nothing added".
  int AddWebCastMenu() override { return m_nAdded = CMainFrame::AddWebCastMenu(); }
  int m_nAdded = -1;
};

// The items of a menu in order: "<id> <text>", "-" for a separator, "*"
// after a checked item; a sub-menu is "> <title>".
std::vector<std::string> MenuItems(const QMenu& menu) {
  // The id comes from the action's object name. A checked item reads "32856 Output Season Xml *";
  // a sub-menu gives its title alone, so its own items need a second call with that menu.
  std::vector<std::string> items;
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator()) items.push_back("-");
    else if (action->menu()) items.push_back("> " + action->text().toStdString());
    else
      items.push_back(action->objectName().toStdString() + " " + action->text().toStdString() +
                      (action->isChecked() ? " *" : ""));
  }
  return items;
}

// Titles are compared exactly, ampersand included: "&Webcast" can match where "Webcast" would not.
// Null means that the bar has no such title, which a test below uses to show that a menu was not
// built.
QMenu* Menu(QMainWindow& frame, const char* title) {
  for (QAction* entry : frame.menuBar()->actions())
    if (entry->text() == title) return entry->menu();
  return nullptr;
}

class SocFrameCommandsTest : public frame_testing::FrameCoreFixture {
 protected:
  SocFrameCommandsTest() {
    // Qt needs its application object before the first widget is made, and the tests create their
    // frames after this constructor.
    testing_support::TestApplication();
    // Names as last opened the same season that OpenGame uses for its games.
    m_profile.Store("Preferences", "Last Open Season", kSeason);
    GTavrixNotAvailable::SetShower(&RecordNotAvailable);
  }
  // The shower is global to the program, so the one found at the start is put back for whatever
  // test runs next.
  ~SocFrameCommandsTest() override {
    GTavrixNotAvailable::SetShower(m_previousShower);
    g_viewCommands.clear();
    g_notAvailable.clear();
  }

  // Opens a new game of the entry mode in the frame, as the welcome page does.
  void OpenGame(CMainFrame& frame, eEntryMode mode, int status = CS_INCOMPLETE) {
    // The order matters: the game is added to get its number, a play-by-play game then gets its
    // file, OpenComp loads it, and the frame opens what was loaded. An ASSERT that fails here
    // leaves this helper but not the calling test, which runs on.
    const uint32_t compId = AddGame(status, mode).GetAutoNumber();
    if (mode == EM_PLAY_BY_PLAY) WritePbpFile(compId, 1);
    ASSERT_EQ(Game()->OpenComp(kSeason, compId, 1), 1);
    ASSERT_EQ(frame.OpenCompetition(0), 1);
  }

  // Key presses find their shortcuts in the active window, so the helper waits for activation and
  // does not rely on show() alone.
  void Show(CMainFrame& frame) {
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(testing_support::AwaitActive(&frame));
  }

  // Member initialisers run before the constructor's body, so this holds the shower that was in
  // place before the recorder was installed.
  GTavrixNotAvailable::Shower m_previousShower = GTavrixNotAvailable::GetShower();
};

TEST_F(SocFrameCommandsTest, MenusToolbarAndPromptsAreTheSoccerResources) {
  // No game is opened and no menu pops up here, so the check marks in the expected lists are the
  // first ones: 32776, 32849 and 32856.
  CMainFrame frame;
  ASSERT_EQ(frame.OnCreate(), 0);
  std::vector<std::string> menus;
  // "&Ventora" must come sixth, between the menus of the two tables it separates.
  for (const QAction* entry : frame.menuBar()->actions()) menus.push_back(entry->text().toStdString());
  ASSERT_EQ(menus, (std::vector<std::string>{"&File", "&Configure", "&Edit", "&Game Control", "&View", "&Ventora",
                                             "&Help"}));
  const std::vector<std::pair<const char*, std::vector<std::string>>> expected = {
      {"&File",
       {"57600 &New Game...\tCtrl+N", "57601 &Open Game...\tCtrl+O", "32787 Close Game", "-",
        "57607 Print &In Game...\tCtrl+I", "32808 Print &Shot Chart...\tCtrl+S", "32775 Print &Season...\tCtrl+P",
        "32806 Print &Career Reports", "-", "32783 &Import Game...", "32784 &Export Game...",
        "32802 Export &Season To Date...", "-", "57665 E&xit"}},
      {"&Configure",
       {"32771 &Season and System Preferences...", "12 Rules &Configuration...", "-", "32772 &Teams...",
        "32773 &Rosters...", "32774 &Games...", "32786 C&onferences...", "-", "32785 &Configurations...",
        "32829 Play &Entry Button Colors...", "32788 A&uto Timing", "32789 &Auto Start Interface",
        "32856 Output Season Xml *", "32807 &Messaging...", "32834 Quick Display..."}},
      {"&Edit",
       {"32813 &Insert Play", "32850 In&sert Sub", "32814 &Add Play", "32815 &Delete Play", "-",
        "32835 De&lete Event", "32817 I&nsert Period", "32818 D&elete Period", "32819 &Rebuild Stats\tF3"}},
      {"&Game Control",
       {"32820 Start &Next Period", "-", "32776 Game &Finished *", "32847 Win/Loss/Tie...", "-",
        "32777 &Balance\tF4", "32809 &Swap Teams\tF5", "32836 &Shootout Entry", "-", "32824 Toggle Active Team\tX",
        "-", "32831 Use Previous Period's Starting Players", "-", "32823 Export game as &XML file"}},
      {"&View",
       {"59392 &Toolbar", "32864 Twitter", "32833 &Quick Display Toolbar", "-", "32825 &Play by Play",
        "32778 B&ox Score by Period", "32779 Bo&x Score by Game", "-", "32812 Game &In Progress\tF7",
        "32826 &Field", "32828 Field &Refresh", "-", "32780 &Home Team Only\tF10",
        "32781 &Visiting Team Only\tF11", "32782 &Both Teams\tF12"}},
      {"&Ventora",
       {"32841 Setup...", "-", "> Ventora Season", "32837 Ventora Game...", "32846 Publisher-Ready Reports...", "-",
        "32849 Retrieve rosters on open *", "32839 Download Visitor Roster...", "32840 Download Home Roster...", "-",
        "32845 Show/Hide Message Center", "-", "32843 Submit game file", "32844 Retrieve game file", "-",
        "32860 Submit report", "32861 Retrieve report"}},
      {"&Help",
       {"32801 View Users Manual\tPDF File", "32805 View Quick Start Guide\tPDF File", "-",
        "57664 &About VXSoc..."}}};
  for (const auto& [title, items] : expected) {
    QMenu* menu = Menu(frame, title);
    ASSERT_NE(menu, nullptr) << title;
    EXPECT_EQ(MenuItems(*menu), items) << title;
  }

  QToolBar* toolbar = frame.GetToolbar();
  ASSERT_EQ(toolbar->objectName(), "105");
  std::vector<uint32_t> buttons;
  // A separator is written as 0, the value that stands for a gap in the toolbar's command table,
  // so the two lists compare directly.
  for (const QAction* action : toolbar->actions()) buttons.push_back(action->isSeparator() ? 0 : action->data().toUInt());
  EXPECT_EQ(buttons, (std::vector<uint32_t>{57600, 57601, 57607, 32808, 0, 32780, 32781, 32782, 0, 32809, 32826, 32828,
                                            32812, 32777}));

  const struct {
    uint32_t id;
    const char* status;
    const char* tip;
  } prompts[] = {{32777, "Check Statistics for Inconsistencies", "Balance Stats for Inconsistencies"},
                 {12, "Edit Rule Settings", "Rules Configuration"},
                 {32789, "Automatically Starts the Interface Program when you start or open a game.",
                  "Start Interface Program Automatically"}};
  for (const auto& prompt : prompts) {
    const QAction* action = frame.FindCommand(prompt.id);
    ASSERT_NE(action, nullptr) << prompt.id;
    EXPECT_EQ(action->statusTip().toStdString(), prompt.status);
    EXPECT_EQ(action->toolTip().toStdString(), prompt.tip);
  }
  EXPECT_FALSE(frame.GetCommandState(32785).m_bEnabled) << "Configurations has no handler";
  EXPECT_TRUE(frame.FindCommand(32824)->shortcut().isEmpty()) << "\"X\" is only the shortcut column's text";
}

// The keys are pressed in a line edit that has the focus inside the view. This shows both sides of
// the rule: command keys get past a text field to their command, while cut and undo stay with the
// field.
TEST_F(SocFrameCommandsTest, EachKeyOfTheAcceleratorTableRunsItsCommandWhereItIsHandled) {
  CMainFrame frame;
  CRecordingViewFactory factory;
  ASSERT_EQ(frame.OnCreate(), 0);
  // Set before the game is opened, since opening it is what makes the view; the cast below
  // confirms that the recording view is in front.
  frame.SetViewFactory(&factory);
  OpenGame(frame, EM_PLAY_BY_PLAY);
  ASSERT_NE(dynamic_cast<CRecordingView*>(frame.GetView()), nullptr);
  auto* edit = new QLineEdit(frame.GetView());
  edit->show();
  Show(frame);
  edit->setFocus();

  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    uint32_t viewCommand;
  } viewKeys[] = {{Qt::Key_I, Qt::ControlModifier, 57607}, {Qt::Key_S, Qt::ControlModifier, 32808},
                  {Qt::Key_F10, {}, 32780},                 {Qt::Key_F11, {}, 32781},
                  {Qt::Key_F12, {}, 32782},                 {Qt::Key_F3, {}, 32819},
                  {Qt::Key_F4, {}, 32777},                  {Qt::Key_F5, {}, 32809},
                  {Qt::Key_F7, {}, 32812}};
  for (const auto& press : viewKeys) {
    // Emptied before each press, so the comparison also catches a key that runs its command twice:
    // F4 must leave exactly {32777}.
    g_viewCommands.clear();
    QTest::keyClick(edit, press.key, press.modifiers);
    EXPECT_EQ(g_viewCommands, std::vector<uint32_t>{press.viewCommand}) << press.viewCommand;
  }

  // The frame's and the application's commands.
  g_viewCommands.clear();
  std::string newGame;
  // The callback is registered before the key press, because the dialog opens during that call. It
  // keeps the dialog's object name and then clicks button 6145.
  testing_support::OnNextModal([&](QWidget* dialog) {
    newGame = dialog->objectName().toStdString();
    QTest::mouseClick(dialog->findChild<QPushButton*>("6145"), Qt::LeftButton);
  });
  QTest::keyClick(edit, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(newGame, "5026") << "the new game dialog";
  Show(frame);  // active again after the dialog
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(g_notAvailable, std::vector<std::string>{}) << "the test application prints no season reports";
  std::string opened;
  testing_support::OnNextModal([&](QWidget* dialog) { opened = dialog->objectName().toStdString(); });
  QTest::keyClick(edit, Qt::Key_O, Qt::ControlModifier);
  EXPECT_FALSE(opened.empty()) << "Ctrl+O shows the Open Game dialog";

  // Keys of commands nobody handles do nothing; the edit keys stay the field's.
  for (const uint32_t id : {57670u, 57680u, 57681u}) EXPECT_FALSE(frame.GetCommandState(id).m_bEnabled) << id;
  QTest::keyClick(edit, Qt::Key_F1);
  QTest::keyClick(edit, Qt::Key_F6);
  // setText clears the field's undo history, so the cut is the one step to undo and Ctrl+Z brings
  // "kick" back.
  edit->setText("kick");
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(edit->text(), "");
  QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(edit->text(), "kick");
  // The list was last emptied before Ctrl+N, so this covers every key since then: none of them
  // reached the view's commands.
  EXPECT_TRUE(g_viewCommands.empty());
  // The factory is declared after the frame and so is destroyed before it. The game is closed and
  // the factory taken out while both still exist.
  frame.CloseCompetition();
  frame.SetViewFactory(nullptr);
}

TEST_F(SocFrameCommandsTest, F4AndRulesConfigurationOpenTheirDialogsFromTheFrame) {
  // Puts back the shower found at the start, so this test runs without the recorder.
  GTavrixNotAvailable::SetShower(m_previousShower);
  CMainFrame frame;
  ASSERT_EQ(frame.OnCreate(), 0);
  OpenGame(frame, EM_BOX_BY_PERIOD);
  Show(frame);
  std::string title;
  testing_support::OnNextModal([&](QWidget* dialog) {
    title = dialog->windowTitle().toStdString();
    testing_support::SaveScreenshot(*dialog, "SocFrameCommandsTest.F4OpensTheBalance");
  });
  // Pressed on the frame itself, not in a field of the view as in the test before.
  QTest::keyClick(&frame, Qt::Key_F4);
  EXPECT_EQ(title, "Balance");

  // Without this, "Balance" would linger and hide the fact that no second dialog had opened.
  title.clear();
  testing_support::OnNextModal([&](QWidget* dialog) { title = dialog->windowTitle().toStdString(); });
  frame.FindCommand(CMainFrame::ID_CONFIGURE_RULES)->trigger();
  EXPECT_EQ(title, "Rules Configuration");
}

TEST_F(SocFrameCommandsTest, TheTitleFollowsTheGameStatusAndClosingHidesTheBars) {
  // Declared before the frame, so the Webcast component is present while OnCreate builds the menus
  // and outlives the frame. The next test leaves it out and gets 0 where this one gets 1.
  CScopedWebCastComponent component;
  CWebCastMenuFrame frame;
  ASSERT_EQ(frame.OnCreate(), 0);
  EXPECT_EQ(frame.m_nAdded, 1);
  EXPECT_EQ(frame.windowTitle(), "Tavrix Soccer");
  EXPECT_TRUE(frame.GetCommandState(Web::kInProgress).m_bChecked) << "no status reads as In Progress";
  EXPECT_FALSE(frame.GetCommandState(Web::kInProgress).m_bEnabled);

  // The engine's Webcast menu ends with the soccer Game Status popup.
  QMenu* webCast = Menu(frame, "&Webcast");
  ASSERT_NE(webCast, nullptr);
  const QList<QAction*> entries = webCast->actions();
  // The separator and the popup are the last two entries, hence at least two are needed before
  // they are indexed from the end.
  ASSERT_GE(entries.size(), 2);
  EXPECT_TRUE(entries[entries.size() - 2]->isSeparator());
  ASSERT_NE(entries.back()->menu(), nullptr);
  EXPECT_EQ(entries.back()->text(), "Game Status");
  EXPECT_EQ(MenuItems(*entries.back()->menu()),
            (std::vector<std::string>{"6743 In Progress *", "6744 Pregame", "6746 Halftime", "6747 Delayed"}));
  EXPECT_EQ(frame.AddWebCastMenu(), 0) << "built once";

  OpenGame(frame, EM_PLAY_BY_PLAY);
  EXPECT_EQ(frame.windowTitle(), "Tavrix Soccer - In Progress");
  // The tweets write into the engine's Twitter bar.
  auto* tweet = frame.findChild<QToolBar*>("5150")->findChild<QLineEdit*>("6720");
  ASSERT_NE(tweet, nullptr);
  // Sent through the connection and read back from the field, which shows that the frame has
  // joined the two.
  frame.GetTwitterConnection()->SetTwitterText("HOM 1 VIS 0");
  EXPECT_EQ(tweet->text(), "HOM 1 VIS 0");
  frame.ShowPlayByPlayDlgBars(1);
  // The frame is never shown in this test, so isVisible would be false for its children.
  // isVisibleTo asks whether the bar would show if the frame did.
  EXPECT_TRUE(frame.GetGameInProgressDock()->isVisibleTo(&frame));
  // Drops the options recorded while the game was opened, leaving the two status changes below.
  component.Object().m_options.clear();
  // Entry 3 is Delayed and entry 0 In Progress, in the order listed above. Delayed is passed on
  // under its own name, but In Progress is passed as "x", although the title spells it out.
  entries.back()->menu()->actions()[3]->trigger();
  EXPECT_EQ(frame.windowTitle(), "Tavrix Soccer - Delayed");
  entries.back()->menu()->actions()[0]->trigger();
  EXPECT_EQ(component.Object().m_options,
            (std::vector<std::string>{"CurGameStatus=Delayed", "CurGameStatus=x"}));
  // White branding is a global switch. It is turned off again below, so that the title after
  // closing, and later tests, have the usual program name.
  GTavrixNameGenerator::SetIsWhiteBranding(1);
  frame.UpdateFrameTitle();
  const std::string branded = GTavrixNameGenerator::GetWhiteBrandingAppTitle() + " - In Progress";
  EXPECT_EQ(frame.windowTitle().toStdString(), branded);
  GTavrixNameGenerator::SetIsWhiteBranding(0);

  // Closing has to undo what was set up above: the status leaves the title, both bars hide and the
  // tweet is emptied. Because the bars were made visible earlier, finding them hidden proves
  // something.
  frame.FindCommand(CMainFrame::ID_FILE_CLOSE)->trigger();
  EXPECT_EQ(frame.windowTitle(), "Tavrix Soccer");
  EXPECT_FALSE(frame.GetGameInProgressDock()->isVisibleTo(&frame));
  EXPECT_FALSE(frame.findChild<QToolBar*>("5150")->isVisibleTo(&frame)) << "the Twitter bar";
  EXPECT_EQ(tweet->text(), "") << "the Twitter text is emptied";
}

TEST_F(SocFrameCommandsTest, WithoutAWebcastNoGameStatusMenuIsAdded) {
  CWebCastMenuFrame frame;
  ASSERT_EQ(frame.OnCreate(), 0);
  // 0 and not -1, so OnCreate did ask for the menu and was told that nothing was added. The direct
  // call below gives the same answer.
  EXPECT_EQ(frame.m_nAdded, 0);
  EXPECT_EQ(Menu(frame, "&Webcast"), nullptr);
  EXPECT_EQ(frame.AddWebCastMenu(), 0);
  EXPECT_EQ(frame.findChild<QAction*>("6746"), nullptr);
}

TEST_F(SocFrameCommandsTest, AutoTimingAndAutoStartInterfaceFollowTheirSettings) {
  CMainFrame frame;
  ASSERT_EQ(frame.OnCreate(), 0);
  const std::string noInterface = "ERROR: Could not start VXTI";
  // A setting as the program reads it; -1 when missing.
  auto read = [](int (CVxRegistry::*get)(int*)) {
    int value = -1;
    (CVxRegistry().*get)(&value);
    return value;
  };
  const auto automaticTime = &CVxRegistry::GetAutomaticTiming;
  const auto autoStart = &CVxRegistry::GetAutoStartInterface;

  // A missing setting is stored off and the interface program is left alone.
  frame.OnCommand(CMainFrame::ID_CONFIGURE_AUTO_TIMING);
  EXPECT_EQ(read(automaticTime), 0);
  EXPECT_TRUE(m_prompt->Texts().empty());
  EXPECT_FALSE(frame.FindCommand(CMainFrame::ID_CONFIGURE_AUTO_TIMING)->isChecked());
  EXPECT_TRUE(frame.GetCommandState(CMainFrame::ID_CONFIGURE_AUTO_START_INTERFACE).m_bEnabled);

  // Off becomes on, with Auto Start Interface, and the program is started.
  frame.OnCommand(CMainFrame::ID_CONFIGURE_AUTO_TIMING);
  EXPECT_EQ(read(automaticTime), 1);
  EXPECT_EQ(read(autoStart), 1);
  // The failure message is the evidence that a start was attempted; where the list stays empty,
  // none was.
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{noInterface}) << "no interface program beside the tests";
  EXPECT_TRUE(frame.FindCommand(CMainFrame::ID_CONFIGURE_AUTO_TIMING)->isChecked());
  EXPECT_TRUE(frame.FindCommand(CMainFrame::ID_CONFIGURE_AUTO_START_INTERFACE)->isChecked());
  EXPECT_FALSE(frame.GetCommandState(CMainFrame::ID_CONFIGURE_AUTO_START_INTERFACE).m_bEnabled);
  // Emptied here, so the later check for no messages covers the steps from this point on.
  m_prompt->Clear();
  // Auto Start Interface is disabled now, so RunCommand must leave the stored 1 alone; a toggle
  // would have made it 0.
  frame.RunCommand(CMainFrame::ID_CONFIGURE_AUTO_START_INTERFACE);
  EXPECT_EQ(read(autoStart), 1) << "disabled while Automatic Time is on";

  frame.OnCommand(CMainFrame::ID_CONFIGURE_AUTO_TIMING);
  EXPECT_EQ(read(automaticTime), 0);
  EXPECT_EQ(read(autoStart), 1) << "only read when timing goes off";
  // Enabled again, the command toggles the setting: this run takes it from 1 to 0 without a
  // message, and the next takes it back on and tries to start the program.
  frame.RunCommand(CMainFrame::ID_CONFIGURE_AUTO_START_INTERFACE);
  EXPECT_EQ(read(autoStart), 0);
  EXPECT_FALSE(frame.FindCommand(CMainFrame::ID_CONFIGURE_AUTO_START_INTERFACE)->isChecked());
  EXPECT_TRUE(m_prompt->Texts().empty());
  frame.RunCommand(CMainFrame::ID_CONFIGURE_AUTO_START_INTERFACE);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{noInterface});

  // Output Season Xml stores its negation; missing reads as off.
  frame.RunCommand(CMainFrame::ID_CONFIGURE_OUTPUT_SEASON_XML);
  EXPECT_EQ(read(&CVxRegistry::GetOutputSeasonXml), 1);
  EXPECT_TRUE(frame.GetCommandState(CMainFrame::ID_CONFIGURE_OUTPUT_SEASON_XML).m_bChecked);
  frame.RunCommand(CMainFrame::ID_CONFIGURE_OUTPUT_SEASON_XML);
  EXPECT_EQ(read(&CVxRegistry::GetOutputSeasonXml), 0);
}

TEST_F(SocFrameCommandsTest, GameAndViewCommandsFollowTheOpenGamesEntryMode) {
  // Enabled (E) or not (-), then checked (*) or not, per command, for:
  // 32787 Close, 32779 Box by Game, 32778 Box by Period, 32825 Play by Play,
  // 32833 Quick Display Toolbar (shown from the start), 32834 Quick Display,
  // 32836 Shootout (read-only on a finished game),
  // 6743 In Progress, 6744 Pregame, 6746 Halftime, 6747 Delayed.
  const uint32_t ids[] = {32787, 32779, 32778, 32825, 32833, 32834, 32836, 6743, 6744, 6746, 6747};
  struct Case {
    const char* name;
    int mode;  // -1: no game
    int status;
    const char* states;
  };
  // A game offers its own view and the less detailed ones. Game totals enables Box by Game alone,
  // by period adds Box by Period, and play by play enables all three; the check mark is on the
  // view in front. With no game, the Quick Display Toolbar and In Progress are still checked,
  // though disabled.
  const Case cases[] = {
      {"no game", -1, CS_INCOMPLETE, "- - - - -*- - -*- - - "},
      {"by game totals", EM_BOX_GAME_TOTALS, CS_INCOMPLETE, "E E*- - E*E E E*E E E "},
      {"by period", EM_BOX_BY_PERIOD, CS_INCOMPLETE, "E E E*- E*E E E*E E E "},
      {"play by play", EM_PLAY_BY_PLAY, CS_INCOMPLETE, "E E E E*E*E E E*E E E "},
      {"finished", EM_PLAY_BY_PLAY, CS_COMPLETE, "E E E E*E*E E E*E E E "},
  };
  for (const Case& test : cases) {
    // A new frame for each row, so that no check mark or view is carried over from the row before.
    CMainFrame frame;
    ASSERT_EQ(frame.OnCreate(), 0);
    // The cast is made for real modes only; -1 leaves the frame without a game.
    if (test.mode >= 0) OpenGame(frame, static_cast<eEntryMode>(test.mode), test.status);
    std::string states;
    for (const uint32_t id : ids) {
      const STavrixCommandState state = frame.GetCommandState(id);
      states += state.m_bEnabled ? "E" : "-";
      states += state.m_bChecked ? "*" : " ";
    }
    EXPECT_EQ(states, test.states) << test.name;
    frame.CloseCompetition();
  }
}

TEST_F(SocFrameCommandsTest, ABoxScoreSwitchHidesTheGameInProgressBarAndPlayByPlayLeavesIt) {
  CMainFrame frame;
  ASSERT_EQ(frame.OnCreate(), 0);
  // The frame must be on screen here, because the checks below use isVisible, which is false while
  // a parent is hidden.
  Show(frame);
  OpenGame(frame, EM_PLAY_BY_PLAY);
  QToolBar* gip = frame.GetGameInProgressDock();
  // The view in front reaches the frame's bar.
  auto* view = dynamic_cast<CVXSocView*>(frame.GetView());
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->GetFrameBars(), static_cast<IVXSocFrameBars*>(&frame));
  EXPECT_EQ(view->GetFrameBars()->GetGameInProgressBar(), frame.GetGameInProgressBar());
  // Shown through the view's pointer and checked on the frame's own dock, which proves that both
  // mean the same bar.
  view->GetFrameBars()->ShowGameInProgressBar(true);
  ASSERT_TRUE(gip->isVisible());
  EXPECT_TRUE(view->GetFrameBars()->IsGameInProgressBarShown());

  frame.RunCommand(CTavrixFrameGame::kViewBoxByPeriod);
  EXPECT_EQ(frame.GetViewMode(), EM_BOX_BY_PERIOD);
  EXPECT_FALSE(gip->isVisible());
  frame.RunCommand(CTavrixFrameGame::kViewPlaybyplay);
  EXPECT_EQ(frame.GetViewMode(), EM_PLAY_BY_PLAY);
  EXPECT_FALSE(gip->isVisible()) << "play by play does not show it";
  // Returning to play by play left the bar hidden, so it is shown again first; otherwise the
  // switch to Box by Game would have nothing to hide.
  frame.ShowPlayByPlayDlgBars(1);
  frame.RunCommand(CTavrixFrameGame::kViewBoxByGame);
  EXPECT_EQ(frame.GetViewMode(), EM_BOX_GAME_TOTALS);
  EXPECT_FALSE(gip->isVisible());
  frame.CloseCompetition();
}

TEST_F(SocFrameCommandsTest, PlayByPlayBarsShowUnlessTheirSettingsSayNot) {
  CMainFrame frame;
  ASSERT_EQ(frame.OnCreate(), 0);
  Show(frame);
  QToolBar* gip = frame.GetGameInProgressDock();
  QToolBar* twitter = frame.findChild<QToolBar*>("5150");
  // Stored settings stay in the profile from row to row. The row with missing settings must
  // therefore come first; placed later, it would read the values of an earlier row.
  const struct {
    const char* gipSetting;  // null: missing
    const char* twitterSetting;
    bool gipShown;
    bool twitterShown;
  } cases[] = {{nullptr, nullptr, true, true}, {"0", "1", false, true}, {"1", "0", true, false}};
  for (const auto& test : cases) {
    // Hides both bars first, so what is visible afterwards comes from this row's call. With "0"
    // and "1", for example, the Twitter bar appears alone.
    frame.ShowPlayByPlayDlgBars(0);
    EXPECT_FALSE(gip->isVisible());
    EXPECT_FALSE(twitter->isVisible());
    if (test.gipSetting) m_profile.Store("Preferences", "Show GIP Dlg Bar", test.gipSetting);
    if (test.twitterSetting) m_profile.Store("Preferences", "Show Twitter Dlg Bar", test.twitterSetting);
    frame.ShowPlayByPlayDlgBars(1);
    EXPECT_EQ(gip->isVisible(), test.gipShown);
    EXPECT_EQ(twitter->isVisible(), test.twitterShown);
  }
}

TEST_F(SocFrameCommandsTest, GameFinishedRunsOnlyInASoccerViewOfAnUnfinishedGame) {
  CMainFrame frame;
  CRecordingViewFactory factory;
  ASSERT_EQ(frame.OnCreate(), 0);
  frame.SetViewFactory(&factory);
  // Called three times in this test: with no game, with a finished game and with an unfinished
  // one. The first two must record nothing, so the last check finds a single entry.
  frame.SetCompetitionAsFinished();
  EXPECT_TRUE(g_viewCommands.empty()) << "the welcome page";

  OpenGame(frame, EM_PLAY_BY_PLAY, CS_COMPLETE);
  frame.SetCompetitionAsFinished();
  EXPECT_TRUE(g_viewCommands.empty()) << "a finished game";
  frame.CloseCompetition();

  OpenGame(frame, EM_PLAY_BY_PLAY);
  frame.SetCompetitionAsFinished();
  // The command is seen because it goes through the view's OnCommand and its id is in
  // IsViewCommand's set; an id outside the set would leave the list empty.
  EXPECT_EQ(g_viewCommands, std::vector<uint32_t>{CMainFrame::kGameFinishedCommand});
  frame.CloseCompetition();
  frame.SetViewFactory(nullptr);
}

TEST_F(SocFrameCommandsTest, PrintInGameOpensItsDialogAndTheToolbarToggles) {
  CMainFrame frame;
  ASSERT_EQ(frame.OnCreate(), 0);
  OpenGame(frame, EM_BOX_GAME_TOTALS);
  std::string title;
  testing_support::OnNextModal([&title](QWidget* dialog) { title = dialog->windowTitle().toStdString(); });
  frame.RunCommand(CVXSocView::ID_FILE_PRINT_IN_GAME);
  EXPECT_EQ(title, "Select Report(s)");
  EXPECT_TRUE(g_notAvailable.empty());

  frame.RunCommand(CMainFrame::ID_VIEW_TOOLBAR);
  // isHidden asks about the toolbar itself. isVisible would be no use, as this frame is never
  // shown.
  EXPECT_TRUE(frame.GetToolbar()->isHidden());
  EXPECT_FALSE(frame.GetCommandState(CMainFrame::ID_VIEW_TOOLBAR).m_bChecked);
  frame.RunCommand(CMainFrame::ID_VIEW_TOOLBAR);
  EXPECT_FALSE(frame.GetToolbar()->isHidden());
  EXPECT_TRUE(frame.GetCommandState(CMainFrame::ID_VIEW_TOOLBAR).m_bChecked);
  frame.CloseCompetition();
}

TEST_F(SocFrameCommandsTest, ExportGameAsXmlAsksForAFileThenNeedsTheWebcast) {
  CMainFrame frame;
  ASSERT_EQ(frame.OnCreate(), 0);
  OpenGame(frame, EM_BOX_GAME_TOTALS);
  const std::filesystem::path target = m_root.Path() / "game.xml";
  std::vector<platform::SFileDialog> dialogs;
  // Answers the file dialog with the target path and keeps the request for the checks below. The
  // previous runner is returned so that it can be put back.
  const platform::FileDialogRunner previous = platform::InstallFileDialog([&](const platform::SFileDialog& dialog) {
    dialogs.push_back(dialog);
    return std::optional<std::string>(target.string());
  });
  frame.RunCommand(CMainFrame::ID_GAME_EXPORT_XML);
  // Put back before the first ASSERT, which could leave the test early. The installed lambda
  // refers to local variables and must not outlive them.
  platform::InstallFileDialog(previous);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].m_sDefaultExt, "xml");
  // The file name is asked for before the Webcast is found missing: one dialog is recorded, then
  // two messages in this order, and no file is left at the target.
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{"Webcast is not installed.",
                                                         "Failed to obtain information for XML file. Can not continue!"}));
  EXPECT_FALSE(std::filesystem::exists(target));
  EXPECT_TRUE(g_notAvailable.empty());
  frame.CloseCompetition();
}

TEST_F(SocFrameCommandsTest, RostersGetTheSoccerPositions) {
  CRosterFrame frame;
  ASSERT_EQ(frame.OnCreate(), 0);
  frame.RunCommand(CMainFrame::ID_CONFIGURE_ROSTERS);
  // Compared whole, so the two empty entries after the four positions are part of what the frame
  // must pass.
  EXPECT_EQ(frame.m_positions, (platform::StringArray{"F", "MF", "D", "G", "", ""}));
}

}  // namespace
