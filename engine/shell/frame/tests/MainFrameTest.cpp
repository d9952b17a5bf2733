/*
 * Drives the real main frame through Qt's event loop, with messages posted to its window,
 * broadcast between programs or sent by another process. The fixture gives each test its own data
 * root, profile and message folder, and replaces the program's prompt with one that records texts
 * and answers at once. Posted and broadcast messages are handled only while events are processed,
 * so the tests wait for an outcome before they compare logs. Settings, menus and the webcast
 * component must be in place before a frame is created, because it takes them up then.
 */
#include "engine/shell/frame/MainFrame.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <chrono>
#include <cstring>
#include <deque>
#include <functional>
#include <thread>

#include "engine/database/activecomp/WebCastClient.h"
#include "engine/database/records/DBBase.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/tree/testing/RecordingEntryBar.h"
#include "engine/liveoutputs/testing/ScriptedWebCast.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/shell/frame/SystemPreferences.h"
#include "engine/shell/frame/testing/FrameDoubles.h"
#include "engine/shell/views/TavrixView.h"
#include "engine/shell/views/TavrixViewFactory.h"
#include "engine/shell/views/TavrixViewWelcome.h"
#include "platform/sys/WindowMessageBus.h"
#include "platform/sys/WindowMessageRegistry.h"
#include "platform/sys/testing/MessageBusFixture.h"
#include "platform/ui/qt/QtPrompt.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::ProcessEventsUntil;

uint32_t Registered(const char* name) { return platform::CWindowMessageRegistry::RegisterWindowMessage(name); }

// The program's prompt, delivering posted messages to the main window, with
// boxes answered from a script and recorded.
class CScriptedQtPrompt : public platform::QtPrompt {
 public:
  // No box is opened, so nothing blocks the test. Answers are taken from the front of the script,
  // and once it is empty the default for the given buttons is returned.
  platform::MessageAnswer ShowMessage(const std::string& text, const std::string&, uint32_t buttons) override {
    m_texts.push_back(text);
    if (m_script.empty()) return platform::DefaultAnswer(buttons);
    const platform::MessageAnswer answer = m_script.front();
    m_script.pop_front();
    return answer;
  }
  std::vector<std::string> m_texts;
  std::deque<platform::MessageAnswer> m_script;
};

// A frame whose active view writes what it is relayed into the bar's log.
class CLoggingFrame : public CTavrixMainFrame {
 public:
  explicit CLoggingFrame(CRecordingEntryBar& bar) : m_bar(bar) {}
  std::function<void()> m_onRelay;

 protected:
  // Writes to the log the bar also uses, so one list shows the order of relays and clock messages.
  // The base method is not called, so the view itself gets nothing.
  void RelayToActiveView(const MSG& message) override {
    m_bar.Log("relay " + std::to_string(message.wParam));
    if (m_onRelay) m_onRelay();
  }

 private:
  CRecordingEntryBar& m_bar;
};

// A welcome page that keeps the change messages it is relayed.
class CRecordingView : public CTavrixView {
 public:
  // Keeps the number rather than the pointer, which need not stay valid after the call.
  void RelayEvent(const MSG* message) override { m_relayed.push_back(message->wParam); }
  std::vector<uintptr_t> m_relayed;
};

class CRecordingViewFactory : public CTavrixViewFactory {
 public:
  // The mode is ignored: every view is a recording one, so the view in front can be cast to it.
  std::unique_ptr<CTavrixView> NewView(eEntryMode) override { return std::make_unique<CRecordingView>(); }
};

class MainFrameTest : public ::testing::Test {
 protected:
  MainFrameTest() {
    testing_support::TestApplication();
    // The former prompt is kept so that the destructor can put it back for tests that follow in
    // the same process.
    m_previousPrompt = platform::InstallPrompt(m_prompt);
    GTavrixNameGenerator::SetSportAbbrev("VXSOC");
  }
  ~MainFrameTest() override {
    platform::InstallPrompt(m_previousPrompt);
    // The paused flag is shared by the whole process. Clearing it here keeps a test that stops
    // while frozen from affecting the next one.
    ITavrixDBBase::SetPausedFlag(0);
  }

  testing_support::ScopedDataRoot m_root;
  // Needs the data root's path, so it has to stay declared after m_root.
  frame_testing::ScopedProfile m_profile{m_root.Path()};
  platform::ScopedMessageFolder m_messageFolder;
  std::shared_ptr<CScriptedQtPrompt> m_prompt = std::make_shared<CScriptedQtPrompt>();
  std::shared_ptr<platform::IPrompt> m_previousPrompt;
  CRecordingEntryBar m_bar;
};

TEST_F(MainFrameTest, TheFrameHasItsBarsAndTimers) {
  CTavrixViewFactory views;
  CTavrixMainFrame frame;
  frame.SetViewFactory(&views);
  ASSERT_EQ(frame.OnCreate(), 0);
  frame.ShowWindow(platform::SW_SHOW);
  auto* quickDisplay = frame.findChild<QToolBar*>("5142");
  auto* freeze = frame.findChild<QToolBar*>("5159");
  auto* twitter = frame.findChild<QToolBar*>("5150");
  // The checks below dereference all three bars, so a missing one must end the test here.
  ASSERT_TRUE(quickDisplay && freeze && twitter);
  ASSERT_EQ(quickDisplay->actions().size(), 1);  // the first button alone, no item marked
  EXPECT_TRUE(quickDisplay->actions()[0]->isEnabled());
  EXPECT_EQ(twitter->windowTitle(), "Twitter");
  EXPECT_FALSE(twitter->isVisible());
  EXPECT_TRUE(frame.GetTimer(5019).isActive());
  EXPECT_EQ(frame.GetTimer(5019).interval(), 10000);
  EXPECT_TRUE(frame.GetTimer(5020).isActive()) << "started by the webcast menus";
  EXPECT_EQ(frame.GetTimer(5020).interval(), 1000);
  EXPECT_NE(dynamic_cast<CTavrixViewWelcome*>(frame.GetViewWelcome()), nullptr);
  EXPECT_EQ(frame.GetView(), frame.GetViewWelcome());
  testing_support::SaveScreenshot(frame, "MainFrameTest.TheFrameHasItsBarsAndTimers");

  QAction* freezeButton = frame.FindCommand(46011);
  ASSERT_NE(freezeButton, nullptr);
  EXPECT_EQ(freezeButton->parent(), freeze);
  // The button works as a switch: the first press sets the paused flag and shows image 1, the
  // second clears both again.
  freezeButton->trigger();
  EXPECT_EQ(ITavrixDBBase::GetPausedFlag(), 1);
  EXPECT_EQ(freezeButton->property("image").toInt(), 1);
  freezeButton->trigger();
  EXPECT_EQ(ITavrixDBBase::GetPausedFlag(), 0);
  EXPECT_EQ(freezeButton->property("image").toInt(), 0);

  m_profile.Store("Preferences", "VXTI Silent Mode", "1");
  // Silent mode is taken up at creation, so the setting needs a new frame; the first one was made
  // before it was stored.
  CTavrixMainFrame silent;
  ASSERT_EQ(silent.OnCreate(), 0);
  EXPECT_FALSE(silent.GetTimer(5019).isActive()) << "silent: no status timer";
}

TEST_F(MainFrameTest, APostedChangeReachesTheViewInFront) {
  CRecordingViewFactory views;
  CTavrixMainFrame frame;
  frame.SetViewFactory(&views);
  ASSERT_EQ(frame.OnCreate(), 0);
  auto* view = dynamic_cast<CRecordingView*>(frame.GetView());
  ASSERT_NE(view, nullptr);
  // Posting only queues the message. Both are delivered in the wait below, and the view must get
  // them in the order posted, 16 and then 64.
  EXPECT_TRUE(platform::PostToMainWindow(CTavrixFrameMessages::kChangeMessage, 16, 3));
  EXPECT_TRUE(platform::PostToMainWindow(CTavrixFrameMessages::kChangeMessage, 64, 4));
  EXPECT_TRUE(ProcessEventsUntil([&] { return view->m_relayed.size() == 2; }));
  EXPECT_EQ(view->m_relayed, (std::vector<uintptr_t>{16, 64}));
}

TEST_F(MainFrameTest, WhiteBrandingReachesAnInstalledWebcast) {
  CScopedWebCastComponent component;
  GTavrixNameGenerator::SetIsWhiteBranding(1);
  GTavrixNameGenerator::SetWhiteBrandingSyncUrl("https://stats.example.org/sync");
  GTavrixNameGenerator::SetWhiteBrandingLocalUrl("https://local.example.org");
  {
    // OnCreate is not called: constructing the frame is enough to publish the webcast and hand it
    // the branding, which must therefore be set beforehand. The inner block ends the frame's life
    // so that the last check can see the webcast withdrawn.
    CTavrixMainFrame frame;
    EXPECT_NE(GTavrixWebCast::GetWebCast(), nullptr) << "published while the frame lives";
  }
  // The flag is shared by the whole process and must not carry over into other tests' frames.
  GTavrixNameGenerator::SetIsWhiteBranding(0);
  const CScriptedWebCastObject& object = component.Object();
  EXPECT_EQ(object.m_bIsWhiteBrand, 1);
  EXPECT_EQ(object.m_sWhiteBrandUrl, "https://stats.example.org/sync");
  // The sync address serves as both the address and the default; only the local one is kept apart.
  EXPECT_EQ(object.m_sWhiteBrandDefaultUrl, "https://stats.example.org/sync");
  EXPECT_EQ(object.m_sWhiteBrandLocalUrl, "https://local.example.org");
  EXPECT_EQ(GTavrixWebCast::GetWebCast(), nullptr);
}

TEST_F(MainFrameTest, AnotherProgramsClockReachesTheBarWithTheSportsNumberOnly) {
  CTavrixMainFrame frame;
  ASSERT_EQ(frame.OnCreate(), 0);
  const uint32_t clock = Registered("TAVRIX_GAME_CLOCK");
  // The last argument is the sport's number. The clock with 3 must be dropped and the one with 5
  // kept; sending the unwanted one first means that it would lead the log if it were let through.
  ASSERT_TRUE(platform::BroadcastWindowMessage(clock, 753, 3));
  ASSERT_TRUE(platform::BroadcastWindowMessage(clock, 754, 5));
  EXPECT_TRUE(ProcessEventsUntil([&] { return !m_bar.m_log.empty(); }));
  // One more round of events gives a late message the chance to show up before the log is
  // compared.
  QApplication::processEvents();
  EXPECT_EQ(m_bar.m_log, std::vector<std::string>{"clock 754"});
}

TEST_F(MainFrameTest, AMessageArrivingInAChangesPauseIsHandledAfterIt) {
  CLoggingFrame frame(m_bar);
  ASSERT_EQ(frame.OnCreate(), 0);
  bool timerRan = false;
  // The timer is started from inside the change's handling. Holding back messages during the pause
  // must not hold back or lose such timers.
  frame.m_onRelay = [&] { QTimer::singleShot(0, [&] { timerRan = true; }); };
  platform::PostToMainWindow(CTavrixFrameMessages::kChangeMessage, 16, 0);
  // Sent by another program behind the change: it arrives while the change
  // waits, or before its turn.
  platform::BroadcastWindowMessage(Registered("TAVRIX_GAME_CLOCK"), 754, 5);
  // Waits for both log entries and the timer, as their arrival depends on the event loop. The
  // relay has to come first in the log even if the clock's message arrived earlier.
  EXPECT_TRUE(ProcessEventsUntil([&] { return m_bar.m_log.size() >= 2 && timerRan; }));
  EXPECT_EQ(m_bar.m_log, (std::vector<std::string>{"relay 16", "clock 754"}));
  EXPECT_TRUE(timerRan) << "a timer started meanwhile still runs";
}

TEST_F(MainFrameTest, AnotherUsersDatagramNeverArrives) {
  // Only root can change to another user, so the test is skipped for anyone else.
  if (geteuid() != 0) GTEST_SKIP() << "needs to become another user";
  CTavrixMainFrame frame;
  ASSERT_EQ(frame.OnCreate(), 0);
  std::filesystem::path socketPath;
  // The frame has put its socket in this test's own message folder, so the entry found there is
  // the address to send to.
  for (const auto& entry : std::filesystem::directory_iterator(m_messageFolder.MessageFolder()))
    socketPath = entry.path();
  ASSERT_FALSE(socketPath.empty());
  // Encoded before the fork, so the child has little left to do but make system calls. If this
  // message were accepted, the log would show "clock 999".
  const std::string datagram = platform::CWindowMessageBus::EncodeDatagram("TAVRIX_GAME_CLOCK", 999, 5);
  const pid_t child = fork();
  if (child == 0) {
    // Reaches the frame's socket, then becomes another user and sends.
    const int fd = socket(AF_UNIX, SOCK_DGRAM, 0);
    // Zeroed first, and the copy stops one byte short of the array, so the path always ends in a
    // zero.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof(address.sun_path) - 1);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) _exit(1);
    // The group has to change first: once the process has given up root, it may no longer be
    // allowed to change it.
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
    // Leaves with _exit so that the parent's cleanup and test reporting do not run a second time
    // in the child. The codes tell the steps apart: 1 for connecting, 2 for changing user, 3 for
    // sending.
    _exit(send(fd, datagram.data(), datagram.size(), 0) == static_cast<ssize_t>(datagram.size()) ? 0 : 3);
  }
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Zero means that the whole datagram was sent, so its absence from the log is the receiver's
  // doing and not a failed send.
  ASSERT_EQ(WEXITSTATUS(status), 0);
  // Sent after the child has ended. Once this clock is in the log, the frame has been receiving,
  // and the earlier 999 would have had its turn.
  ASSERT_TRUE(platform::BroadcastWindowMessage(Registered("TAVRIX_GAME_CLOCK"), 754, 5));
  EXPECT_TRUE(ProcessEventsUntil([&] { return !m_bar.m_log.empty(); }));
  QApplication::processEvents();
  EXPECT_EQ(m_bar.m_log, std::vector<std::string>{"clock 754"});
}

TEST_F(MainFrameTest, ClosingWithoutAGameOpenAsksNothingAndSavesThePlacement) {
  CTavrixMainFrame frame;
  ASSERT_EQ(frame.OnCreate(), 0);
  frame.ShowWindow(platform::SW_SHOW);
  EXPECT_TRUE(frame.close());
  EXPECT_TRUE(m_prompt->m_texts.empty());
  EXPECT_EQ(m_profile.Stored("Preferences", "Is Game Open"), "0");
  // With no stored placement the window starts at the default 10, 10, 650, 490, and closing writes
  // that back padded to four digits.
  EXPECT_EQ(m_profile.Stored("Window size", "Rect"), "0010 0010 0650 0490");
}

// A frame with its menus made before the frame is created, as a sport
// frame's menu resource is.
class CMenuFrame : public CTavrixMainFrame {
 public:
  explicit CMenuFrame(std::initializer_list<const char*> menus) {
    for (const char* title : menus) AddMenu(title);
  }
};

std::vector<std::string> MenuTitles(QMainWindow& frame) {
  std::vector<std::string> titles;
  for (const QAction* entry : frame.menuBar()->actions()) titles.push_back(entry->text().toStdString());
  return titles;
}

// A menu's items in order, "-" for a separator and "> <title>" for a popup.
std::vector<std::string> MenuItems(const QMenu& menu) {
  std::vector<std::string> items;
  for (const QAction* action : menu.actions()) {
    // Separators are tested first, then popups. What remains is a command, whose object name is
    // its number, so "5069 &Start" pins both the number and the text.
    if (action->isSeparator()) items.push_back("-");
    else if (action->menu()) items.push_back("> " + action->text().toStdString());
    else items.push_back(action->objectName().toStdString() + " " + action->text().toStdString());
  }
  return items;
}

TEST_F(MainFrameTest, TheWebcastMenuStandsBeforeHelpWhenTheWebcastIsInstalled) {
  CTavrixViewFactory views;
  {
    CMenuFrame frame({"&File", "&Help"});
    frame.SetViewFactory(&views);
    ASSERT_EQ(frame.OnCreate(), 0);
    EXPECT_EQ(MenuTitles(frame), (std::vector<std::string>{"&File", "&Help"})) << "not installed";
    EXPECT_TRUE(frame.GetTimer(5020).isActive());
    // The command counts as handled even without a webcast; the user is told so in a message.
    EXPECT_TRUE(frame.OnCommand(CTavrixFrameWebCast::kStop));
    EXPECT_EQ(m_prompt->m_texts, std::vector<std::string>{"Webcast Is Not Installed!"});
  }
  CScopedWebCastComponent component;
  // The webcast menu goes in before Help, and only if some menu already stands in front of it, so
  // these two menu bars must stay as they are.
  for (const auto menus : {std::initializer_list<const char*>{"&Help", "&File"}, {"&File"}}) {
    CMenuFrame frame(menus);
    frame.SetViewFactory(&views);
    ASSERT_EQ(frame.OnCreate(), 0);
    EXPECT_EQ(MenuTitles(frame).size(), menus.size()) << "no Help, or Help first: no menu";
    EXPECT_TRUE(frame.GetTimer(5020).isActive());
  }

  ASSERT_EQ(CTavrixWebCast().Save({}), 1) << "stored settings";
  // Saving has left its own calls in the record. They are cleared so that the later check sees
  // just what creating the frame does.
  component.Object().m_calls.clear();
  CMenuFrame frame({"&File", "&View", "&Help"});
  frame.SetViewFactory(&views);
  ASSERT_EQ(frame.OnCreate(), 0);
  // Must stop the test on a mismatch, because the lines below take the webcast menu from index 2.
  ASSERT_EQ(MenuTitles(frame), (std::vector<std::string>{"&File", "&View", "&Webcast", "&Help"}));
  QMenu* webcast = frame.menuBar()->actions()[2]->menu();
  EXPECT_EQ(MenuItems(*webcast),
            (std::vector<std::string>{"5069 &Start", "5070 Sto&p", "5071 &Restart", "-", "5072 &Configure...",
                                      "5073 &Auto Start", "6478 &Log", "-", "5067 &Build Index...",
                                      "5099 &Set CSTV IDs...", "6580 &Final Upload", "-", "> Game Status"}));
  EXPECT_EQ(MenuItems(*webcast->actions().back()->menu()),
            (std::vector<std::string>{"6743 In Progress", "6744 Pregame", "6746 Halftime", "6747 Delayed"}));
  EXPECT_EQ(component.Object().m_calls, std::vector<std::string>{"Load"}) << "its stored settings";

  // Without a game the game's commands are not offered.
  frame.ShowWindow(platform::SW_SHOW);
  // Opens the menu with a click at the middle of its title, as a user would, so that the commands'
  // states are looked at with the menu on the screen.
  QTest::mouseClick(frame.menuBar(), Qt::LeftButton, {}, frame.menuBar()->actionGeometry(frame.menuBar()->actions()[2]).center());
  ASSERT_TRUE(ProcessEventsUntil([&] { return webcast->isVisible(); }));
  EXPECT_FALSE(frame.FindCommand(CTavrixFrameWebCast::kStart)->isEnabled());
  EXPECT_TRUE(frame.FindCommand(CTavrixFrameWebCast::kAutoStart)->isEnabled());
  EXPECT_TRUE(frame.FindCommand(CTavrixFrameWebCast::kStop)->isChecked()) << "not running";
  testing_support::SaveScreenshot(*webcast, "MainFrameTest.TheWebcastMenuStandsBeforeHelpWhenTheWebcastIsInstalled");
  webcast->close();
}

TEST_F(MainFrameTest, SystemPreferencesHasItsThreePagesAndNoApply) {
  CTavrixViewFactory views;
  CTavrixMainFrame frame;
  frame.SetViewFactory(&views);
  ASSERT_EQ(frame.OnCreate(), 0);
  std::string caption;
  std::vector<std::string> pages, buttons;
  testing_support::OnNextModal([&](QWidget* sheet) {
    caption = sheet->windowTitle().toStdString();
    auto* tabs = sheet->findChild<QTabWidget*>(CTavrixDlgSystemPreferences::kSheetName);
    // Inside the callback this ends the callback alone; the test goes on and fails on the empty
    // lists.
    ASSERT_NE(tabs, nullptr);
    for (int index = 0; index < tabs->count(); ++index) pages.push_back(tabs->tabText(index).toStdString());
    // The sheet's own buttons, not its pages'.
    for (const QPushButton* button : sheet->findChildren<QPushButton*>())
      if (qobject_cast<QDialogButtonBox*>(button->parentWidget())) buttons.push_back(button->text().toStdString());
    testing_support::SaveScreenshot(*sheet, "MainFrameTest.SystemPreferencesHasItsThreePagesAndNoApply");
  });
  frame.ConfigureSystemPreferences();
  EXPECT_EQ(caption, "System Preferences");
  // The blank after "Tournaments" is part of the expected title.
  EXPECT_EQ(pages, (std::vector<std::string>{"Seasons", "Tournaments ", "Utilities"}));
  EXPECT_EQ(buttons, (std::vector<std::string>{"OK", "Cancel"}));

  // Triggering is switched by each call, and twice leaves it as it was.
  m_profile.Store("Preferences", "Enable Triggering", "1");
  frame.ConfigStartTriggering();
  // Neither 0 nor 1, so the check fails if the getter leaves it untouched.
  int enabled = -1;
  CVxRegistry().GetEnableTriggering(&enabled);
  EXPECT_EQ(enabled, 0);
  frame.ConfigStartTriggering();
  CVxRegistry().GetEnableTriggering(&enabled);
  EXPECT_EQ(enabled, 1);
}

}  // namespace
