// The channel of a TCP port: the multi-client server listening on the
// port number (when the port receives) and one outgoing peer per entry of
// the output address list (when it sends). Every written block goes to every
// connected peer; every received segment reaches the port with the peer's
// dotted address.
#pragma once

#include <mutex>
#include "comm/socket/StreamPort.h"
#include "comm/tcp/TcpServer.h"

class CVxCommTcpPortIO : public IVxCommStreamIO {
 public:
  CVxCommTcpPortIO();
  ~CVxCommTcpPortIO() override;
  CVxCommTcpPortIO(const CVxCommTcpPortIO&) = delete;
  CVxCommTcpPortIO& operator=(const CVxCommTcpPortIO&) = delete;

  int Open(IVxCommStreamPort* port) override;
  // Clears the port link first, then stops the server outside the lock, so
  // that a delivery under way finishes (or finds no port) and no lock waits
  // on another.
  void Close() override;
  int Write(const char* bytes, int length) override;
  SVxCommStreamDrops GetDrops() const override { return m_server.GetDrops(); }

  void HandleReadData(const char* bytes, unsigned length, const char* address, const char* session);
  void ShowTx(const char* bytes, int length);
  CVxCommTcpServer& GetServer() { return m_server; }

 protected:
  virtual int InitiateSend();

 private:
  std::recursive_mutex m_lock;
  int m_bOpen = 0;
  IVxCommStreamPort* m_pPort = nullptr;
  CVxCommTcpServer m_server;
};
