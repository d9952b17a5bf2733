// The port's stored settings, schema 5; older schemas are read as they were.
#include "comm/port/CommPort.h"
#include "platform/archive/Archive.h"
#include "platform/sys/CriticalSectionLock.h"

namespace {

constexpr uint32_t kSchema = 5;

int32_t Int(int value) { return static_cast<int32_t>(value); }

}  // namespace

// The order of the fields is the format: what is stored here must be read in the same order by
// LoadRecord.
void CVxCommPort::Serialize(platform::CArchive& archive) {
  if (archive.IsStoring()) {
    platform::CQLCriticalSectionLock hold(m_settingsLock);
    archive << kSchema << Int(m_bBreakupPackets) << Int(m_nStopbits) << m_sOutputAddrList
            << Int(m_bBroadcast) << Int(m_bPortEnabled);
    m_fileIn.Serialize(archive);
    m_fileOut.Serialize(archive);
    m_dde.Serialize(archive);
    // The string and the number after the parity fill the places that LoadRecord reads as
    // legacyPath and legacyInterval in each schema; without them the later fields would shift.
    archive << m_sName << Int(m_nType) << Int(m_nPort) << Int(m_nBaud) << Int(m_nDatabits) << m_sParity
            << std::string() << uint32_t{0} << Int(m_nCTSTrans) << Int(m_nDSRTrans)
            << Int(m_nRLSDTrans) << Int(m_nRINGTrans) << m_dwRxQueueSize << m_dwTxQueueSize
            << m_dwCommEvQueueSize << Int(m_bEnableRx) << Int(m_bEnableTx);
    return;
  }
  uint32_t schema = 0;
  archive >> schema;
  // A schema outside 1 to 5 leaves the port's settings as they are.
  if (schema < 1 || schema > kSchema) return;
  // A record that ends early raises before anything of this port changed.
  CVxCommPort loaded(*this);
  loaded.LoadRecord(archive, schema);
  *this = loaded;
}

// Each later schema put its fields ahead of the older ones, so the newest are read first: a schema
// 3 record begins with the address list, a schema 1 record with the name. Fields a record lacks
// keep the values of the port it is loaded into.
void CVxCommPort::LoadRecord(platform::CArchive& archive, uint32_t schema) {
  int32_t value = 0;
  const auto readInt = [&](int& field) {
    archive >> value;
    field = value;
  };
  if (schema >= 5) readInt(m_bBreakupPackets);
  if (schema >= 4) readInt(m_nStopbits);
  if (schema >= 3) {
    archive >> m_sOutputAddrList;
    readInt(m_bBroadcast);
  }
  if (schema >= 2) {
    readInt(m_bPortEnabled);
    m_fileIn.Serialize(archive);
    m_fileOut.Serialize(archive);
    m_dde.Serialize(archive);
  }
  std::string legacyPath;
  uint32_t legacyInterval = 0;
  archive >> m_sName;
  readInt(m_nType);
  readInt(m_nPort);
  readInt(m_nBaud);
  readInt(m_nDatabits);
  archive >> m_sParity >> legacyPath >> legacyInterval;
  readInt(m_nCTSTrans);
  readInt(m_nDSRTrans);
  readInt(m_nRLSDTrans);
  readInt(m_nRINGTrans);
  archive >> m_dwRxQueueSize >> m_dwTxQueueSize >> m_dwCommEvQueueSize;
  readInt(m_bEnableRx);
  readInt(m_bEnableTx);
  // Schema 1 had one path for both sides and no records of the file objects, so the directions are
  // set here. Later schemas read the two legacy values only to get past them.
  if (schema == 1) {
    m_fileIn.SetPath(legacyPath);
    m_fileOut.SetPath(legacyPath);
    m_fileIn.SetPollInterval(legacyInterval);
    m_fileIn.SetDirection(CVxCommFileIO::kDirectionIn);
    m_fileOut.SetDirection(CVxCommFileIO::kDirectionOut);
  }
}
