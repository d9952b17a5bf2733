// A CARDS row: one caution (yellow) or ejection (red) of a player, or of the
// team pseudo-player for coach and bench cards, keyed by its auto-number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/database/records/DBAutoNumberRecord.h"
#include "engine/foundation/types/CompID.h"
#include "engine/foundation/types/PlrID.h"

class CVXSocDbCardRec : public ITavrixDBAutoNumberRecord {
 public:
  enum eCardType : int32_t { CARD_YELLOW = 0, CARD_RED = 1 };

  CVXSocDbCardRec() = default;
  CVXSocDbCardRec(const CVXSocDbCardRec&) = default;
  CVXSocDbCardRec& operator=(const CVXSocDbCardRec&) = default;
  ~CVXSocDbCardRec() override = default;

  uint32_t GetChangeMessage() const override;
  int HasRequiredData() const override;
  void Reset() override { *this = CVXSocDbCardRec(); }
  platform::CDaoDatabase* GetDatabaseObject() const override;
  int GetFields(CTavrixDBRecordset& recordset) override;
  std::string GetTableName() const override { return "CARDS"; }
  // CARDTIME is written with "0" in front up to five characters ("05:03").
  int SetFields(CTavrixDBRecordset& recordset) const override;
  uint32_t GetAutoNumber() const override { return m_dwCardID; }
  std::string GetAutoNumberField() const override { return "CARDID"; }
  void SetAutoNumber(uint32_t key) override { m_dwCardID = key; }

  virtual bool operator==(const CVXSocDbCardRec& other) const;
  virtual bool operator!=(const CVXSocDbCardRec& other) const { return !(*this == other); }

  // The cards of a game (the open game for 0 and -1), of one player when the
  // id is valid, in clock order; false when no game is known.
  static int GetArray(std::vector<CVXSocDbCardRec>& cards, const TCompID& competition, const TPlrID& player);

  uint32_t m_dwCardID = 0;
  TCompID m_CompID;
  TPlrID m_PlrID;
  int32_t m_nPeriod = 0;
  std::string m_sCardTime;
  int32_t m_nCardType = CARD_YELLOW;
  std::string m_sCardDesc;
};
