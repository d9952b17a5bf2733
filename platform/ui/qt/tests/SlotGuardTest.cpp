/*
 * Checks that an exception raised in a slot or an event handler ends in a message and not in the
 * end of the program. ConnectGuarded and RunGuarded catch at the call, while the test application
 * catches what an unguarded handler lets through. The prompt recorder in the fixture collects the
 * messages shown, and an installed reporter can take over the engine's errors.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QEvent>
#include <QPushButton>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/PromptRecorder.h"
#include "platform/ui/qt/SlotGuard.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace platform {
namespace {

using testing_support::ProcessEventsUntil;
using testing_support::TestApplication;

class SlotGuardTest : public ::testing::Test {
 protected:
  SlotGuardTest() { TestApplication(); }
  // A test's reporter captures its local variables by reference, so it must not stay installed
  // after the test.
  ~SlotGuardTest() override { SetExceptionReporter(nullptr); }
  ScopedPromptRecorder m_prompt;
};

// A member slot that takes the signal's argument, and one that takes none.
class CChoiceWatcher : public QObject {
 public:
  void OnChosen(int index) {
    m_chosen.push_back(index);
    // The index is stored before the raise, so the list also shows the call that failed.
    if (index == 1) throw CDaoException(3021, "No current record.");
  }
  void OnAny() { ++m_calls; }
  std::vector<int> m_chosen;
  int m_calls = 0;
};

TEST_F(SlotGuardTest, AGuardedMemberSlotGetsTheSignalsArgumentsAndARaiseStopsAtIt) {
  QComboBox box;
  box.addItems({"a", "b", "c"});
  CChoiceWatcher watcher;
  ConnectGuarded(&box, &QComboBox::currentIndexChanged, &watcher, &CChoiceWatcher::OnChosen);
  // Connected to the same signal after the slot that raises: its count of 2 shows that a raise in
  // one slot does not keep the signal from the next.
  ConnectGuarded(&box, &QComboBox::currentIndexChanged, &watcher, &CChoiceWatcher::OnAny);
  box.setCurrentIndex(1);
  box.setCurrentIndex(2);
  EXPECT_EQ(watcher.m_chosen, (std::vector<int>{1, 2})) << "the next change still arrives";
  EXPECT_EQ(watcher.m_calls, 2);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"No current record."});
}

TEST_F(SlotGuardTest, ASlotWhoseEngineCallRaisesShowsTheMessageAndTheProgramGoesOn) {
  struct SCase {
    std::function<void()> raise;
    std::vector<std::string> shown;
  };
  // One row for each kind of throw: two engine exceptions, a standard one, and an int, which
  // carries no text and so gets the general message.
  const SCase cases[] = {
      {[] { throw CDaoException(3021, "No current record."); }, {"No current record."}},
      {[] { throw CFileException(CFileException::diskFull, 28, "Fall.pbp", "Disk full."); },
       {"Disk full."}},
      {[] { throw std::runtime_error("bad value"); }, {"bad value"}},
      {[] { throw 7; }, {"Unknown error."}},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.shown.front());
    m_prompt->Clear();
    QPushButton button;
    int calls = 0;
    bool raise = true;
    ConnectGuarded(&button, &QPushButton::clicked, &button, [&] {
      ++calls;
      if (raise) c.raise();
    });
    button.click();
    EXPECT_EQ(m_prompt->Texts(), c.shown);
    EXPECT_EQ(m_prompt->m_boxes.front().buttons, MB_OK | MB_ICONERROR);
    // The second click runs the same connection without raising, so it must be counted but add no
    // box.
    raise = false;
    button.click();
    EXPECT_EQ(calls, 2) << "the next click is handled";
    EXPECT_EQ(m_prompt->m_boxes.size(), 1u);
  }
}

TEST_F(SlotGuardTest, TheInstalledReporterExplainsEngineErrors) {
  std::vector<std::string> reported;
  SetExceptionReporter([&](const CException& error) { reported.push_back("DAO: " + error.GetErrorMessage()); });
  EXPECT_FALSE(RunGuarded([] { throw CDaoException(3022, "Duplicate key."); }));
  // Not a CException, so it bypasses the reporter and its text goes to the prompt.
  EXPECT_FALSE(RunGuarded([] { throw std::logic_error("no team"); }));
  EXPECT_TRUE(RunGuarded([] {}));
  EXPECT_EQ(reported, std::vector<std::string>{"DAO: Duplicate key."});
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"no team"});
}

// Raises from its event handler, which no guard wraps.
class CRaisingObject : public QObject {
 public:
  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    // Counted before the throw, since the test waits for this count to reach 2.
    ++m_events;
    throw CDaoException(3026, "Not enough space on disk.");
  }
  int m_events = 0;
};

TEST_F(SlotGuardTest, TheApplicationCatchesWhatAHandlerLetThroughAndGoesOn) {
  CRaisingObject raising;
  QApplication::postEvent(&raising, new QEvent(QEvent::User));
  // The second event shows that event processing goes on after the first raise.
  QApplication::postEvent(&raising, new QEvent(QEvent::User));
  ASSERT_TRUE(ProcessEventsUntil([&] { return raising.m_events == 2; }));
  EXPECT_EQ(m_prompt->Texts(),
            (std::vector<std::string>{"Not enough space on disk.", "Not enough space on disk."}));
}

}  // namespace
}  // namespace platform
