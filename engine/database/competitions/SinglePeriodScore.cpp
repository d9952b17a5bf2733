/*
 * Finds the PERIODS row of one team and period in the recordset that the open game shares, then
 * reads or writes its score there. GetStat, SetStat and AddToStat each start with Begin, which
 * stores the team that GetFilter puts into the search text. SetStat edits the row found or has
 * AddNewRecord start one, then updates, posts the change and requeries. Database exceptions are
 * caught here, shown to the user and turned into 0.
 */
#include "engine/database/competitions/SinglePeriodScore.h"

#include "engine/database/competitions/OpenCompID.h"
#include "engine/database/competitions/OpenGamePeriods.h"
#include "engine/database/records/ChangeCodes.h"
#include "engine/database/records/DBRecordset.h"
#include "engine/database/teams/RecordFields.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "platform/text/Text.h"

namespace {

constexpr const char kPeriodNum[] = "PERIODNUM";
constexpr const char kScore[] = "SCORE";

// Leaves a pending AddNew or Edit.
void Abandon(platform::CDaoRecordset& recordset) {
  // CancelUpdate may throw as well. SetStat calls this from its catch block before it shows the
  // first error, so a second exception leaving here would hide that error.
  try {
    recordset.CancelUpdate();
  } catch (const platform::CException&) {
  }
}

}  // namespace

uint32_t CTavrixDBSinglePeriodScore::GetChangeMessage() const { return kChangePeriod; }

std::string CTavrixDBSinglePeriodScore::GetFilter() {
  return platform::Format("[%s]=%d and [%s]=%u", kPeriodNum, m_nPeriodNum, TTmID::kDBField, m_tmid.GetValue());
}

std::string CTavrixDBSinglePeriodScore::GetBasicFilter() {
  return std::string(kPeriodNum) + "= %d and " + TTmID::kDBField + "= %d";
}

// The team is stored even when the answer is false. The order of the tests matters: the recordset
// is asked for only once a game is known to be open.
bool CTavrixDBSinglePeriodScore::Begin(const TTmID& team) {
  m_tmid = team;
  // Without the open game's PERIODS dynaset no period score is read or written.
  return ITavrixOpenGame::IsGameOpen() && ITavrixOpenGamePeriods::Get().GetActivePeriodScore().IsOpen() &&
         team.IsValid();
}

int CTavrixDBSinglePeriodScore::GetStat(const TTmID& team, int& value) {
  if (!Begin(team)) return 0;
  try {
    CTavrixDBRecordset& recordset = ITavrixOpenGamePeriods::Get().GetActivePeriodScore();
    if (!recordset.FindFirst(GetFilter())) return 0;
    value = record_fields::GetLong(recordset, kScore);
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}

int CTavrixDBSinglePeriodScore::SetStat(const TTmID& team, int value) {
  if (!Begin(team)) return 0;
  CTavrixDBRecordset& recordset = ITavrixOpenGamePeriods::Get().GetActivePeriodScore();
  try {
    if (recordset.FindFirst(GetFilter())) {
      recordset.Edit();
    } else if (!AddNewRecord(recordset, team, open_game::OpenCompID(), m_nPeriodNum)) {
      // AddNewRecord can fail after its AddNew, which would leave a half-filled new row pending on
      // the shared recordset.
      Abandon(recordset);
      return 0;
    }
    recordset.SetFieldValue(kScore, platform::COleVariant(static_cast<int32_t>(value)));
    recordset.Update();
    PostChange(team.GetValue());
    recordset.Requery();
    return 1;
  } catch (const platform::CException& error) {
    Abandon(recordset);
    ShowExceptionMessage(error);
    return 0;
  }
}

// The value starts at 0 and GetStat leaves it so without a row: adding 1 then stores 1, while a
// stored 2 becomes 3.
int CTavrixDBSinglePeriodScore::AddToStat(const TTmID& team, int amount) {
  if (!Begin(team)) return 0;
  int value = 0;
  GetStat(team, value);
  return SetStat(team, value + amount);
}

int CTavrixDBSinglePeriodScore::AddNewRecord(platform::CDaoRecordset& recordset, const TTmID& team, TCompID competition,
                                             int period) {
  try {
    if (!competition.IsValid()) competition = open_game::OpenCompID();
    if (period == 0) period = ITavrixOpenGamePeriods::Get().GetOpenPeriod();
    recordset.AddNew();
    recordset.SetFieldValue(TCompID::kDBField, record_fields::LongValue(competition.GetValue()));
    recordset.SetFieldValue(kPeriodNum, platform::COleVariant(static_cast<int32_t>(period)));
    recordset.SetFieldValue(TTmID::kDBField, record_fields::LongValue(team.GetValue()));
    recordset.SetFieldValue(kScore, platform::COleVariant(static_cast<int32_t>(0)));
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}
