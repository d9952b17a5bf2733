/*
 * Ties a port to its TCP server: Open starts the outgoing peers and the listener as the port's
 * flags ask, Write hands blocks to the server, and the server's peer threads call back through
 * HandleReadData and ShowTx. All of them take m_lock, which guards the link to the port.
 */
#include "comm/tcp/TcpPortIO.h"

#include <arpa/inet.h>

#include "comm/socket/AddressList.h"

CVxCommTcpPortIO::CVxCommTcpPortIO() { m_server.SetPortIO(this); }

CVxCommTcpPortIO::~CVxCommTcpPortIO() {
  Close();
  m_server.SetPortIO(nullptr);
}

int CVxCommTcpPortIO::Open(IVxCommStreamPort* port) {
  Close();  // every open starts from scratch
  if (port == nullptr) return 0;
  {
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    m_pPort = port;
    if (port->GetEnableTx()) InitiateSend();
    // A port that does not receive needs no listener, and outgoing peers connect later on their
    // own threads, so open does not mean connected.
    if (!port->GetEnableRx() || m_server.Start(port->GetPort())) {
      m_bOpen = 1;
      return 1;
    }
  }
  // Runs after the lock is released, since Stop waits for peer threads that may themselves be
  // waiting for m_lock in HandleReadData. It also frees the peers InitiateSend added.
  Close();
  return 0;
}

void CVxCommTcpPortIO::Close() {
  {
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    m_bOpen = 0;
    m_pPort = nullptr;
  }
  m_server.Stop();
}

int CVxCommTcpPortIO::InitiateSend() {
  const std::string list = m_pPort->GetOutputAddrList();
  const uint16_t port = static_cast<uint16_t>(m_pPort->GetPort());
  for (const std::string& entry : comm::SplitAddressList(list)) {
    in_addr parsed{};
    const bool address = inet_pton(AF_INET, entry.c_str(), &parsed) == 1;
    auto* client = new CVxCommTcpServer::CTcpClient(&m_server, new CVxCommBlockingSocket(),
                                                    CSockAddr(entry, port), 1);
    // An entry that is no address keeps its peer, which never connects.
    m_server.AddOutgoingClient(client, address);
  }
  return 1;
}

int CVxCommTcpPortIO::Write(const char* bytes, int length) {
  std::lock_guard<std::recursive_mutex> hold(m_lock);
  if (length <= 0) return 1;
  return m_server.Write(bytes, static_cast<unsigned>(length));
}

void CVxCommTcpPortIO::HandleReadData(const char* bytes, unsigned length, const char* address, const char*) {
  std::lock_guard<std::recursive_mutex> hold(m_lock);
  // After Close the link is null and a late segment is dropped.
  if (m_pPort) m_pPort->DeliverStreamData(bytes, static_cast<int>(length), address);
}

void CVxCommTcpPortIO::ShowTx(const char* bytes, int length) {
  std::lock_guard<std::recursive_mutex> hold(m_lock);
  if (m_pPort) m_pPort->ShowTx(bytes, length, nullptr);
}
