/*
 * Maps one team's score in one period between its PERIODS row and memory. Competition, team and
 * period number identify the row, and GetFilterString turns them into the condition that selects
 * it. GetArray reads the rows of a whole game, falling back to the open game when no valid
 * competition is given.
 */
#include "engine/database/competitions/PeriodRec.h"

#include "engine/database/competitions/OpenCompID.h"
#include "engine/database/records/ChangeCodes.h"
#include "engine/database/records/DBSeasonRecordset.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/RecordFields.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "platform/text/Text.h"

namespace {

constexpr const char kTable[] = "PERIODS";
constexpr const char kPeriodNum[] = "PERIODNUM";
constexpr const char kScore[] = "SCORE";

}  // namespace

uint32_t CTavrixDBPeriodRec::GetChangeMessage() const { return kChangePeriod; }

int CTavrixDBPeriodRec::GetRecord() {
  const int result = ITavrixDBRecord::GetRecord();
  // Only the score is cleared. The three key values stay, so the same record can still be filled
  // in and added.
  if (!result) m_byScore = 0;
  return result;
}

// A score of 0 is valid data; only the key must be complete, with periods counted from 1.
int CTavrixDBPeriodRec::HasRequiredData() const { return m_dwCompID != 0 && m_dwTeamID != 0 && m_nPeriodNum > 0; }

platform::CDaoDatabase* CTavrixDBPeriodRec::GetDatabaseObject() const { return GTavrixSeasonDBClient::GetSeasonDB(); }

std::string CTavrixDBPeriodRec::GetTableName() const { return kTable; }

// Competition 12, team 7 and period 2 give "[COMPID]=12 and [TMID]=7 and [PERIODNUM] = 2".
std::string CTavrixDBPeriodRec::GetFilterString() const {
  return platform::Format("[%s]=%u and [%s]=%u and [%s] = %d", TCompID::kDBField, m_dwCompID, TTmID::kDBField,
                          m_dwTeamID, kPeriodNum, m_nPeriodNum);
}

int CTavrixDBPeriodRec::GetFields(CTavrixDBRecordset& recordset) {
  try {
    m_dwCompID = record_fields::GetULong(recordset, TCompID::kDBField);
    m_nPeriodNum = record_fields::GetLong(recordset, kPeriodNum);
    m_dwTeamID = record_fields::GetULong(recordset, TTmID::kDBField);
    // The score is held in one byte, so its range is 0 to 255.
    m_byScore = static_cast<uint8_t>(record_fields::GetLong(recordset, kScore));
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}

// The key columns are written along with the score, since none of them is filled in by the
// database.
int CTavrixDBPeriodRec::SetFields(CTavrixDBRecordset& recordset) const {
  recordset.SetFieldValue(TCompID::kDBField, record_fields::LongValue(m_dwCompID));
  recordset.SetFieldValue(kPeriodNum, platform::COleVariant(m_nPeriodNum));
  recordset.SetFieldValue(TTmID::kDBField, record_fields::LongValue(m_dwTeamID));
  recordset.SetFieldValue(kScore, platform::COleVariant(m_byScore));
  return 1;
}

// Compares the score as well as the key, so two records of the same row differ once a score has
// changed.
bool CTavrixDBPeriodRec::operator==(const CTavrixDBPeriodRec& other) const {
  return m_dwTeamID == other.m_dwTeamID && m_byScore == other.m_byScore && m_dwCompID == other.m_dwCompID &&
         m_nPeriodNum == other.m_nPeriodNum;
}

int CTavrixDBPeriodRec::GetArray(std::vector<CTavrixDBPeriodRec>& periods, TCompID competition, TTmID team) {
  periods.clear();
  if (!competition.IsValid()) competition = open_game::OpenCompID();
  // Still invalid means that no game is open either; the list is then empty.
  if (!competition.IsValid()) return 0;

  CTavrixDBSeasonRecordset recordset;
  // Filter and sort must be in place before Open. Competition 12 with team 7 gives "[COMPID]=12
  // and [TMID]=7", and without a valid team the rows of both sides are read.
  recordset.m_strFilter = platform::Format("[%s]=%u", TCompID::kDBField, competition.GetValue());
  if (team.IsValid()) recordset.m_strFilter += platform::Format(" and [%s]=%u", TTmID::kDBField, team.GetValue());
  // Sorted by period alone, so callers must not rely on which team comes first within a period.
  recordset.m_strSort = kPeriodNum;
  recordset.Open(platform::dbOpenDynaset, std::string("SELECT * FROM ") + kTable, 0);
  CTavrixDBPeriodRec period;
  for (; !recordset.IsEOF(); recordset.MoveNext()) {
    period.GetFields(recordset);
    periods.push_back(period);
  }
  return periods.empty() ? 0 : 1;
}
