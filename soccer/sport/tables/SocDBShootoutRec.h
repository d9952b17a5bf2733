// A SHOOTOUT row: one kick of a game's penalty shootout, keyed by COMPID and
// the kick's order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/foundation/types/CompID.h"
#include "engine/foundation/types/PlrID.h"
#include "soccer/sport/tables/SocDBKeyedRecord.h"

class CVXSocDBShootoutRec : public CVXSocDBKeyedRecord {
 public:
  enum eResult : int32_t { RESULT_NONE = 0, RESULT_MISSED = 1, RESULT_SCORED = 2 };

  CVXSocDBShootoutRec() = default;
  CVXSocDBShootoutRec(const CVXSocDBShootoutRec&) = default;
  CVXSocDBShootoutRec& operator=(const CVXSocDBShootoutRec&) = default;
  ~CVXSocDBShootoutRec() override = default;

  uint32_t GetChangeMessage() const override;
  int HasRequiredData() const override;
  void Reset() override { *this = CVXSocDBShootoutRec(); }
  int GetFields(CTavrixDBRecordset& recordset) override;
  std::string GetFilterString() const override;
  std::string GetTableName() const override { return "SHOOTOUT"; }
  int SetFields(CTavrixDBRecordset& recordset) const override;

  // The kicks of a game (the open game for 0 and -1), of one kicker when the
  // id is valid, in order; false when no game is known.
  static int GetArray(std::vector<CVXSocDBShootoutRec>& kicks, const TCompID& competition, const TPlrID& player);
  // The order of the open game's next kick: one above its highest (1 for the
  // first); 0 when the kicks cannot be read.
  static int32_t GetNextOrder();

  TCompID m_CompID;
  int32_t m_nOrd = 0;
  TPlrID m_PlrID;
  int32_t m_nResult = RESULT_NONE;

 protected:
  int HasKey() const override { return m_CompID.GetValue() != 0 && m_nOrd != 0; }
};
