// The listening socket of the TCP and HTTP servers.
#pragma once

#include <string>

#include "comm/socket/BlockingSocket.h"

namespace comm {

// A stream socket with address re-use, bound to the port on the server
// address (every local address when empty) and listening; false, with the
// socket closed again, when a step fails.
bool StartListening(CVxCommBlockingSocket& listener, const std::string& serverIp, int port);

}  // namespace comm
