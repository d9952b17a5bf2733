// The accessor of the open game's rows of the season statistics table: the
// path every entered play takes to the database. Works on the open game's
// dynaset, so a play costs one find, one edit or add and one update.
#pragma once

#include <cstdint>
#include <string>

#include "engine/database/stats/PlrSingleStat.h"

class CTavrixDBSeasonSingleStat : public ITavrixDBPlrSingleStat {
 public:
  // With `perPeriod` the row of the open period. Both key pointers given:
  // the rows are found by those key columns.
  CTavrixDBSeasonSingleStat(std::string statName, int perPeriod, const platform::StringArray* keyNames = nullptr,
                            const platform::StringArray* keyValues = nullptr);
  ~CTavrixDBSeasonSingleStat() override = default;

  uint32_t GetChangeMessage() const override;
  // The key filter, or "[PERIODNUM]=<open period> and PLRID = %lu" per
  // period, or "PLRID = %lu".
  std::string GetBasicFilter() override;
  // Both are the open game's statistics dynaset for this statistic.
  CTavrixDBRecordset& GetRecordset() override;
  CTavrixDBRecordset& GetSnapshot() override;

 protected:
  // "[PERIODNUM]=<period> and PLRID = %lu".
  static std::string PeriodFilter(int period);

 private:
  int32_t m_bPerPeriod;
};
