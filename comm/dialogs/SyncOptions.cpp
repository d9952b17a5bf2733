/*
 * Edits one sync through a working copy, turning its numbers into field texts and back. The
 * constructor takes the copy, Fields reads from it, and Apply checks the typed texts in field
 * order before it assigns first the copy and then the caller's sync. The sync is held by
 * reference, so it must outlive this object.
 */
#include "comm/dialogs/SyncOptions.h"

#include <cstdint>
#include <optional>

#include "comm/dialogs/NumberField.h"

CVxCommSyncOptions::CVxCommSyncOptions(CVxCommRxSync& sync, int startConfigured, int endConfigured)
    : m_sync(sync), m_work(sync), m_bStartConfigured(startConfigured), m_bEndConfigured(endConfigured) {
  // The dialog shows ten entries; bytes after the tenth stay as they are.
  while (m_work.GetIndivByteCount() < kShownBytes) m_work.AddIndivByte(0, -1);
}

CVxCommSyncOptions::SFields CVxCommSyncOptions::Fields() const {
  SFields fields;
  fields.m_nType = m_work.GetType();
  fields.m_sEndLength = std::to_string(m_work.GetEndLength());
  fields.m_sOffset = std::to_string(m_work.GetOffset());
  fields.m_sRangeFirst = std::to_string(m_work.GetRangeFirst());
  fields.m_sRangeLast = std::to_string(m_work.GetRangeLast());
  for (int i = 0; i < kShownBytes; ++i) {
    unsigned short value = 0;
    m_work.GetIndivByte(value, i);
    // Bytes are stored unsigned but shown signed: 65535 appears as "-1", and Apply turns "-1" back
    // into 65535.
    fields.m_bytes[static_cast<size_t>(i)] = std::to_string(static_cast<int16_t>(value));
  }
  return fields;
}

bool CVxCommSyncOptions::IsStartChoiceEnabled() const {
  // A sync that is itself the start sync keeps the choice, or its own type would be disabled.
  return !m_bStartConfigured || m_work.GetType() == CVxCommRxSync::kStartChar;
}

bool CVxCommSyncOptions::IsEndChoiceEnabled() const {
  return !m_bEndConfigured || m_work.GetType() == CVxCommRxSync::kEndChar;
}

std::string CVxCommSyncOptions::ByteText(const std::string& typed) {
  const std::optional<long long> value = ReadNumberField(typed);
  return CVxCommRxSync::FormatByteText(value && *value >= INT32_MIN && *value <= INT32_MAX ? static_cast<int>(*value)
                                                                                           : 0);
}

std::string CVxCommSyncOptions::Apply(const SFields& fields) {
  // A second copy takes the bytes while later ones are still unchecked, so a refusal halfway
  // leaves m_work as it was.
  CVxCommRxSync read(m_work);
  m_nRefusedField = -1;
  int endLength = 0, offset = 0, first = 0, last = 0;
  const struct {
    const std::string& text;
    const char* name;
    int& out;
  } numbers[] = {{fields.m_sEndLength, "the length", endLength},
                 {fields.m_sOffset, "the offset", offset},
                 {fields.m_sRangeFirst, "the first byte of the range", first},
                 {fields.m_sRangeLast, "the last byte of the range", last}};
  // The position in the table is also the number of the refused field, so its order must stay that
  // of SFields.
  for (int field = 0; field < 4; ++field) {
    const std::optional<long long> value = ReadNumberField(numbers[field].text);
    if (!value || *value < INT32_MIN || *value > INT32_MAX) {
      m_nRefusedField = field;
      return std::string("Please enter an integer for ") + numbers[field].name + ".";
    }
    numbers[field].out = static_cast<int>(*value);
  }
  for (int i = 0; i < kShownBytes; ++i) {
    const std::optional<long long> value = ReadNumberField(fields.m_bytes[static_cast<size_t>(i)]);
    if (!value || *value < INT16_MIN || *value > INT16_MAX) {
      // Bad text in the third byte, i = 2, gives field 6 and a message naming byte 3.
      m_nRefusedField = 4 + i;
      return "Please enter an integer between -32768 and 32767 for individual byte " + std::to_string(i + 1) + ".";
    }
    read.SetIndivByte(static_cast<unsigned short>(static_cast<int16_t>(*value)), i);
  }
  read.SetType(fields.m_nType);
  read.SetEndLength(endLength);
  read.SetOffset(offset);
  read.SetRangeFirst(first);
  read.SetRangeLast(last);
  m_work = read;
  m_sync = m_work;
  return {};
}
