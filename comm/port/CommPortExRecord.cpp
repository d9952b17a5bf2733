// The protocol port's stored settings, schema 3, after the base port's
// record; schemas 1 and 2 are read as they were.
#include "comm/port/CommPortEx.h"
#include "comm/trans/ObjectArray.h"
#include "platform/archive/Archive.h"

VX_IMPLEMENT_SERIAL(CVxCommPortEx, CVxCommPort, platform::VERSIONABLE_SCHEMA | 3);

namespace {

constexpr uint32_t kSchema = 3;

}  // namespace

void CVxCommPortEx::Serialize(platform::CArchive& archive) {
  CVxCommPort::Serialize(archive);
  if (archive.IsStoring()) {
    archive << kSchema;
    for (const auto* setting : {&m_nProtocol, &m_nMaxTransLength, &m_bTextMode, &m_nLineLength, &m_nTabSize,
                                &m_bRxCustomStandard, &m_bHandleRtdDirect}) {
      archive << int32_t{setting->load()};
    }
    comm_trans::WriteObjectArray(archive, m_transactions);
    return;
  }
  uint32_t schema = 0;
  archive >> schema;
  if (schema < 1 || schema > kSchema) return;
  // Schema 2 added the custom standard flag, schema 3 direct handling.
  std::vector<std::atomic<int>*> settings{&m_nProtocol, &m_nMaxTransLength, &m_bTextMode, &m_nLineLength,
                                          &m_nTabSize};
  if (schema >= 2) settings.push_back(&m_bRxCustomStandard);
  if (schema >= 3) settings.push_back(&m_bHandleRtdDirect);
  // A record that ends early raises before anything of this port changed.
  std::vector<int32_t> values(settings.size());
  for (int32_t& value : values) archive >> value;
  auto transactions = comm_trans::ReadObjectArray<CVxCommRxTrans>(archive);
  if (IsOpen()) return;  // an open port keeps its own, as with assignment
  for (size_t i = 0; i < settings.size(); ++i) *settings[i] = values[i];
  m_transactions = std::move(transactions);
}
