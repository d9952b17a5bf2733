// The port of the probe: a UDP port that prints each block it receives
// (source, length, hexadecimal bytes) to a stream.
#pragma once

#include <mutex>
#include <ostream>
#include <string>

#include "comm/port/CommPort.h"

class CCommProbePort : public CVxCommPort, private IVxCommPortCallback {
 public:
  explicit CCommProbePort(std::ostream& out);
  ~CCommProbePort() override;

  int ShowRx(const char* bytes, int length, const char* source) override;
  // "<source> <length> bytes: <hex>"
  static std::string BlockLine(const char* source, const char* bytes, int length);
  // Two upper-case hexadecimal digits per byte.
  static std::string HexText(const char* bytes, int length);

 private:
  void OnReceiveData(const char*, int) override {}

  std::ostream& m_out;
  std::mutex m_outMutex;
};
