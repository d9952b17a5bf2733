// One condition of a custom-protocol receive transaction: the byte that
// starts a frame, the byte (or length) that ends it, or a byte a frame must
// carry at an offset. A byte satisfies it when it lies in the range or
// equals one of the non-zero individual values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/archive/Object.h"

class CVxCommRxSync : public platform::CObject {
  VX_DECLARE_SERIAL(CVxCommRxSync)

 public:
  enum SyncTypeValues { kStartChar = 0, kEndChar = 1, kSyncOffset = 2 };

  CVxCommRxSync() = default;
  CVxCommRxSync(const CVxCommRxSync&) = default;
  CVxCommRxSync& operator=(const CVxCommRxSync&) = default;

  int GetType() const { return m_nType; }
  int SetType(const int& type) { m_nType = type; return 1; }
  int GetEndLength() const { return m_nEndLength; }
  int SetEndLength(const int& length) { m_nEndLength = length; return 1; }
  int GetOffset() const { return m_nOffset; }
  int SetOffset(const int& offset) { m_nOffset = offset; return 1; }
  int GetRangeFirst() const { return m_nRangeFirst; }
  int SetRangeFirst(const int& first) { m_nRangeFirst = first; return 1; }
  int GetRangeLast() const { return m_nRangeLast; }
  int SetRangeLast(const int& last) { m_nRangeLast = last; return 1; }

  // A negative index appends, one inside the list inserts before it; any
  // other index adds nothing and gives 0.
  int AddIndivByte(unsigned short value, int index);
  int GetIndivByte(unsigned short& value, int index) const;
  int SetIndivByte(unsigned short value, int index);
  int RemoveIndivByte(int index);
  void RemoveAllIndivBytes() { m_indivBytes.clear(); }
  int GetIndivByteCount() const { return static_cast<int>(m_indivBytes.size()); }

  // "Start Char", "End Char" (with its length), "Sync Offset n".
  std::string GetDescription() const;
  // A byte value as shown: control codes by their three-letter names, 0 as
  // blanks, any other value (negative ones too) as the character of its low
  // eight bits.
  static std::string FormatByteText(int value);
  static uint32_t RegisterClipboardFormatA();

  void Serialize(platform::CArchive& archive) override;

 private:
  int m_nType = kSyncOffset;
  int m_nEndLength = 0;
  int m_nOffset = 0;
  int m_nRangeFirst = 0;
  int m_nRangeLast = 0;
  std::vector<uint16_t> m_indivBytes;
};
