#include "comm/port/CommDde.h"

#include "platform/archive/Archive.h"

VX_IMPLEMENT_SERIAL(CQlCommDDE, platform::CObject, platform::VERSIONABLE_SCHEMA | 1);

CQlCommDDE& CQlCommDDE::operator=(const CQlCommDDE& other) {
  m_sServer = other.m_sServer;
  m_sTopic = other.m_sTopic;
  m_items = other.m_items;
  m_sFieldLength = other.m_sFieldLength;
  m_nJustification = other.m_nJustification;
  return *this;
}

bool CQlCommDDE::operator==(const CQlCommDDE& other) const {
  return m_sServer == other.m_sServer && m_sTopic == other.m_sTopic && m_items == other.m_items &&
         m_sFieldLength == other.m_sFieldLength && m_nJustification == other.m_nJustification;
}

void CQlCommDDE::Serialize(platform::CArchive& archive) {
  if (archive.IsStoring()) {
    archive << kRecordVersion << m_sServer << m_sTopic << m_sFieldLength << m_nJustification;
    archive.WriteCount(static_cast<uint32_t>(m_items.size()));
    for (const std::string& item : m_items) archive << item;
    return;
  }
  uint32_t version = 0;
  archive >> version;
  if (version != kRecordVersion) return;
  CQlCommDDE loaded;
  archive >> loaded.m_sServer >> loaded.m_sTopic >> loaded.m_sFieldLength >> loaded.m_nJustification;
  const uint32_t count = archive.ReadCount();
  archive.EnsureAvailable(count, 1);
  loaded.m_items.resize(count);
  for (std::string& item : loaded.m_items) archive >> item;
  *this = loaded;
}
