// The line a socket error leaves in a log: "WINSOCK ERROR--<prefix>
// <message> -- <UTC time>\r\n", the message cut to 48 characters and the
// line to 199.
#pragma once

#include <chrono>
#include <string>

class CVxCommBlockSockException;

std::string FormatSocketErrorLine(const std::string& prefix, const CVxCommBlockSockException& error,
                                  std::chrono::system_clock::time_point now = std::chrono::system_clock::now());
