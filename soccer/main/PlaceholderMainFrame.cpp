/*
 * Maps the engine's main-window calls onto a bare Qt window, the Qt clipboard and the Qt desktop
 * services.
 */
#include "soccer/main/PlaceholderMainFrame.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QUrl>

CPlaceholderMainFrame::CPlaceholderMainFrame(const std::string& title) {
  setObjectName("MainFrame");
  setWindowTitle(QString::fromStdString(title));
  resize(1024, 700);
}

void CPlaceholderMainFrame::ShowWindow(int showCommand) {
  // SW_HIDE alone hides; any other show command just makes the window visible, with no separate
  // handling of minimised or maximised.
  setVisible(showCommand != platform::SW_HIDE);
}

// Queues a repaint for the event loop, so nothing is redrawn yet on return.
void CPlaceholderMainFrame::UpdateWindow() { update(); }

bool CPlaceholderMainFrame::SetIconFromFile(const std::filesystem::path& iconFile) {
  QPixmap icon;
  // An image that fails to load leaves the present icon in place.
  if (!icon.load(QString::fromStdString(iconFile.string()))) return false;
  setWindowIcon(QIcon(icon));
  return true;
}

bool CPlaceholderMainFrame::SetClipboardText(const std::string& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return false;
  clipboard->setText(QString::fromStdString(text));
  return true;
}

bool CPlaceholderMainFrame::OpenWithShell(const std::filesystem::path& file) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

bool CPlaceholderMainFrame::OpenDocumentFile(const std::filesystem::path&) { return false; }
