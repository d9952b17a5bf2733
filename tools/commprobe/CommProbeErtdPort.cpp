/*
 * Writes each handler call as one line of text: the handler's name, then its arguments in a fixed
 * order. The handlers build the line with three small formatters for numbers, texts and raw bytes,
 * and pass it to Print, which holds a mutex while writing. They return Print's result, which is 1.
 * Nothing is interpreted or kept between calls.
 */
#include "tools/commprobe/CommProbeErtdPort.h"

#include <cstring>

#include "tools/commprobe/CommProbePort.h"

namespace {

// Each formatter brings its own leading space, so calls can be chained: a name followed by N(4) +
// N(2) ends in " 4 2".
std::string N(int value) { return " " + std::to_string(value); }
// The brackets keep an empty text visible as " []" and show where a text with spaces ends.
std::string T(const std::string& text) { return " [" + text + "]"; }
std::string H(const char* bytes, int length) { return " " + CCommProbePort::HexText(bytes, length); }

}  // namespace

// A stream cannot be copied, so the port writes to the caller's own, which must outlive it.
CCommProbeErtdPort::CCommProbeErtdPort(std::ostream& out) : m_out(out) {}

// Closes the port while the stream reference and the mutex still exist, as a handler called during
// the close needs both.
CCommProbeErtdPort::~CCommProbeErtdPort() { Close(); }

int CCommProbeErtdPort::Print(const std::string& line) {
  std::lock_guard<std::mutex> lock(m_outMutex);
  // std::endl flushes after each line, so a line is visible at once even when the output goes to a
  // pipe or file.
  m_out << line << std::endl;
  return 1;
}

int CCommProbeErtdPort::HandleSRtdData(int seq, int frame, int mode, const char* data, int length) {
  // The length stands before the bytes: sequence 7, frame 2, mode 1 and two bytes give
  // "HandleSRtdData 7 2 1 2" and then the hex text.
  return Print("HandleSRtdData" + N(seq) + N(frame) + N(mode) + N(length) + H(data, length));
}
int CCommProbeErtdPort::HandleERtdBlankSign(int seq, int sign) {
  return Print("HandleERtdBlankSign" + N(seq) + N(sign));
}
int CCommProbeErtdPort::HandleERtdSignDimming(int seq, int sign, int level) {
  return Print("HandleERtdSignDimming" + N(seq) + N(sign) + N(level));
}
int CCommProbeErtdPort::HandleERtdStartSequence(int seq, int sign, int mode, int count, const std::string& drive,
                                                const std::string& library, const std::string& sequence) {
  return Print("HandleERtdStartSequence" + N(seq) + N(sign) + N(mode) + N(count) + T(drive) + T(library) +
               T(sequence));
}
int CCommProbeErtdPort::HandleERtdSelectFrame(int seq, int sign, int frame) {
  return Print("HandleERtdSelectFrame" + N(seq) + N(sign) + N(frame));
}
int CCommProbeErtdPort::HandleERtdData(int seq, int lead, int last, int offset, const char* data, int length) {
  return Print("HandleERtdData" + N(seq) + N(lead) + N(last) + N(offset) + N(length) + H(data, length));
}
int CCommProbeErtdPort::HandleERtdCaptureData(int seq, int sign, const std::string& drive,
                                              const std::string& library, const std::string& sequence, int frame,
                                              const std::string& drive2, const std::string& library2,
                                              const std::string& sequence2, int frame2, int finalDigit) {
  // The two groups of drive, library, sequence and frame keep their argument order, with
  // finalDigit last.
  return Print("HandleERtdCaptureData" + N(seq) + N(sign) + T(drive) + T(library) + T(sequence) + N(frame) +
               T(drive2) + T(library2) + T(sequence2) + N(frame2) + N(finalDigit));
}
int CCommProbeErtdPort::HandleERtdStartSchedule(int seq, int sign, const std::string& drive,
                                                const std::string& library, const std::string& schedule) {
  return Print("HandleERtdStartSchedule" + N(seq) + N(sign) + T(drive) + T(library) + T(schedule));
}
int CCommProbeErtdPort::HandleERtdEndSchedule(int seq, int sign) {
  return Print("HandleERtdEndSchedule" + N(seq) + N(sign));
}
int CCommProbeErtdPort::HandleERtdBlankRtd(int seq, int first, int second, const int32_t* firstList,
                                           const int32_t* secondList) {
  std::string lists;
  // Ten pairs are read whatever `first` and `second` say, so both lists must hold at least ten
  // entries. The values 3 and 5 at one index print as " 3/5"; the second number skips N to avoid a
  // space after the slash.
  for (int i = 0; i < 10; ++i) lists += N(firstList[i]) + "/" + std::to_string(secondList[i]);
  return Print("HandleERtdBlankRtd" + N(seq) + N(first) + N(second) + lists);
}
int CCommProbeErtdPort::HandleERTDRequestData(int seq, const std::string& firstName, const std::string& secondName,
                                              int offset, const char* request, int flag, int sign, int mode,
                                              int count, const std::string& drive, const std::string& library,
                                              const std::string& sequence, int frame) {
  // `request` becomes a string on its way into T, so it must be non-null and is printed up to its
  // first zero byte.
  return Print("HandleERTDRequestData" + N(seq) + T(firstName) + T(secondName) + N(offset) + T(request) +
               N(flag) + N(sign) + N(mode) + N(count) + T(drive) + T(library) + T(sequence) + N(frame));
}
int CCommProbeErtdPort::HandleERTDRequestInterfaceCfg(int seq, const std::string& name) {
  return Print("HandleERTDRequestInterfaceCfg" + N(seq) + T(name));
}
int CCommProbeErtdPort::HandleERTDInterfaceCfg(int seq, const std::string& name, const char* contents) {
  // Only the length of the contents is printed, which keeps the output to one line: "abc" shows as
  // 3. strlen needs a non-null text that ends in a zero byte.
  return Print("HandleERTDInterfaceCfg" + N(seq) + T(name) + N(static_cast<int>(std::strlen(contents))));
}
int CCommProbeErtdPort::HandleERTDInterfaceSel(int seq, const std::string& name, const std::string& path,
                                               const char* contents) {
  // As in HandleERTDInterfaceCfg, the contents appear only as a length, here after the name and
  // the path.
  return Print("HandleERTDInterfaceSel" + N(seq) + T(name) + T(path) + N(static_cast<int>(std::strlen(contents))));
}
