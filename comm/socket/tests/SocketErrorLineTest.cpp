/*
 * Checks the exact log line and both of its length limits at a fixed time.
 */
#include "comm/socket/SocketErrorLine.h"

#include <gtest/gtest.h>

#include "comm/socket/BlockSockException.h"

namespace {

TEST(SocketErrorLineTest, PrefixMessageAndUtcTimeCutToTheirBuffers) {
  // 2024-03-05 14:07:09 UTC.
  const auto when = std::chrono::system_clock::from_time_t(1709647629);
  EXPECT_EQ(FormatSocketErrorLine("Open", CVxCommBlockSockException("Connect", 10061), when),
            "WINSOCK ERROR--Open Connect error #10061 -- 03/05/24 14:07:09 GMT\r\n");
  // The prefix alone is longer than 199, so nothing after it survives.
  const std::string line = FormatSocketErrorLine(std::string(300, 'p'), CVxCommBlockSockException("Send", 0), when);
  EXPECT_EQ(line.size(), 199u);
  // The 80-character text fills all 48 places, which also pushes out the " error" ending.
  const std::string message =
      FormatSocketErrorLine("x", CVxCommBlockSockException(std::string(80, 'm'), 0), when);
  EXPECT_EQ(message, "WINSOCK ERROR--x " + std::string(48, 'm') + " -- 03/05/24 14:07:09 GMT\r\n");
}

}  // namespace
