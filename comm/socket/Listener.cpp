/*
 * Takes a listening socket through create, bind and listen, turning a thrown socket error into a
 * false result.
 */
#include "comm/socket/Listener.h"

namespace comm {

bool StartListening(CVxCommBlockingSocket& listener, const std::string& serverIp, int port) {
  const CSockAddr address = serverIp.empty() ? CSockAddr(INADDR_ANY, static_cast<uint16_t>(port))
                                             : CSockAddr(serverIp, static_cast<uint16_t>(port));
  try {
    listener.Create(SOCK_STREAM, 0, 1);
    listener.Bind(&address);
    listener.Listen();
    return true;
  } catch (const CVxCommBlockSockException&) {
    // Create may have succeeded before Bind or Listen threw.
    listener.Cleanup();
    return false;
  }
}

}  // namespace comm
