/*
 * Puts a HasKey check in front of the base record's add and set, so an incomplete key returns 0
 * before any base code runs.
 */
#include "soccer/sport/tables/SocDBKeyedRecord.h"

#include "engine/database/seasondb/SeasonDBClient.h"

int CVXSocDBKeyedRecord::AddRecord() { return HasKey() ? ITavrixDBRecord::AddRecord() : 0; }

int CVXSocDBKeyedRecord::SetRecord() { return HasKey() ? ITavrixDBRecord::SetRecord() : 0; }

int CVXSocDBKeyedRecord::DeleteRecord() { return DeleteRow(true); }

platform::CDaoDatabase* CVXSocDBKeyedRecord::GetDatabaseObject() const { return GTavrixSeasonDBClient::GetSeasonDB(); }
