// The receive transactions of a protocol port: the list, the start and end
// rules they give the framing, which of them accept a frame, and running them.
#include <algorithm>
#include <cstdint>

#include "comm/port/CommPortEx.h"
#include "comm/port/ControlBytes.h"
#include "comm/trans/ListRules.h"

using namespace comm_control;

namespace {

constexpr int kTsdCommand = 101;

// A character that is no digit counts as 0, so a damaged header still gives a number, which then
// simply fails to match or matches as if it held '0'.
int Digit(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

}  // namespace

// Refused with -1 while the port is open, because the list is read without a lock when frames are
// tested. The source is copied, so the caller keeps its own object.
int CVxCommPortEx::AddTrans(int index, const CVxCommRxTrans* source) {
  if (IsOpen()) return -1;
  return comm_trans::InsertAt(m_transactions, index,
                              source ? std::make_unique<CVxCommRxTrans>(*source) : std::make_unique<CVxCommRxTrans>());
}

int CVxCommPortEx::RemoveTrans(int index) {
  return !IsOpen() && comm_trans::RemoveAt(m_transactions, index) ? 1 : 0;
}

void CVxCommPortEx::RemoveAllTrans() {
  if (!IsOpen()) m_transactions.clear();
}

// The list keeps ownership: the pointer is good only until the entry is removed, or the list is
// cleared or replaced by loading a record. An index outside the list gives null.
CVxCommRxTrans* CVxCommPortEx::GetTransPtr(int index) const {
  return comm_trans::InList(m_transactions, index) ? m_transactions[static_cast<size_t>(index)].get() : nullptr;
}

void CVxCommPortEx::CopyTransArray(const CVxCommPortEx& other) {
  // Without the test for itself, the clear would empty the source before it is copied.
  if (this == &other || IsOpen()) return;
  m_transactions.clear();
  for (const auto& trans : other.m_transactions) m_transactions.push_back(std::make_unique<CVxCommRxTrans>(*trans));
}

// The byte is compared as signed, -128 to 127: 0xFF is -1 here and lies outside a range of 0 to
// 127.
int CVxCommPortEx::CheckSyncRange(const CVxCommRxSync& sync, char byte) {
  const int value = static_cast<int8_t>(byte);
  return value >= sync.GetRangeFirst() && value <= sync.GetRangeLast() ? 1 : 0;
}

// Here the byte is compared as unsigned, so 0xFF is 255, unlike in the range test. A zero byte
// never matches the list; only a range can accept it.
int CVxCommPortEx::CheckSyncBytes(const CVxCommRxSync& sync, char byte) {
  const unsigned short value = static_cast<uint8_t>(byte);
  if (value == 0) return 0;
  for (int i = 0; i < sync.GetIndivByteCount(); ++i) {
    unsigned short wanted = 0;
    sync.GetIndivByte(wanted, i);
    if (wanted == value) return 1;
  }
  return 0;
}

bool CVxCommPortEx::Matches(const CVxCommRxSync& sync, char byte) {
  return CheckSyncRange(sync, byte) || CheckSyncBytes(sync, byte);
}

// An end length of 0 or less means that the sync has no length rule.
int CVxCommPortEx::CheckSyncLength(const CVxCommRxSync& sync, int length) {
  return sync.GetEndLength() > 0 && sync.GetEndLength() == length ? 1 : 0;
}

// Disabled transactions count here too; the enabled flag is tested only in IsValidTrans.
int CVxCommPortEx::IsStart(char byte, int length) const {
  for (int i = 0; i < GetTransCount(); ++i) {
    if (IsTransStart(i, byte, length)) return 1;
  }
  return 0;
}

int CVxCommPortEx::IsEnd(char byte, int length) const {
  for (int i = 0; i < GetTransCount(); ++i) {
    if (IsTransEnd(i, byte, length)) return 1;
  }
  return 0;
}

// Outside the custom protocol the byte alone decides, but the index must exist, so an empty list
// starts no frame. In the custom protocol the first start sync decides and later ones are not
// tried.
int CVxCommPortEx::IsTransStart(int index, char byte, int) const {
  const CVxCommRxTrans* trans = GetTransPtr(index);
  if (trans == nullptr) return 0;
  if (m_nProtocol != kCustomRtd) return IsProtocolStart(byte) ? 1 : 0;
  for (int i = 0; i < trans->GetSyncCount(); ++i) {
    const CVxCommRxSync& sync = *trans->GetSyncPtr(i);
    if (sync.GetType() == CVxCommRxSync::kStartChar) return Matches(sync, byte) ? 1 : 0;
  }
  return 0;
}

// End syncs that match neither by byte nor by length are passed over, so a transaction may have
// several. The first that matches gives the answer.
int CVxCommPortEx::IsTransEnd(int index, char byte, int length) const {
  const CVxCommRxTrans* trans = GetTransPtr(index);
  if (trans == nullptr) return 0;
  if (m_nProtocol != kCustomRtd) return IsProtocolEnd(byte) ? 1 : 0;
  for (int i = 0; i < trans->GetSyncCount(); ++i) {
    const CVxCommRxSync& sync = *trans->GetSyncPtr(i);
    if (sync.GetType() != CVxCommRxSync::kEndChar || (!Matches(sync, byte) && !CheckSyncLength(sync, length)))
      continue;
    // The frame must have begun with this transaction's own start, or its end rule would cut a
    // frame that belongs to another.
    if (m_frame.empty() || !IsTransStart(index, m_frame[0], length)) return 0;
    return sync.GetEndLength() > 0 ? IsTransSync(index, length) : 1;
  }
  return 0;
}

// Each offset sync must match its byte, and one beyond the received bytes fails: with 5 bytes,
// offsets 0 to 4 can match. Without offset syncs the answer is 1.
int CVxCommPortEx::IsTransSync(int index, int length) const {
  const CVxCommRxTrans* trans = GetTransPtr(index);
  if (trans == nullptr) return 0;
  const int size = std::min(length, static_cast<int>(m_frame.size()));
  for (int i = 0; i < trans->GetSyncCount(); ++i) {
    const CVxCommRxSync& sync = *trans->GetSyncPtr(i);
    if (sync.GetType() != CVxCommRxSync::kSyncOffset) continue;
    const int offset = sync.GetOffset();
    if (offset < 0 || offset >= size || !Matches(sync, m_frame[static_cast<size_t>(offset)])) return 0;
  }
  return 1;
}

int CVxCommPortEx::IsValidTrans(int index, int length, int checkEnds) const {
  const CVxCommRxTrans* trans = GetTransPtr(index);
  if (trans == nullptr || !trans->GetEnabled()) return 0;
  // This keeps the reads of the first and last byte below inside the frame.
  if (length <= 0 || length > static_cast<int>(m_frame.size())) return 0;
  const char first = m_frame[0];
  if (checkEnds && (!IsTransStart(index, first, length) || !IsTransEnd(index, m_frame[length - 1], length))) return 0;
  switch (m_nProtocol) {
    case kEnhancedRtd: return IsValidERtdTrans(*trans, length);
    case kCustomRtd: return IsTransSync(index, length);
    case kStandardRtd: return IsValidSRtdTrans(*trans, length);
    case kCorvalenRtd:
      if (first == CR) return IsValidSRtdTrans(*trans, length);
      if (first == SYN) return IsValidERtdTrans(*trans, length);
      return 0;
    default: return 0;
  }
}

int CVxCommPortEx::IsValidERtdTrans(const CVxCommRxTrans& trans, int length) const {
  if (IsTextFilePort()) return 1;
  if (length < 19) return 0;
  if (trans.GetErtdSign() > 0 && Rx2Int(13, 2) != trans.GetErtdSign()) return 0;
  return Rx2Int(10, 3) == trans.GetErtdCommand() ? 1 : 0;
}

// Byte 5 holds the hundreds, byte 2 the tens and byte 3 the units: '1', '4' and '7' there give
// frame 147. The length test comes first because byte 8 is read.
int CVxCommPortEx::IsValidSRtdTrans(const CVxCommRxTrans& trans, int length) const {
  if (IsTextFilePort()) return 1;
  if (length < 9 || m_frame[8] == EOT) return 0;
  const int frame = 100 * Digit(m_frame[5]) + 10 * Digit(m_frame[2]) + Digit(m_frame[3]);
  return frame == trans.GetFrameNumber() ? 1 : 0;
}

// Every transaction is tested on the frame as received; a command-101 one
// runs on its own laid-out copy.
void CVxCommPortEx::RunAcceptedTrans(int checkEnds) {
  const int length = static_cast<int>(m_frame.size());
  for (int i = 0; i < GetTransCount(); ++i) {
    if (IsValidTrans(i, length, checkEnds)) ExecuteTrans(i);
  }
}

void CVxCommPortEx::ExecuteTrans(int index) {
  const CVxCommRxTrans* trans = GetTransPtr(index);
  if (trans == nullptr) return;
  const auto run = [&] {
    for (int i = 0; i < trans->GetCmdCount(); ++i) ExecuteCommand(*trans->GetCmdPtr(i));
    return 1;
  };
  if (trans->GetErtdCommand() == kTsdCommand) {
    WithTsdLayout(run);
  } else {
    run();
  }
}
