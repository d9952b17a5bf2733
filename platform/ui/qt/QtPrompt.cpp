#include "platform/ui/qt/QtPrompt.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <vector>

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

MessageAnswer AnswerOf(QMessageBox::StandardButton button, uint32_t buttons) {
  for (const SButtonAnswer& entry : kButtonAnswers)
    if (entry.button == button) return entry.answer;
  // Closed without a button: as Windows, Cancel when the box has one.
  return ButtonAnswers(buttons).back() == IDCANCEL ? IDCANCEL : DefaultAnswer(buttons);
}

}  // namespace

QtPrompt::QtPrompt() : m_uiThreadContext(std::make_unique<QObject>()) {}

QtPrompt::~QtPrompt() {
  // Dropping the context discards the deliveries still queued for it.
  m_uiThreadContext.reset();
}

MessageAnswer QtPrompt::ShowMessage(const std::string& text, const std::string& caption,
                                    uint32_t buttons) {
  if (QThread::currentThread() == m_uiThreadContext->thread())
    return ShowOnUiThread(text, caption, buttons);
  MessageAnswer answer = DefaultAnswer(buttons);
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
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(text));
  const std::vector<MessageAnswer> answers = ButtonAnswers(buttons);
  for (MessageAnswer answer : answers) box.addButton(ButtonOf(answer));
  box.setDefaultButton(ButtonOf(DefaultAnswer(buttons)));
  if (answers.back() == IDCANCEL) box.setEscapeButton(QMessageBox::Cancel);
  box.exec();
  return AnswerOf(box.standardButton(box.clickedButton()), buttons);
}

bool QtPrompt::PostToMainWindow(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  {
    std::lock_guard lock(m_mutex);
    if (!m_receiver) return false;
  }
  QMetaObject::invokeMethod(
      m_uiThreadContext.get(), [this, message, wParam, lParam] { Deliver(message, wParam, lParam); },
      Qt::QueuedConnection);
  return true;
}

void QtPrompt::Deliver(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  std::shared_ptr<const MainWindowReceiver> receiver;
  {
    std::lock_guard lock(m_mutex);
    receiver = m_receiver;
  }
  if (receiver) (*receiver)(message, wParam, lParam);
}

void QtPrompt::SetMainWindowReceiver(MainWindowReceiver receiver) {
  std::lock_guard lock(m_mutex);
  m_receiver = receiver ? std::make_shared<const MainWindowReceiver>(std::move(receiver)) : nullptr;
}

std::shared_ptr<QtPrompt> InstallQtPrompt() {
  auto prompt = std::make_shared<QtPrompt>();
  platform::InstallPrompt(prompt);
  return prompt;
}

}  // namespace platform
