// The protocol port of the probe: frames what arrives as standard frames and
// enhanced-RTD packets and prints each handler call with its arguments.
#pragma once

#include <mutex>
#include <ostream>
#include <string>

#include "comm/port/CommPortEx.h"

// Overrides the base port's handlers for standard frames and enhanced-RTD packets so that each
// call can be shown as text. Every handler begins with the sequence number and returns an int. The
// override marks make a signature that drifts from CVxCommPortEx a compile error, where it would
// otherwise leave the call silently unprinted.
class CCommProbeErtdPort : public CVxCommPortEx {
 public:
  explicit CCommProbeErtdPort(std::ostream& out);
  ~CCommProbeErtdPort() override;

 protected:
  int HandleSRtdData(int seq, int frame, int mode, const char* data, int length) override;
  int HandleERtdBlankSign(int seq, int sign) override;
  int HandleERtdSignDimming(int seq, int sign, int level) override;
  int HandleERtdStartSequence(int seq, int sign, int mode, int count, const std::string& drive,
                              const std::string& library, const std::string& sequence) override;
  int HandleERtdSelectFrame(int seq, int sign, int frame) override;
  // For a packet with the fields 0, 1 and 00007 and the data AB, the probe prints "HandleERtdData
  // 0 0 1 7 2 4142": seq 0, lead 0, last 1, offset 7, length 2, then the bytes as hexadecimal.
  int HandleERtdData(int seq, int lead, int last, int offset, const char* data, int length) override;
  int HandleERtdCaptureData(int seq, int sign, const std::string& drive, const std::string& library,
                            const std::string& sequence, int frame, const std::string& drive2,
                            const std::string& library2, const std::string& sequence2, int frame2,
                            int finalDigit) override;
  int HandleERtdStartSchedule(int seq, int sign, const std::string& drive, const std::string& library,
                              const std::string& schedule) override;
  int HandleERtdEndSchedule(int seq, int sign) override;
  int HandleERtdBlankRtd(int seq, int first, int second, const int32_t* firstList,
                         const int32_t* secondList) override;
  int HandleERTDRequestData(int seq, const std::string& firstName, const std::string& secondName, int offset,
                            const char* request, int flag, int sign, int mode, int count,
                            const std::string& drive, const std::string& library,
                            const std::string& sequence, int frame) override;
  int HandleERTDRequestInterfaceCfg(int seq, const std::string& name) override;
  int HandleERTDInterfaceCfg(int seq, const std::string& name, const char* contents) override;
  int HandleERTDInterfaceSel(int seq, const std::string& name, const std::string& path,
                             const char* contents) override;

 private:
  int Print(const std::string& line);

  // Held by reference, so the stream passed to the constructor must outlive the port.
  std::ostream& m_out;
  // Belongs to m_out: a line is to be written whole before another thread's line begins.
  std::mutex m_outMutex;
};
