/*
 * Joins a prefix, a socket error's message and a UTC time into one bounded log line.
 */
#include "comm/socket/SocketErrorLine.h"

#include <ctime>

#include "comm/socket/BlockSockException.h"
#include "platform/text/Text.h"

std::string FormatSocketErrorLine(const std::string& prefix, const CVxCommBlockSockException& error,
                                  std::chrono::system_clock::time_point now) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char time[64] = {};
  std::strftime(time, sizeof time, "%m/%d/%y %H:%M:%S GMT", &utc);
  char message[49] = {};
  error.GetErrorMessage(message, sizeof message);
  std::string line = platform::Format("WINSOCK ERROR--%s %s -- %s\r\n", prefix.c_str(), message, time);
  // The cut takes the end, so an overlong prefix costs the message, the time and the closing line
  // break.
  if (line.size() > 199) line.resize(199);
  return line;
}
