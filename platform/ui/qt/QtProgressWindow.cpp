/*
 * Shows a modal progress box at once and remembers whether the user cancelled it; core code gets
 * one through the factory installed at the end.
 */
#include "platform/ui/qt/QtProgressWindow.h"

#include <QApplication>

namespace platform {

// A range from 0 to 0 makes the bar a busy one that shows no value.
CQtProgressWindow::CQtProgressWindow(const std::string& text)
    : m_dialog(std::make_unique<QProgressDialog>(QString::fromStdString(text), QStringLiteral("Cancel"), 0, 0,
                                                 QApplication::activeWindow())) {
  m_dialog->setObjectName(QStringLiteral("TransferProgress"));
  m_dialog->setWindowModality(Qt::ApplicationModal);
  m_dialog->setMinimumDuration(0);
  m_dialog->setAutoReset(false);
  m_dialog->setAutoClose(false);
  // The flag is not reset, so a later call of Cancelled still sees the click.
  QObject::connect(m_dialog.get(), &QProgressDialog::canceled, [this] { m_bCancelled = true; });
  m_dialog->show();
}

void InstallQtProgressWindow() {
  InstallProgressWindowFactory(
      [](const std::string& text) -> std::unique_ptr<IProgressWindow> {
        return std::make_unique<CQtProgressWindow>(text);
      });
}

}  // namespace platform
