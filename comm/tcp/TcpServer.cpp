/*
 * Accepts TCP peers on a worker thread, queues each written block with every listed peer, and
 * passes what peers receive to the linked channel. Start opens the listener and begins the accept
 * thread; Stop ends that thread before it frees the peers. A peer whose connection ends by itself
 * cannot be deleted on its own read thread, because its destructor waits for that thread, so
 * RetireClient parks it and ReapRetired frees it from elsewhere. Peers are deleted with the list
 * locks released, since their threads may need those locks to finish.
 */
#include "comm/tcp/TcpServer.h"

#include <algorithm>

#include "comm/socket/Listener.h"
#include "comm/tcp/TcpPortIO.h"
#include "platform/sys/Event.h"
#include "platform/sys/Wait.h"
#include "platform/sys/WorkerThread.h"

namespace {

// After an accept the system refused (no descriptor left), the next try.
constexpr uint32_t kRefusedAcceptPauseMs = 100;

}  // namespace

CVxCommTcpServer::CVxCommTcpServer() : m_hAcceptStop(platform::CreateEvent(true, false)) {}

CVxCommTcpServer::~CVxCommTcpServer() {
  Stop();
  ReapRetired(true);
}

// Gives 1 only when this call opened the listener: a second Start without a Stop gives 0, as a
// failure does, and leaves the running listener alone.
int CVxCommTcpServer::Start(int port) {
  m_nPort = port;
  std::lock_guard<std::mutex> hold(m_startLock);
  if (m_hAcceptThread) return 0;  // already listening
  if (!comm::StartListening(m_listener, GetServerIP(), port)) return 0;
  SetListeningFlag(1);
  // An earlier Stop leaves this event set; without the reset, the first refused accept would end
  // the new accept thread.
  platform::ResetEvent(m_hAcceptStop);
  StartServerThread();
  // Without a thread nobody would accept, so the flag and the socket are put back.
  if (!m_hAcceptThread) {
    SetListeningFlag(0);
    m_listener.Cleanup();
    return 0;
  }
  return 1;
}

void CVxCommTcpServer::StartServerThread() {
  m_hAcceptThread = platform::BeginWorkerThread([this] { return ThreadServer(); }, nullptr, 0, 0);
}

uint32_t CVxCommTcpServer::ThreadServer() {
  SetListeningFlag(1);
  for (;;) {
    auto connection = std::make_unique<CVxCommBlockingSocket>();
    CSockAddr address;
    try {
      if (!m_listener.Accept(*connection, &address)) break;
    } catch (const CVxCommBlockSockException&) {
      // Refused (no descriptor left, say): the server keeps listening.
      ++m_nRefused;
      // The pause keeps a lasting refusal from spinning the loop, and waiting on the event lets
      // Stop cut it short.
      if (platform::WaitForSingleObject(m_hAcceptStop, kRefusedAcceptPauseMs) != platform::WAIT_TIMEOUT) break;
      continue;
    }
    // Each new connection is the occasion to free the peers that have ended since, without waiting
    // for any still reading.
    ReapRetired(false);
    // The peer takes over the socket. The final 0 means no reconnect, so the peer retires when its
    // connection ends.
    auto* client = new CTcpClient(this, connection.release(), address, 0);
    std::lock_guard<std::recursive_mutex> hold(m_clientsLock);
    m_clients.push_back(client);
    OnAddClient(client);
  }
  SetListeningFlag(0);
  return 0;
}

// Also does its work for a server that never listened, which may still hold outgoing peers. The
// accept thread must be gone before RemoveAllClients, or it could add a peer after the list was
// emptied.
int CVxCommTcpServer::Stop() {
  if (GetListeningFlag() || m_hAcceptThread) {
    platform::SetEvent(m_hAcceptStop);
    m_listener.Cleanup();  // ends the waiting Accept
  }
  if (m_hAcceptThread) {
    platform::WaitForSingleObject(m_hAcceptThread, platform::INFINITE);
    m_hAcceptThread.reset();
  }
  SetListeningFlag(0);
  RemoveAllClients(1);
  ReapRetired(true);
  return 1;
}

std::string CVxCommTcpServer::GetSessionID(const CSockAddr* address) {
  return address ? address->AddressText() : std::string();
}

// Only queues; the peers' write threads do the sending. The result is 1 even when a peer refuses:
// with three peers and one over its backlog limit, two get the block and m_nDropped rises by one.
int CVxCommTcpServer::Write(const char* bytes, unsigned length) {
  std::lock_guard<std::recursive_mutex> hold(m_clientsLock);
  for (CTcpClient* client : m_clients) {
    if (!client->Write(bytes, length)) ++m_nDropped;
  }
  return 1;
}

void CVxCommTcpServer::SetPortIO(CVxCommTcpPortIO* portIO) {
  std::lock_guard<std::recursive_mutex> hold(m_linkLock);
  m_pPortIO = portIO;
}

CVxCommTcpPortIO* CVxCommTcpServer::GetPortIO() {
  std::lock_guard<std::recursive_mutex> hold(m_linkLock);
  return m_pPortIO;
}

void CVxCommTcpServer::OnAddClient(CTcpClient*) {}
void CVxCommTcpServer::OnRemoveClient(CTcpClient*) {}
// These defaults let the peer threads run. A 0 from either Init call ends that thread before it
// moves any data, and the matching Uninit is then not called.
int CVxCommTcpServer::InitReadThread() { return 1; }
int CVxCommTcpServer::UninitReadThread() { return 1; }
int CVxCommTcpServer::InitWriteThread() { return 1; }
int CVxCommTcpServer::UninitWriteThread() { return 1; }

// Runs on a peer's read thread. The link lock is held through the delivery, so SetPortIO(nullptr)
// returns only once no delivery is using the old channel.
void CVxCommTcpServer::HandleReadData(const char* bytes, unsigned length, const char* address,
                                      const char* session) {
  std::lock_guard<std::recursive_mutex> hold(m_linkLock);
  if (m_pPortIO) m_pPortIO->HandleReadData(bytes, length, address, session);
}

void CVxCommTcpServer::ReportSent(const char* bytes, int length) {
  std::lock_guard<std::recursive_mutex> hold(m_linkLock);
  if (m_pPortIO) m_pPortIO->ShowTx(bytes, length);
}

unsigned CVxCommTcpServer::GetClientCount() const {
  std::lock_guard<std::recursive_mutex> hold(m_clientsLock);
  return static_cast<unsigned>(m_clients.size());
}

// A peer listed without being started still takes part in Write, where it refuses each block and
// counts as a drop.
void CVxCommTcpServer::AddOutgoingClient(CTcpClient* client, bool start) {
  std::lock_guard<std::recursive_mutex> hold(m_clientsLock);
  m_clients.push_back(client);
  if (start) client->StartThreads();
}

int CVxCommTcpServer::GetListeningFlag() const {
  std::lock_guard<std::mutex> hold(m_listeningLock);
  return m_bListening;
}

void CVxCommTcpServer::SetListeningFlag(int flag) {
  std::lock_guard<std::mutex> hold(m_listeningLock);
  m_bListening = flag;
}

int CVxCommTcpServer::GetTimeout() const { return m_nTimeout; }
void CVxCommTcpServer::SetTimeout(int timeoutMs) { m_nTimeout = timeoutMs; }

std::string CVxCommTcpServer::GetServerIP() const {
  std::lock_guard<std::mutex> hold(m_serverIpLock);
  return m_sServerIP;
}

// Start reads the address when it opens the listener, so a change takes effect at the next
// successful Start.
void CVxCommTcpServer::SetServerIP(const std::string& address) {
  std::lock_guard<std::mutex> hold(m_serverIpLock);
  m_sServerIP = address;
}

// m_nBoundedRequests stays 0, as nothing here counts such requests.
SVxCommStreamDrops CVxCommTcpServer::GetDrops() const {
  SVxCommStreamDrops drops;
  drops.m_nRefusedConnections = m_nRefused;
  drops.m_nDroppedBlocks = m_nDropped;
  return drops;
}

// A peer not in the list is left untouched and still gives 1, so a repeated call does not delete
// twice. With deleteClient 0 the caller is left to free the peer.
int CVxCommTcpServer::RemoveClient(CTcpClient* client, int deleteClient) {
  std::unique_lock<std::recursive_mutex> hold(m_clientsLock);
  const auto found = std::find(m_clients.begin(), m_clients.end(), client);
  if (found == m_clients.end()) return 1;
  m_clients.erase(found);
  OnRemoveClient(client);
  // The delete waits for the peer's read thread, which may be waiting for this lock in
  // RetireClient.
  hold.unlock();
  if (deleteClient) delete client;
  return 1;
}

int CVxCommTcpServer::RemoveAllClients(int deleteClient) {
  std::unique_lock<std::recursive_mutex> hold(m_clientsLock);
  if (!deleteClient) {
    for (CTcpClient* client : m_clients) OnRemoveClient(client);
    m_clients.clear();
    return 1;
  }
  // Takes the front afresh each round, because a peer may retire and leave the list while the lock
  // is released; a kept iterator could then be invalid.
  while (!m_clients.empty()) {
    CTcpClient* client = m_clients.front();
    m_clients.erase(m_clients.begin());
    hold.unlock();
    OnRemoveClient(client);
    delete client;  // waits for its threads
    hold.lock();
  }
  return 1;
}

void CVxCommTcpServer::RetireClient(CTcpClient* client) {
  {
    std::lock_guard<std::recursive_mutex> hold(m_clientsLock);
    const auto found = std::find(m_clients.begin(), m_clients.end(), client);
    // Not in the list: Stop has taken it and waits for this thread.
    if (found == m_clients.end()) return;
    m_clients.erase(found);
    OnRemoveClient(client);
  }
  std::lock_guard<std::mutex> hold(m_retiredLock);
  m_retired.emplace_back(client);
}

void CVxCommTcpServer::ReapRetired(bool all) {
  std::list<std::unique_ptr<CTcpClient>> ended;
  {
    std::lock_guard<std::mutex> hold(m_retiredLock);
    for (auto it = m_retired.begin(); it != m_retired.end();) {
      // The zero timeout only asks whether the read thread has ended. Its write thread was told to
      // stop before the peer retired. With all set, the question is skipped and the destructor
      // does the waiting.
      const bool done = all || platform::WaitForSingleObject((*it)->m_hReadThread, 0) == platform::WAIT_OBJECT_0;
      if (done) {
        ended.push_back(std::move(*it));
        it = m_retired.erase(it);
      } else {
        ++it;
      }
    }
  }
  // Freed outside the lock: each waits for its threads.
}
