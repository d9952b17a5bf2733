/*
 * Builds a framed packet as text and closes it with the low byte of a sum, in two hex digits.
 */
#include "comm/testing/ErtdPackets.h"

#include <cstdio>

namespace testing_comm {

std::string ErtdPacket(int type, const std::string& payload, int seq, bool lowerCaseChecksum) {
  char head[16];
  std::snprintf(head, sizeof head, "%c%d0000000%c%03d", 0x16, seq, 0x01, type);
  std::string packet = head + payload + "\x04";
  unsigned sum = 0;
  // Starts at 1 to leave out the SYN byte; EOT is already appended, so it is counted.
  for (size_t i = 1; i < packet.size(); ++i) sum += static_cast<unsigned char>(packet[i]);
  char tail[4];
  std::snprintf(tail, sizeof tail, lowerCaseChecksum ? "%02x%c" : "%02X%c", sum & 0xFF, 0x17);
  return packet + tail;
}

}  // namespace testing_comm
