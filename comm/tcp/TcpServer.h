// The multi-client TCP engine: it listens on one port, gives every peer
// (accepted, or outgoing and reconnecting after a break) a read thread and a
// write thread, copies every written block to every peer and hands every
// received segment to HandleReadData. Every thread it starts ends by waking
// its wait and is waited for: a peer is freed only after its threads have
// ended, and Stop returns once the accept thread has.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "comm/socket/BlockingSocket.h"
#include "comm/socket/SockAddr.h"
#include "comm/socket/StreamPort.h"
#include "platform/sys/Handle.h"

class CVxCommTcpPortIO;

class CVxCommTcpServer {
 public:
  class CTcpClient {
   public:
    // The thread message of a block for the write thread: wParam the block,
    // lParam its length.
    static constexpr uint32_t kWriteMessage = 0x0400 + 130;
    // Bytes waiting for the write thread beyond which the peer is
    // disconnected (an outgoing one reconnects) and the block dropped.
    static constexpr uint64_t kMaxQueuedBytes = 4u * 1024 * 1024;

    // Takes the socket; a connected one (an accepted peer) starts the threads.
    CTcpClient(CVxCommTcpServer* server, CVxCommBlockingSocket* socket, const CSockAddr& address,
               int reconnect);
    virtual ~CTcpClient();
    CTcpClient(const CTcpClient&) = delete;
    CTcpClient& operator=(const CTcpClient&) = delete;

    // Queues a copy for the write thread; 0 when there is none or the
    // peer has too much queued.
    virtual int Write(const char* bytes, unsigned length);
    virtual std::string GetSessionID() const;
    virtual CSockAddr GetSockAddr(CSockAddr& address) const;
    virtual int GetReconnect() const;
    virtual void SetReconnect(int reconnect);
    // Forgets the server, the socket and the threads without ending anything.
    virtual int Reset();
    virtual int StartThreads();
    // Wakes both threads and waits until they have ended.
    virtual int StopThreads();
    // (Re)connects to the peer address; 1 when connected.
    int Connect();

   private:
    friend class CVxCommTcpServer;
    uint32_t RunReadThread();
    uint32_t RunWriteThread();
    void ReadLoop();
    int SendData(const char* block, int length);
    void SendBlock(const char* block, int length);
    bool Pause(uint32_t ms) const;
    void DropQueued(intptr_t block, uint64_t length);
    // The write thread's wait for the read thread to connect afresh.
    bool AwaitReconnect();
    void EndWriteThread();

    CVxCommTcpServer* m_pServer;
    std::unique_ptr<CVxCommBlockingSocket> m_pSocket;
    CSockAddr m_address;
    std::string m_sSession;
    int m_bReconnect;
    // Guards the fields and every use of the socket; only the read thread
    // creates and closes the socket, and it waits for data and connects
    // outside the lock.
    mutable std::recursive_mutex m_lock;
    // Guards posting to the write thread against its end.
    std::mutex m_writeLock;
    // Set once to end the threads; the wake event also when the read thread
    // is to drop the connection (a backlog, or a reconnect the write thread
    // asks for).
    platform::Handle m_hStop;
    platform::Handle m_hWake;
    platform::Handle m_hConnected;
    platform::Handle m_hWriteReady;
    platform::Handle m_hReadThread;
    platform::Handle m_hWriteThread;
    uint32_t m_nWriteThreadId = 0;
    std::atomic<bool> m_bStopping{false};
    std::atomic<bool> m_bOverflow{false};
    std::atomic<bool> m_bConnected{false};
    std::atomic<uint64_t> m_nQueuedBytes{0};
  };

  CVxCommTcpServer();
  virtual ~CVxCommTcpServer();
  CVxCommTcpServer(const CVxCommTcpServer&) = delete;
  CVxCommTcpServer& operator=(const CVxCommTcpServer&) = delete;

  virtual int Start(int port);
  virtual int Stop();
  virtual std::string GetSessionID(const CSockAddr* address);
  virtual int Write(const char* bytes, unsigned length);
  virtual void SetPortIO(CVxCommTcpPortIO* portIO);
  virtual CVxCommTcpPortIO* GetPortIO();
  virtual void OnAddClient(CTcpClient* client);
  virtual void OnRemoveClient(CTcpClient* client);

  unsigned GetClientCount() const;
  // An outgoing peer joins the list; with `start` its read thread connects.
  void AddOutgoingClient(CTcpClient* client, bool start);
  int GetListeningFlag() const;
  void SetListeningFlag(int flag);
  int GetTimeout() const;
  void SetTimeout(int timeoutMs);
  std::string GetServerIP() const;
  void SetServerIP(const std::string& address);
  SVxCommStreamDrops GetDrops() const;

 protected:
  virtual void StartServerThread();
  virtual void HandleReadData(const char* bytes, unsigned length, const char* address, const char* session);
  virtual int InitReadThread();
  virtual int UninitReadThread();
  virtual int InitWriteThread();
  virtual int UninitWriteThread();
  // Reports a block a peer sent to the linked port's monitor.
  void ReportSent(const char* bytes, int length);

 private:
  uint32_t ThreadServer();
  int RemoveClient(CTcpClient* client, int deleteClient);
  int RemoveAllClients(int deleteClient);
  // A peer whose connection ended: out of the list, its threads waited for
  // later (it is still running the one that found the end).
  void RetireClient(CTcpClient* client);
  void ReapRetired(bool all);

  std::mutex m_startLock;
  int m_nPort = 0;
  mutable std::mutex m_listeningLock;
  int m_bListening = 0;
  std::atomic<int> m_nTimeout{10000};
  mutable std::mutex m_serverIpLock;
  std::string m_sServerIP;
  std::recursive_mutex m_linkLock;
  CVxCommTcpPortIO* m_pPortIO = nullptr;
  CVxCommBlockingSocket m_listener;
  platform::Handle m_hAcceptThread;
  platform::Handle m_hAcceptStop;
  mutable std::recursive_mutex m_clientsLock;
  std::vector<CTcpClient*> m_clients;
  std::mutex m_retiredLock;
  std::list<std::unique_ptr<CTcpClient>> m_retired;
  std::atomic<uint64_t> m_nRefused{0};
  std::atomic<uint64_t> m_nDropped{0};
};
