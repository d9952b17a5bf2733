/*
 * Delivers segments to the channel under its own lock, so peers' read threads take turns.
 */
#include "comm/tcp/TcpPortServer.h"

#include "comm/tcp/TcpPortIO.h"

void CVxCommTcpPortServer::HandleReadData(const char* bytes, unsigned length, const char* address,
                                          const char* session) {
  std::lock_guard<std::mutex> hold(m_lock);
  if (m_pTarget) m_pTarget->HandleReadData(bytes, length, address, session);
}
