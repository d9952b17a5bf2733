// A minimal HTTP/1.0 server: it listens on one port and serves every
// connection on a thread of its own (the thread that accepted it starts the
// next acceptor when none is left; one whose connection ended waits for
// the next while few wait), keeping the connection for the next request. GET and HEAD
// are answered from the website folder (with a default page and a debug
// page), a query and PUT with "501 Not Implemented"; POST bodies go to a
// handler a derived server overrides. Every handler is virtual.
//
// What a client can make it hold is bounded: a request line or header line
// (8 KiB), a head (100 lines), a body (the ring's 262144 bytes); past a bound
// the connection ends (a body length out of range is answered "500 Server
// Error" first). Only regular files inside the website folder are served.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "comm/http/HttpBlockingSocket.h"
#include "comm/socket/StreamPort.h"
#include "platform/sys/Handle.h"

class CVxCommHttpServer {
 public:
  using RequestLines = std::vector<std::string>;

  static constexpr const char* kDefaultPage = "Default.htm";
  static constexpr const char* kDebugPage = "Debug";
  static constexpr size_t kMaxHeadLines = 100;
  static constexpr size_t kMaxLineBytes = 8192;
  // Threads that have served a connection wait for the next one while
  // fewer than this many wait.
  static constexpr int kWaitingThreads = 4;

  CVxCommHttpServer();
  virtual ~CVxCommHttpServer();
  CVxCommHttpServer(const CVxCommHttpServer&) = delete;
  CVxCommHttpServer& operator=(const CVxCommHttpServer&) = delete;

  int Start(int port);
  // Closes the listening socket and waits until no thread accepts; open
  // connections last until their clients go or a request fails.
  int Stop();

  int GetListeningFlag() const;
  void SetListeningFlag(int flag);
  int GetConnection() const;
  void SetConnection(int count);
  void IncrementConnection();
  int GetTimeout() const;
  void SetTimeout(int timeoutMs);
  std::string GetServerIP() const;
  void SetServerIP(const std::string& address);
  std::string GetWebsitePath() const;
  void SetWebsitePath(const std::string& path);
  // Smaller bounds for tests.
  void SetRequestBounds(size_t maxHeadLines, size_t maxLineBytes);
  SVxCommStreamDrops GetDrops() const;

  // The body length the head announces, as atoi reads it; -1 for a
  // negative one or one above what the ring delivers (an overflowing
  // number among them).
  static int ParseContentLength(const RequestLines& lines);
  // The pieces of a line between tabs and blanks (CR and LF count as blanks).
  static std::vector<std::string> Tokens(const std::string& line);

 protected:
  virtual void StartServerThread();
  virtual std::string BuildResponse(const char* status, const char* path = nullptr, const char* body = nullptr);
  virtual int SendFile(CVxCommHttpBlockingSocket& socket, const std::string& path, int headOnly);
  virtual void HandleGet(CVxCommHttpBlockingSocket& socket, const RequestLines& lines, int headOnly);
  virtual void HandleDebugRequest(CVxCommHttpBlockingSocket& socket, const RequestLines& lines);
  virtual void HandleCgiRequest(CVxCommHttpBlockingSocket& socket, const RequestLines& lines);
  virtual void HandlePost(CVxCommHttpBlockingSocket& socket, const RequestLines& lines);
  virtual void HandleHead(CVxCommHttpBlockingSocket& socket, const RequestLines& lines);
  virtual void HandlePut(CVxCommHttpBlockingSocket& socket, const RequestLines& lines);

  // Reads and answers one request; 0 ends the connection.
  int ProcessRequest(CVxCommHttpBlockingSocket& socket);
  std::string GetContentType(const std::string& fileName);
  // Stops, ends every open connection and waits for every thread; a derived
  // server calls it from its destructor, so no handler of its runs after.
  void EndConnections();
  // Writes the reply with the server's time-out.
  void Reply(CVxCommHttpBlockingSocket& socket, const std::string& text);
  // The announced body into `body`; false after answering "500 Server
  // Error" to a length out of range or a body cut short, which ends the
  // connection (its rest would be read as a request).
  bool ReceiveBody(CVxCommHttpBlockingSocket& socket, const RequestLines& lines, std::vector<char>& body);

 private:
  struct Connection {
    platform::Handle m_hThread;
    CVxCommHttpBlockingSocket* m_pSocket = nullptr;
  };
  // The next connection; null once the listening socket is closed.
  std::unique_ptr<CVxCommHttpBlockingSocket> AcceptOne();
  uint32_t Serve(Connection& connection);
  void EndConnection(CVxCommHttpBlockingSocket& socket);

  mutable std::mutex m_listeningLock;
  int m_nPort = 80;
  int m_bListening = 0;
  mutable std::mutex m_connectionLock;
  int m_nConnection = 0;
  std::atomic<int> m_nTimeout{10000};
  mutable std::mutex m_serverIpLock;
  std::string m_sServerIP;
  mutable std::mutex m_websiteLock;
  std::string m_sWebsitePath = "WebSite";
  std::atomic<size_t> m_nMaxHeadLines{kMaxHeadLines};
  std::atomic<size_t> m_nMaxLineBytes{kMaxLineBytes};
  CVxCommBlockingSocket m_listener;
  // Set by the destructor: every connection ends.
  platform::Handle m_hEnd;
  // Every thread started, with its connection's socket while it has one;
  // threads waiting in Accept are counted.
  std::mutex m_threadsLock;
  std::condition_variable m_acceptLeft;
  std::list<Connection> m_threads;
  int m_nAccepting = 0;
  bool m_bEnding = false;
  std::atomic<uint64_t> m_nRefused{0};
  std::atomic<uint64_t> m_nBounded{0};
};
