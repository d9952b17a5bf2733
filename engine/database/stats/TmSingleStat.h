// One statistic of a team's row of the open game, found by TMID; a base for
// sports that keep team rows in a table of their own.
#pragma once

#include <cstdint>
#include <string>

#include "engine/database/stats/SingleStat.h"
#include "engine/foundation/types/CompID.h"
#include "engine/foundation/types/TmID.h"
#include "platform/db/Recordset.h"

class ITavrixDBTmSingleStat : public ITavrixDBSingleStat {
 public:
  explicit ITavrixDBTmSingleStat(std::string statName);
  ITavrixDBTmSingleStat(const ITavrixDBTmSingleStat&) = default;
  ~ITavrixDBTmSingleStat() override = default;

  uint32_t GetChangeMessage() const override;
  std::string GetFilter() override;
  std::string GetBasicFilter() override { return "TMID = %lu"; }
  // AddNew for the team, the competition (0 or -1: the open one) and the
  // period (0: the open one).
  virtual void AddNewRecord(platform::CDaoRecordset& recordset, const TTmID& team, TCompID competition, int period);
  virtual CTavrixDBRecordset& GetRecordset() = 0;
  virtual CTavrixDBRecordset& GetSnapshot() = 0;

  // As the player accessor's operations, for the team.
  int AddToStat(const TTmID& team, int amount);
  int SetStat(const TTmID& team, int value);
  int GetStat(const TTmID& team, int& value);

 private:
  bool Begin(const TTmID& team);
  int WriteStat(const TTmID& team, const SWrite& write);

  std::string m_sStatName;
  TTmID m_tmid;
};
