/*
 * Derives a period's number, name and statistics from its place in the list of periods. SetStats
 * adds or deletes the period's score row and adjusts the overtime count, then leaves the rest to
 * the engine period. The applied flag keeps either direction from being carried out twice in a
 * row.
 */
#include "soccer/sport/game/SocPeriod.h"

#include "platform/text/Text.h"
#include "soccer/sport/game/GameTables.h"
#include "soccer/sport/game/PeriodNumbersNum.h"

VX_IMPLEMENT_SERIAL(CVXSocPeriod, CTavrixPeriod, platform::VERSIONABLE_SCHEMA | 2);

using platform::CArchive;
using platform::Format;

namespace {

// Overtimes are counted past two periods, whatever the season's rules say.
constexpr int32_t kHalves = 2;

}  // namespace

CVXSocPeriod* CVXSocPeriod::Clone() const { return new CVXSocPeriod(*this); }

std::string CVXSocPeriod::GetString() const {
  // With two regular periods, position 2 gives "Period 2" and position 3 gives "Overtime 1".
  const int position = GetPeriodNum();
  if (CVXSocPeriodNumbersNum::RegularPeriods() < position)
    return Format("Overtime %d", position - kHalves);
  return Format("Period %d", position);
}

int CVXSocPeriod::GetPeriodNum() const { return NumberInList(); }

int32_t CVXSocPeriod::CountPeriods() const {
  // Only the periods behind this one need walking, as the last one's position is the count.
  const IQelLibEditableObject* last = this;
  while (last->GetNext()) last = last->GetNext();
  return last->NumberInList();
}

int CVXSocPeriod::SetStats(int sign) {
  IVXSocGameTables& tables = IVXSocGameTables::Get();
  const int period = GetPeriodNum();
  if (sign > 0) {
    if (GetStatsSet()) return 1;
    if (!tables.HasPeriodScore(period)) tables.AddPeriodScore(period);
    const int32_t periods = CountPeriods();
    // One or two periods store 0 overtimes, and three store 1.
    tables.SetNumPeriods(periods > kHalves ? periods - kHalves : 0);
  } else if (sign < 0) {
    if (!GetStatsSet()) return 1;
    tables.DeletePeriodScore(period);
    const int32_t periods = CountPeriods();
    const int32_t overtimes = tables.GetNumPeriods();
    // The second condition keeps the stored count from falling below 0.
    if (CVXSocPeriodNumbersNum(periods + 1).GetOvertimeNumber() > 0 && overtimes > 0)
      tables.SetNumPeriods(overtimes - 1);
  }
  return CTavrixPeriod::SetStats(sign);
}

// --- archive ---

void CVXSocPeriod::SerializeHeader(CArchive& archive) {
  archive.SerializeClass(VX_RUNTIME_CLASS(CTavrixPeriod));
  CTavrixPeriod::SerializeHeader(archive);
}

void CVXSocPeriod::SerializeFields(CArchive& archive) {
  CTavrixPeriod::SerializeFields(archive);
  if (archive.IsStoring()) {
    archive << kRecordVersion;
  } else {
    // The value is not used but must be taken off the archive, or the next read would start at the
    // wrong place.
    int32_t version;
    archive >> version;
  }
}
