/*
 * Turns each received block into one line of text and writes it under a lock, so blocks from
 * different threads do not mix.
 */
#include "tools/commprobe/CommProbePort.h"

#include <algorithm>
#include <vector>

CCommProbePort::CCommProbePort(std::ostream& out) : m_out(out) { SetCallback(this); }

// Closes while ShowRx and m_out still exist; the base destructor would run too late for that.
CCommProbePort::~CCommProbePort() { Close(); }

std::string CCommProbePort::HexText(const char* bytes, int length) {
  // Two digits per byte and a terminating zero: 2 bytes need 5 characters.
  std::vector<char> hex(2 * static_cast<size_t>(std::max(length, 0)) + 1);
  HtoA(reinterpret_cast<const unsigned char*>(bytes), hex.data(), length);
  return hex.data();
}

std::string CCommProbePort::BlockLine(const char* source, const char* bytes, int length) {
  return std::string(source) + " " + std::to_string(length) + " bytes: " + HexText(bytes, length);
}

int CCommProbePort::ShowRx(const char* bytes, int length, const char* source) {
  std::lock_guard<std::mutex> lock(m_outMutex);
  m_out << BlockLine(source, bytes, length) << std::endl;
  return 1;
}
