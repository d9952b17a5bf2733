/*
 * Adds to, sets or reads one named number in a team's row of the open game. Each operation first
 * passes Begin, which remembers the team that GetFilter then puts into the row condition. Derived
 * classes supply the recordset and snapshot; the base's Write and Read do the work.
 */
#include "engine/database/stats/TmSingleStat.h"

#include "engine/database/records/ChangeCodes.h"

ITavrixDBTmSingleStat::ITavrixDBTmSingleStat(std::string statName) : m_sStatName(std::move(statName)) {}

uint32_t ITavrixDBTmSingleStat::GetChangeMessage() const { return kChangeSingleStat; }

std::string ITavrixDBTmSingleStat::GetFilter() { return FormatFilter(GetBasicFilter(), m_tmid.GetValue()); }

void ITavrixDBTmSingleStat::AddNewRecord(platform::CDaoRecordset& recordset, const TTmID& team, TCompID competition,
                                         int period) {
  AddKeyedRow(recordset, TTmID::kDBField, team.GetValue(), competition.GetValue(), period);
}

bool ITavrixDBTmSingleStat::Begin(const TTmID& team) {
  if (!IsGameOpen() || !team.IsValid()) return false;
  // Stored only after both checks, so a refused call keeps the earlier team.
  m_tmid = team;
  return true;
}

int ITavrixDBTmSingleStat::WriteStat(const TTmID& team, const SWrite& write) {
  if (!Begin(team)) return 0;
  const AddRow addRow = [this, &team](CTavrixDBRecordset& recordset) {
    // The zeros stand for the open competition and period.
    AddNewRecord(recordset, team, TCompID(0), 0);
  };
  return Write(GetRecordset(), GetSnapshot(), GetFilter(), m_sStatName, team.GetValue(), write, addRow, 0);
}

int ITavrixDBTmSingleStat::AddToStat(const TTmID& team, int amount) {
  return WriteStat(team, SWrite{SWrite::kAdd, amount});
}

int ITavrixDBTmSingleStat::SetStat(const TTmID& team, int value) { return WriteStat(team, SWrite{SWrite::kSet, value}); }

int ITavrixDBTmSingleStat::GetStat(const TTmID& team, int& value) {
  if (!Begin(team)) return 0;
  return Read(GetSnapshot(), GetFilter(), m_sStatName, value, 0);
}
