#include "soccer/sport/tables/SocDBKeyedRecord.h"

#include "engine/database/seasondb/SeasonDBClient.h"

int CVXSocDBKeyedRecord::AddRecord() { return HasKey() ? ITavrixDBRecord::AddRecord() : 0; }

int CVXSocDBKeyedRecord::SetRecord() { return HasKey() ? ITavrixDBRecord::SetRecord() : 0; }

int CVXSocDBKeyedRecord::DeleteRecord() {
  try {
    if (Position().IsEmpty()) return 0;
  } catch (const platform::CException& error) {
    return Failed(error);
  }
  return ITavrixDBRecord::DeleteRecord();
}

platform::CDaoDatabase* CVXSocDBKeyedRecord::GetDatabaseObject() const { return GTavrixSeasonDBClient::GetSeasonDB(); }
