// A web server on 127.0.0.1 for the tests of the central-service requests:
// it listens on a port of its own on a thread of its own, records every
// request (method, path, headers, body and its decoded form fields) and
// answers each with the next scripted reply. The TLS variant serves a
// self-signed certificate made when the server starts, which a verifying
// client refuses.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace isapi_testing {

struct SRecordedRequest {
  std::string m_method;
  // The path with its query, as the request line gives it.
  std::string m_path;
  // Header names in lower case.
  std::map<std::string, std::string> m_headers;
  std::string m_body;
  // The body decoded as a form ("+" a blank, "%XX" a byte), in order.
  std::vector<std::pair<std::string, std::string>> m_fields;

  // The decoded value of the first field of that name; "" when absent.
  std::string Field(const std::string& name) const;
  bool HasField(const std::string& name) const;
  std::string Header(const std::string& lowerCaseName) const;
};

struct SScriptedReply {
  int m_status = 200;
  std::string m_body;
  // Further headers, e.g. {"Location", "ftp://127.0.0.1/"} for a redirect.
  std::vector<std::pair<std::string, std::string>> m_headers;
  // A large body made as it is sent: this many bytes after m_body, in
  // 16 KB pieces with the pause between them; with m_bStall nothing follows
  // the headers until the client goes.
  size_t m_nMadeBytes = 0;
  std::chrono::milliseconds m_piecePause{0};
  bool m_bStall = false;
};

class CIsapiTestServer {
 public:
  enum eTransport { PLAIN_HTTP, SELF_SIGNED_TLS };

  explicit CIsapiTestServer(eTransport transport = PLAIN_HTTP);
  ~CIsapiTestServer();
  CIsapiTestServer(const CIsapiTestServer&) = delete;
  CIsapiTestServer& operator=(const CIsapiTestServer&) = delete;

  uint16_t Port() const { return m_port; }
  // "http://127.0.0.1:<port><path>" ("https://" for the TLS variant).
  std::string Address(const std::string& path = "/TavrixSync/TavrixSync.dll") const;

  // Queues a reply; when the queue is empty a request gets 200 with an empty body.
  void AddReply(SScriptedReply reply);
  void AddReply(const std::string& body, int status = 200) { AddReply(SScriptedReply{status, body, {}}); }

  std::vector<SRecordedRequest> Requests() const;
  size_t RequestCount() const;
  // Connections accepted, answered or not (a refused TLS handshake counts).
  size_t ConnectionCount() const { return m_connections.load(); }

  // A port of 127.0.0.1 where nothing listens (bound, then released).
  static uint16_t UnusedPort();
  static std::string DecodeForm(const std::string& text);

 private:
  class CConnection;
  void Serve();
  void Answer(CConnection& connection);
  // Sends the reply's made body or stalls; false once the client is gone or
  // the server stops.
  bool SendMadeBody(CConnection& connection, const SScriptedReply& reply) const;
  // Waits up to the time for the server to be stopped: true when it is.
  bool Stopping(std::chrono::milliseconds wait) const;

  eTransport m_transport;
  int m_listener = -1;
  int m_wake[2] = {-1, -1};
  uint16_t m_port = 0;
  void* m_pTls = nullptr;  // SSL_CTX of the TLS variant
  mutable std::mutex m_mutex;
  std::deque<SScriptedReply> m_replies;
  std::vector<SRecordedRequest> m_requests;
  std::atomic<size_t> m_connections{0};
  std::thread m_thread;
};

}  // namespace isapi_testing
