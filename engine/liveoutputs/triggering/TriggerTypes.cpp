/*
 * Copies ports, signals cancels and keeps the book of wait blocks and threads. A block enters
 * through Add and leaves through Take, which passes ownership to the caller. One mutex guards both
 * collections.
 */
#include "engine/liveoutputs/triggering/TriggerTypes.h"

#include "platform/sys/Event.h"
#include "platform/sys/Wait.h"

STriggerPortInfo::STriggerPortInfo(const STriggerPortInfo& other)
    : m_strName(other.m_strName), m_strType(other.m_strType), m_nNumber(other.m_nNumber), m_nValue(other.m_nValue) {
  *m_pPort = *other.m_pPort;
}

STriggerPortInfo& STriggerPortInfo::operator=(const STriggerPortInfo& other) {
  if (this == &other) return *this;
  m_strName = other.m_strName;
  m_strType = other.m_strType;
  m_nNumber = other.m_nNumber;
  m_nValue = other.m_nValue;
  *m_pPort = *other.m_pPort;
  return *this;
}

void CTriggerCancelEvent::Cancel() {
  ++m_nGeneration;
  platform::SetEvent(m_hEvent);
}

CTriggerWaitBook::~CTriggerWaitBook() {
  for (STriggerWaitParam* block : m_blocks) delete block;
}

void CTriggerWaitBook::Add(STriggerWaitParam* block) {
  std::lock_guard<std::mutex> hold(m_mutex);
  m_blocks.insert(block);
}

std::unique_ptr<STriggerWaitParam> CTriggerWaitBook::Take(intptr_t address) {
  auto* block = reinterpret_cast<STriggerWaitParam*>(address);
  std::lock_guard<std::mutex> hold(m_mutex);
  // Until it is found in the set, the address is only compared, never dereferenced; a second Take
  // of the same block gets null.
  if (m_blocks.erase(block) == 0) return nullptr;
  return std::unique_ptr<STriggerWaitParam>(block);
}

void CTriggerWaitBook::AddThread(platform::Handle thread) {
  std::lock_guard<std::mutex> hold(m_mutex);
  // A zero timeout polls without blocking.
  std::erase_if(m_threads, [](const platform::Handle& ended) {
    return platform::WaitForSingleObject(ended, 0) != platform::WAIT_TIMEOUT;
  });
  m_threads.push_back(std::move(thread));
}

void CTriggerWaitBook::JoinThreads() {
  std::vector<platform::Handle> threads;
  {
    std::lock_guard<std::mutex> hold(m_mutex);
    // Swapping the list out frees the lock before the endless waits, so threads still running can
    // use the book and finish.
    threads.swap(m_threads);
  }
  for (const platform::Handle& thread : threads) platform::WaitForSingleObject(thread, platform::INFINITE);
}
