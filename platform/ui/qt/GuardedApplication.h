// The program's QApplication: an exception that a handler let through is
// caught at the event's delivery, shown (ReportException), and the event loop
// goes on. The last resort behind RunGuarded.
#pragma once

#include <QApplication>

namespace platform {

class CGuardedApplication : public QApplication {
 public:
  CGuardedApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace platform
