/*
 * Shows core code's message boxes with Qt and carries messages and tasks from other threads to the
 * user-interface thread, as calls queued on a context object that lives there. Posted messages
 * wait in a shared SDelivery, whose mutex guards the receiver, the queue, the scheduled flag and
 * the count of open boxes. An open box pauses their delivery and closing the last one resumes it.
 * InstallQtPrompt puts the prompt in place together with the message pump, file dialogs, progress
 * window and address opener.
 */
#include "platform/ui/qt/QtPrompt.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QThread>
#include <QUrl>
#include <vector>

#include "platform/sys/MessagePump.h"
#include "platform/ui/AddressOpener.h"
#include "platform/ui/qt/QtFileDialog.h"
#include "platform/ui/qt/QtProgressWindow.h"
#include "platform/ui/qt/SlotGuard.h"

namespace platform {

namespace {

struct SButtonAnswer {
  QMessageBox::StandardButton button;
  MessageAnswer answer;
};

constexpr SButtonAnswer kButtonAnswers[] = {
    {QMessageBox::Ok, IDOK},         {QMessageBox::Cancel, IDCANCEL},
    {QMessageBox::Abort, IDABORT},   {QMessageBox::Retry, IDRETRY},
    {QMessageBox::Ignore, IDIGNORE}, {QMessageBox::Yes, IDYES},
    {QMessageBox::No, IDNO},
};

QMessageBox::StandardButton ButtonOf(MessageAnswer answer) {
  for (const SButtonAnswer& entry : kButtonAnswers)
    if (entry.answer == answer) return entry.button;
  return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(uint32_t buttons) {
  switch (buttons & MB_ICONMASK) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// A null clicked button arrives here as NoButton, which matches no entry and takes the path after
// the loop.
MessageAnswer AnswerOf(QMessageBox::StandardButton button, uint32_t buttons) {
  for (const SButtonAnswer& entry : kButtonAnswers)
    if (entry.button == button) return entry.answer;
  // Closed without a button: as Windows, Cancel when the box has one.
  return ButtonAnswers(buttons).back() == IDCANCEL ? IDCANCEL : DefaultAnswer(buttons);
}

// The message pump of the user-interface thread; nothing once Qt is gone.
bool ProcessQtEvents() {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  return dispatcher && dispatcher->processEvents(QEventLoop::AllEvents);
}

}  // namespace

// The context belongs to the constructing thread, which from then on counts as the user-interface
// thread.
QtPrompt::QtPrompt(bool unattended)
    : m_bUnattended(unattended),
      m_uiThreadContext(std::make_unique<QObject>()), m_delivery(std::make_shared<SDelivery>()) {
  m_delivery->m_pContext = m_uiThreadContext.get();
}

QtPrompt::~QtPrompt() {
  // Unregistering first empties the queue, so a delivery that comes later finds nothing to hand
  // over.
  SetMainWindowReceiver(nullptr);
  // Dropping the context discards the deliveries still queued for it; off its
  // thread it goes from its own event loop.
  if (QThread::currentThread() == m_uiThreadContext->thread()) {
    m_uiThreadContext.reset();
  } else {
    m_uiThreadContext.release()->deleteLater();
  }
}

MessageAnswer QtPrompt::ShowMessage(const std::string& text, const std::string& caption,
                                    uint32_t buttons) {
  if (m_bUnattended) return DefaultAnswer(buttons);
  if (QThread::currentThread() == m_uiThreadContext->thread())
    return ShowOnUiThread(text, caption, buttons);
  // The default stands when the queued call never runs, for example because the context is
  // destroyed first.
  MessageAnswer answer = DefaultAnswer(buttons);
  // Blocking keeps the captured references valid until the box is answered. On the user-interface
  // thread itself this call would deadlock, hence the check before it.
  QMetaObject::invokeMethod(
      m_uiThreadContext.get(), [&] { answer = ShowOnUiThread(text, caption, buttons); },
      Qt::BlockingQueuedConnection);
  return answer;
}

MessageAnswer QtPrompt::ShowOnUiThread(const std::string& text, const std::string& caption,
                                       uint32_t buttons) {
  QMessageBox box(QApplication::activeWindow());
  box.setIcon(IconOf(buttons));
  box.setWindowTitle(caption.empty() ? QApplication::applicationDisplayName()
                                     : QString::fromStdString(caption));
  // Keeps Qt from reading markup in the message text.
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(text));
  const std::vector<MessageAnswer> answers = ButtonAnswers(buttons);
  for (MessageAnswer answer : answers) box.addButton(ButtonOf(answer));
  box.setDefaultButton(ButtonOf(DefaultAnswer(buttons)));
  if (answers.back() == IDCANCEL) box.setEscapeButton(QMessageBox::Cancel);
  // exec runs an event loop of its own, so the count must rise before it for posted messages to be
  // held back.
  OpenBox();
  box.exec();
  CloseBox();
  return AnswerOf(box.standardButton(box.clickedButton()), buttons);
}

void QtPrompt::OpenBox() {
  std::lock_guard lock(m_delivery->m_mutex);
  ++m_delivery->m_nOpenBoxes;
}

void QtPrompt::CloseBox() {
  std::lock_guard lock(m_delivery->m_mutex);
  // A delivery that met an open box has cleared the scheduled flag, so the last box to close must
  // schedule again. With two nested boxes the count goes from 2 to 1 to 0, and only the second
  // close does this.
  if (--m_delivery->m_nOpenBoxes == 0 && !m_delivery->m_pending.empty())
    m_delivery->Schedule(m_delivery);
}

bool QtPrompt::PostToMainWindow(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  std::lock_guard lock(m_delivery->m_mutex);
  if (!m_delivery->m_receiver) return false;
  m_delivery->m_pending.push_back({message, wParam, lParam});
  m_delivery->Schedule(m_delivery);
  return true;
}

bool QtPrompt::PostToUiThread(std::function<void()> task) {
  // Tasks bypass the message queue, so unlike posted messages they also run while a box is open.
  QMetaObject::invokeMethod(
      m_delivery->m_pContext, [task = std::move(task)] { RunGuarded(task); }, Qt::QueuedConnection);
  return true;
}

void QtPrompt::SDelivery::Schedule(const std::shared_ptr<SDelivery>& self) {
  // One delivery works through the whole queue, so ten quick posts need only one queued call.
  if (m_bScheduled) return;
  m_bScheduled = true;
  // The captured self keeps the SDelivery alive until the call has run, even if the prompt is gone
  // by then.
  QMetaObject::invokeMethod(m_pContext, [self] { self->DeliverPending(); }, Qt::QueuedConnection);
}

// The lock is released before the receiver runs, so the receiver may post messages or open a box
// without deadlock. The box count is read again for each message.
void QtPrompt::SDelivery::DeliverPending() {
  for (;;) {
    SPosted next{};
    std::shared_ptr<const MainWindowReceiver> receiver;
    {
      std::lock_guard lock(m_mutex);
      if (m_nOpenBoxes > 0 || m_pending.empty()) {
        // Cleared under the lock that saw the queue empty or a box open, so a message posted right
        // afterwards schedules a new delivery instead of being stranded.
        m_bScheduled = false;
        return;
      }
      next = m_pending.front();
      m_pending.pop_front();
      // This copy keeps the receiver alive through the call even if it is replaced meanwhile.
      receiver = m_receiver;
    }
    // An error in the handling of one message is shown; the next ones still arrive.
    if (receiver) RunGuarded([&] { (*receiver)(next.message, next.wParam, next.lParam); });
  }
}

void QtPrompt::SetMainWindowReceiver(MainWindowReceiver receiver) {
  std::lock_guard lock(m_delivery->m_mutex);
  m_delivery->m_receiver =
      receiver ? std::make_shared<const MainWindowReceiver>(std::move(receiver)) : nullptr;
  if (!m_delivery->m_receiver) m_delivery->m_pending.clear();
}

std::shared_ptr<QtPrompt> InstallQtPrompt(bool unattended) {
  auto prompt = std::make_shared<QtPrompt>(unattended);
  platform::InstallPrompt(prompt);
  SetMessagePump(&ProcessQtEvents);
  InstallQtFileDialog();
  InstallQtProgressWindow();
  // Addresses come encoded: Qt takes them as they are.
  InstallAddressOpener([](const std::string& address) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(address), QUrl::StrictMode));
  });
  return prompt;
}

}  // namespace platform
