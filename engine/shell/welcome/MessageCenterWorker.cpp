/*
 * Runs a background loop that waits, requests messages, hands the reply over and merges it once it
 * is taken. One mutex and one condition variable serve all the blocking points, and each wait
 * tests its own flags, so a wake-up meant for another is ignored. Manager calls and posts are made
 * with the mutex released.
 */
#include "engine/shell/welcome/MessageCenterWorker.h"

#include <string>
#include <utility>

#include "platform/sys/ThreadName.h"

CTavrixMessageCenterWorker::CTavrixMessageCenterWorker(CTavrixQelSyncMessageManager& manager, Poster post,
                                                       SWaits waits)
    : m_manager(manager), m_post(std::move(post)), m_waits(waits) {}

CTavrixMessageCenterWorker::~CTavrixMessageCenterWorker() { Stop(); }

void CTavrixMessageCenterWorker::Start() {
  // A thread that has not been joined makes Start a no-op, so two loops never run on the same
  // flags.
  if (m_thread.joinable()) return;
  m_bStop = false;
  m_phase = EPhase::kRunning;
  m_nWaitsBegun = 0;
  m_thread = std::thread([this] { Run(); });
}

void CTavrixMessageCenterWorker::Stop() {
  {
    // Setting the flag under the lock keeps a worker that has just tested it, but is not yet
    // asleep, from missing the wake-up.
    std::lock_guard<std::mutex> lock(m_lock);
    m_bStop = true;
  }
  m_wake.notify_all();
  if (m_thread.joinable()) m_thread.join();
}

void CTavrixMessageCenterWorker::Resume() {
  {
    std::lock_guard<std::mutex> lock(m_lock);
    m_bResumed = true;
  }
  m_wake.notify_all();
}

void CTavrixMessageCenterWorker::ReplyTaken() {
  {
    std::lock_guard<std::mutex> lock(m_lock);
    m_bReplyTaken = true;
  }
  m_wake.notify_all();
}

void CTavrixMessageCenterWorker::Run() {
  platform::SetDebuggerThreadName(-1, "Message Center");
  bool first = true;
  for (;;) {
    std::unique_lock<std::mutex> lock(m_lock);
    if (m_bGameOpen) {
      // Only a resume given from now on lets the worker go on.
      m_bResumed = false;
      m_phase = EPhase::kPaused;
      m_wake.wait(lock, [this] { return m_bStop || m_bResumed; });
    }
    // A stop during the pause also arrives here, and the timed wait below then returns at once. A
    // pause does not use up the first wait: with the defaults, 5000 ms still follow the resume.
    const std::chrono::milliseconds wait = first ? m_waits.first : m_waits.later;
    m_phase = EPhase::kWaiting;
    ++m_nWaitsBegun;
    if (m_wake.wait_for(lock, wait, [this] { return m_bStop; })) return;
    m_phase = EPhase::kRunning;
    first = false;
    // The refresh locks m_lock itself and would deadlock if it were still held here.
    lock.unlock();
    if (!UpdateMessageCenterXml()) return;
    if (!m_manager.AreAllHidden()) m_post(kUpdateProgress, kShowCentre, 0);
  }
}

bool CTavrixMessageCenterWorker::UpdateMessageCenterXml() {
  const std::string reply = m_manager.RequestMessages();
  // An error reply skips the merge but returns true, so the loop tries again after the next wait.
  if (reply.find("Error:") != std::string::npos) return true;
  std::unique_lock<std::mutex> lock(m_lock);
  // Cleared before the post; clearing it afterwards could erase an answer that had already come.
  m_bReplyTaken = false;
  lock.unlock();
  m_post(kUpdateProgress, kHandOver, reinterpret_cast<intptr_t>(&reply));
  lock.lock();
  m_phase = EPhase::kHandingOver;
  m_wake.wait(lock, [this] { return m_bStop || m_bReplyTaken; });
  m_phase = EPhase::kRunning;
  if (m_bStop) return false;
  lock.unlock();
  m_manager.MergeNewMessages();
  m_post(kUpdateProgress, kReloadList, 0);
  return true;
}
