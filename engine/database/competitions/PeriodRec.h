// The record of one PERIODS row: one team's score in one period of a game.
// The row's key is competition, team and period number together.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/database/records/DBRecord.h"
#include "engine/foundation/types/CompID.h"
#include "engine/foundation/types/TmID.h"

class CTavrixDBPeriodRec : public ITavrixDBRecord {
 public:
  CTavrixDBPeriodRec() = default;
  CTavrixDBPeriodRec(uint32_t compId, uint32_t team, int32_t period, uint8_t score)
      : m_dwCompID(compId), m_dwTeamID(team), m_nPeriodNum(period), m_byScore(score) {}
  CTavrixDBPeriodRec(const CTavrixDBPeriodRec&) = default;
  CTavrixDBPeriodRec& operator=(const CTavrixDBPeriodRec&) = default;

  uint32_t GetChangeMessage() const override;
  // Without a row the score becomes 0.
  int GetRecord() override;
  int HasRequiredData() const override;
  void Reset() override { *this = CTavrixDBPeriodRec(); }
  platform::CDaoDatabase* GetDatabaseObject() const override;
  int GetFields(CTavrixDBRecordset& recordset) override;
  // "[COMPID]=c and [TMID]=t and [PERIODNUM] = p".
  std::string GetFilterString() const override;
  std::string GetTableName() const override;
  // Database errors reach the caller: AddRecord and SetRecord show them and
  // abandon the row, so a write that fails part-way stores nothing.
  int SetFields(CTavrixDBRecordset& recordset) const override;

  bool operator==(const CTavrixDBPeriodRec& other) const;
  bool operator!=(const CTavrixDBPeriodRec& other) const { return !(*this == other); }

  uint32_t GetCompID() const { return m_dwCompID; }
  void SetCompID(uint32_t compId) { m_dwCompID = compId; }
  uint32_t GetTeamID() const { return m_dwTeamID; }
  void SetTeamID(uint32_t team) { m_dwTeamID = team; }
  int32_t GetPeriodNum() const { return m_nPeriodNum; }
  void SetPeriodNum(int32_t period) { m_nPeriodNum = period; }
  uint8_t GetScore() const { return m_byScore; }
  void SetScore(uint8_t score) { m_byScore = score; }

  // The game's rows (the open game's for an invalid id), of one team when
  // the team is valid, by period number; TRUE when there is at least one.
  // Database errors reach the caller.
  static int GetArray(std::vector<CTavrixDBPeriodRec>& periods, TCompID competition, TTmID team);

 private:
  uint32_t m_dwCompID = 0;
  uint32_t m_dwTeamID = 0;
  int32_t m_nPeriodNum = 0;
  uint8_t m_byScore = 0;
};
