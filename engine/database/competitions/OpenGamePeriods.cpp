/*
 * Supplies the period-entry role of the open game, falling back to a closed one.
 */
#include "engine/database/competitions/OpenGamePeriods.h"

#include "engine/database/records/DBRecordset.h"
#include "engine/foundation/opengame/OpenGameRolesClient.h"

namespace {

class CNoOpenGame : public ITavrixOpenGamePeriods {
 public:
  int GetOpenPeriod() const override { return 0; }
  CTavrixDBRecordset& GetActivePeriodScore() override { return m_closed; }

 private:
  CTavrixDBRecordset m_closed;  // never opened
};

}  // namespace

ITavrixOpenGamePeriods& ITavrixOpenGamePeriods::Get() {
  // Static because callers receive a reference to it, which must outlive this call.
  static CNoOpenGame noOpenGame;
  return GTavrixOpenGameRoles::Get<ITavrixOpenGamePeriods>(noOpenGame);
}
