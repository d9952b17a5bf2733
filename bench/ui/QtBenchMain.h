// The main function of a benchmark program with windows: an offscreen
// application (unless a platform is chosen), what the benchmarks share made
// once the application exists, and the program's windows closed before the
// application goes.
#pragma once

#include <stdlib.h>

#include <QApplication>
#include <functional>

#include "bench/support/BenchRunner.h"

namespace bench_support {

inline int RunQtBenchmarks(int argc, char** argv, const std::function<void()>& closeWindows,
                           const std::function<void()>& openWindows = {}) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  if (openWindows) openWindows();
  const int result = RunBenchmarks(argc, argv);
  closeWindows();
  return result;
}

}  // namespace bench_support
