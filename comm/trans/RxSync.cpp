/*
 * Stores one sync condition, describes it and its byte values as text, and moves it to and from an
 * archive. Setters accept any number, so the text methods and the record cope with values outside
 * the enum. Matching bytes against the condition is not done here.
 */
#include "comm/trans/RxSync.h"

#include <cstdio>

#include "comm/trans/ListRules.h"
#include "platform/archive/Archive.h"
#include "platform/sys/WindowMessageRegistry.h"
#include "platform/text/Text.h"

VX_IMPLEMENT_SERIAL(CVxCommRxSync, platform::CObject, platform::VERSIONABLE_SCHEMA | 1);

namespace {

constexpr uint32_t kRecordVersion = 1;

// Indexed by the code itself and padded to three characters, so the shown names have equal width.
constexpr const char* kControlNames[32] = {
    "   ", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS ", "HT ", "LF ", "VT ", "FF ", "CR ", "SO ", "SI ",
    "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM ", "SUB", "ESC", "FS ", "GS ", "RS ", "US "};

}  // namespace

int CVxCommRxSync::AddIndivByte(unsigned short value, int index) {
  return comm_trans::InsertAt(m_indivBytes, index, static_cast<uint16_t>(value)) < 0 ? 0 : 1;
}

int CVxCommRxSync::GetIndivByte(unsigned short& value, int index) const {
  return comm_trans::GetAt(m_indivBytes, index, value) ? 1 : 0;
}

int CVxCommRxSync::SetIndivByte(unsigned short value, int index) {
  return comm_trans::SetAt(m_indivBytes, index, value) ? 1 : 0;
}

int CVxCommRxSync::RemoveIndivByte(int index) { return comm_trans::RemoveAt(m_indivBytes, index) ? 1 : 0; }

std::string CVxCommRxSync::GetDescription() const {
  char text[48];
  switch (m_nType) {
    case kStartChar: return "Start Char";
    case kEndChar:
      // A length of zero or less counts as no length and is left out of the text.
      if (m_nEndLength <= 0) return "End Char";
      std::snprintf(text, sizeof text, "End Char  Len: %d", m_nEndLength);
      return text;
    case kSyncOffset:
      std::snprintf(text, sizeof text, "Sync Offset %d", m_nOffset);
      return text;
    // An unknown type, such as 7, gives an empty text.
    default: return {};
  }
}

std::string CVxCommRxSync::FormatByteText(int value) {
  if (value >= 0 && value < 32) return kControlNames[value];
  // The byte as the single-byte code page shows it, in this program's UTF-8.
  return platform::ToUtf8FromWindows1252(std::string(1, static_cast<char>(value & 0xFF)));
}

uint32_t CVxCommRxSync::RegisterClipboardFormatA() {
  static const uint32_t format = platform::RegisterClipboardFormat("CVxCommRxSync");
  return format;
}

void CVxCommRxSync::Serialize(platform::CArchive& archive) {
  if (archive.IsStoring()) {
    // This order is the record's format; the numbers array below is unpacked by the same
    // positions.
    archive << kRecordVersion << int32_t{m_nType} << int32_t{m_nEndLength} << int32_t{m_nOffset}
            << int32_t{m_nRangeFirst} << int32_t{m_nRangeLast};
    archive.WriteCount(static_cast<uint32_t>(m_indivBytes.size()));
    for (const uint16_t value : m_indivBytes) archive << value;
    return;
  }
  uint32_t version = 0;
  archive >> version;
  // Another version leaves the sync unchanged, with the archive standing just after the version
  // number.
  if (version != kRecordVersion) return;
  // A record that ends early raises before this sync changed.
  int32_t numbers[5];
  for (int32_t& number : numbers) archive >> number;
  const uint32_t count = archive.ReadCount();
  // Two bytes per value must still be there, which bounds the allocation that follows.
  archive.EnsureAvailable(count, sizeof(uint16_t));
  std::vector<uint16_t> bytes(count);
  for (uint16_t& value : bytes) archive >> value;
  m_nType = numbers[0];
  m_nEndLength = numbers[1];
  m_nOffset = numbers[2];
  m_nRangeFirst = numbers[3];
  m_nRangeLast = numbers[4];
  m_indivBytes = std::move(bytes);
}
