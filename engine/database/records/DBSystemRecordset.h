// A recordset for the system tables; they live in the season database too,
// so it works on the same database object as CTavrixDBSeasonRecordset.
#pragma once

#include "engine/database/records/DBRecordset.h"
#include "engine/database/seasondb/SeasonDBClient.h"

class CTavrixDBSystemRecordset : public CTavrixDBRecordset {
 public:
  CTavrixDBSystemRecordset() : CTavrixDBRecordset(GTavrixSeasonDBClient::GetSeasonDB()) {}
};
