// A league import's matching of the file's games to the season's: a game of
// the same home and visiting teams on the same day with the same score is
// the same game (games of one day ordered by their start hour); any other
// becomes a new game-totals box score. With "Delete To Date" on, the
// reporting team's games the file no longer has are deleted.
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/database/competitions/PeriodScoreRec.h"
#include "engine/database/compstats/CompetitionWrites.h"
#include "engine/database/lists/IdLists.h"
#include "engine/database/records/DBGenericRecordset.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/values/OleVariant.h"
#include "engine/interchange/ImportExportFile.h"
#include "platform/text/Text.h"
#include "platform/variant/OleDateTime.h"
#include "platform/variant/Variant.h"

namespace {

constexpr const char* kCompetitions = "COMPETITIONS";
constexpr const char* kPeriods = "PERIODS";

using SLeagueGame = CTavrixImportExportFile::SLeagueGame;

// The file's games as the last walk from record 0 read them.
std::vector<SLeagueGame>& FileGames() {
  // The list outlives the call: GetChronoOrderFromFile fills it at record 0 and reads it again for
  // the records after that.
  static std::vector<SLeagueGame> games;
  return games;
}

// Text that does not start with a number gives 0, which the callers treat as no id.
uint32_t ReadId(const std::string& text) { return static_cast<uint32_t>(std::atol(text.c_str())); }

// The day as yyyymmdd, -1 for a value that is no date.
int32_t DayOf(const platform::COleDateTime& date) {
  if (date.GetStatus() != platform::COleDateTime::valid) return -1;
  return date.GetYear() * 10000 + date.GetMonth() * 100 + date.GetDay();
}

// -1 for a time that can't be read, which sorts before midnight's hour 0.
int HourOf(const platform::COleDateTime& time) {
  return time.GetStatus() == platform::COleDateTime::valid ? time.GetHour() : -1;
}

uint32_t ReadColumnId(CTavrixDBGenericRecordset& rows, const char* column) {
  platform::COleVariant value;
  rows.GetFieldValue(std::string(column), value);
  return static_cast<uint32_t>(CTavrixOleVariant(value).GetValueAsInt());
}

// A date column's value; invalid for a Null or a value that is no date.
platform::COleDateTime ReadColumnDate(CTavrixDBGenericRecordset& rows, const char* column) {
  platform::COleVariant value;
  rows.GetFieldValue(std::string(column), value);
  platform::COleDateTime date;
  // The conversion changes the value in place, so the date is read from the same variant below. A
  // value that is already a date skips it.
  if (value.vt != platform::VT_DATE && !value.TryChangeType(platform::VT_DATE)) {
    date.SetStatus(platform::COleDateTime::invalid);
    return date;
  }
  return platform::COleDateTime(value.GetDate());
}

platform::COleDateTime ParseFileDate(const std::string& text) {
  platform::COleDateTime date;
  if (!date.ParseDateTime(text)) date.SetStatus(platform::COleDateTime::invalid);
  return date;
}

// Puts the positions in the order of their games' start hours, exchanging
// two whenever a later one starts in an earlier hour.
void OrderByStartHour(std::vector<uint32_t>& positions, const std::vector<SLeagueGame>& games) {
  // Only whole hours are compared: games at 13:05 and 13:45 count as equal, and a game without a
  // readable hour (-1) comes first. The positions are moved, while the games stay where they are.
  for (size_t k = 0; k < positions.size(); ++k)
    for (size_t l = k + 1; l < positions.size(); ++l)
      if (games[positions[l]].m_nStartHour < games[positions[k]].m_nStartHour) std::swap(positions[k], positions[l]);
}

}  // namespace

// Adds up the SCORE fields of the file's period rows for one game. Game and team ids are the
// file's own, not the season's. Home rows of 2, 0 and 3 give a home score of 5. Both scores are
// set to 0 first, so they are defined even when the result is 0 for a game without period rows.
int CTavrixImportExportFile::GetScoreOfCompFromFile(uint32_t compId, uint32_t homeTeam, uint32_t visitorTeam,
                                                    int* homeScore, int* visitorScore) {
  *homeScore = 0;
  *visitorScore = 0;
  const int section = m_sections.GetSectionNumFromString(kPeriods);
  if (section < 0) return 0;
  int found = 0;
  const int records = m_sections.GetNumDataRecords(section);
  for (int record = 0; record < records; ++record) {
    if (ReadId(m_sections.GetSectionData(section, "COMPID", record)) != compId) continue;
    found = 1;
    const uint32_t team = ReadId(m_sections.GetSectionData(section, "TMID", record));
    const int score = std::atoi(m_sections.GetSectionData(section, "SCORE", record).c_str());
    if (team == homeTeam) *homeScore += score;
    if (team == visitorTeam) *visitorScore += score;
  }
  return found;
}

// Gives the place, by start hour, of a record among itself and the later records with the same
// teams, day and score. Earlier records are left out because the caller has already dealt with
// them. Take two 5:3 games on one day, record 0 at 19 h and record 1 at 13 h: record 0 gets place
// 1, and record 1, then alone, gets place 0. The result is -2 when the file has no games section.
int CTavrixImportExportFile::GetChronoOrderFromFile(int record, int* homeScore, int* visitorScore) {
  const int section = m_sections.GetSectionNumFromString(kCompetitions);
  if (section < 0) return -2;
  std::vector<SLeagueGame>& games = FileGames();
  // Record 0 rebuilds the list for the file now loaded. A walk must therefore start at 0, or the
  // places come from the games of an earlier walk.
  if (record == 0) {
    games.clear();
    const int records = m_sections.GetNumDataRecords(section);
    for (int index = 0; index < records; ++index) {
      SLeagueGame game;
      game.m_nCompId = ReadId(m_sections.GetSectionData(section, "COMPID", index));
      game.m_nHomeTeam = ReadId(m_sections.GetSectionData(section, "H_TMID", index));
      game.m_nVisitorTeam = ReadId(m_sections.GetSectionData(section, "V_TMID", index));
      game.m_nDay = DayOf(ParseFileDate(m_sections.GetSectionData(section, "DATE", index)));
      game.m_nStartHour = HourOf(ParseFileDate(m_sections.GetSectionData(section, "STARTTIME", index)));
      games.push_back(game);
    }
  }
  // Out of range, the result is 0 and the scores are left as the caller set them.
  if (record < 0 || record >= static_cast<int>(games.size())) return 0;
  const SLeagueGame& own = games[record];
  GetScoreOfCompFromFile(own.m_nCompId, own.m_nHomeTeam, own.m_nVisitorTeam, homeScore, visitorScore);
  std::vector<uint32_t> group{static_cast<uint32_t>(record)};
  for (size_t later = record + 1; later < games.size(); ++later) {
    const SLeagueGame& other = games[later];
    if (other.m_nHomeTeam != own.m_nHomeTeam || other.m_nVisitorTeam != own.m_nVisitorTeam ||
        other.m_nDay != own.m_nDay)
      continue;
    int home = 0;
    int visitor = 0;
    // A later game without period rows does not join the group, even when the record's own score
    // is 0:0.
    if (GetScoreOfCompFromFile(other.m_nCompId, other.m_nHomeTeam, other.m_nVisitorTeam, &home, &visitor) &&
        home == *homeScore && visitor == *visitorScore)
      group.push_back(static_cast<uint32_t>(later));
  }
  // A record that is alone in its group has place 0, so no ordering is needed.
  if (group.size() < 2) return 0;
  OrderByStartHour(group, games);
  for (size_t place = 0; place < group.size(); ++place)
    if (group[place] == static_cast<uint32_t>(record)) return static_cast<int>(place);
  return 0;
}

// Collects the positions in games that match the record's teams, day and score, ordered by start
// hour, and returns how many there are. The file's team ids are first mapped to season ids, since
// games holds season ids. The score comes from the caller, who got it from GetChronoOrderFromFile.
// The positions hold only as long as games is not changed.
int CTavrixImportExportFile::GetChronoOrderFromMdb(int record, const std::vector<SLeagueGame>& games, int homeScore,
                                                   int visitorScore, std::vector<uint32_t>& out) {
  out.clear();
  const int section = m_sections.GetSectionNumFromString(kCompetitions);
  if (section < 0) return -2;
  const uint32_t home = GetMasterValueFromImportValue("TEAMS", "TMID", m_sections.GetSectionData(section, "H_TMID", record));
  const uint32_t visitor =
      GetMasterValueFromImportValue("TEAMS", "TMID", m_sections.GetSectionData(section, "V_TMID", record));
  const int32_t day = DayOf(ParseFileDate(m_sections.GetSectionData(section, "DATE", record)));
  for (size_t position = 0; position < games.size(); ++position) {
    const SLeagueGame& game = games[position];
    if (game.m_nHomeTeam == home && game.m_nVisitorTeam == visitor && game.m_nDay == day &&
        game.m_nHomeScore == homeScore && game.m_nVisitorScore == visitorScore)
      out.push_back(static_cast<uint32_t>(position));
  }
  OrderByStartHour(out, games);
  return static_cast<int>(out.size());
}

// Reads the season's games that the file may speak for: with a conference import, those in which a
// header team plays in either role, otherwise those of the reporting team. The scores are not
// taken from the game row but added up from its period rows, the same way GetScoreOfCompFromFile
// does it for the file, so that the two can be compared.
std::vector<CTavrixImportExportFile::SLeagueGame> CTavrixImportExportFile::LeagueCandidateGames() const {
  const std::string sql =
      m_nConferenceId != 0
          ? platform::Format("SELECT * FROM %s WHERE [%s] IN (%s) OR [%s] IN (%s)", kCompetitions, "V_TMID",
                             BuildCompIdArrayString(m_aHeaderTeamIds, ",").c_str(), "H_TMID",
                             BuildCompIdArrayString(m_aHeaderTeamIds, ",").c_str())
          : platform::Format("SELECT * FROM %s WHERE [%s] = %d OR [%s] = %d", kCompetitions, "V_TMID",
                             static_cast<int32_t>(m_nTeamId), "H_TMID", static_cast<int32_t>(m_nTeamId));
  std::vector<SLeagueGame> games;
  // An empty team list would make the query read IN (), which is not valid SQL, so the function
  // returns before the query is opened.
  if (m_nConferenceId != 0 && m_aHeaderTeamIds.empty()) return games;
  CTavrixDBGenericRecordset rows(sql, 0, 1);
  for (; !rows.IsEOF(); rows.MoveNext()) {
    SLeagueGame game;
    game.m_nCompId = ReadColumnId(rows, "COMPID");
    game.m_nHomeTeam = ReadColumnId(rows, "H_TMID");
    game.m_nVisitorTeam = ReadColumnId(rows, "V_TMID");
    game.m_nDay = DayOf(ReadColumnDate(rows, "DATE"));
    game.m_nStartHour = HourOf(ReadColumnDate(rows, "STARTTIME"));
    games.push_back(game);
  }
  // The recordset is closed before the period rows are read, one query for each game.
  rows.Close();
  for (SLeagueGame& game : games) {
    std::vector<CTavrixDBPeriodScoreRec> periods;
    CTavrixDBPeriodScoreRec::GetArray(periods, TCompID(game.m_nCompId));
    for (const CTavrixDBPeriodScoreRec& period : periods) {
      game.m_nHomeScore += period.GetHomeScore();
      game.m_nVisitorScore += period.GetVisitorScore();
    }
  }
  return games;
}

// Pairs each game record of the file with a season game or adds it as a new one. The teams must be
// mapped beforehand, because the matching uses their season ids. m_aCompIds starts with all
// candidates, matched or not, and grows by each new game.
int CTavrixImportExportFile::ResolveCompetitionsLeague() {
  const int section = m_sections.GetSectionNumFromString(kCompetitions);
  if (section < 0) return 0;
  if (m_nConferenceId == 0 && m_nTeamId == 0) return 0;
  std::vector<SLeagueGame> candidates = LeagueCandidateGames();
  m_aCompIds.clear();
  for (const SLeagueGame& game : candidates) m_aCompIds.push_back(game.m_nCompId);
  // A separate copy of the ids: those claimed by a record are taken out, and what remains at the
  // end are the games the file does not have.
  std::vector<uint32_t> unclaimed = m_aCompIds;

  const int records = m_sections.GetNumDataRecords(section);
  for (int record = 0; record < records; ++record) {
    int homeScore = 0;
    int visitorScore = 0;
    const int place = GetChronoOrderFromFile(record, &homeScore, &visitorScore);
    std::vector<uint32_t> matching;
    // The place must be a valid index into the matches. With place 1 and only one match in the
    // season, 1 > 1 is false and the record becomes a new game; with two matches the second is
    // taken.
    if (GetChronoOrderFromMdb(record, candidates, homeScore, visitorScore, matching) > place) {
      const uint32_t taken = candidates[matching[place]].m_nCompId;
      m_sections.SetMasterValue(section, record, taken);
      // A season game can be claimed once only, so it leaves the candidates. This shifts the
      // positions behind it, which is why the matches are worked out anew for each record.
      candidates.erase(candidates.begin() + matching[place]);
      std::erase(unclaimed, taken);
    } else {
      SaveNewCompetitionLeague(section, record);
    }
  }
  // Starts at 0, so games are deleted only when the setting says so. This has to wait until the
  // whole file has been walked, as a later record may still claim a game.
  int deleteToDate = 0;
  CVxRegistry().GetDeleteToDate(&deleteToDate);
  if (deleteToDate)
    for (const uint32_t game : unclaimed) competition_writes::Delete(TCompID(game));
  return 1;
}

// Adds the game row and takes its id into m_aCompIds. A row that could not be added (id 0) is
// neither listed nor counted. m_nCompsImported counts new games only, not matched ones, and
// ImportLeagueGames builds its result from it.
int CTavrixImportExportFile::SaveNewCompetitionLeague(int section, int record) {
  // Set in the section's data before the row is added, because the row is made from this record.
  m_sections.SetSectionData(section, "ENTRYMODE", record, "0");
  const uint32_t compId = AddCompetitionRow(section, record);
  if (compId == 0) return 0;
  m_aCompIds.push_back(compId);
  ++m_nCompsImported;
  return 1;
}
