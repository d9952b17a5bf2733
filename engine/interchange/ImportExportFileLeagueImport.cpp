// The two league imports of season-to-date files (a team's file, a
// conference's file) and their import log. The teams and players of the file
// are mapped first and stay in the season whatever follows; the games and
// statistics are then replaced in one transaction, so a failure there leaves
// every game and statistics row as it was. The log is written after the
// commit, and only for a complete import.
#include <cstdlib>
#include <exception>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

#include <sys/stat.h>

#include "engine/database/compstats/SeasonTransaction.h"
#include "engine/database/conferences/Conference.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/interchange/ImportExportFile.h"
#include "platform/db/Transaction.h"
#include "platform/settings/IniFile.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

namespace fs = std::filesystem;

namespace {

// The bytes the header is read without: LF, CR, "<", ">", "{", "}", "[", "]".
constexpr const char kHeaderSkipped[] = "\n\r<>{}[]";
// The conference marker of a conference import.
constexpr uint32_t kConferenceImportMarker = 88888;
constexpr const char* kConferenceFileMark = "CST_";

std::string FormatLocalTime(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  char text[128] = {};
  std::strftime(text, sizeof text, "%c", &local);
  return text;
}

// The time the file was last modified, or an empty text when the file can't be examined.
std::string FileTimeText(const fs::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return {};
  return FormatLocalTime(status.st_mtime);
}

}  // namespace

// Takes the next to last tab-separated field of the header, which ends at the first ">". With "A",
// "B", "12,15" and "K" as fields, the last one is cut off and "12,15" is returned. A header
// without a tab, or with nothing before its last one, gives 0.
int CTavrixImportExportFile::ReadSeasonToDateHeaderIds(std::string& ids) {
  m_file.SeekToBegin();
  std::string header;
  ReadUntilChar(header, '>', kHeaderSkipped);
  const size_t kind = header.rfind('\t');
  if (kind == std::string::npos || kind == 0) return 0;
  header.erase(kind);
  const size_t field = header.rfind('\t');
  ids = header.substr(field == std::string::npos ? 0 : field + 1);
  return 1;
}

// The id in the header is the file's own id of the team. m_nTeamId stays 0 until the teams are
// mapped, and m_nConferenceId of 0 makes the later steps take the branch for a single team.
int CTavrixImportExportFile::ImportTavrixTeamSeasonToDateFile(int save) {
  std::string ids;
  if (!LoadEntireFile() || !ReadSeasonToDateHeaderIds(ids)) return 0;
  m_nImportTeamId = static_cast<uint32_t>(std::strtoul(ids.c_str(), nullptr, 10));
  m_nTeamId = 0;
  m_nConferenceId = 0;
  const int result = RunLeagueImport(
      [&] {
        // The teams come first: only then can the file's team id be turned into the season's. A
        // team that does not map ends the import before any game is touched.
        if (!ResolveRosterTeamsLeague()) return 0;
        m_nTeamId = GetMasterValueFromImportValue("TEAMS", "TMID", m_nImportTeamId);
        return m_nTeamId != 0 && ResolveTeamIdsLeague({}) && ResolveRosterPlayersLeague() ? 1 : 0;
      },
      save);
  // Success may be negative (see ImportLeagueGames), so the test is for not 0.
  if (result != 0) UpdateLogFileTeamSeasonToDate();
  return result;
}

// The marker is not used to look up a conference here; being nonzero, it makes the shared steps
// work on the list of header teams instead of on m_nTeamId.
int CTavrixImportExportFile::ImportTavrixConfSeasonToDateFile(int save) {
  m_nTeamId = 0;
  m_nConferenceId = kConferenceImportMarker;
  std::string ids;
  if (!LoadEntireFile() || !ReadSeasonToDateHeaderIds(ids)) return 0;
  const int result = RunLeagueImport(
      [&] { return ResolveRosterTeamsLeague() && ResolveTeamIdsLeague(ids) && ResolveRosterPlayersLeague() ? 1 : 0; },
      save);
  if (result != 0) UpdateLogFileConfSeasonToDate();
  return result;
}

// Runs the mapping and then the games inside an outer transaction. Errors are caught within it, so
// that control still reaches its commit and the mapped teams and players stay. The outer catch is
// for platform errors of that transaction itself and gives 0.
int CTavrixImportExportFile::RunLeagueImport(const std::function<int()>& mapTeamsAndPlayers, int save) {
  try {
    // Teams and players mapped are kept, also when a later step fails.
    CTavrixSeasonTransaction mapped;
    int result = 0;
    try {
      if (mapTeamsAndPlayers()) result = ImportLeagueGames(save);
    } catch (const platform::CException& error) {
      ShowExceptionMessage(error);
      result = 0;
    } catch (const std::exception& error) {
      platform::ShowMessage(error.what());
      result = 0;
    }
    mapped.Commit();
    return result;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
  }
  return 0;
}

// Returns 0 on failure, 1 when no game was added, and minus the number of new games otherwise, so
// three new games give -3. Leaving before the commit, by return or by exception, drops the changes
// to games and statistics.
int CTavrixImportExportFile::ImportLeagueGames(int save) {
  platform::CTransaction games(*GTavrixSeasonDBClient::GetSeasonDB());
  if (!ResolveCompetitionsLeague()) return 0;
  GetMasterIdsFromSection("COMPETITIONS", m_aCompIds);
  // Without save the games are still matched and added; only the rows of the sections from 3 on
  // are not written.
  if (save)
    for (int section = 3; section < m_sections.GetNumSections(); ++section) SaveGenericSection(section);
  // Runs after the sections, since the rows they save can leave a period with only one of its two
  // teams.
  BalancePeriodRecords();
  games.Commit();
  return m_nCompsImported > 0 ? -m_nCompsImported : 1;
}

fs::path CTavrixImportExportFile::GetImportLogPath() {
  return GTavrixNameGenerator::GetCommonTavrixAppPath() /
         ("ImpLog_" + GTavrixSeasonDBClient::GetOpenSeasonName() + ".txt");
}

// Writes only when a default import conference is found for the open season; the conference itself
// is not used further. The section name joins code, location and season id, as in
// "1234_Springfield_17".
void CTavrixImportExportFile::UpdateLogFileTeamSeasonToDate() {
  uint32_t conference = 0;
  if (!CTavrixConference::GetDefaultImport(GTavrixSeasonDBClient::GetOpenSeasonName(), &conference)) return;
  CTavrixDBTeamRec team(m_nTeamId);
  team.GetRecord();
  const std::string code =
      UseTeamCodeMode() ? team.m_sTeamCode : std::to_string(static_cast<uint32_t>(team.m_lCollegeID));
  WriteImportLogSection(code + "_" + team.m_sLocation + "_" + std::to_string(team.m_ulTmID));
}

// Names the log section after the part of the path behind the mark, less its last four characters:
// "CST_East.txt" gives "East". A path without the mark is used whole, and a remainder shorter than
// four characters gives an empty name.
void CTavrixImportExportFile::UpdateLogFileConfSeasonToDate() {
  const size_t mark = m_sPath.find(kConferenceFileMark);
  if (mark == std::string::npos) {
    WriteImportLogSection(m_sPath);
    return;
  }
  const std::string name = m_sPath.substr(mark + std::string(kConferenceFileMark).size());
  WriteImportLogSection(name.substr(0, name.size() < 4 ? 0 : name.size() - 4));
}

// The section name must differ from team to team or file to file, as the keys below are the same
// for all. The games added are the new ones only, while the number in the data file counts every
// record of section 2.
void CTavrixImportExportFile::WriteImportLogSection(const std::string& section) {
  platform::IniFile log(GetImportLogPath());
  log.WriteString(section, "Import File Date", FileTimeText(m_sPath));
  log.WriteString(section, "Last Successful Import Date", FormatLocalTime(std::time(nullptr)));
  log.WriteString(section, "Games Added On Last Import", std::to_string(m_nCompsImported));
  log.WriteString(section, "Number Games In Data File", std::to_string(m_sections.GetNumDataRecords(2)));
  log.WriteString(section, "Number Games In Database", "???");
}
