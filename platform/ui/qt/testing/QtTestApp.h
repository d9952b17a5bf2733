// Qt helpers for widget tests: one offscreen QApplication per test program,
// and a hook that acts on the next modal dialog once it is shown.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace testing_support {

inline QApplication& TestApplication() {
  static int argc = 1;
  static char name[] = "tests";
  static char* argv[] = {name, nullptr};
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Never destroyed: at exit Qt's own statics may already be gone.
  static QApplication* application = new QApplication(argc, argv);
  return *application;
}

// Runs `action` on the next modal widget as soon as it is showing; polls from
// the event loop that the modal dialog runs.
inline void OnNextModal(std::function<void(QWidget*)> action) {
  auto* timer = new QTimer(&TestApplication());
  QWidget* before = QApplication::activeModalWidget();
  QObject::connect(timer, &QTimer::timeout, [timer, before, action] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == before || !modal->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    action(modal);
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

}  // namespace testing_support
