/*
 * Reads or writes one named statistic column in a player's row. The public operations first call
 * Begin, which stores the player whose id GetFilter then puts into the filter. Filter and
 * recordsets, both supplied through virtual methods, then go to the inherited Read or Write;
 * PeekStat does its own search so that it can stay silent. The key lists matter for finding rows
 * only where a derived class builds its basic filter from them.
 */
#include "engine/database/stats/PlrSingleStat.h"

#include <stdexcept>

#include "engine/database/records/ChangeCodes.h"

ITavrixDBPlrSingleStat::ITavrixDBPlrSingleStat(std::string statName) : m_sStatName(std::move(statName)) {}

uint32_t ITavrixDBPlrSingleStat::GetChangeMessage() const { return kChangeSingleStat; }

std::string ITavrixDBPlrSingleStat::GetFilter() { return FormatFilter(GetBasicFilter(), m_plrid.GetValue()); }

void ITavrixDBPlrSingleStat::SetPrimaryKey(const platform::StringArray& names, const platform::StringArray& values) {
  // Checked before either list changes, because the loops below index both lists with the same
  // key.
  if (names.size() != values.size()) throw std::invalid_argument("key names and values differ in length");
  m_aKeyNames = names;
  m_aKeyValues = values;
}

void ITavrixDBPlrSingleStat::GetPrimaryKey(platform::StringArray& names, platform::StringArray& values) const {
  names = m_aKeyNames;
  values = m_aKeyValues;
}

std::string ITavrixDBPlrSingleStat::BuildPrimaryKeyFilter() const {
  std::string filter;
  for (size_t key = 0; key < m_aKeyNames.size(); ++key) {
    // The open game's recordset holds only its own competition's rows.
    if (platform::CompareNoCase(m_aKeyNames[key], TCompID::kDBField) == 0) continue;
    // Tests the text and not the index, so a skipped COMPID in first place leaves no leading
    // "and".
    if (!filter.empty()) filter += " and ";
    filter += " [" + m_aKeyNames[key] + "]=" + m_aKeyValues[key];
  }
  return filter;
}

void ITavrixDBPlrSingleStat::AddNewRecord(platform::CDaoRecordset& recordset) {
  recordset.AddNew();
  for (size_t key = 0; key < m_aKeyNames.size(); ++key) {
    recordset.SetFieldValue(m_aKeyNames[key], platform::COleVariant(m_aKeyValues[key]));
  }
}

void ITavrixDBPlrSingleStat::AddNewRecord(platform::CDaoRecordset& recordset, const TPlrID& player,
                                          TCompID competition, int period) {
  AddKeyedRow(recordset, TPlrID::kDBField, player.GetValue(), competition.GetValue(), period);
}

// Must run before GetFilter, which takes its id from m_plrid. A refused player leaves the earlier
// one in place.
bool ITavrixDBPlrSingleStat::Begin(const TPlrID& player) {
  if (!IsGameOpen() || !player.IsValid()) return false;
  m_plrid = player;
  return true;
}

int ITavrixDBPlrSingleStat::WriteStat(const TPlrID& player, const SWrite& write) {
  if (!Begin(player)) return 0;
  // Write calls this when the filter finds no row. The zeros stand for the open competition and
  // period, which AddKeyedRow fills in.
  const AddRow addRow = [this, &player](CTavrixDBRecordset& recordset) {
    if (HasKeys()) {
      AddNewRecord(recordset);
    } else {
      AddNewRecord(recordset, player, TCompID(0), 0);
    }
  };
  return Write(GetRecordset(), GetSnapshot(), GetFilter(), m_sStatName, player.GetValue(), write, addRow, 1);
}

int ITavrixDBPlrSingleStat::AddToStat(const TPlrID& player, int amount) {
  return WriteStat(player, SWrite{SWrite::kAdd, amount});
}

int ITavrixDBPlrSingleStat::SetStat(const TPlrID& player, int value) {
  return WriteStat(player, SWrite{SWrite::kSet, value});
}

int ITavrixDBPlrSingleStat::SetField(const TPlrID& player, const std::string& text) {
  return WriteStat(player, SWrite{SWrite::kText, 0, &text});
}

int ITavrixDBPlrSingleStat::GetStat(const TPlrID& player, int& value) {
  if (!Begin(player)) return 0;
  return Read(GetSnapshot(), GetFilter(), m_sStatName, value, 0);
}

int ITavrixDBPlrSingleStat::PeekStat(const TPlrID& player, int32_t& value) {
  value = 0;
  if (!Begin(player)) return 0;
  try {
    CTavrixDBRecordset& snapshot = GetSnapshot();
    if (!snapshot.FindFirst(GetFilter())) return 0;
    // Bypasses ReadColumn, so an empty column can be told from a stored 0 and a value such as
    // 40000 is not forced into 16 bits.
    platform::COleVariant held = snapshot.GetFieldValue(m_sStatName);
    if (held.vt == platform::VT_EMPTY || held.vt == platform::VT_NULL) return 0;
    held.ChangeType(platform::VT_I4);
    value = held.GetI4();
    return 1;
  } catch (const platform::CException&) {
    return 0;
  }
}

int ITavrixDBPlrSingleStat::GetStatAggregate(const TPlrID& player, int& value, eSQLAggregate kind) {
  if (!Begin(player)) return 0;
  // With rows of 4, 6 and 5, SQL_SUM gives 15 and returns 1; another kind leaves the first row's 4
  // in value and returns 0.
  return Read(GetSnapshot(), GetFilter(), m_sStatName, value, kind == SQL_SUM) && kind == SQL_SUM;
}
