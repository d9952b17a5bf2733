/*
 * Exercises the Qt prompt from both sides: messages posted to the main window's receiver, and
 * message boxes answered by a hook. Posted messages are queued and reach the receiver only when
 * the user interface thread runs its event loop, so the tests post first and then process events.
 * A box blocks its caller until it is answered, so OnNextModal is given its action before
 * ShowMessage is called. Tests that install a prompt for the free functions remove it again at the
 * end.
 */
#include "platform/ui/qt/QtPrompt.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "platform/error/Exception.h"
#include "platform/sys/WorkerThread.h"
#include "platform/ui/PromptRecorder.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace platform {
namespace {

using testing_support::OnNextModal;
using testing_support::ProcessEventsUntil;
using testing_support::TestApplication;

constexpr uint32_t kChange = 0x87D0;  // the records' change message

// One delivered message, with the thread the receiver ran on, so that a test can tell delivery on
// the user interface thread from delivery on the poster's.
struct SReceived {
  uint32_t message;
  uintptr_t wParam;
  intptr_t lParam;
  QThread* thread;
};

class QtPromptTest : public ::testing::Test {
 protected:
  QtPromptTest() { TestApplication(); }
  // Kept out of the constructor so that a test can first post with no receiver set, or set one of
  // its own.
  void Receive() {
    m_prompt.SetMainWindowReceiver([this](uint32_t message, uintptr_t wParam, intptr_t lParam) {
      m_received.push_back({message, wParam, lParam, QThread::currentThread()});
    });
  }
  QtPrompt m_prompt;
  std::vector<SReceived> m_received;
};

TEST_F(QtPromptTest, PostedMessagesArriveInOrderOnTheUserInterfaceThread) {
  Receive();
  constexpr int kCount = 200;
  std::thread worker([this] {
    for (int i = 0; i < kCount; ++i) EXPECT_TRUE(m_prompt.PostToMainWindow(0x87D0, i, -i));
  });
  // The worker is joined before any event is processed, so all 200 posts have returned while
  // nothing is delivered yet. This shows that posting does not wait for the receiver.
  worker.join();
  EXPECT_TRUE(m_received.empty()) << "delivery waits for the event loop";
  ASSERT_TRUE(ProcessEventsUntil([&] { return m_received.size() == kCount; }));
  for (int i = 0; i < kCount; ++i) {
    EXPECT_EQ(m_received[i].message, 0x87D0u);
    EXPECT_EQ(m_received[i].wParam, static_cast<uintptr_t>(i));
    EXPECT_EQ(m_received[i].lParam, -i);
    EXPECT_EQ(m_received[i].thread, TestApplication().thread());
  }
}

TEST_F(QtPromptTest, WithoutReceiverNothingIsPostedAndPendingMessagesAreDropped) {
  EXPECT_FALSE(m_prompt.PostToMainWindow(1, 2, 3));
  Receive();
  EXPECT_TRUE(m_prompt.PostToMainWindow(1, 2, 3));
  // Taking the receiver away must also discard the message accepted just above; the processEvents
  // call below gives a leftover delivery its chance to show up.
  m_prompt.SetMainWindowReceiver(nullptr);
  EXPECT_FALSE(m_prompt.PostToMainWindow(4, 5, 6));
  QApplication::processEvents();
  EXPECT_TRUE(m_received.empty());
}

struct SBoxCase {
  uint32_t buttons;
  std::vector<QMessageBox::StandardButton> expectedButtons;
  QMessageBox::Icon expectedIcon;
  QMessageBox::StandardButton press;  // NoButton: close the box with Escape
  MessageAnswer expectedAnswer;
};

TEST_F(QtPromptTest, MessageBoxShowsTheWindowsButtonsAndIconAndAnswersWithTheButtonPressed) {
  const SBoxCase cases[] = {
      {MB_OK, {QMessageBox::Ok}, QMessageBox::NoIcon, QMessageBox::Ok, IDOK},
      {MB_OKCANCEL | MB_ICONINFORMATION, {QMessageBox::Ok, QMessageBox::Cancel},
       QMessageBox::Information, QMessageBox::NoButton, IDCANCEL},
      {MB_ABORTRETRYIGNORE | MB_ICONERROR,
       {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore}, QMessageBox::Critical,
       QMessageBox::Ignore, IDIGNORE},
      {MB_YESNOCANCEL | MB_ICONWARNING, {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel},
       QMessageBox::Warning, QMessageBox::Cancel, IDCANCEL},
      {MB_YESNO | MB_ICONQUESTION, {QMessageBox::Yes, QMessageBox::No}, QMessageBox::Question,
       QMessageBox::No, IDNO},
      {MB_RETRYCANCEL, {QMessageBox::Retry, QMessageBox::Cancel}, QMessageBox::NoIcon,
       QMessageBox::Retry, IDRETRY},
  };
  std::shared_ptr<QtPrompt> prompt = InstallQtPrompt();
  for (const SBoxCase& c : cases) {
    SCOPED_TRACE(c.buttons);
    // The checks on the box run inside the hook, so a box that never appeared would skip them all
    // unnoticed; this flag makes that case fail.
    bool seen = false;
    OnNextModal([&](QWidget* widget) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      ASSERT_NE(box, nullptr);
      seen = true;
      EXPECT_EQ(box->text(), "Line one\n<b>not markup</b>");
      EXPECT_EQ(box->textFormat(), Qt::PlainText);
      EXPECT_EQ(box->windowTitle(), "Caption");
      EXPECT_EQ(box->icon(), c.expectedIcon);
      std::vector<QMessageBox::StandardButton> shown;
      for (QAbstractButton* button : box->buttons()) shown.push_back(box->standardButton(button));
      // The order in which a box lists its buttons depends on the platform's layout, so both lists
      // are sorted before they are compared.
      std::sort(shown.begin(), shown.end());
      std::vector<QMessageBox::StandardButton> expected = c.expectedButtons;
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(shown, expected);
      // The unsorted table row is used here: its first entry is the button expected as default,
      // such as Abort for MB_ABORTRETRYIGNORE.
      EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(c.expectedButtons.front()));
      // Rejecting is what Escape does. In the MB_OKCANCEL row it must come back as IDCANCEL though
      // no button was clicked.
      if (c.press == QMessageBox::NoButton)
        box->reject();
      else
        box->button(c.press)->click();
    });
    EXPECT_EQ(platform::ShowMessage("Line one\n<b>not markup</b>", "Caption", c.buttons),
              c.expectedAnswer);
    EXPECT_TRUE(seen);
  }
  InstallPrompt(nullptr);
}

TEST_F(QtPromptTest, TheDefaultButtonIsTheOneTheUnattendedAnswerGives) {
  struct SDefaultCase {
    uint32_t buttons;
    QMessageBox::StandardButton expected;
  };
  // In the last row MB_DEFBUTTON3 names a third button that an OK and Cancel box does not have, so
  // the default falls back to the first, OK.
  const SDefaultCase cases[] = {{MB_YESNO | MB_DEFBUTTON2, QMessageBox::No},
                                {MB_YESNOCANCEL | MB_DEFBUTTON3, QMessageBox::Cancel},
                                {MB_OKCANCEL | MB_DEFBUTTON3, QMessageBox::Ok}};
  for (const SDefaultCase& c : cases) {
    SCOPED_TRACE(c.buttons);
    QMessageBox::StandardButton shownDefault = QMessageBox::NoButton;
    OnNextModal([&](QWidget* widget) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      shownDefault = box->standardButton(box->defaultButton());
      box->defaultButton()->click();
    });
    // Clicking the box's own default must give the same answer as DefaultAnswer, which keeps
    // attended and unattended runs in agreement.
    EXPECT_EQ(m_prompt.ShowMessage("Replace?", "Caption", c.buttons), DefaultAnswer(c.buttons));
    EXPECT_EQ(shownDefault, c.expected);
  }
}

TEST_F(QtPromptTest, MessageBoxAskedOnAWorkerThreadIsShownOnTheUserInterfaceThread) {
  QThread* shownOn = nullptr;
  OnNextModal([&](QWidget* widget) {
    shownOn = QThread::currentThread();
    qobject_cast<QMessageBox*>(widget)->button(QMessageBox::Yes)->click();
  });
  MessageAnswer answer = IDCANCEL;
  std::atomic<bool> finished = false;
  std::thread worker([&] {
    answer = m_prompt.ShowMessage("Continue?", "Worker", MB_YESNO);
    finished = true;
  });
  // Events must run before the join: the worker stays blocked in ShowMessage until this thread has
  // shown and answered the box, so joining first would deadlock. The plain answer variable is read
  // only after the join.
  EXPECT_TRUE(ProcessEventsUntil([&] { return finished.load(); }));
  worker.join();
  EXPECT_EQ(answer, IDYES);
  EXPECT_EQ(shownOn, TestApplication().thread());
}

TEST_F(QtPromptTest, AWorkerShowsABoxWhileTheUserInterfaceThreadWaitsForIt) {
  std::shared_ptr<QtPrompt> prompt = InstallQtPrompt();
  OnNextModal([](QWidget* widget) {
    qobject_cast<QMessageBox*>(widget)->button(QMessageBox::No)->click();
  });
  // Shared with the worker rather than held on the stack, so a worker still running after a failed
  // wait does not write to a variable that is gone.
  auto answer = std::make_shared<std::atomic<MessageAnswer>>(IDCANCEL);
  const Handle worker = BeginWorkerThread(
      [answer]() -> uint32_t {
        *answer = ShowMessage("Send the file?", "Worker", MB_YESNO);
        return 0;
      },
      nullptr, 0, 0);
  ASSERT_TRUE(worker);
  // This thread is blocked in the wait while the worker needs it to show the box, so the wait
  // itself has to handle the request.
  EXPECT_EQ(WaitWithMessageLoop(worker, 5000), 1) << "the wait ran the box";
  EXPECT_EQ(answer->load(), IDNO);
  InstallPrompt(nullptr);
}

TEST_F(QtPromptTest, MessagesPostedWhileABoxIsOpenArriveOnceInOrderAfterItCloses) {
  Receive();
  EXPECT_TRUE(m_prompt.PostToMainWindow(kChange, 1, 0));  // pending when the box opens
  // A start value the test cannot reach by delivery, so the 0 expected later also proves that the
  // hook ran.
  size_t receivedWhileOpen = 99;
  OnNextModal([&](QWidget* widget) {
    EXPECT_TRUE(m_prompt.PostToMainWindow(kChange, 2, 0));
    // Joined at once, so message 3 is posted after 2 and the expected order is certain even with
    // two posting threads.
    std::thread([this] { EXPECT_TRUE(m_prompt.PostToMainWindow(kChange, 3, 0)); }).join();
    QElapsedTimer open;
    open.start();
    while (open.elapsed() < 100) QApplication::processEvents(QEventLoop::AllEvents, 10);
    // Events have been processed for 100 ms by now, so a message let through while the box is open
    // would already be counted.
    receivedWhileOpen = m_received.size();
    qobject_cast<QMessageBox*>(widget)->button(QMessageBox::Ok)->click();
  });
  EXPECT_EQ(m_prompt.ShowMessage("Substitution not allowed.", "Game", MB_OK), IDOK);
  EXPECT_EQ(receivedWhileOpen, 0u);
  EXPECT_TRUE(m_received.empty()) << "delivered from the event loop, not inside the caller";
  EXPECT_TRUE(m_prompt.PostToMainWindow(kChange, 4, 0));
  ASSERT_TRUE(ProcessEventsUntil([&] { return m_received.size() >= 4; }));
  // One more pass after the fourth message lets a duplicate delivery arrive and spoil the
  // comparison below.
  QApplication::processEvents();
  std::vector<uintptr_t> order;
  for (const SReceived& received : m_received) order.push_back(received.wParam);
  EXPECT_EQ(order, (std::vector<uintptr_t>{1, 2, 3, 4}));
}

TEST_F(QtPromptTest, AMessageWhoseHandlingRaisesIsShownAndTheNextOnesStillArrive) {
  // Collects the text shown for the raised error in place of a real box, which would block the
  // event loop.
  ScopedPromptRecorder recorder;
  std::vector<uintptr_t> handled;
  m_prompt.SetMainWindowReceiver([&](uint32_t, uintptr_t wParam, intptr_t) {
    handled.push_back(wParam);
    // Only the first of the three raises, so messages 2 and 3 show that the rest of the queue
    // survives it.
    if (wParam == 1) throw CDaoException(3021, "No current record.");
  });
  for (uintptr_t i = 1; i <= 3; ++i) EXPECT_TRUE(m_prompt.PostToMainWindow(kChange, i, 0));
  ASSERT_TRUE(ProcessEventsUntil([&] { return handled.size() == 3; }));
  EXPECT_EQ(recorder->Texts(), std::vector<std::string>{"No current record."});
  EXPECT_TRUE(m_prompt.PostToMainWindow(kChange, 4, 0));
  ASSERT_TRUE(ProcessEventsUntil([&] { return handled.size() == 4; }));
}

TEST(QtPromptUnattendedTest, ShowsNoBoxAndStillDeliversPostedMessages) {
  TestApplication();
  std::shared_ptr<QtPrompt> prompt = InstallQtPrompt(true);
  EXPECT_TRUE(IsPromptUnattended()) << "dialogs are cancelled unshown";
  EXPECT_EQ(ShowMessage("Please Verify:\nDo you wish to EXIT the program?", {}, MB_YESNO | MB_DEFBUTTON2),
            IDNO);
  // The default answer, No, came back without a box left open. Posting is tested next because an
  // unattended prompt must still deliver messages.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  std::vector<uintptr_t> received;
  prompt->SetMainWindowReceiver([&](uint32_t, uintptr_t wParam, intptr_t) { received.push_back(wParam); });
  EXPECT_TRUE(PostToMainWindow(kChange, 16, 0));
  EXPECT_TRUE(ProcessEventsUntil([&] { return received.size() == 1; }));
  InstallPrompt(nullptr);
  EXPECT_TRUE(IsPromptUnattended());
}

}  // namespace
}  // namespace platform
