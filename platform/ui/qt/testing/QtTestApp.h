// Qt helpers for widget tests: one offscreen application per test program
// (the program's own class, which shows what a handler lets through), and a
// hook that acts on the next modal dialog once it is shown.
#pragma once

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/ui/qt/GuardedApplication.h"

namespace testing_support {

inline QApplication& TestApplication() {
  static int argc = 1;
  static char name[] = "tests";
  static char* argv[] = {name, nullptr};
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The font library's caches, which Qt keeps to the end, are freed at exit,
  // after Qt's own statics (made later, so gone first): the leak check then
  // has no leak to look up in its suppressions, which took each window test
  // a second or more of symbol reading.
  static const bool fontCachesFreed = std::atexit(FcFini) == 0;
  (void)fontCachesFreed;
  // Never destroyed: at exit Qt's own statics may already be gone.
  static QApplication* application = new platform::CGuardedApplication(argc, argv);
  return *application;
}

// Runs `action` on the next modal widget as soon as it is showing; polls from
// the event loop that the modal dialog runs. A dialog the action left open is
// then cancelled (a widget closed), so a test whose action failed ends.
inline void OnNextModal(std::function<void(QWidget*)> action) {
  auto* timer = new QTimer(&TestApplication());
  // Guarded: a dialog made once that one is gone may take its address.
  const QPointer<QWidget> before = QApplication::activeModalWidget();
  QObject::connect(timer, &QTimer::timeout, [timer, before, action] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == before.data() || !modal->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    QPointer<QWidget> shown(modal);
    action(modal);
    if (!shown || !shown->isVisible()) return;
    if (auto* dialog = qobject_cast<QDialog*>(shown.data())) {
      dialog->reject();
    } else {
      shown->close();
    }
  });
  timer->start(10);
}

// Processes events until `done` holds or the time-out passes; true when it held.
inline bool ProcessEventsUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < timeoutMs) QApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

// Wait on the window system's event that the widget is shown, or active.
inline bool AwaitExposed(QWidget* widget) { return QTest::qWaitForWindowExposed(widget); }
inline bool AwaitActive(QWidget* widget) { return QTest::qWaitForWindowActive(widget); }

// Delivers every event posted so far and what those post in turn, so that a
// test sees what they did; what has not happened then is not pending.
inline void DrainEvents() {
  for (int round = 0; round < 3; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }
}

// Saves a picture of the widget as screenshots/<name>.png in the build folder
// (the nearest folder above the test program that holds CMakeCache.txt), so a
// reviewer can look at what a window test showed. Answers the file written, or
// an empty path when no build folder is found or the picture cannot be saved.
inline std::filesystem::path SaveScreenshot(QWidget& widget, const std::string& name) {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  while (!folder.empty() && !std::filesystem::exists(folder / "CMakeCache.txt", error)) {
    if (folder == folder.parent_path()) return {};
    folder = folder.parent_path();
  }
  if (folder.empty()) return {};
  std::filesystem::create_directories(folder / "screenshots", error);
  const std::filesystem::path file = folder / "screenshots" / (name + ".png");
  return widget.grab().save(QString::fromStdString(file.string()), "PNG") ? file : std::filesystem::path();
}

}  // namespace testing_support
