// A GOALS row: one goal of a game with its scorer and up to two assists,
// keyed by its auto-number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/database/records/DBAutoNumberRecord.h"
#include "engine/foundation/types/CompID.h"
#include "engine/foundation/types/PlrID.h"

class CVXSocDbGoalRec : public ITavrixDBAutoNumberRecord {
 public:
  CVXSocDbGoalRec() = default;
  CVXSocDbGoalRec(const CVXSocDbGoalRec&) = default;
  CVXSocDbGoalRec& operator=(const CVXSocDbGoalRec&) = default;
  ~CVXSocDbGoalRec() override = default;

  uint32_t GetChangeMessage() const override;
  int HasRequiredData() const override;
  void Reset() override { *this = CVXSocDbGoalRec(); }
  platform::CDaoDatabase* GetDatabaseObject() const override;
  // GOALTIME loses its leading zeros ("05:03" reads 5:03, "00:45" reads
  // 0:45); GOALDESC its leading blanks.
  int GetFields(CTavrixDBRecordset& recordset) override;
  std::string GetTableName() const override { return "GOALS"; }
  // GOALTIME is trimmed and right-aligned in the column's width (its last
  // characters kept when longer); GOALDESC is trimmed.
  int SetFields(CTavrixDBRecordset& recordset) const override;
  uint32_t GetAutoNumber() const override { return m_dwGoalID; }
  std::string GetAutoNumberField() const override { return "GOALID"; }
  void SetAutoNumber(uint32_t key) override { m_dwGoalID = key; }

  virtual bool operator==(const CVXSocDbGoalRec& other) const;
  virtual bool operator!=(const CVXSocDbGoalRec& other) const { return !(*this == other); }

  // The goals of a game (the open game for 0 and -1), of one scorer when the
  // id is valid, in clock order; false when no game is known.
  static int GetArray(std::vector<CVXSocDbGoalRec>& goals, const TCompID& competition, const TPlrID& player);

  uint32_t m_dwGoalID = 0;
  TCompID m_CompID;
  TPlrID m_PlrID;
  int32_t m_nPeriod = 0;
  TPlrID m_Asst1ID;
  TPlrID m_Asst2ID;
  std::string m_sGoalTime;
  std::string m_sGoalDesc;
};
