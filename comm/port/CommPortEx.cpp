/*
 * Turns received blocks into frames on an execute thread that runs beside the base port's read
 * thread. Open starts it before the base port, and Close ends it after. Blocks and line events
 * arrive as WM_COMM_RECEIVED messages. RunExecuteThread feeds each byte to ProcessData, which
 * collects m_frame and passes a finished frame to ExecuteBuffer for the parsers or the
 * transactions. The wait limit and the last checked length let CheckPendingFrame handle a frame
 * whose end has not come. Once the thread runs, this state is changed on it alone.
 */
#include "comm/port/CommPortEx.h"

#include <algorithm>

#include "comm/port/ControlBytes.h"
#include "platform/sys/Event.h"
#include "platform/sys/ThreadMessageQueue.h"
#include "platform/sys/Wait.h"

using namespace comm_control;

// Indexed by ProtocolValues, so the order must match that enum.
const char* const CVxCommPortEx::m_aszProtocolText[6] = {
    "Standard RTD", "Enhanced RTD", "Custom RTD", "Raw Transfer", "Corvalen RTD", "Chyron"};

// Close has to run here: the execute thread uses this class's members, which are gone by the time
// the base destructor runs.
CVxCommPortEx::~CVxCommPortEx() { Close(); }

CVxCommPortEx& CVxCommPortEx::operator=(const CVxCommPortEx& other) {
  if (this == &other || IsOpen()) return *this;
  CVxCommPort::operator=(other);
  m_nProtocol = other.m_nProtocol.load();
  m_nMaxTransLength = other.m_nMaxTransLength.load();
  m_bTextMode = other.m_bTextMode.load();
  m_nLineLength = other.m_nLineLength.load();
  m_nTabSize = other.m_nTabSize.load();
  m_bRxCustomStandard = other.m_bRxCustomStandard.load();
  m_bHandleRtdDirect = other.m_bHandleRtdDirect.load();
  CopyTransArray(other);
  return *this;
}

int CVxCommPortEx::SetupFile(const std::string& inPath, uint32_t readInterval, int textMode, int lineLength,
                             int tabSize, const std::string& outPath) {
  CVxCommPort::SetupFile(inPath, readInterval, outPath);
  m_bTextMode = textMode;
  m_nLineLength = lineLength;
  m_nTabSize = tabSize;
  return 1;
}

int CVxCommPortEx::SetProtocol(const int& protocol) { m_nProtocol = protocol; return 1; }
int CVxCommPortEx::SetMaxTransLength(const int& length) { m_nMaxTransLength = length; return 1; }
int CVxCommPortEx::SetTextMode(const int& on) { m_bTextMode = on; return 1; }
int CVxCommPortEx::SetLineLength(const int& length) { m_nLineLength = length; return 1; }
int CVxCommPortEx::SetTabSize(const int& size) { m_nTabSize = size; return 1; }
int CVxCommPortEx::SetRxCustomStandard(const int& on) { m_bRxCustomStandard = on; return 1; }
int CVxCommPortEx::SetHandleRtdDirect(const int& on) { m_bHandleRtdDirect = on; return 1; }

// The execute thread starts and registers first, so that nothing received
// at open is left unparsed in the base port's list.
int CVxCommPortEx::Open() {
  if (IsOpen()) return 0;
  // Reset before the thread exists, so a half-collected frame or armed time-out from an earlier
  // open cannot carry over.
  m_frame.clear();
  m_dwWaitLimit = platform::INFINITE;
  if (!StartThread(m_execute, &CVxCommPortEx::ExecuteThreadEntry, true)) {
    EndThread(m_execute);
    return 0;
  }
  platform::SetThreadPriority(m_execute.m_hThread, platform::THREAD_PRIORITY_HIGHEST);
  if (!CVxCommPort::Open()) {
    EndThread(m_execute);
    return 0;
  }
  return 1;
}

// The read thread ends first, so that no block reaches the execute thread's
// queue after it has freed what was left there.
int CVxCommPortEx::Close() {
  const int result = CVxCommPort::Close();
  EndThread(m_execute);
  return result;
}

uint32_t CVxCommPortEx::ExecuteThreadEntry(void* port) {
  CVxCommPortEx* self = static_cast<CVxCommPortEx*>(port);
  // The thread's own reference keeps the gate alive for the checks below, whatever becomes of the
  // port's reference.
  const std::shared_ptr<CVxCommThreadGate> gate = self->m_execute.m_gate;
  platform::ThreadMessageQueue& queue = platform::ThreadMessageQueue::Current();
  // The thread id is registered before the started event is set, so whoever waits for that event
  // finds the queue ready to be posted to.
  self->SetupReadMessaging(platform::GetCurrentThreadId());
  platform::SetEvent(self->m_execute.m_hStarted);
  CVxCommGateLock hold(*gate);
  const uint32_t result = gate->IsAbandoned() ? 0 : self->RunExecuteThread(*gate);
  platform::ThreadMessage message;
  // Each queued message carries a block that this thread must free, so the queue is emptied even
  // when the thread was abandoned.
  while (queue.Peek(message, true)) {
    if (message.message == WM_COMM_RECEIVED) FreeMessageBlock(message.lParam);
  }
  if (gate->IsAbandoned()) return result;
  self->m_execute.m_hThread.reset();
  self->m_execute.m_dwThreadId = 0;
  self->ExitThread(result);
  return result;
}

uint32_t CVxCommPortEx::RunExecuteThread(CVxCommThreadGate& gate) {
  InitializeExecuteThread();
  platform::ThreadMessageQueue& queue = platform::ThreadMessageQueue::Current();
  const platform::Handle stop = m_execute.m_hStop;
  for (;;) {
    platform::ThreadMessage message;
    if (!queue.Peek(message, true)) {
      // The gate is held while frames and handlers run and let go only for this wait. Abandonment
      // is therefore tested right after relocking, before any member is touched.
      gate.Unlock();
      const uint32_t woke = platform::MsgWaitForMultipleObjects({stop}, m_dwWaitLimit);
      gate.Lock();
      if (gate.IsAbandoned()) return 0;
      if (woke == platform::WAIT_TIMEOUT) {
        CheckPendingFrame();
        continue;
      }
      // WAIT_OBJECT_0 is the stop handle and the next value means a message has arrived. Any other
      // result, a failed wait included, ends the loop.
      if (woke != platform::WAIT_OBJECT_0 + 1) break;
      continue;
    }
    if (message.message != WM_COMM_RECEIVED) continue;
    // Stop is polled before each block, so a long backlog cannot delay closing. This block has
    // already left the queue, so the final drain would miss it and it is freed here.
    if (platform::WaitForSingleObject(stop, 0) != platform::WAIT_TIMEOUT) {
      FreeMessageBlock(message.lParam);
      break;
    }
    const char* block = reinterpret_cast<const char*>(message.lParam);
    // A null block marks a line event, with the event mask in wParam; otherwise wParam is the byte
    // count.
    if (block == nullptr) {
      ProcessCommEvents(static_cast<uint32_t>(message.wParam));
    } else if (IsTextFilePort()) {
      ProcessTextMode(block, static_cast<int>(message.wParam));
    } else {
      for (size_t i = 0; i < message.wParam; ++i) ProcessData(block[i]);
    }
    FreeMessageBlock(message.lParam);
  }
  CleanupExecuteThread();
  return 0;
}

void CVxCommPortEx::CheckPendingFrame() {
  // Every message restarts the wait, so this runs only after a quiet spell. A frame of 12 bytes is
  // handled once as 13 with the EOT, then skipped until it grows.
  if (m_frame.size() == m_nLastCheckLength) return;
  m_nLastCheckLength = m_frame.size();
  m_frame.push_back(EOT);
  ExecuteBuffer();
  m_frame.pop_back();  // the pending frame keeps collecting
}

bool CVxCommPortEx::IsStartByte(char byte) const {
  return DirectRules() ? IsProtocolStart(byte) : IsStart(byte, static_cast<int>(m_frame.size()));
}

bool CVxCommPortEx::IsEndByte(char byte) const {
  return DirectRules() ? IsProtocolEnd(byte) : IsEnd(byte, static_cast<int>(m_frame.size()));
}

bool CVxCommPortEx::IsProtocolStart(char byte) const {
  switch (m_nProtocol) {
    case kStandardRtd: return byte == CR;
    case kEnhancedRtd: return byte == SYN;
    case kCorvalenRtd:
      // Inside a SYN frame a CR is data.
      return byte == SYN || (byte == CR && (m_frame.empty() || m_frame[0] != SYN));
    default: return false;
  }
}

bool CVxCommPortEx::IsProtocolEnd(char byte) const {
  if (m_frame.empty()) return false;
  switch (m_nProtocol) {
    case kStandardRtd: return byte == EOT;
    case kEnhancedRtd: return byte == ETB;
    case kCorvalenRtd: return byte == (m_frame[0] == SYN ? ETB : EOT);
    default: return false;
  }
}

int CVxCommPortEx::ProcessData(char byte) {
  const int protocol = m_nProtocol;
  if (protocol == kRawTransfer) HandleRawData(byte);
  if (protocol == kChyron) HandleChyronData(byte);
  // Judged before the frame is cleared, because the start rules look at its first byte or its
  // length so far.
  const bool start = IsStartByte(byte);
  const bool full = m_frame.size() >= static_cast<size_t>(std::max(m_nMaxTransLength.load(), 0));
  if (start || full) {
    // A CR both closes the pending frame and opens the next: after CR A B, a second CR hands on CR
    // A B EOT and then starts afresh.
    const bool crEndsPending = byte == CR && (protocol == kStandardRtd || protocol == kCorvalenRtd ||
                                              (protocol == kCustomRtd && m_bRxCustomStandard));
    if (crEndsPending) {
      if (!m_frame.empty()) {
        m_frame.push_back(EOT);
        ExecuteBuffer();
      }
      m_dwWaitLimit = kPendingFrameMs;
      m_nLastCheckLength = 0;
    } else if (full && !m_frame.empty()) {
      // With a limit of 100, the 101st byte discards the frame and counts it. A start byte that
      // cuts off a shorter frame discards it uncounted.
      ++m_nOverlongFrames;
    }
    m_frame.clear();
  }
  if (m_frame.empty() && !start) {  // outside a frame
    if (protocol != kRawTransfer && protocol != kChyron) ++m_nBytesOutsideFrames;
    return 1;
  }
  // Stored before the end test, so the end byte belongs to the frame and IsEnd gets a length that
  // includes it.
  m_frame.push_back(byte);
  if (IsEndByte(byte)) {
    ExecuteBuffer();
    m_frame.clear();
    m_dwWaitLimit = platform::INFINITE;
  }
  return 1;
}

int CVxCommPortEx::ExecuteBuffer() {
  if (m_frame.empty()) return 0;
  if (!DirectRules()) {
    RunAcceptedTrans(1);
    return 1;
  }
  // The first byte picks the parser, not the protocol, which lets Corvalen RTD carry both kinds of
  // frame.
  if (m_frame[0] == CR) return HandleStandardRtd();
  if (m_frame[0] == SYN) return HandleEnhancedRtd();
  return 0;
}

int CVxCommPortEx::ProcessCommEvents(uint32_t mask) {
  if (mask == 0) return 1;
  // The handler comes first, then one transaction per changed line in this fixed order; mask
  // 0x0018 runs CTS, then DSR.
  if (DirectRules()) HandleCommEvents(mask);
  constexpr uint32_t kCtsChange = 0x0008, kDsrChange = 0x0010, kRing = 0x0100, kCarrierChange = 0x0020;
  if (mask & kCtsChange) ExecuteTrans(GetCTSTrans());
  if (mask & kDsrChange) ExecuteTrans(GetDSRTrans());
  if (mask & kRing) ExecuteTrans(GetRINGTrans());
  if (mask & kCarrierChange) ExecuteTrans(GetRLSDTrans());
  return 1;
}

// Lays one block out as rows of the line length without line breaks. With length 6 and tab 4,
// "ab", TAB, "c", LF, "x" becomes "ab  c x". Characters past the line length are dropped, the last
// row is not padded, and a tab size of 0 keeps the TAB as a character.
int CVxCommPortEx::ProcessTextMode(const char* text, int length) {
  m_frame.clear();
  const int lineLength = m_nLineLength;
  const int tab = m_nTabSize;
  int column = 0;
  for (int i = 0; i < length; ++i) {
    const char c = text[i];
    if (c == CR) continue;
    if (c == LF) {
      for (; column < lineLength; ++column) m_frame.push_back(' ');
      column = 0;
    } else if (c == TAB && tab != 0) {
      const int stop = std::min((column / tab + 1) * tab, lineLength);
      for (; column < stop; ++column) m_frame.push_back(' ');
    } else if (column < lineLength) {
      m_frame.push_back(c);
      ++column;
    }
  }
  if (DirectRules()) {
    HandleTextRtd(m_frame.data(), static_cast<int>(m_frame.size()));
  } else {
    RunAcceptedTrans(0);
  }
  return 1;
}
