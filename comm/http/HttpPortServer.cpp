/*
 * Hands the body over before replying, so a client that leaves early doesn't cost the port its
 * data.
 */
#include "comm/http/HttpPortServer.h"

#include "comm/http/HttpPortIO.h"

void CVxCommHttpPortServer::HandlePost(CVxCommHttpBlockingSocket& socket, const RequestLines& lines) {
  std::vector<char> body;
  if (!ReceiveBody(socket, lines, body)) return;
  m_pOwner->Deliver(body.data(), static_cast<int>(body.size()));
  try {
    Reply(socket, BuildResponse("200 OK"));
  } catch (const CVxCommBlockSockException&) {
    // the client has gone
  }
}
