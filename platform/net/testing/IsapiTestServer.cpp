/*
 * Answers HTTP requests one after another on a single thread, plain or over TLS. Serve waits on
 * the listener and on a wake pipe, wraps each accepted socket in a CConnection and passes it to
 * Answer, which reads one request, records it and sends the next scripted reply before the
 * connection closes. Requests and replies are shared with the test under m_mutex, so a reply must
 * be queued before the client sends the request it is meant for. The destructor's byte in the pipe
 * is not read out, so every later look at the pipe still sees the stop.
 */
#include "platform/net/testing/IsapiTestServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

#include "platform/text/Text.h"

namespace isapi_testing {

namespace {

SSL_CTX* Tls(void* context) { return static_cast<SSL_CTX*>(context); }

// A server context with a fresh P-256 key and a certificate for 127.0.0.1
// signed by that key alone.
SSL_CTX* MakeSelfSignedContext() {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* certificate = X509_new();
  SSL_CTX* context = SSL_CTX_new(TLS_server_method());
  bool made = key && certificate && context;
  if (made) {
    // The version field counts from zero: 2 stands for X.509 version 3.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Valid from an hour ago until a day from now, so the certificate already holds at the moment
    // it is made.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                               -1, 0);
    // Issuer and subject are the same name, as a self-signed certificate requires.
    X509_set_issuer_name(certificate, name);
    made = X509_sign(certificate, key, EVP_sha256()) > 0 && SSL_CTX_use_certificate(context, certificate) == 1 &&
           SSL_CTX_use_PrivateKey(context, key) == 1;
  }
  // The context holds its own references to the key and the certificate, so these calls give up
  // only the local ones. They accept null and so also serve the failure path.
  X509_free(certificate);
  EVP_PKEY_free(key);
  if (!made) {
    SSL_CTX_free(context);
    throw std::runtime_error("the test certificate could not be made");
  }
  return context;
}

// Both "c" and "C" give 12; -1 marks a character that is no hex digit. The cast to unsigned char
// matters because toupper is undefined for negative values.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

}  // namespace

// One accepted connection, plain or over TLS.
class CIsapiTestServer::CConnection {
 public:
  CConnection(int fd, SSL_CTX* tls) : m_fd(fd) {
    // A client that stops talking does not hold the server.
    timeval timeout{5, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
    if (!tls) return;
    m_pSsl = SSL_new(tls);
    SSL_set_fd(m_pSsl, fd);
    // The handshake runs inside the constructor. If it fails, for example because the client
    // refuses the certificate, IsOpen is false and Serve drops the connection.
    m_bOpen = SSL_accept(m_pSsl) == 1;
  }
  ~CConnection() {
    if (m_pSsl) {
      // The closing alert makes sense only on a session whose handshake and writes succeeded.
      if (m_bOpen) SSL_shutdown(m_pSsl);
      SSL_free(m_pSsl);
    }
    close(m_fd);
  }
  CConnection(const CConnection&) = delete;
  CConnection& operator=(const CConnection&) = delete;

  bool IsOpen() const { return m_bOpen; }
  // Bytes read, 0 at the end or on an error.
  size_t Read(char* buffer, size_t size) {
    // A timeout, an error and the end of the stream all become 0, so the callers need one test
    // only.
    const long got = m_pSsl ? SSL_read(m_pSsl, buffer, static_cast<int>(size)) : read(m_fd, buffer, size);
    return got > 0 ? static_cast<size_t>(got) : 0;
  }
  void Write(const std::string& text) {
    for (size_t done = 0; done < text.size();) {
      const char* at = text.data() + done;
      const size_t left = text.size() - done;
      // A client that went away gives an error, never a signal.
      const long put = m_pSsl ? SSL_write(m_pSsl, at, static_cast<int>(left)) : send(m_fd, at, left, MSG_NOSIGNAL);
      if (put <= 0) {
        m_bOpen = false;
        return;
      }
      done += static_cast<size_t>(put);
    }
  }
  // True when the client has closed its side (checked without waiting).
  bool ClientGone() const {
    pollfd wait{m_fd, POLLIN | POLLRDHUP, 0};
    char byte = 0;
    // Readable does not mean gone: unread bytes make the socket readable too, and only a recv of 0
    // shows the end. MSG_PEEK leaves the byte in place for a later Read.
    return poll(&wait, 1, 0) > 0 && ((wait.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0 ||
                                     recv(m_fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0);
  }

 private:
  // Owned: closed by the destructor, as SSL_set_fd leaves the closing of the socket to its caller.
  int m_fd;
  SSL* m_pSsl = nullptr;
  bool m_bOpen = true;
};

// An absent field and an empty one both give ""; HasField tells them apart.
std::string SRecordedRequest::Field(const std::string& name) const {
  for (const auto& [key, value] : m_fields)
    if (key == name) return value;
  return {};
}

bool SRecordedRequest::HasField(const std::string& name) const {
  for (const auto& field : m_fields)
    if (field.first == name) return true;
  return false;
}

std::string SRecordedRequest::Header(const std::string& lowerCaseName) const {
  // Answer stores the names in lower case, so "Content-Length" would not be found but
  // "content-length" is.
  const auto found = m_headers.find(lowerCaseName);
  return found == m_headers.end() ? std::string() : found->second;
}

CIsapiTestServer::CIsapiTestServer(eTransport transport) : m_transport(transport) {
  if (transport == SELF_SIGNED_TLS) m_pTls = MakeSelfSignedContext();
  m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof(address);
  if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      listen(m_listener, 8) != 0 || getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
      pipe2(m_wake, O_CLOEXEC) != 0)
    throw std::runtime_error("the test server could not listen");
  m_port = ntohs(address.sin_port);
  // Started last, as Serve at once uses the listener, the pipe and the TLS context.
  m_thread = std::thread([this] { Serve(); });
}

CIsapiTestServer::~CIsapiTestServer() {
  const char stop = 0;
  // Without this byte Serve would wait in poll without limit and the join would not return, hence
  // the abort if it cannot be written.
  if (write(m_wake[1], &stop, 1) != 1) std::abort();
  m_thread.join();
  close(m_wake[0]);
  close(m_wake[1]);
  close(m_listener);
  // Freed only after the join, as the thread makes its connections from this context; null for the
  // plain server, which SSL_CTX_free accepts.
  SSL_CTX_free(Tls(m_pTls));
}

std::string CIsapiTestServer::Address(const std::string& path) const {
  return platform::Format("%s://127.0.0.1:%u%s", m_transport == SELF_SIGNED_TLS ? "https" : "http",
                          static_cast<unsigned>(m_port), path.c_str());
}

void CIsapiTestServer::AddReply(SScriptedReply reply) {
  const std::lock_guard lock(m_mutex);
  m_replies.push_back(std::move(reply));
}

std::vector<SRecordedRequest> CIsapiTestServer::Requests() const {
  const std::lock_guard lock(m_mutex);
  return m_requests;
}

size_t CIsapiTestServer::RequestCount() const {
  const std::lock_guard lock(m_mutex);
  return m_requests.size();
}

uint16_t CIsapiTestServer::UnusedPort() {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof(address);
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
    throw std::runtime_error("no free port");
  close(fd);
  return ntohs(address.sin_port);
}

std::string CIsapiTestServer::DecodeForm(const std::string& text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      decoded += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

void CIsapiTestServer::Serve() {
  for (;;) {
    pollfd waits[2] = {{m_listener, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
    if (poll(waits, 2, -1) < 0) continue;
    // Tested before the accept, so a stop wins over a client that is still waiting.
    if (waits[1].revents) return;
    const int fd = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    ++m_connections;
    // Lives for one turn of the loop; its destructor closes the socket before the next client is
    // accepted.
    CConnection connection(fd, Tls(m_pTls));
    if (connection.IsOpen()) Answer(connection);
  }
}

void CIsapiTestServer::Answer(CConnection& connection) {
  std::string text;
  char buffer[16384];
  size_t headEnd = std::string::npos;
  // The head may arrive in several reads, so the whole text is searched again after each. A client
  // that leaves before the blank line is not recorded.
  while ((headEnd = text.find("\r\n\r\n")) == std::string::npos) {
    const size_t got = connection.Read(buffer, sizeof(buffer));
    if (got == 0) return;
    text.append(buffer, got);
    // Not a request line (a TLS hello to the plain server): dropped at once.
    if (!std::isupper(static_cast<unsigned char>(text[0]))) return;
  }
  SRecordedRequest request;
  platform::StringArray lines = platform::Split(text.substr(0, headEnd), '\n');
  for (std::string& line : lines)
    if (!line.empty() && line.back() == '\r') line.pop_back();
  if (lines.empty()) return;
  const platform::StringArray requestLine = platform::Split(lines[0], ' ');
  if (requestLine.size() < 2) return;
  request.m_method = requestLine[0];
  request.m_path = requestLine[1];
  for (size_t i = 1; i < lines.size(); ++i) {
    const size_t colon = lines[i].find(':');
    if (colon == std::string::npos) continue;
    request.m_headers[platform::ToLower(lines[i].substr(0, colon))] = platform::Trim(lines[i].substr(colon + 1));
  }
  // A missing header reads as "" and gives 0; the body is then whatever arrived together with the
  // head.
  const size_t length = std::strtoul(request.Header("content-length").c_str(), nullptr, 10);
  request.m_body = text.substr(headEnd + 4);
  while (request.m_body.size() < length) {
    const size_t got = connection.Read(buffer, sizeof(buffer));
    // A body shorter than announced is still recorded, as far as it came.
    if (got == 0) break;
    request.m_body.append(buffer, got);
  }
  if (!request.m_body.empty()) {
    // Split before decoding, so that an encoded "&" stays within its value: "a=x%26y&b" gives a =
    // "x&y" and b = "".
    for (const std::string& pair : platform::Split(request.m_body, '&')) {
      const size_t equals = pair.find('=');
      request.m_fields.emplace_back(DecodeForm(pair.substr(0, equals)),
                                    equals == std::string::npos ? std::string() : DecodeForm(pair.substr(equals + 1)));
    }
  }
  SScriptedReply reply;
  {
    const std::lock_guard lock(m_mutex);
    // Recorded before the reply is written, so a client that has its answer can rely on finding
    // the request in Requests.
    m_requests.push_back(std::move(request));
    if (!m_replies.empty()) {
      reply = std::move(m_replies.front());
      m_replies.pop_front();
    }
  }
  std::string answer = platform::Format("HTTP/1.1 %d Scripted\r\nContent-Type: text/plain\r\nContent-Length: %zu\r\n"
                                        "Connection: close\r\n",
                                        reply.m_status, reply.m_body.size() + reply.m_nMadeBytes);
  for (const auto& [name, value] : reply.m_headers) answer += name + ": " + value + "\r\n";
  connection.Write(answer + "\r\n" + reply.m_body);
  if (reply.m_nMadeBytes > 0 || reply.m_bStall) SendMadeBody(connection, reply);
}

bool CIsapiTestServer::Stopping(std::chrono::milliseconds wait) const {
  pollfd wake{m_wake[0], POLLIN, 0};
  // Doubles as a pause that a stop cuts short; with a wait of 0 it only looks.
  return poll(&wake, 1, static_cast<int>(wait.count())) > 0;
}

bool CIsapiTestServer::SendMadeBody(CConnection& connection, const SScriptedReply& reply) const {
  if (reply.m_bStall) {
    while (!connection.ClientGone())
      if (Stopping(std::chrono::milliseconds(20))) return false;
    return false;
  }
  const std::string piece(16384, 'x');
  for (size_t sent = 0; sent < reply.m_nMadeBytes; sent += piece.size()) {
    // The last piece is cut to what is left: 20000 bytes go out as 16384 and 3616.
    connection.Write(piece.substr(0, std::min(piece.size(), reply.m_nMadeBytes - sent)));
    if (!connection.IsOpen() || connection.ClientGone() || Stopping(reply.m_piecePause)) return false;
  }
  return true;
}

}  // namespace isapi_testing
