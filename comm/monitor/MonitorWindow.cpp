/*
 * Keeps one window maker for the whole process behind a lock. Both are function statics, built on
 * first use, so they also work during static initialisation.
 */
#include "comm/monitor/MonitorWindow.h"

#include <mutex>

namespace {
std::mutex& MakerLock() {
  static std::mutex lock;
  return lock;
}
MonitorWindowMaker& Maker() {
  static MonitorWindowMaker maker;
  return maker;
}
}  // namespace

MonitorWindowMaker InstallMonitorWindowMaker(MonitorWindowMaker maker) {
  std::lock_guard<std::mutex> hold(MakerLock());
  std::swap(Maker(), maker);
  return maker;
}

std::unique_ptr<IVxCommMonitorWindow> MakeMonitorWindow(std::shared_ptr<CVxCommMonitorModel> model) {
  MonitorWindowMaker maker;
  {
    std::lock_guard<std::mutex> hold(MakerLock());
    // Copied so that the maker runs with the lock released.
    maker = Maker();
  }
  return maker ? maker(std::move(model)) : nullptr;
}
