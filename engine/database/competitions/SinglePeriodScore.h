// One team's score in one period of the open game, read, set and added to
// through the open game's PERIODS recordset; live entry adds to it when a
// goal is scored. Works only while a game is open.
#pragma once

#include <cstdint>
#include <string>

#include "engine/database/records/DBBase.h"
#include "engine/foundation/types/CompID.h"
#include "engine/foundation/types/TmID.h"
#include "platform/db/Recordset.h"

class CTavrixDBSinglePeriodScore : public ITavrixDBBase {
 public:
  explicit CTavrixDBSinglePeriodScore(int period) : m_nPeriodNum(period) {}
  CTavrixDBSinglePeriodScore(const CTavrixDBSinglePeriodScore&) = default;
  CTavrixDBSinglePeriodScore& operator=(const CTavrixDBSinglePeriodScore&) = default;

  uint32_t GetChangeMessage() const override;

  // Each gives 0 when no game is open, the team is not valid or the
  // database fails. GetStat leaves the value unchanged without a row;
  // SetStat adds the row when missing and posts the change with the team.
  int GetStat(const TTmID& team, int& value);
  int SetStat(const TTmID& team, int value);
  // A missing row counts as 0.
  int AddToStat(const TTmID& team, int amount);

  // AddNew on the recordset with the competition (the open game's for an
  // invalid id), the period (the open period for 0), the team and score 0;
  // the caller calls Update.
  int AddNewRecord(platform::CDaoRecordset& recordset, const TTmID& team, TCompID competition, int period);

 protected:
  // "[PERIODNUM]=p and [TMID]=t" for the team of the last operation.
  virtual std::string GetFilter();
  // The filter text with its place holders.
  virtual std::string GetBasicFilter();

 private:
  // Stores the team; false when no game is open or the team is not valid.
  bool Begin(const TTmID& team);

  TTmID m_tmid;
  int32_t m_nPeriodNum;
};
