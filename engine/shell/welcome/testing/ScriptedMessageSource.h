// A message manager whose service reply the test gives; it logs every call,
// from whichever thread, and the thread that loaded the last reply.
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/centralsync/QelSyncMessageManager.h"

namespace welcome_testing {

// Scripted replies and the call log sit behind one mutex, because the worker's thread and the
// test's thread both reach them. The overrides call Log before they take the lock themselves: Log
// locks the same non-recursive mutex, so calling it with the lock held would deadlock.
class ScriptedMessageSource : public CTavrixQelSyncMessageManager {
 public:
  std::string RequestMessages() override {
    Log("request");
    std::lock_guard<std::mutex> lock(m_lock);
    return m_sReply;
  }
  int LoadResponseXml(const std::string& reply) override {
    Log("load " + reply);
    std::lock_guard<std::mutex> lock(m_lock);
    m_loadThread = std::this_thread::get_id();
    return 1;
  }
  int MergeNewMessages() override {
    Log("merge");
    return 1;
  }
  // Leaves no entry in the log, so the call lists the tests expect do not mention it.
  int AreAllHidden() const override {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_bAllHidden;
  }

  void Log(const std::string& call) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_log.push_back(call);
  }
  std::vector<std::string> TheLog() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_log;
  }
  void ClearLog() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_log.clear();
  }
  // Counts whole entries in a copy of the log: "load" does not match "load <Messages/>".
  size_t Count(const std::string& call) {
    const std::vector<std::string> log = TheLog();
    return static_cast<size_t>(std::count(log.begin(), log.end(), call));
  }
  std::thread::id LoadThread() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_loadThread;
  }

  // Mutable so that the const AreAllHidden can lock it.
  mutable std::mutex m_lock;
  std::string m_sReply = "<Messages/>";
  int m_bAllHidden = 0;
  std::vector<std::string> m_log;
  std::thread::id m_loadThread;
};

}  // namespace welcome_testing
