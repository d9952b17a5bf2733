/*
 * Turns the selected conference into SQL criteria and runs the query that counts its teams' games.
 * LoadConferenceInfo fills m_Conference and both criteria, and GetTotalGamesRecordSet builds its
 * WHERE part from them, so the conference has to be loaded first. The counts land in two parallel
 * arrays, which GetGamesPlayed then searches by team id. FormatSQLBasic and PrintSubReportMinimums
 * need no conference, as they read only the report definition.
 */
#include "engine/reports/conference/ConfReport.h"

#include "engine/database/query/RecordSet.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/error/Exception.h"
#include "platform/text/Text.h"

namespace {

constexpr char kPrefix[] = "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;";

}  // namespace

CTavrixPOConfReport::CTavrixPOConfReport(int32_t reportId) : m_ConfReport(reportId), m_Conference(0, {}) {}

CTavrixPOConfReport::~CTavrixPOConfReport() = default;

void CTavrixPOConfReport::LoadConferenceInfo() {
  uint32_t conference = 0;
  if (!CVxRegistry().PoGetSelConf(&conference, {})) return;
  // The conference is set before the criteria because both team lists are read from it. Teams 3, 7
  // and 12 give "TEAMS.TMID IN (3,7,12)".
  m_Conference.Set(conference, GTavrixSeasonDBClient::GetOpenSeasonName());
  m_strTeamCriteria = std::string("TEAMS") + "." + "TMID" + " IN (" + m_Conference.GetTeamIdArrayAsString() + ")";
  m_strCompCriteria = std::string("SEASON") + "." + "COMPID" + " IN (" + GetConfCompIDString() + ")";
}

std::string CTavrixPOConfReport::GetWhereTeamidString() const {
  return std::string("ROSTERS") + "." + "TMID" + " IN (" + m_Conference.GetTeamIdArrayAsString() + ")";
}

void CTavrixPOConfReport::GetTotalGamesRecordSet(const std::string& season) {
  // Emptied before the query, so a season without rows leaves no counts from an earlier call and
  // GetGamesPlayed returns -1.
  m_aGamesPlayed.clear();
  m_aTeamIds.clear();
  CTavrixRecordSet query;
  query.OpenSeason(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
  const std::string database = GTavrixNameGenerator::GetSeasonDBPath(season).string();
  query.AddField("NUMBER", SQL_FIRST);
  query.AddField("TMID", SQL_FIRST);
  query.AddTable(database, "ROSTERS");
  query.AddTable(database, "SEASON", "PLRID", "ROSTERS", "PLRID");
  // Volleyball counts the games its statistics rows were played in.
  const bool volleyball = platform::CompareNoCase(GTavrixNameGenerator::GetSportAbbrev(), "VXVB") == 0;
  // The name is used both to sum the field and to read the sum back. COMPPLAYED needs the extra
  // table added below; PLAYED does not.
  const char* gamesField = volleyball ? "PLAYED" : "COMPPLAYED";
  query.AddField(gamesField, SQL_SUM);
  if (!volleyball) query.AddTableSeasonPlayed();
  query.AddGroupByField("PLRID", "SEASON");
  if (!m_strCompCriteria.empty()) query.AddWhereCriteria(m_strCompCriteria);
  query.AddWhereCriteria(GetWhereTeamidString());
  // The team's pseudo-player carries the team's statistics.
  query.AddWhereCriteria("NUMBER", " = '", "TM'");
  query.OpenBuildString(-1, 0);
  if (query.IsBOF() || query.IsEOF()) return;
  for (; !query.IsEOF(); query.MoveNext()) {
    // Both arrays grow together in each row, so one index pairs a team with its games.
    m_aTeamIds.push_back(static_cast<uint32_t>(query.GetFieldValueAsDouble("TMID")));
    m_aGamesPlayed.push_back(static_cast<uint32_t>(query.GetFieldValueAsDouble(gamesField)));
  }
}

int CTavrixPOConfReport::GetGamesPlayed(uint32_t team) const {
  for (size_t i = 0; i < m_aTeamIds.size(); ++i) {
    if (m_aTeamIds[i] == team && i < m_aGamesPlayed.size()) return static_cast<int>(m_aGamesPlayed[i]);
  }
  return -1;
}

void CTavrixPOConfReport::FormatSQLBasic(int subReport, CTavrixRecordSet* recordset) const {
  // The record set is closed and reset before the index is checked, so it has already lost its old
  // fields when the exception is thrown.
  recordset->Close();
  recordset->ResetAll();
  if (!m_ConfReport.IsValidSubReportIndex(subReport))
    throw platform::CException(platform::CException::Kind::Other, "Invalid argument.");
  m_ConfReport.GetPOColumnArray(subReport).FormatSQLBasic(*recordset, 0);
}

int CTavrixPOConfReport::PrintSubReportMinimums(int subReport, std::string& text, int perGame) {
  const std::string word = IsLowerBetter(subReport) ? "Max. " : "Min. ";
  // An empty string stands for "no minimum" in the branches below; a threshold of 0 counts as
  // none.
  const std::string average =
      m_ConfReport.GetMinAvgValue(subReport) > 0 ? word + m_ConfReport.GetMinAvgValueAsString(subReport) : "";
  const std::string percent =
      m_ConfReport.GetMinPercent(subReport) > 0 ? word + m_ConfReport.GetMinPercentAsString(subReport) : "";
  const std::string close = perGame ? "/game)" : ")";
  // "/game" belongs to the average only: 0.5 and 1.5 with perGame give "(Min. 0.500 and Min.
  // 1.5/game)", while the percent alone closes with a plain ")".
  if (!percent.empty() && !average.empty())
    text = kPrefix + ("(" + percent + " and " + average + close);
  else if (!average.empty())
    text = kPrefix + ("(" + average + close);
  else if (!percent.empty())
    text = kPrefix + ("(" + percent + ")");
  // With no minimum the caller's text is untouched, so this is the length of whatever it held
  // before.
  return static_cast<int>(text.size());
}
