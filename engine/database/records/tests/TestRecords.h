// Two small records for the tests: a team on TEAMS keyed by its auto-number,
// and a plain player record on ROSTERS selected by last name, whose SetFields
// can be made to fail.
#pragma once

#include <string>

#include "engine/database/records/ChangeCodes.h"
#include "engine/database/records/DBAutoNumberRecord.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "platform/db/SqlQuote.h"

namespace dbcore_testing {

// A value that is not text, such as a null column, gives an empty string.
inline std::string TextOf(const platform::COleVariant& value) {
  return value.vt == platform::VT_BSTR ? value.GetText() : std::string();
}

// Its key is both the filter and the auto-number: once SetAutoNumber has stored a new row's key,
// the same object selects that row for later loads, edits and deletes.
class TeamRecord : public ITavrixDBAutoNumberRecord {
 public:
  // Another table name lets a test see what happens when the season lacks the table.
  explicit TeamRecord(uint32_t key = 0, std::string table = "TEAMS") : m_key(key), m_table(std::move(table)) {}

  uint32_t GetChangeMessage() const override { return kChangeTeam; }
  int HasRequiredData() const override { return !m_abbrev.empty(); }
  platform::CDaoDatabase* GetDatabaseObject() const override { return GTavrixSeasonDBClient::GetSeasonDB(); }
  int GetFields(CTavrixDBRecordset& recordset) override {
    m_key = static_cast<uint32_t>(recordset.GetFieldValue("TMID").GetI4());
    m_abbrev = TextOf(recordset.GetFieldValue("ABBREV"));
    m_location = TextOf(recordset.GetFieldValue("LOCATION"));
    return 1;
  }
  std::string GetTableName() const override { return m_table; }
  int SetFields(CTavrixDBRecordset& recordset) const override {
    // TMID is left out because the database assigns it. Writing by name stores an empty text as
    // one space, so an empty location does not come back empty.
    recordset.SetFieldValue("ABBREV", m_abbrev);
    recordset.SetFieldValue("LOCATION", m_location);
    return 1;
  }
  uint32_t GetAutoNumber() const override { return m_key; }
  std::string GetAutoNumberField() const override { return "TMID"; }
  void SetAutoNumber(uint32_t key) override { m_key = key; }
  using ITavrixDBRecord::GetFormatString;

  uint32_t m_key;
  std::string m_table;
  std::string m_abbrev;
  std::string m_location;
};

// Has no key, only the last name as its filter, so several rows may match and the operations work
// on the first. Changing m_lastName points the record at another row.
class PlayerRecord : public ITavrixDBRecord {
 public:
  explicit PlayerRecord(std::string lastName = {}) : m_lastName(std::move(lastName)) {}

  uint32_t GetChangeMessage() const override { return kChangePlayer; }
  int HasRequiredData() const override { return !m_lastName.empty(); }
  // Keeps the last name, so the filter still selects the same row.
  void Reset() override { m_firstName.clear(); }
  platform::CDaoDatabase* GetDatabaseObject() const override { return GTavrixSeasonDBClient::GetSeasonDB(); }
  int GetFields(CTavrixDBRecordset& recordset) override {
    m_firstName = TextOf(recordset.GetFieldValue("FIRSTNAME"));
    return 1;
  }
  // Quoting keeps an apostrophe, as in O'Neil, from ending the SQL text early.
  std::string GetFilterString() const override { return "[LASTNAME]=" + platform::QuoteSqlText(m_lastName); }
  std::string GetTableName() const override { return "ROSTERS"; }
  int SetFields(CTavrixDBRecordset& recordset) const override {
    recordset.SetFieldValue("LASTNAME", m_lastName);
    recordset.SetFieldValue("FIRSTNAME", m_firstName);
    // The values are already in the pending row when this is returned, so a 0 tests that the
    // caller cancels the add or edit.
    return m_setFieldsResult;
  }

  std::string m_lastName;
  std::string m_firstName;
  int m_setFieldsResult = 1;
};

}  // namespace dbcore_testing
