// A player's statistics in one game: of the open or a given period, or the
// whole game summed per player.
#pragma once

#include <cstdint>
#include <string>

#include "engine/database/stats/DBStatRecord.h"
#include "engine/foundation/types/CompID.h"
#include "engine/foundation/types/PlrID.h"

class CTavrixDBPlrStatRecord : public ITavrixDBStatRecord {
 public:
  CTavrixDBPlrStatRecord() = default;
  CTavrixDBPlrStatRecord(const CTavrixDBPlrStatRecord&) = default;
  CTavrixDBPlrStatRecord& operator=(const CTavrixDBPlrStatRecord&) = default;

  uint32_t GetChangeMessage() const override;
  int HasRequiredData() const override { return m_plrid.IsValid(); }
  // "PLRID = p and " + GetSuperKeyFilter.
  std::string GetFilterString() const override;
  // "COMPID = c" (the open competition for 0 or -1), then " and PERIODNUM=p"
  // (the open period for 0), or " GROUP BY PLRID" for a period below 0.
  std::string GetSuperKeyFilter() const override;
  std::string GetTableName() const override { return m_sTableName; }
  ITavrixDBStatRecord* Clone() const override { return new CTavrixDBPlrStatRecord(*this); }
  // The grouped SELECT for a period below 0, else the plain one, with the
  // alias " SEASON".
  std::string GetFormatString() const override;

  TPlrID m_plrid;
  TCompID m_compid;
  // 0 the open period, above 0 that period, below 0 the whole game.
  int32_t m_nPeriod = 0;
  // Empty: the table SEASON.
  std::string m_sTableName;
};
