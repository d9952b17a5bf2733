// A PERIODTOTALS row: one team's totals of one period of a game, for the
// statistics the team earns beyond its players' (shots, corner kicks, saves,
// fouls), keyed by COMPID, PERIODNUM and TMID.
#pragma once

#include <cstdint>
#include <string>

#include "engine/foundation/types/CompID.h"
#include "engine/foundation/types/TmID.h"
#include "soccer/sport/tables/SocDBKeyedRecord.h"

class CVXSocDBPeriodTotRec : public CVXSocDBKeyedRecord {
 public:
  CVXSocDBPeriodTotRec() = default;
  CVXSocDBPeriodTotRec(const TCompID& competition, int32_t period, const TTmID& team)
      : m_CompID(competition), m_nPeriodNum(period), m_TmID(team) {}
  CVXSocDBPeriodTotRec(const CVXSocDBPeriodTotRec&) = default;
  CVXSocDBPeriodTotRec& operator=(const CVXSocDBPeriodTotRec&) = default;
  ~CVXSocDBPeriodTotRec() override = default;

  uint32_t GetChangeMessage() const override;
  int HasRequiredData() const override;
  void Reset() override { *this = CVXSocDBPeriodTotRec(); }
  int GetFields(CTavrixDBRecordset& recordset) override;
  std::string GetFilterString() const override;
  std::string GetTableName() const override { return "PERIODTOTALS"; }
  int SetFields(CTavrixDBRecordset& recordset) const override;

  TCompID m_CompID;
  int32_t m_nPeriodNum = 0;
  TTmID m_TmID;
  int32_t m_nSNOG = 0;
  int32_t m_nSOG = 0;
  int32_t m_nPost = 0;
  int32_t m_nCross = 0;
  int32_t m_nCK = 0;
  int32_t m_nSV = 0;
  int32_t m_nF = 0;

 protected:
  int HasKey() const override;
};
