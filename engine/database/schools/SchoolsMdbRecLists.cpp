// The loaders of a league's rows, the parser of the central service's school
// list and the merge of that list into the table.
#include "engine/database/schools/SchoolsMdbRec.h"

#include <algorithm>
#include <cstddef>

#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/db/DaoTypes.h"
#include "platform/db/Transaction.h"
#include "platform/settings/IniFile.h"

using Schools = std::vector<CTavrixDBSchoolsMdbRec>;

namespace {

// The fields of one school in the service's list.
constexpr size_t kFieldsPerSchool = 5;

// Makes the current rows those of the list: a row whose team code the list
// holds is rewritten when it differs, the other rows are deleted, and the
// schools left in the list are added.
void MergeRows(Schools current, Schools added) {
  for (size_t i = current.size(); i-- > 0;) {
    const auto match = std::find_if(added.begin(), added.end(), [&](const CTavrixDBSchoolsMdbRec& school) {
      return school.GetTeamCode() == current[i].GetTeamCode();
    });
    if (match == added.end()) continue;
    if (!(*match == current[i])) match->SetRecord();
    added.erase(match);
    current.erase(current.begin() + static_cast<std::ptrdiff_t>(i));
  }
  for (CTavrixDBSchoolsMdbRec& row : current) row.DeleteRecord();
  for (CTavrixDBSchoolsMdbRec& school : added) school.AddRecord();
}

}  // namespace

int CTavrixDBSchoolsMdbRec::GetArray(Schools& schools, const std::string& league, const platform::StringArray* sort) {
  schools.clear();
  if (!GTavrixSeasonDBClient::IsSeasonOpen()) return 0;
  try {
    CTavrixDBRecordset recordset(GTavrixSeasonDBClient::GetSeasonDB());
    if (sort) recordset.m_strSort = platform::Join(*sort, ", ");
    OpenSchools(recordset, platform::dbOpenForwardOnly, league);
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
      CTavrixDBSchoolsMdbRec school;
      if (!school.GetFields(recordset)) {
        schools.clear();
        return 0;
      }
      schools.push_back(school);
    }
    return 1;
  } catch (const platform::CException& error) {
    schools.clear();
    ShowExceptionMessage(error);
    return 0;
  }
}

int CTavrixDBSchoolsMdbRec::GetArrayCollegeIds(std::vector<uint32_t>& ids, const std::string& league,
                                               const platform::StringArray* sort) {
  ids.clear();
  Schools schools;
  if (!GetArray(schools, league.empty() ? "ZOVAZ" : league, sort)) return 0;
  for (const CTavrixDBSchoolsMdbRec& school : schools) ids.push_back(school.GetCollegeID());
  return 1;
}

int CTavrixDBSchoolsMdbRec::GetArrayTeamCodes(platform::StringArray& codes, const std::string& league,
                                              const platform::StringArray* sort) {
  codes.clear();
  Schools schools;
  if (!GetArray(schools, league, sort)) return 0;
  for (const CTavrixDBSchoolsMdbRec& school : schools) codes.push_back(school.GetTeamCode());
  return 1;
}

int CTavrixDBSchoolsMdbRec::IsValidTeamCode(const std::string& league, const std::string& code) {
  if (!GTavrixSeasonDBClient::IsSeasonOpen() || platform::Trim(code).empty()) return 0;
  Schools schools;
  GetArray(schools, league, nullptr);
  return std::any_of(schools.begin(), schools.end(),
                     [&](const CTavrixDBSchoolsMdbRec& school) { return school.GetTeamCode() == code; })
             ? 1
             : 0;
}

int CTavrixDBSchoolsMdbRec::LoadArrayFromIsapi(const std::string& league, const std::string& reply,
                                               Schools& schools) {
  schools.clear();
  if (reply.size() < 2 || reply.front() != '[' || reply.back() != ']') return 0;
  platform::StringArray tokens;
  for (std::string& token : platform::Split(std::string_view(reply).substr(1, reply.size() - 2), '\t')) {
    if (!token.empty()) tokens.push_back(std::move(token));
  }
  // A last group of fewer than five tokens is incomplete and dropped.
  for (size_t first = 0; first + kFieldsPerSchool <= tokens.size(); first += kFieldsPerSchool) {
    CTavrixDBSchoolsMdbRec school(kUnknownCollegeId, tokens[first]);
    school.m_sCollegeName = tokens[first + 1];
    school.m_sCollegeShortName = tokens[first + 2];
    school.m_sCity = tokens[first + 3];
    school.m_sState = tokens[first + 4];
    school.m_sMascot = " ";
    school.m_sLeague = league;
    schools.push_back(school);
  }
  return 1;
}

int CTavrixDBSchoolsMdbRec::UpdateDatabaseFromArray(const std::string& league, const Schools& schools) {
  if (league.empty() || schools.size() < 2) return 0;
  // Without the current rows the merge would add the whole list a second time.
  Schools current;
  if (!GetArray(current, league, nullptr)) return 0;
  try {
    // One transaction for speed; each step shows its own errors and the
    // steps that succeeded are kept.
    platform::CTransaction transaction(*GTavrixSeasonDBClient::GetSeasonDB());
    MergeRows(std::move(current), schools);
    transaction.Commit();
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
  const std::string season = GTavrixSeasonDBClient::GetOpenSeasonName();
  platform::IniFile(GTavrixNameGenerator::GetConfigIniSeasonPath(season)).WriteString("ZovazSync",
                                                                                      "MasterCollegeIdVer", "0");
  return 1;
}
