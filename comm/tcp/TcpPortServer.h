// A TCP server that hands what it receives straight to a TCP port channel
// given at construction.
#pragma once

#include <mutex>

#include "comm/tcp/TcpServer.h"

class CVxCommTcpPortServer : public CVxCommTcpServer {
 public:
  explicit CVxCommTcpPortServer(CVxCommTcpPortIO* portIO) : m_pTarget(portIO) {}

 protected:
  void HandleReadData(const char* bytes, unsigned length, const char* address, const char* session) override;

 private:
  std::mutex m_lock;
  CVxCommTcpPortIO* m_pTarget;
};
