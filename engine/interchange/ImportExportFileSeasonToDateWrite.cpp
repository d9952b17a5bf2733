// The writer's pieces that only the season-to-date and league files use:
// sections of statistics queries and roster rows with player codes.
#include <cstdlib>
#include <map>
#include <optional>

#include "engine/database/conferences/Conference.h"
#include "engine/database/query/RecordSet.h"
#include "engine/database/records/DBGenericRecordset.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/values/OleVariant.h"
#include "engine/interchange/ImportExportFile.h"
#include "platform/ui/Prompt.h"
#include "platform/variant/OleDateTime.h"

namespace {

// The aggregate prefixes of a query's column names, in the order they are tried.
constexpr const char* kAggregatePrefixes[] = {"no", "sum", "min", "max", "avg", "fst", "lst", "cnt"};
constexpr char kTeamPlayerCode[] = "0TM";
// Codes that name no league member: the team part is then the college id.
constexpr int32_t kNonMemberCode = 99999;
constexpr char kCollegeIdCodePrefix[] = "JUC";
constexpr size_t kCodePartLength = 5;

std::string WithoutAggregatePrefix(const std::string& name) {
  for (const char* prefix : kAggregatePrefixes) {
    if (name.rfind(prefix, 0) == 0) return name.substr(std::char_traits<char>::length(prefix));
  }
  return name;
}

std::string LastCharacters(const std::string& text, size_t count) {
  return text.size() > count ? text.substr(text.size() - count) : text;
}

// The player part of a code: the id in five digits.
std::string PlayerCodePart(uint32_t plrid) { return LastCharacters("00000" + std::to_string(plrid), kCodePartLength); }

// The team part of a player code: the team code, or the college id for a
// non-member or a junior-college code; trimmed, its last five characters.
std::string TeamCodePart(const CTavrixDBTeamRec& team) {
  std::string code = team.m_sTeamCode;
  if (std::atol(code.c_str()) == kNonMemberCode || code.rfind(kCollegeIdCodePrefix, 0) == 0)
    code = platform::Format("%u", static_cast<uint32_t>(team.m_lCollegeID));
  return LastCharacters(platform::Trim(code), kCodePartLength);
}

// A date column as "%d/%d/%d %d:%d:%d", -1 for a part that does not convert.
std::string DateText(const platform::COleVariant& value) {
  const platform::COleDateTime date(value.GetDate());
  return platform::Format("%d/%d/%d %d:%d:%d", date.GetMonth(), date.GetDay(), date.GetYear(), date.GetHour(),
                          date.GetMinute(), date.GetSecond());
}

// The record lines of the rows whose values `line` gives (nullopt leaves the
// row out). They are gathered in an array and joined once, so a season's
// statistics never grow one text row by row; "[]" stands for no row.
template <typename Rows, typename Line>
std::string JoinRecordLines(Rows& rows, Line line) {
  platform::StringArray lines;
  lines.reserve(1000);
  if (!rows.IsBOF() || !rows.IsEOF()) rows.MoveFirst();
  for (; !rows.IsEOF(); rows.MoveNext()) {
    const std::optional<std::string> values = line();
    if (values) lines.push_back("[" + *values + "]\r\n");
  }
  if (lines.empty()) return "[]\r\n";
  return platform::Join(lines, {});
}

}  // namespace

std::string CTavrixImportExportFile::BuildExportTableHeader(CTavrixRecordSet& recordset, const std::string& tableName) {
  std::string header = "{" + tableName;
  for (int16_t column = 0; column < recordset.GetFieldCount(); ++column) {
    platform::CDaoFieldInfo info;
    recordset.GetFieldInfo(static_cast<int>(column), info);
    header += m_sSeparator + WithoutAggregatePrefix(info.m_strName);
  }
  return header + "}" + AppendCRLF(1, 1);
}

std::string CTavrixImportExportFile::BuildExportRecordsetData(CTavrixRecordSet& recordset, int teamPlayerIds,
                                                              const std::string& tableName) {
  const int playerColumn = teamPlayerIds ? recordset.GetFieldNumFromString(tableName + ".PLRID", {}) : -1;
  const int columns = recordset.GetFieldCount();
  return JoinRecordLines(recordset, [&]() -> std::optional<std::string> {
    std::string values;
    for (int column = 0; column < columns; ++column) {
      if (column) values += m_sSeparator;
      if (column == playerColumn) {
        const TPlrID player(static_cast<uint32_t>(recordset.GetFieldValueAsInt(column)));
        values += platform::Format("%u", player.GetTeam().GetTeamPlayer().GetValue());
      } else {
        values += BuildExportValueText(recordset.GetFieldValue(column));
      }
    }
    return values;
  });
}

std::string CTavrixImportExportFile::BuildExportRecordsetDataPlrCode(CTavrixDBGenericRecordset& recordset,
                                                                     uint32_t conferenceId) {
  CTavrixConference::IdArray conferenceTeams;
  if (conferenceId)
    CTavrixConference(conferenceId, GTavrixSeasonDBClient::GetOpenSeasonName()).GetTeamIdArray(conferenceTeams);
  const uint32_t exportedTeam = m_aHeaderTeamIds.empty() ? 0 : m_aHeaderTeamIds.front();

  const int16_t columns = recordset.GetFieldCount();
  int codeColumn = -1;
  std::vector<platform::CDaoFieldInfo> infos(static_cast<size_t>(columns));
  for (int16_t column = 0; column < columns; ++column) {
    recordset.GetFieldInfo(static_cast<int>(column), infos[static_cast<size_t>(column)]);
    if (platform::EqualsNoCase(infos[static_cast<size_t>(column)].m_strName, "TEAMCODE")) codeColumn = column;
  }

  std::map<uint32_t, std::string> teamParts;  // by TMID; " " for a missing team
  const auto teamPart = [&teamParts](uint32_t tmid) {
    const auto known = teamParts.find(tmid);
    if (known != teamParts.end()) return known->second;
    CTavrixDBTeamRec team(tmid);
    std::string part = " ";
    if (team.GetRecord()) {
      part = TeamCodePart(team);
    } else {
      platform::ShowMessage("Export Failed!!  Couldn't get team record...file will have incorrect data!", {},
                            platform::MB_OK | platform::MB_ICONERROR);
    }
    return teamParts[tmid] = part;
  };

  return JoinRecordLines(recordset, [&]() -> std::optional<std::string> {
    platform::COleVariant value;
    recordset.GetFieldValue("NUMBER", value);
    const bool teamPlayer = platform::EqualsNoCase(CTavrixOleVariant(value).GetValueAsString(0, 0), "TM");
    recordset.GetFieldValue("TMID", value);
    const uint32_t tmid = static_cast<uint32_t>(CTavrixOleVariant(value).GetValueAsInt());
    if (!teamPlayer && !(conferenceId ? ContainsValue(tmid, conferenceTeams) : tmid == exportedTeam))
      return std::nullopt;

    std::string values;
    for (int16_t column = 0; column < columns; ++column) {
      if (column) values += m_sSeparator;
      recordset.GetFieldValue(static_cast<int>(column), value);
      if (column == codeColumn) {
        const std::string stored = platform::Trim(CTavrixOleVariant(value).GetValueAsString(0, 0));
        if (teamPlayer) {
          values += kTeamPlayerCode;
        } else if (!stored.empty()) {
          values += BuildExportValueText(value);
        } else {
          recordset.GetFieldValue("PLRID", value);
          values += teamPart(tmid) + PlayerCodePart(static_cast<uint32_t>(CTavrixOleVariant(value).GetValueAsInt()));
        }
      } else if (value.vt == platform::VT_DATE) {
        values += DateText(value);
      } else {
        values += BuildExportValueText(value);
      }
    }
    return values;
  });
}
