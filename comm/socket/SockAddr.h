// An IPv4 socket address with exactly the layout of sockaddr_in (16 bytes:
// family, port and address in network order, eight zero bytes), so that it is
// passed wherever the socket calls take an address.
#pragma once

#include <netinet/in.h>

#include <cstdint>
#include <string>

class CSockAddr : public sockaddr_in {
 public:
  CSockAddr() : CSockAddr(0u, 0) {}
  // The address as a host-order number.
  CSockAddr(uint32_t hostAddress, uint16_t port);
  // A dotted address; text that is no address gives 255.255.255.255.
  CSockAddr(const std::string& dotted, uint16_t port);

  std::string AddressText() const;
  uint16_t PortNumber() const { return ntohs(sin_port); }
  uint32_t HostOrderAddress() const { return ntohl(sin_addr.s_addr); }

  bool operator==(const CSockAddr& other) const {
    return sin_port == other.sin_port && sin_addr.s_addr == other.sin_addr.s_addr;
  }
};

static_assert(sizeof(CSockAddr) == 16 && sizeof(CSockAddr) == sizeof(sockaddr_in));
