// The report runner: writes reports of the working set through the engine
// without a display, for tests and for looking at pages in a browser.
#include <QGuiApplication>
#include <iostream>

#include "tests/report_runner/ReportRun.h"

int main(int argc, char** argv) {
  SReportRunnerOptions options;
  std::string error;
  if (!ParseReportRunnerOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::cerr << "report_runner: " << error << '\n' << kReportRunnerUsage << '\n';
    return 2;
  }
  // The shot charts draw text, which needs a graphical application; there is
  // no display.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QGuiApplication application(qtArgc, argv);
  return RunReports(options, std::cout, std::cerr);
}
