#include "engine/interchange/LeagueSchoolCodes.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/database/schools/SchoolsDatabase.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {

// Whether a row meets the condition, whose one parameter is the value.
bool AnyRow(platform::CDatabase& database, const std::string& condition, const platform::COleVariant& value) {
  platform::CRecordset rows(&database);
  rows.Open(platform::dbOpenSnapshot,
            std::string("SELECT College_ID FROM ") + CTavrixSchoolsDatabase::kTableName + " WHERE " + condition, 0,
            {value});
  return !rows.IsEOF();
}

}  // namespace

CTavrixLeagueSchoolCodes::CTavrixLeagueSchoolCodes() {
  const std::filesystem::path path = CTavrixSchoolsDatabase::GetPath();
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return;
  auto database = std::make_unique<platform::CDatabase>();
  database->Open(path.string(), true);
  // The table must be there: a missing one raises now, not at the first code.
  platform::CRecordset probe(database.get());
  probe.Open(platform::dbOpenSnapshot, std::string("SELECT * FROM ") + CTavrixSchoolsDatabase::kTableName + " WHERE 0 = 1");
  probe.Close();
  m_database = std::move(database);
}

CTavrixLeagueSchoolCodes::~CTavrixLeagueSchoolCodes() = default;

bool CTavrixLeagueSchoolCodes::HasTeamCode(const std::string& code) const {
  // Without regard to case, whatever the column's collation.
  return m_database && AnyRow(*m_database, "UCase(TEAMCODE) = UCase(?)", platform::COleVariant(code));
}

bool CTavrixLeagueSchoolCodes::HasCollegeId(uint32_t collegeId) const {
  return m_database && AnyRow(*m_database, "College_ID = ?", platform::COleVariant(collegeId));
}
