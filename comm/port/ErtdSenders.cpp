// The enhanced-RTD senders: each builds one packet (type 4 data one per
// chunk) and queues it with Write.
#include <algorithm>
#include <fstream>
#include <iterator>

#include "comm/port/CommPort.h"
#include "comm/port/ControlBytes.h"
#include "comm/port/ErtdPayload.h"
#include "platform/sys/CriticalSectionLock.h"

using namespace comm_control;

namespace {

// A full chunk makes a 510-byte packet: 485 data bytes, 8 bytes of chunk fields and STX, and 17
// bytes of framing.
constexpr int kChunkSize = 485;
constexpr int kShortName = 8;
constexpr int kLongName = 32;
// The sequence block that ERTDRequestData leaves blank is as wide as the fields it would otherwise
// write: 2 + 1 + 5 + 1 + 32 + 32 + 4. Both must change together, or the fields behind the block
// shift.
constexpr int kNoSequenceBlock = 77;

int NameWidth(int longNames) { return longNames ? kLongName : kShortName; }

// The limit itself does not fit: a limit of 10 stands for one digit, 0 to 9.
bool Fits(int64_t value, int64_t limit) { return value >= 0 && value < limit; }

}  // namespace

// Wraps the payload in place, so the buffer needs room for 17 bytes beyond length: 13 of head in
// front, then EOT, two checksum digits and ETB. On success length covers the whole packet; when an
// argument is out of range, neither buffer nor length changes.
int CVxCommPort::ERTDBuildPacket(int seq, int type, char* buffer, int& length, int32_t number) {
  if (!Fits(seq, 10) || !Fits(type, 1000) || !Fits(number, 10000000) || length < 0) return 0;
  CVxCommErtdPayload head;
  head.Byte(SYN).Number(seq, 1).Number(number, 7).Byte(SOH).Number(type, 3);
  // Source and target overlap once the payload is longer than 13 bytes, so the bytes are moved
  // from the end backwards.
  std::copy_backward(buffer, buffer + length, buffer + length + 13);
  std::copy(head.Bytes().begin(), head.Bytes().end(), buffer);
  length += 13;
  buffer[length++] = EOT;
  uint8_t sum = 0;
  // The sum skips SYN, takes in EOT and keeps the low 8 bits. Sequence 3, type 900, payload 04 and
  // a zero number add up to 0x285, sent as 85.
  for (int i = 1; i < length; ++i) sum = static_cast<uint8_t>(sum + static_cast<uint8_t>(buffer[i]));
  static const char kHex[] = "0123456789ABCDEF";
  buffer[length++] = kHex[sum >> 4];
  buffer[length++] = kHex[sum & 0x0F];
  buffer[length++] = ETB;
  return 1;
}

// An invalid payload stops here, before anything is queued, which lets the senders chain their
// fields without checking each one.
int CVxCommPort::SendPacket(int seq, int type, const CVxCommErtdPayload& payload) {
  if (!payload.IsValid()) return 0;
  std::vector<char> packet(payload.Bytes());
  int length = static_cast<int>(packet.size());
  packet.resize(packet.size() + 18);
  if (!ERTDBuildPacket(seq, type, packet.data(), length)) return 0;
  return Write(packet.data(), length);
}

// The whole file goes into one packet, behind the head and an STX. Nothing is sent when the file
// cannot be opened.
int CVxCommPort::SendFilePacket(int seq, int type, const CVxCommErtdPayload& head,
                                const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return 0;
  const std::vector<char> contents((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return 0;
  CVxCommErtdPayload payload(head.Bytes().size() + contents.size());
  payload.Bytes(head.Bytes().data(), head.Bytes().size()).Byte(STX).Bytes(contents.data(), contents.size());
  // Copying the head's bytes does not copy its validity flag, so the head itself is asked.
  return head.IsValid() ? SendPacket(seq, type, payload) : 0;
}

int CVxCommPort::ERTDBlankSign(int seq, int sign) {
  return SendPacket(seq, 0, CVxCommErtdPayload().Number(sign, 2));
}

int CVxCommPort::ERTDSignDimming(int seq, int sign, int level) {
  return SendPacket(seq, 1, CVxCommErtdPayload().Number(sign, 2).Number(level, 2));
}

// Name width and packet type go together: 8-character names with type 2, 32-character names with
// type 9. The capture and schedule senders pair theirs in the same way.
int CVxCommPort::ERTDStartSeq(int seq, int sign, int mode, int frameOrCount, const std::string& drive,
                              const std::string& library, const std::string& sequence, int longNames) {
  const int width = NameWidth(longNames);
  return SendPacket(seq, longNames ? 9 : 2,
                    CVxCommErtdPayload().Number(sign, 2).Number(mode, 1).Number(frameOrCount, 5)
                        .Char(drive).Text(library, width).Text(sequence, width));
}

int CVxCommPort::ERTDSelectFrame(int seq, int sign, int frame) {
  return SendPacket(seq, 3, CVxCommErtdPayload().Number(sign, 2).Number(frame, 4));
}

int CVxCommPort::ERTDSendData(int seq, const char* data, int length, int lead, int lastChunk,
                              int startOffset) {
  if (length == 0) return 1;
  // The end of the data must stay below 100000 because the offset field has five digits: 1000
  // bytes may start at 98999 but not at 99000.
  if (data == nullptr || length < 0 || !Fits(seq, 10) || !Fits(lead, 10) || !Fits(lastChunk, 10) ||
      !Fits(static_cast<int64_t>(startOffset) + length, 100000) || startOffset < 0) {
    return 0;
  }
  // Splitting needs both the flag and a port that is not serial. Then 1000 bytes go as 485, 485
  // and 30 at offsets 0, 485 and 970; otherwise one chunk holds everything.
  const int chunk = GetBreakupPacketsFlag() && GetType() != kSerial ? kChunkSize : length;
  const int chunks = (length + chunk - 1) / chunk;
  int result = 1;
  for (int i = 0; i < chunks; ++i) {
    const int offset = i * chunk;
    const int size = std::min(chunk, length - offset);
    CVxCommErtdPayload payload(static_cast<size_t>(size) + 8);
    // The caller's lastChunk value goes out with the final chunk only; the ones before it carry 0
    // in that place.
    payload.Number(lead, 1).Number(i == chunks - 1 ? lastChunk : 0, 1).Number(startOffset + offset, 5)
        .Byte(STX).Bytes(data + offset, static_cast<size_t>(size));
    if (!SendPacket(seq, 4, payload)) result = 0;  // the other chunks still go
  }
  return result;
}

int CVxCommPort::ERTDCaptureRTD(int seq, int sign, const std::string& drive, const std::string& library,
                                const std::string& sequence, int frame, const std::string& drive2,
                                const std::string& library2, const std::string& sequence2, int frame2,
                                int finalDigit, int longNames) {
  const int width = NameWidth(longNames);
  return SendPacket(seq, longNames ? 11 : 5,
                    CVxCommErtdPayload().Number(sign, 2).Char(drive).Text(library, width)
                        .Text(sequence, width).Number(frame, 4).Char(drive2).Text(library2, width)
                        .Text(sequence2, width).Number(frame2, 4).Number(finalDigit, 1));
}

int CVxCommPort::ERTDStartSchedule(int seq, int sign, const std::string& drive, const std::string& library,
                                   const std::string& schedule, int longNames) {
  const int width = NameWidth(longNames);
  return SendPacket(seq, longNames ? 10 : 6,
                    CVxCommErtdPayload().Number(sign, 2).Char(drive).Text(library, width)
                        .Text(schedule, width));
}

int CVxCommPort::ERTDEndSchedule(int seq, int sign) {
  return SendPacket(seq, 7, CVxCommErtdPayload().Number(sign, 2));
}

// The packet has ten pairs whatever the list sizes, the first list's entry ahead of the second's.
// Missing entries go out as 00000, and entries past the tenth are left out.
int CVxCommPort::ERTDBlankData(int seq, int first, int second, const std::vector<int32_t>& firstList,
                               const std::vector<int32_t>& secondList) {
  CVxCommErtdPayload payload;
  payload.Number(first, 1).Number(second, 1);
  for (size_t i = 0; i < 10; ++i) {
    payload.Number(i < firstList.size() ? firstList[i] : 0, 5);
    payload.Number(i < secondList.size() ? secondList[i] : 0, 5);
  }
  return SendPacket(seq, 8, payload);
}

int CVxCommPort::ERTDRequestData(int seq, const std::string& firstName, const std::string& secondName,
                                 int offset, const std::string& text, int flag, int sign, int mode,
                                 int frameOrCount, const std::string& drive, const std::string& library,
                                 const std::string& sequence, int frame) {
  CVxCommErtdPayload payload(text.size() + 160);
  // A negative sign number, or no drive, library or sequence, asks for no sequence.
  if (sign >= 0 && !drive.empty() && !library.empty() && !sequence.empty()) {
    payload.Number(sign, 2).Number(mode, 1).Number(frameOrCount, 5).Char(drive)
        .Text(library, kLongName).Text(sequence, kLongName).Number(frame, 4);
  } else {
    payload.Blanks(kNoSequenceBlock);
  }
  payload.Number(offset, 5).Text(firstName, kLongName).Text(secondName, kLongName)
      .Number(flag ? 1 : 0, 1).Blanks(8).Byte(STX).Bytes(text.data(), text.size());
  return SendPacket(seq, 801, payload);
}

int CVxCommPort::ERTDRequestData(int seq, const std::string& firstName, const std::string& secondName,
                                 int offset, const std::vector<std::string>& texts, int flag, int sign,
                                 int mode, int frameOrCount, const std::string& drive,
                                 const std::string& library, const std::string& sequence, int frame) {
  std::string joined;
  // The texts a and b become a, tab, b; an empty list gives an empty text.
  for (size_t i = 0; i < texts.size(); ++i) joined += (i ? "\t" : "") + texts[i];
  return ERTDRequestData(seq, firstName, secondName, offset, joined, flag, sign, mode, frameOrCount,
                         drive, library, sequence, frame);
}

int CVxCommPort::ERTDRequestInterfaceCfg(int seq, const std::string& name) {
  return SendPacket(seq, 802, CVxCommErtdPayload().Text(name, kLongName).Blanks(8));
}

int CVxCommPort::ERTDSendInterfaceCfg(int seq, const std::string& name, const std::string& path) {
  CVxCommErtdPayload head;
  head.Text(name, kLongName).Blanks(8);
  return SendFilePacket(seq, 803, head, path);
}

// The packet carries no more than the first 32 characters of the path, while the file is opened by
// the full path.
int CVxCommPort::ERTDSendInterfaceSel(int seq, const std::string& name, const std::string& path) {
  CVxCommErtdPayload head;
  head.Text(name, kLongName).Text(path, kLongName).Blanks(8);
  return SendFilePacket(seq, 804, head, path);
}

int CVxCommPort::ERTDSendResponse(int seq, int code) {
  if (seq == 0) return 0;
  {
    platform::CQLCriticalSectionLock hold(m_settingsLock);
    // With one file for both directions, the port would read its own answer back as input.
    if (m_nType == kFile && m_fileIn.GetPath() == m_fileOut.GetPath()) return 0;
  }
  return SendPacket(seq, 900, CVxCommErtdPayload().Number(code, 2));
}

// The frame number is split around a fixed 2: frame 223 goes out as 23, 2, 2. Unlike the enhanced
// packets, this frame has no checksum and ends at EOT.
int CVxCommPort::SendStandardRTD(int frame, const unsigned char* data, int length) {
  if (!Fits(frame, 1000) || length < 0 || (data == nullptr && length > 0)) return 0;
  int previous = m_nStandardSequence.load();
  int sequence = 0;
  do {
    // The sequence runs from 1 to 9 and starts again at 1. When another thread has moved it first,
    // the exchange fails, reloads previous and the next number is worked out anew.
    sequence = previous == 9 ? 1 : previous + 1;
  } while (!m_nStandardSequence.compare_exchange_weak(previous, sequence));
  CVxCommErtdPayload payload(static_cast<size_t>(length) + 9);
  payload.Byte('\r').Number(sequence, 1).Number(frame % 100, 2).Byte('2').Number(frame / 100, 1)
      .Blanks(2).Bytes(reinterpret_cast<const char*>(data), static_cast<size_t>(length)).Byte(EOT);
  return Write(payload.Bytes().data(), static_cast<int>(payload.Bytes().size()));
}
