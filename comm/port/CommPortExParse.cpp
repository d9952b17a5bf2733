// The parsers of direct handling: standard frames and enhanced-RTD packets,
// their field readers, the checksum test and the tab-separated-data layout.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>

#include "comm/port/CommPortEx.h"
#include "comm/port/ControlBytes.h"

using namespace comm_control;

namespace {

// The head is copied unchanged, and its length is also the offset at which ParseEnhanced finds the
// data of type 4.
constexpr int kTsdHead = 21;
constexpr size_t kTsdWidth = 40;
constexpr int kResponseBadChecksum = 4;
constexpr int kResponseUnknownType = 3;

// Skips leading spaces and stops at the first non-digit, so " 42A" gives 42, while an empty or
// non-numeric field gives 0. The parsers below read at most five digits, which keeps the value
// within 99999.
int Value(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  int value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) value = value * 10 + (text[i] - '0');
  return value;
}

}  // namespace

// Clips to the frame and returns an empty string for an offset outside it. Types 801 to 804 rely
// on this, as they have no entry in the table of minimum lengths.
std::string CVxCommPortEx::Rx2String(int offset, int count) const {
  const int size = static_cast<int>(m_frame.size());
  if (offset < 0 || offset >= size || count <= 0) return {};
  return std::string(m_frame.data() + offset, static_cast<size_t>(std::min(count, size - offset)));
}

int CVxCommPortEx::Rx2Int(int offset, int count) const { return Value(Rx2String(offset, count)); }

// The stop byte is left out; without one the text runs to the end of the frame.
std::string CVxCommPortEx::Rx2StringEnd(int offset, char stop) const {
  const int size = static_cast<int>(m_frame.size());
  if (offset < 0 || offset >= size) return {};
  const auto begin = m_frame.begin() + offset;
  return std::string(begin, std::find(begin, m_frame.end(), stop));
}

int CVxCommPortEx::HandleStandardRtd() {
  const int length = static_cast<int>(m_frame.size());
  // Nine bytes are the eight before the data plus the closing EOT, so a 29-byte frame carries 20
  // data bytes. The digit at offset 5 is the hundreds of the second argument: "1" there and "07"
  // at offset 2 give 107.
  if (length < 9) return 0;
  return HandleSRtdData(Rx2Int(1, 1), Rx2Int(5, 1) * 100 + Rx2Int(2, 2), Rx2Int(4, 1),
                        m_frame.data() + 8, length - 9);
}

int CVxCommPortEx::IsValidERtdCheckSum() {
  const int length = static_cast<int>(m_frame.size());
  if (length < 3) return 0;
  uint8_t sum = 0;
  // Sums everything after the SYN up to the two hex digits, modulo 256. A total of 0x1A7 must be
  // followed by "A7", in either letter case, and then the ETB.
  for (int i = 1; i <= length - 4; ++i) sum = static_cast<uint8_t>(sum + static_cast<uint8_t>(m_frame[i]));
  static const char kHex[] = "0123456789ABCDEF";
  return std::toupper(static_cast<unsigned char>(m_frame[length - 3])) == kHex[sum >> 4] &&
                 std::toupper(static_cast<unsigned char>(m_frame[length - 2])) == kHex[sum & 0x0F]
             ? 1
             : 0;
}

bool CVxCommPortEx::TranslateTsd(const std::vector<char>& frame, std::vector<char>& translated) const {
  // The search starts behind the head, so an EOT value inside the head does not end the data.
  const auto end = frame.size() > kTsdHead ? std::find(frame.begin() + kTsdHead, frame.end(), EOT) : frame.end();
  if (end == frame.end()) return false;
  translated.assign(frame.begin(), frame.begin() + kTsdHead);
  std::string field;
  for (auto it = frame.begin() + kTsdHead; it != end; ++it) {
    const char c = *it;
    if (c != TAB && c != VT && c != SO) {
      field.push_back(c);
      continue;
    }
    // Cutting to the width first keeps the unsigned subtraction below from wrapping.
    field.resize(std::min(field.size(), kTsdWidth));
    const size_t missing = kTsdWidth - field.size();
    // The separator that closes a field sets its alignment: TAB left, VT right, SO centred with
    // the odd space behind. "ABC" closed by SO gets 18 spaces before it and 19 after.
    const size_t before = c == TAB ? 0 : c == VT ? missing : missing / 2;
    translated.insert(translated.end(), before, ' ');
    translated.insert(translated.end(), field.begin(), field.end());
    translated.insert(translated.end(), missing - before, ' ');
    field.clear();
  }
  translated.insert(translated.end(), end, frame.end());  // EOT, checksum, ETB as received
  return true;
}

int CVxCommPortEx::WithTsdLayout(const std::function<int()>& work) {
  const int protocol = m_nProtocol;
  if ((protocol != kEnhancedRtd && protocol != kCorvalenRtd) || m_frame.empty() || m_frame[0] != SYN) return work();
  std::vector<char> translated;
  if (!TranslateTsd(m_frame, translated)) {
    ++m_nUntranslatable;
    return 0;
  }
  // The field readers see only m_frame, so the laid-out copy takes its place while work runs.
  // Pointers into it must not be kept after the handler returns.
  std::swap(m_frame, translated);
  const int result = work();
  std::swap(m_frame, translated);
  return result;
}

int CVxCommPortEx::HandleEnhancedRtd() {
  // The 13 bytes through the type field and the 4 closing bytes make 17, so a frame with nothing
  // between them is dropped without a response.
  if (m_frame.size() <= 17) return 0;
  const int seq = Rx2Int(1, 1);
  // The test must precede the tab-separated layout, which changes the data but keeps the received
  // checksum.
  if (!IsValidERtdCheckSum()) {
    ++m_nBadChecksums;
    ERTDSendResponse(seq, kResponseBadChecksum);
    return 0;
  }
  const int type = Rx2Int(10, 3);
  if (type == 101) return WithTsdLayout([&] { return ParseEnhanced(seq, 4); });
  return ParseEnhanced(seq, type);
}

int CVxCommPortEx::ParseEnhanced(int seq, int type) {
  const int length = static_cast<int>(m_frame.size());
  // Each minimum is the end of the last field plus the 4 closing bytes: for type 2, 30 + 8 + 4 =
  // 42. For type 4 it also keeps length - 25 from going negative.
  static constexpr std::pair<int, int> kMinimum[] = {{0, 19}, {1, 21}, {2, 42}, {9, 90}, {3, 23}, {4, 25},
                                                     {5, 62}, {11, 158}, {6, 36}, {10, 84}, {7, 19}, {8, 119}};
  for (const auto& [minimumType, minimum] : kMinimum) {
    if (minimumType == type && length < minimum) {
      ++m_nShortFrames;
      return 0;
    }
  }
  const auto name = [this](int offset, bool longName) { return Rx2String(offset, longName ? 32 : 8); };
  switch (type) {
    case 0: return HandleERtdBlankSign(seq, Rx2Int(13, 2));
    case 1: return HandleERtdSignDimming(seq, Rx2Int(13, 2), Rx2Int(15, 2));
    case 2:
    case 9: {
      const bool wide = type == 9;
      // Types 2 and 9 differ only in name width, so the second name starts at 22 + 8 = 30 or 22 +
      // 32 = 54.
      return HandleERtdStartSequence(seq, Rx2Int(13, 2), Rx2Int(15, 1), Rx2Int(16, 5), Rx2String(21, 1),
                                     name(22, wide), name(wide ? 54 : 30, wide));
    }
    case 3: return HandleERtdSelectFrame(seq, Rx2Int(13, 2), Rx2Int(15, 4));
    case 4:
      return HandleERtdData(seq, Rx2Int(13, 1), Rx2Int(14, 1), Rx2Int(15, 5), m_frame.data() + 21, length - 25);
    case 5:
    case 11: {
      const bool wide = type == 11;
      // Every offset after the first name shifts with the width; the number behind the first two
      // names is at 32 or 80.
      const int w = wide ? 32 : 8;
      return HandleERtdCaptureData(seq, Rx2Int(13, 2), Rx2String(15, 1), name(16, wide), name(16 + w, wide),
                                   Rx2Int(16 + 2 * w, 4), Rx2String(20 + 2 * w, 1), name(21 + 2 * w, wide),
                                   name(21 + 3 * w, wide), Rx2Int(21 + 4 * w, 4), Rx2Int(25 + 4 * w, 1));
    }
    case 6:
    case 10: {
      const bool wide = type == 10;
      return HandleERtdStartSchedule(seq, Rx2Int(13, 2), Rx2String(15, 1), name(16, wide),
                                     name(wide ? 48 : 24, wide));
    }
    case 7: return HandleERtdEndSchedule(seq, Rx2Int(13, 2));
    case 8: {
      int32_t first[10];
      int32_t second[10];
      for (int i = 0; i < 10; ++i) {
        // Ten pairs of five-digit numbers lie back to back; the last pair is at 105 and 110,
        // inside the 119-byte minimum.
        first[i] = Rx2Int(15 + 10 * i, 5);
        second[i] = Rx2Int(20 + 10 * i, 5);
      }
      return HandleERtdBlankRtd(seq, Rx2Int(13, 1), Rx2Int(14, 1), first, second);
    }
    case 801: {
      // The local string owns the text whose pointer the handler receives, so that pointer is
      // valid only during the call.
      const std::string request = Rx2StringEnd(169, EOT);
      return HandleERTDRequestData(seq, Rx2String(95, 32), Rx2String(127, 32), Rx2Int(90, 5), request.c_str(),
                                   Rx2Int(159, 1), Rx2Int(13, 2), Rx2Int(15, 1), Rx2Int(16, 5), Rx2String(21, 1),
                                   Rx2String(22, 32), Rx2String(54, 32), Rx2Int(86, 4));
    }
    case 802: return HandleERTDRequestInterfaceCfg(seq, Rx2String(13, 32));
    case 803: {
      const std::string contents = Rx2StringEnd(54, EOT);
      return HandleERTDInterfaceCfg(seq, Rx2String(13, 32), contents.c_str());
    }
    case 804: {
      const std::string contents = Rx2StringEnd(86, EOT);
      return HandleERTDInterfaceSel(seq, Rx2String(13, 32), Rx2String(45, 32), contents.c_str());
    }
    // Accepted without a handler, so it is neither counted as unknown nor answered.
    case 900: return 1;
    default:
      ++m_nUnknownTypes;
      ERTDSendResponse(seq, kResponseUnknownType);
      return 0;
  }
}
