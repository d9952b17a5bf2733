// The triggering engine's configuration and run-time structures: plain
// values held in the engine's lists and referred to by index. Copying one
// copies its texts and its nested list; a port's copy is a new port object
// with the same settings.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "comm/port/CommPortEx.h"
#include "platform/sys/Handle.h"
#include "platform/text/Text.h"

// One output port. The port object holds a lock and, while open, threads,
// so it is held by pointer and never moves while the list grows.
struct STriggerPortInfo {
  STriggerPortInfo() = default;
  STriggerPortInfo(const STriggerPortInfo& other);
  STriggerPortInfo& operator=(const STriggerPortInfo& other);
  STriggerPortInfo(STriggerPortInfo&&) = default;
  STriggerPortInfo& operator=(STriggerPortInfo&&) = default;

  CVxCommPortEx& Port() const { return *m_pPort; }

  std::string m_strName;
  std::string m_strType;
  int32_t m_nNumber = -1;
  int32_t m_nValue = 0;
  std::unique_ptr<CVxCommPortEx> m_pPort = std::make_unique<CVxCommPortEx>();
};

using CTavrixTriggerPortArray = std::vector<STriggerPortInfo>;

// One data field cut out of the scoreboard record.
struct STriggerField {
  std::string m_strName;
  int32_t m_nItem = -1;    // 1-based position of the first character
  int32_t m_nLength = -1;
  int32_t m_nDataPort = -1;  // index in the port list
  int32_t m_bNoPreviousValue = 1;
  std::string m_strPreviousValue;
};

struct STriggerSequence {
  std::string m_strName;
  int32_t m_nDisplayMode = -1;  // 0 continuous, 1 single step, 2 selected frame
  std::string m_strDrive;
  std::string m_strLibrary;
  int32_t m_nFrameNumber = -1;
  int32_t m_nNumberTimes = -1;
};

// One step of an action.
struct STriggerPlaySequence {
  static constexpr int32_t kPlay = 1;
  static constexpr int32_t kWait = 2;

  int32_t m_nSign = -1;
  int32_t m_nOutputPort = -1;  // index in the port list
  int32_t m_nSequence = -1;    // index in the sequence list
  int32_t m_nDuration = -1;    // seconds, for a wait step
  int32_t m_nKind = 0;
};

struct STriggerAction {
  std::string m_strName;
  std::vector<STriggerPlaySequence> m_aSteps;
};

// One node of a check's test list.
struct STriggerCheckIf {
  enum Kind : int32_t { kIf = 1, kAnd = 2, kOr = 3, kParenthesis = 4 };
  enum Operator : int32_t { kNone = 0, kChange = 1, kEqual = 2, kLess = 3, kGreater = 4, kLessOrEqual = 5,
                            kGreaterOrEqual = 6 };

  int32_t m_nField = -1;  // index in the field list
  int32_t m_nOperator = kNone;
  std::string m_strValue;
  int32_t m_nKind = 0;
};

struct STriggerCheck {
  std::string m_strName;  // empty: the check that always holds
  int32_t m_bPlayOnce = 1;
  int32_t m_bPlayed = 0;
  std::vector<STriggerCheckIf> m_aTests;
};

struct STriggerWhen {
  int32_t m_nCheck = -1;   // -1: none
  int32_t m_nAction = -1;
};

struct STriggerRule {
  std::string m_strName;
  int32_t m_nCheck = -1;  // -1: the rule has no check of its own
  std::vector<STriggerWhen> m_aWhens;
};

// One data item received by the host.
struct STriggerAnalyzeData {
  std::string m_strData;
  int32_t m_nPortId = -1;  // the number of the port it came on
  int32_t m_nStart = -1;   // 0-based position of its first character in the record
};

// A rule's cancel event. A wait starts by resetting it, as a manual-reset
// event is reset at once by the next waiter; the generation, raised before
// each cancel, still tells every wait that began before the cancel that it
// was cancelled, whenever it looks.
struct CTriggerCancelEvent {
  // Null when the event could not be made.
  platform::Handle m_hEvent;
  std::atomic<uint32_t> m_nGeneration{0};

  bool IsValid() const { return platform::IsValidHandle(m_hEvent); }
  void Cancel();
};

// One per rule, at the rule's index.
struct STriggerWaitHandles {
  platform::Handle m_hThread;  // the rule's latest wait thread
  std::shared_ptr<CTriggerCancelEvent> m_pCancel;
};

struct STriggerWaitParam;

// The wait blocks the engine handed out and not yet got back, and the wait
// threads that may still run. Shared by the engine and its wait threads, so
// it outlives both; a block still in it at the end is freed with it.
class CTriggerWaitBook {
 public:
  CTriggerWaitBook() = default;
  ~CTriggerWaitBook();
  CTriggerWaitBook(const CTriggerWaitBook&) = delete;
  CTriggerWaitBook& operator=(const CTriggerWaitBook&) = delete;

  void Add(STriggerWaitParam* block);
  // Hands back a block this book holds (the caller then owns it); null for
  // any other address.
  std::unique_ptr<STriggerWaitParam> Take(intptr_t address);
  // Keeps the thread until it has ended; ended ones are let go.
  void AddThread(platform::Handle thread);
  // Waits until every thread recorded has ended.
  void JoinThreads();

 private:
  std::mutex m_mutex;
  std::unordered_set<STriggerWaitParam*> m_blocks;
  std::vector<platform::Handle> m_threads;
};

// The block one wait thread holds: what the worker thread needs to go on
// with the action after the wait.
struct STriggerWaitParam {
  int32_t m_nRule = -1;
  int32_t m_nWhen = -1;
  int32_t m_nStep = -1;  // raised by one when the wait has run its time
  int32_t m_nDuration = 0;
  std::shared_ptr<CTriggerCancelEvent> m_pCancel;
  uint32_t m_nCancelGeneration = 0;  // the cancel event's generation when the wait began
  platform::Handle m_hContinue;
  uint32_t m_nWorkerThread = 0;
  uint64_t m_nConfiguration = 0;  // the reading of the configuration it belongs to
  std::shared_ptr<CTriggerWaitBook> m_pBook;
};

// The item at an index of one of the engine's lists; an index outside it
// raises the invalid-argument error that the analysis and the continuations
// catch and log.
template <typename Items>
auto& TriggerItemAt(Items& items, int index, const char* what) {
  if (index < 0 || static_cast<size_t>(index) >= items.size()) {
    throw std::invalid_argument(platform::Format("invalid %s index %d (of %zu)", what, index, items.size()));
  }
  return items[static_cast<size_t>(index)];
}
