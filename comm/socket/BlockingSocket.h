// The synchronous socket under every IP channel of the ports. Each waiting
// operation takes a time-out in milliseconds, waits for readiness with poll
// (a wait that a forced end of the calling thread also ends) and raises
// CVxCommBlockSockException on failure, with the step's name and the
// Winsock-numbered error code. Another thread may Close the object to end a
// blocked Accept or WaitForData: the socket is shut down and closed once the
// waiter has left.
#pragma once

#include <sys/socket.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "comm/socket/BlockSockException.h"
#include "comm/socket/SockAddr.h"
#include "platform/archive/Object.h"
#include "platform/sys/Handle.h"

// Host name look-ups; tests replace them so that no test asks a DNS server.
struct CVxCommResolver {
  // The first IPv4 address of the name, in host order; false when unknown.
  std::function<bool(const std::string& name, uint32_t& hostAddress)> m_byName;
  // The host name of an address (host order); false when unknown.
  std::function<bool(uint32_t hostAddress, std::string& name)> m_byAddress;
};

class CVxCommBlockingSocket : public platform::CObject {
 public:
  static const platform::CRuntimeClass s_runtimeClass;
  const platform::CRuntimeClass* GetRuntimeClass() const override { return &s_runtimeClass; }

  static constexpr int kInvalidSocket = -1;
  // The largest datagram a UDP socket carries (Linux has no option that reports it).
  static constexpr int kMaxDatagramSize = 65507;
  static constexpr int kDefaultMaxMessage = 512;
  // The largest piece SendDatagram sends, and the pause after each one.
  static constexpr int kDatagramPiece = 512;
  static constexpr uint32_t kDatagramPauseMs = 10;

  explicit CVxCommBlockingSocket(int family = AF_INET);
  ~CVxCommBlockingSocket() override;
  CVxCommBlockingSocket(const CVxCommBlockingSocket&) = delete;
  CVxCommBlockingSocket& operator=(const CVxCommBlockingSocket&) = delete;

  void Create(int type = SOCK_STREAM, int broadcast = 0, int reuse = 0);
  void Bind(const CSockAddr* psa);
  void Listen();
  // 1 with the new connection in `connection`; 0 when another thread closed
  // this socket while it waited.
  int Accept(CVxCommBlockingSocket& connection, CSockAddr* psa);
  // Waits for the connection to be made; when `stop` is given and set
  // meanwhile, the attempt ends with "Connect" (error 10004).
  void Connect(const CSockAddr* psa, const platform::Handle& stop = nullptr);
  // The descriptor is released even when close fails ("Close" is raised then).
  void Close();
  void Cleanup();
  void GetPeerAddr(CSockAddr* psa);
  void GetSockAddr(CSockAddr* psa);

  static CSockAddr GetHostByName(const char* name, uint16_t port = 0);
  static std::string GetHostByAddr(const CSockAddr* psa);
  // Installs the look-ups and returns the previous ones.
  static CVxCommResolver SetResolver(CVxCommResolver resolver);

  int Receive(char* buffer, int size, int timeoutMs);
  int ReceiveSegment(char* buffer, int size, int timeoutMs, int raiseOnTimeout);
  int ReceiveDatagram(char* buffer, int size, int timeoutMs, CSockAddr* psa, int raiseOnTimeout);
  int Send(const char* bytes, int length, int timeoutMs);
  int SendSegment(const char* bytes, int length, int timeoutMs) { return Send(bytes, length, timeoutMs); }
  int Write(const char* bytes, int length, int timeoutMs);
  // Datagrams of at most 512 bytes with a 10 ms pause after each. The pause
  // waits on `stop` when given: once it is set, the rest is not sent and the
  // count sent so far is returned.
  int SendDatagram(const char* bytes, int length, int timeoutMs, const CSockAddr* psa,
                   const platform::Handle& stop = nullptr);
  int TCPSetNoDelay();
  // 0 as well once `stop`, when given, is set.
  int WaitForData(const platform::Handle& stop = nullptr);
  int IsValid() const { return m_hSocket != kInvalidSocket ? 1 : 0; }
  operator int() const { return m_hSocket; }
  unsigned GetMaxRecvBufferSize() const { return static_cast<unsigned>(m_nMaxMessage); }

 protected:
  int BlockedSendTo(const char* bytes, int length, int timeoutMs, const CSockAddr* psa);

 private:
  enum class Readiness { Ready, Timeout, Interrupted, Failed };
  class Use;

  [[noreturn]] static void Raise(const char* text);
  [[noreturn]] static void RaiseTimeout(const char* text);
  void RequireSocket() const;
  void Adopt(int fd, int maxMessage);
  Readiness WaitFor(bool writable, int timeoutMs, const platform::Handle& stop = nullptr);
  void Release(bool raise);

  int m_hSocket = kInvalidSocket;
  int m_nFamily;
  int m_nMaxMessage = kDefaultMaxMessage;
  platform::Handle m_readable;
  platform::Handle m_writable;
  platform::Handle m_interrupt;
  // Operations in progress, which a closing thread waits for.
  std::mutex m_usersMutex;
  std::condition_variable m_usersLeft;
  int m_nUsers = 0;
};
