// A peer of the TCP server: its read thread (receive, and connect for an
// outgoing peer) and its write thread (the blocks queued by Write).
#include <cstring>

#include "comm/tcp/TcpServer.h"
#include "platform/sys/Event.h"
#include "platform/sys/ThreadMessageQueue.h"
#include "platform/sys/Wait.h"
#include "platform/sys/WorkerThread.h"

namespace {

constexpr int kSegmentBytes = 1024;
constexpr int kSendTimeoutMs = 200;
constexpr int kSendAttempts = 4;
constexpr int kWriteRounds = 4;
constexpr uint32_t kFailedSendPauseMs = 500;
constexpr uint32_t kReconnectPauseMs = 1000;
// How long the write thread waits for the read thread's reconnect.
constexpr uint32_t kReconnectWaitMs = 2000;

using Client = CVxCommTcpServer::CTcpClient;

void FreeBlock(intptr_t block) { delete[] reinterpret_cast<char*>(block); }

}  // namespace

Client::CTcpClient(CVxCommTcpServer* server, CVxCommBlockingSocket* socket, const CSockAddr& address,
                   int reconnect)
    : m_pServer(server),
      m_pSocket(socket),
      m_address(address),
      m_bReconnect(reconnect),
      m_hStop(platform::CreateEvent(true, false)),
      m_hWake(platform::CreateEvent(true, false)),
      m_hConnected(platform::CreateEvent(true, false)),
      m_hWriteReady(platform::CreateEvent(true, false)) {
  if (server) m_sSession = server->GetSessionID(&address);
  if (m_pSocket && m_pSocket->IsValid()) {
    m_pSocket->TCPSetNoDelay();
    m_bConnected = true;
    StartThreads();
  }
}

Client::~CTcpClient() {
  StopThreads();
  std::lock_guard<std::recursive_mutex> hold(m_lock);
  m_pSocket.reset();
  m_pServer = nullptr;
}

int Client::Write(const char* bytes, unsigned length) {
  std::lock_guard<std::mutex> hold(m_writeLock);
  if (m_nWriteThreadId == 0 || m_bStopping) return 0;
  if (m_nQueuedBytes + length > kMaxQueuedBytes) {
    // A peer that does not read its data is let go: the read thread drops
    // the connection and the write thread its backlog.
    m_bOverflow = true;
    platform::SetEvent(m_hWake);
    return 0;
  }
  char* block = new char[length + 1]();
  if (length > 0) std::memcpy(block, bytes, length);
  m_nQueuedBytes += length;
  if (!platform::PostThreadMessage(m_nWriteThreadId, kWriteMessage, reinterpret_cast<uintptr_t>(block), length)) {
    m_nQueuedBytes -= length;
    FreeBlock(reinterpret_cast<intptr_t>(block));
    return 0;
  }
  return 1;
}

std::string Client::GetSessionID() const {
  std::lock_guard<std::recursive_mutex> hold(m_lock);
  return m_sSession;
}

CSockAddr Client::GetSockAddr(CSockAddr& address) const {
  std::lock_guard<std::recursive_mutex> hold(m_lock);
  address = m_address;
  return address;
}

int Client::GetReconnect() const {
  std::lock_guard<std::recursive_mutex> hold(m_lock);
  return m_bReconnect;
}

void Client::SetReconnect(int reconnect) {
  std::lock_guard<std::recursive_mutex> hold(m_lock);
  m_bReconnect = reconnect;
}

int Client::Reset() {
  std::lock_guard<std::recursive_mutex> hold(m_lock);
  m_pServer = nullptr;
  static_cast<void>(m_pSocket.release());
  m_bReconnect = 0;
  m_hReadThread.reset();
  m_hWriteThread.reset();
  std::lock_guard<std::mutex> writers(m_writeLock);
  m_nWriteThreadId = 0;
  return 1;
}

int Client::StartThreads() {
  std::lock_guard<std::recursive_mutex> hold(m_lock);
  if (m_bStopping) return 1;
  if (!m_hWriteThread) {
    uint32_t id = 0;
    m_hWriteThread = platform::BeginWorkerThread([this] { return RunWriteThread(); }, &id, 0, 0);
    // Its queue exists before anyone posts to it.
    if (m_hWriteThread &&
        platform::WaitForMultipleObjects({m_hWriteReady, m_hWriteThread}, platform::INFINITE) ==
            platform::WAIT_OBJECT_0) {
      std::lock_guard<std::mutex> writers(m_writeLock);
      m_nWriteThreadId = id;
    }
  }
  if (!m_hReadThread) {
    m_hReadThread = platform::BeginWorkerThread([this] { return RunReadThread(); }, nullptr, 0, 0);
  }
  return 1;
}

void Client::EndWriteThread() {
  m_bStopping = true;
  platform::SetEvent(m_hStop);
  platform::SetEvent(m_hWake);
  std::lock_guard<std::mutex> writers(m_writeLock);
  if (m_nWriteThreadId != 0) platform::PostThreadMessage(m_nWriteThreadId, platform::WM_QUIT, 0, 0);
}

int Client::StopThreads() {
  // Without the peer lock: the read thread may hold it while it connects.
  EndWriteThread();
  platform::Handle reader;
  platform::Handle writer;
  {
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    reader = m_hReadThread;
    writer = m_hWriteThread;
  }
  if (reader) platform::WaitForSingleObject(reader, platform::INFINITE);
  if (writer) platform::WaitForSingleObject(writer, platform::INFINITE);
  std::lock_guard<std::recursive_mutex> hold(m_lock);
  m_hReadThread.reset();
  m_hWriteThread.reset();
  return 1;
}

int Client::Connect() {
  {
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    if (m_bStopping || !m_pSocket) return 0;
    platform::ResetEvent(m_hWake);
    // A stop that came between the check above and the reset is seen here.
    if (m_bStopping) return 0;
    m_bConnected = false;
    try {
      m_pSocket->Cleanup();
      m_pSocket->Create(SOCK_STREAM, 0, 1);
      m_pSocket->TCPSetNoDelay();
      const CSockAddr any;
      m_pSocket->Bind(&any);
    } catch (const CVxCommBlockSockException&) {
      m_pSocket->Cleanup();
      return 0;
    }
  }
  // The wait for the peer runs outside the lock, so that writers and Stop
  // are not held up by an address that does not answer.
  try {
    m_pSocket->Connect(&m_address, m_hWake);
  } catch (const CVxCommBlockSockException&) {
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    m_pSocket->Cleanup();
    return 0;
  }
  m_bConnected = true;
  platform::SetEvent(m_hConnected);
  StartThreads();
  return 1;
}

bool Client::Pause(uint32_t ms) const {
  return platform::WaitForSingleObject(m_hStop, ms) == platform::WAIT_TIMEOUT;
}

uint32_t Client::RunReadThread() {
  {
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    if (!m_pServer || !m_pSocket) return static_cast<uint32_t>(-1);
  }
  if (!m_pServer->InitReadThread()) return 0;
  bool connected = m_bConnected;
  while (!m_bStopping) {
    if (connected) ReadLoop();
    if (m_bStopping || GetReconnect() != 1) break;
    connected = Connect() != 0;
    if (!connected && !Pause(kReconnectPauseMs)) break;
  }
  {
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    m_pServer->UninitReadThread();
    m_pSocket->Cleanup();
  }
  if (GetReconnect() == 0 && !m_bStopping) {
    // The connection ended on its own: the write thread ends, and the server
    // frees this peer once this thread has ended too.
    EndWriteThread();
    m_pServer->RetireClient(this);
  }
  return 0;
}

void Client::ReadLoop() {
  char buffer[kSegmentBytes + 1] = {};
  const std::string address = m_address.AddressText();
  for (;;) {
    int count = 0;
    try {
      // The wake event ends the wait: to stop, or to drop the connection.
      if (!m_pSocket->WaitForData(m_hWake)) return;
      std::lock_guard<std::recursive_mutex> hold(m_lock);
      count = m_pSocket->ReceiveSegment(buffer, kSegmentBytes, 0, 0);
    } catch (const CVxCommBlockSockException&) {
      return;
    }
    if (count <= 0) return;
    m_pServer->HandleReadData(buffer, static_cast<unsigned>(count), address.c_str(), m_sSession.c_str());
    std::memset(buffer, 0, sizeof buffer);
  }
}

uint32_t Client::RunWriteThread() {
  platform::ThreadMessageQueue& queue = platform::ThreadMessageQueue::Current();
  platform::SetEvent(m_hWriteReady);
  const bool run = m_pServer && m_pServer->InitWriteThread() != 0;
  platform::ThreadMessage message;
  while (run && !m_bStopping) {
    if (!queue.Peek(message, true)) {
      platform::MsgWaitForMultipleObjects({m_hStop}, platform::INFINITE);
      continue;
    }
    if (message.message == platform::WM_QUIT) break;
    if (message.message != kWriteMessage) continue;
    const char* block = reinterpret_cast<const char*>(message.wParam);
    const uint64_t length = static_cast<uint64_t>(message.lParam);
    if (!m_bOverflow) SendBlock(block, static_cast<int>(length));
    DropQueued(static_cast<intptr_t>(message.wParam), length);
  }
  {
    // No block can arrive once the id is gone, so the drain frees every one.
    std::lock_guard<std::mutex> writers(m_writeLock);
    m_nWriteThreadId = 0;
  }
  while (queue.Peek(message, true)) {
    if (message.message == kWriteMessage) DropQueued(static_cast<intptr_t>(message.wParam), message.lParam);
  }
  std::lock_guard<std::recursive_mutex> hold(m_lock);
  if (run) m_pServer->UninitWriteThread();
  return 0;
}

void Client::DropQueued(intptr_t block, uint64_t length) {
  FreeBlock(block);
  if ((m_nQueuedBytes -= length) == 0) m_bOverflow = false;
}

bool Client::AwaitReconnect() {
  platform::ResetEvent(m_hConnected);
  if (m_bConnected) platform::SetEvent(m_hWake);
  return platform::WaitForMultipleObjects({m_hConnected, m_hStop}, kReconnectWaitMs) == platform::WAIT_OBJECT_0;
}

void Client::SendBlock(const char* block, int length) {
  const int rounds = GetReconnect() ? kWriteRounds : 1;
  for (int round = 0; round < rounds && !m_bStopping; ++round) {
    if (SendData(block, length)) {
      m_pServer->ReportSent(block, length);
      return;
    }
    // The read thread connects afresh; the block then goes whole again.
    if (round + 1 < rounds && !AwaitReconnect()) break;
  }
  ++m_pServer->m_nDropped;
}

int Client::SendData(const char* block, int length) {
  // A short count sends the rest on the same connection within the same
  // attempts; only a send that moved nothing costs one.
  if (length <= 0) return 1;
  int sent = 0;
  int failures = 0;
  while (failures < kSendAttempts && !m_bStopping) {
    int count = 0;
    try {
      std::lock_guard<std::recursive_mutex> hold(m_lock);
      if (m_bOverflow) return 0;
      if (m_bConnected) count = m_pSocket->SendSegment(block + sent, length - sent, kSendTimeoutMs);
    } catch (const CVxCommBlockSockException&) {
      count = 0;
    }
    if (count > 0) {
      sent += count;
      if (sent >= length) return 1;
      continue;
    }
    ++failures;
    if (!Pause(kFailedSendPauseMs)) return 0;
  }
  return 0;
}
