/*
 * Converts IPv4 addresses between host-order numbers or dotted text and the network-order fields.
 */
#include "comm/socket/SockAddr.h"

#include <arpa/inet.h>

#include <cstring>

CSockAddr::CSockAddr(uint32_t hostAddress, uint16_t port) : sockaddr_in{} {
  sin_family = AF_INET;
  sin_port = htons(port);
  sin_addr.s_addr = htonl(hostAddress);
}

CSockAddr::CSockAddr(const std::string& dotted, uint16_t port) : CSockAddr(0u, port) {
  // INADDR_NONE is all ones, the same in either byte order, so it needs no htonl.
  if (inet_pton(AF_INET, dotted.c_str(), &sin_addr) != 1) sin_addr.s_addr = INADDR_NONE;
}

std::string CSockAddr::AddressText() const {
  char text[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &sin_addr, text, sizeof text);
  return text;
}
