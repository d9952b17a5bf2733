/*
 * Creates and loads competition records owned by the caller; NewCompRecord falls back to the base
 * class when the factory gives none, so ReadCompRecord uses its result without a null check.
 */
#include "engine/admin/games/GameRecords.h"

#include "engine/database/records/DBRecordFactoryClient.h"

namespace games_records {

std::unique_ptr<CTavrixDBCompRec> NewCompRecord() {
  std::unique_ptr<CTavrixDBCompRec> record(GTavrixDBRecordFactoryClient::NewCompetitionRecord());
  return record ? std::move(record) : std::make_unique<CTavrixDBCompRec>();
}

std::unique_ptr<CTavrixDBCompRec> ReadCompRecord(uint32_t compId) {
  std::unique_ptr<CTavrixDBCompRec> record = NewCompRecord();
  record->SetAutoNumber(compId);
  if (!record->GetRecord()) return nullptr;
  return record;
}

}  // namespace games_records
