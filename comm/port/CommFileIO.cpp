#include "comm/port/CommFileIO.h"

#include "platform/archive/Archive.h"
#include "platform/net/ProtectedSecret.h"
#include "platform/text/Text.h"

VX_IMPLEMENT_SERIAL(CVxCommFileIO, platform::CObject, platform::VERSIONABLE_SCHEMA | 2);

CVxCommFileIO& CVxCommFileIO::operator=(const CVxCommFileIO& other) {
  m_sPath = other.m_sPath;
  m_sUserName = other.m_sUserName;
  m_sPassword = other.m_sPassword;
  m_dwPollInterval = other.m_dwPollInterval;
  m_dwDirection = other.m_dwDirection;
  return *this;
}

bool CVxCommFileIO::operator==(const CVxCommFileIO& other) const {
  return platform::EqualsNoCase(m_sPath, other.m_sPath) && m_sUserName == other.m_sUserName &&
         m_sPassword == other.m_sPassword && m_dwPollInterval == other.m_dwPollInterval &&
         m_dwDirection == other.m_dwDirection;
}

void CVxCommFileIO::Serialize(platform::CArchive& archive) {
  if (archive.IsStoring()) {
    // A password is only ever written sealed; one that cannot be sealed is left out.
    const std::string sealed = m_sPassword.empty() ? std::string() : platform::ProtectSecret(m_sPassword);
    archive << kRecordVersion << m_dwPollInterval << m_sPath << m_sUserName << sealed
            << uint32_t{0} << m_dwDirection;
    return;
  }
  uint32_t version = 0;
  archive >> version;
  if (version < 1 || version > kRecordVersion) return;
  CVxCommFileIO loaded;
  if (version >= 2) archive >> loaded.m_dwPollInterval;
  std::string password;
  uint32_t reserved = 0;
  archive >> loaded.m_sPath >> loaded.m_sUserName >> password >> reserved >> loaded.m_dwDirection;
  if (version < 3) {
    loaded.m_sPassword = password;  // older records kept it in the clear
  } else if (!platform::UnprotectSecret(password, loaded.m_sPassword)) {
    loaded.m_sPassword.clear();  // sealed under another key, or damaged: no password
  }
  *this = loaded;
}
