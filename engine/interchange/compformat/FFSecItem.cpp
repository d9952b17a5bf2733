/*
 * Reads one section of a format definition, computes the bytes it fills and writes its header and
 * tail. Records attach themselves through AddChild, and their lengths are then multiplied by the
 * repetition count, which comes from the definition or, through SetRepNum, from a competition
 * file. The section also owns the record set whose rows drive its records' queries; NewRecordSet
 * replaces it and CloseDB drops it, both keeping the base item's pointer in step.
 */
#include "engine/interchange/compformat/FFSecItem.h"

#include <cerrno>
#include <fstream>
#include <stdexcept>

#include "engine/foundation/naming/NameGenerator.h"
#include "engine/interchange/compformat/FFRecItem.h"
#include "platform/error/Exception.h"
#include "platform/ui/Prompt.h"

CTavrixFFSecItem::CTavrixFFSecItem(int32_t itemNum, const platform::StringArray& path, const std::string& fileName,
                                   const std::string& season) {
  if (path.size() < 2) throw std::invalid_argument("a section path needs two words");
  // Any other first word gives eItemNone, for which the writers return 0 and the length is 0.
  m_eItemType = path[0] == "SEC" ? eItemSec : path[0] == "STA" ? eItemStaSec : eItemNone;
  Place(itemNum, path, {1}, fileName, season, "ITEM %4.4d");
  InitItem();
}

CTavrixFFSecItem::CTavrixFFSecItem(const CTavrixFFSecItem& other) : CTavrixFFItem(other) { *this = other; }

// The linked records, the root and the record set are not taken over, so a newly constructed copy
// has no records until some are added.
CTavrixFFSecItem& CTavrixFFSecItem::operator=(const CTavrixFFSecItem& other) {
  CopyNumbers(other);
  m_nHeaderLen = other.m_nHeaderLen;
  m_nTailLen = other.m_nTailLen;
  m_nRepNum = other.m_nRepNum;
  m_nStaNum = other.m_nStaNum;
  m_nTotalNum = other.m_nTotalNum;
  m_sTotalSignal = other.m_sTotalSignal;
  m_header = other.m_header;
  m_tail = other.m_tail;
  m_bMixed = other.m_bMixed;
  m_bHalfMixed = other.m_bHalfMixed;
  m_bReverse = other.m_bReverse;
  m_bFirstTime = other.m_bFirstTime;
  m_sFileName = other.m_sFileName;
  return *this;
}

CTavrixFFSecItem::~CTavrixFFSecItem() = default;

void CTavrixFFSecItem::InitItem() {
  ReadFrameKeys(m_nStaNum, m_nHeaderLen, m_nTailLen, m_header, m_tail);
  m_nRepNum = ReadInt("nRepNum");
  // A missing key and "SEPARATED" both leave the two mixed flags alone; an unknown word does too,
  // after a message.
  const std::string layout = ReadText("sRecLayoutMode");
  if (layout == "MIXED") {
    m_bMixed = 1;
  } else if (layout == "HALFMIXED") {
    m_bHalfMixed = 1;
  } else if (!layout.empty() && layout != "SEPARATED") {
    platform::ShowMessage("Invalide layout mode:" + layout);
  }
  m_bReverse = ReadText("sSecLayoutMode") == "2" ? 1 : 0;
  if (m_bReverse) {
    // Read as text because the key holds either a number or the word gPERIODTOTAL. The word is
    // kept in m_sTotalSignal with a total of 0, so callers must look at the signal before using
    // the number.
    const std::string total = ReadText("nTotalNum");
    if (total == "gPERIODTOTAL") {
      m_nTotalNum = 0;
      m_sTotalSignal = total;
    } else if (IsNumber(total)) {
      m_nTotalNum = platform::AtoI(total);
    } else {
      platform::ShowMessage("There is not nTotalNum field.");
    }
  }
  const std::string custom = ReadText("eCustom");
  if (!custom.empty()) SetCustom(custom);
  const std::string database = ReadText("sDBName");
  // Replaces the season given to the constructor, so NewRecordSet works on this database instead.
  if (!database.empty()) m_sSeason = database;
}

void CTavrixFFSecItem::CloseDB() {
  if (m_pSecRecordSet) m_pSecRecordSet->Close();
  m_pSecRecordSet.reset();
  // The base item holds a plain pointer to the set just deleted, so it must be cleared too.
  SetOwnRecordSet(nullptr);
}

// Assigning the new set destroys the previous one, so references from an earlier call become
// invalid.
CTavrixRecordSet& CTavrixFFSecItem::NewRecordSet() {
  m_pSecRecordSet = std::make_unique<CTavrixRecordSet>(m_sSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  SetOwnRecordSet(m_pSecRecordSet.get());
  return *m_pSecRecordSet;
}

int64_t CTavrixFFSecItem::CountLength64(const std::vector<CTavrixFFItem*>& items) const {
  const int64_t ends = int64_t{m_nHeaderLen} + m_nTailLen;
  if (m_eItemType == eItemStaSec) return ends + m_nCompFieldLen;
  if (m_eItemType != eItemSec) return 0;
  int64_t records = 0;
  for (const CTavrixFFRecItem* record : m_aRecords) records += record->CountLength64();
  int64_t length = ends + records * m_nRepNum;
  // m_nSeqNum serves as the section's own index in items. STA sections directly behind it are
  // added once, outside the repetition, up to the first null or other item. With no ends, 2 passes
  // of a 22-byte record and an STA section of 5 + 1 + 1 bytes, the result is 44 + 7 = 51. Adding
  // that STA section's own length to this would count it twice.
  for (size_t i = static_cast<size_t>(m_nSeqNum) + 1; i < items.size(); ++i) {
    if (!items[i] || items[i]->GetItemType() != eItemStaSec) break;
    const auto* sta = static_cast<const CTavrixFFSecItem*>(items[i]);
    length += int64_t{sta->m_nCompFieldLen} + sta->m_nHeaderLen + sta->m_nTailLen;
  }
  return length;
}

int CTavrixFFSecItem::CountLength(const std::vector<CTavrixFFItem*>& items) const {
  return static_cast<int>(CountLength64(items));
}

int CTavrixFFSecItem::HeaderExpWrite(CByteArray& bytes) const {
  if (m_eItemType != eItemSec && m_eItemType != eItemStaSec) return 0;
  m_header.WriteHeader(bytes, m_nHeaderLen);
  return 1;
}

int CTavrixFFSecItem::TailExpWrite(CByteArray& bytes) const {
  if (m_eItemType != eItemSec && m_eItemType != eItemStaSec) return 0;
  m_tail.WriteTail(bytes, m_nTailLen, 0);
  return 1;
}

void CTavrixFFSecItem::GetRecChildInfo(std::vector<RecInformation*>& list) const {
  for (const CTavrixFFRecItem* record : m_aRecords) {
    const bool sta = record->GetItemType() == eItemStaRec;
    // An STA record is reported as one record in one pass, whatever its nRecNum and the section's
    // nRepNum say.
    auto* info = new RecInformation{{-1, -1, sta ? 1 : record->GetRecNum(), sta ? 1 : m_nRepNum,
                                     record->GetRecOrderNum(), 0, record->GetRDSize() > 0 ? 1 : 0, 1, 1, 1}};
    list.push_back(info);
  }
}

// The file is opened before the functions are looked at, so a missing file throws even when no
// function asks for the count.
int CTavrixFFSecItem::SetRepNum(CTavrixFFSecItem& target, const std::string& path, int64_t offset) {
  std::ifstream file(path, std::ios::binary);
  if (!file) platform::CFileException::ThrowErrno(errno ? errno : ENOENT, path);
  int result = 0;
  for (int32_t i = 1; i <= m_nImpFunNum; ++i) {
    if (ReadText(platform::Format("IMPFUN%d", i)) != "SETREPNUM") continue;
    // A short read in an earlier round leaves the stream failed, and seekg would then do nothing.
    file.clear();
    file.seekg(offset, std::ios::beg);
    // Zeroed so that a read that delivers no bytes yields a count of 0.
    char buffer[256] = {};
    const std::streamsize count = m_nCompFieldLen < 0 ? 0 : std::min<std::streamsize>(m_nCompFieldLen, 256);
    file.read(buffer, count);
    // Just the first byte counts, taken as signed: 0xC8 becomes 200 - 256 = -56.
    target.SetRepNum(static_cast<int8_t>(buffer[0]));
    result = 1;
  }
  return result;
}
