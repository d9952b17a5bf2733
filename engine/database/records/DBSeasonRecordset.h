// A recordset on the season database.
#pragma once

#include "engine/database/records/DBRecordset.h"
#include "engine/database/seasondb/SeasonDBClient.h"

class CTavrixDBSeasonRecordset : public CTavrixDBRecordset {
 public:
  CTavrixDBSeasonRecordset() : CTavrixDBRecordset(GTavrixSeasonDBClient::GetSeasonDB()) {}
};
