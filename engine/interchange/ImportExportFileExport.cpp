/*
 * Builds the text of a competition export as a header followed by sections, each filled from an
 * SQL query. The competition record is read first, because its home and visitor team ids feed the
 * queries. The full export writes TEAMS and ROSTERS to a file or to m_sBuffer, while the packed
 * one adds only TEAMS to the buffer.
 */
#include "engine/database/competitions/CompRec.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/interchange/ImportExportFile.h"
#include "platform/ui/Prompt.h"

namespace {

constexpr char kTeamsQuery[] = "SELECT * FROM %s WHERE [%s] = %d OR [%s] = %d";
// Baseball keeps a player's statistics in four tables in place of SEASON.
constexpr const char* kBaseballStatTables[] = {"STBATTING", "STFIELDING", "STPITCHING", "STPITCHING_GM"};

std::string TeamsQuery(const CTavrixDBCompRec& comp) {
  return platform::Format(kTeamsQuery, TTmID::kDBTable, TTmID::kDBField, comp.GetHomeTMID(), TTmID::kDBField,
                          comp.GetVisitorTMID());
}

}  // namespace

// Selects the active players of both teams, plus anyone with a statistics row for this
// competition. That second condition ignores team and PLRACTIVE, so a player who has since moved
// or gone inactive is still exported.
std::string CTavrixImportExportFile::BuildCompetitionRostersQuery(uint32_t homeTeam, uint32_t visitorTeam,
                                                                  uint32_t compId) {
  const auto playedIn = [compId](const char* table) {
    return platform::Format("[%s] IN(SELECT %s FROM [%s] WHERE [%s]=%d)", "PLRID", "PLRID", table, "COMPID",
                            compId);
  };
  std::string played;
  if (GTavrixNameGenerator::GetSportCode() == "BA") {
    // The separator is left out before the first table, so four tables give four IN tests joined
    // by three ORs.
    for (const char* table : kBaseballStatTables) played += (played.empty() ? "" : " OR ") + playedIn(table);
  } else {
    played = playedIn("SEASON");
  }
  return platform::Format("SELECT * FROM %s WHERE (([%s] = %d OR [%s] = %d) AND [%s] = YES) OR ", "ROSTERS",
                          "TMID", homeTeam, "TMID", visitorTeam, "PLRACTIVE") +
         played + " ORDER BY TMID";
}

int CTavrixImportExportFile::ExportTavrixCompetitionFile(const std::string& path, TCompID compId, int toFile) {
  if (toFile && !m_file.Create(path, CTavrixInterchangeFile::eWriteMode::kText)) {
    platform::ShowMessage("Export Error: File could not be opened!", {}, platform::MB_OK | platform::MB_ICONERROR);
    return 0;
  }
  std::string text = BuildExportFileHeader(kKindCompetitions);
  CTavrixDBCompRec comp(compId.GetValue());
  // The file is already open by now, so a failed lookup has to abort it before returning 0.
  if (!compId.IsValid() || !comp.GetRecord()) {
    m_file.Abort();
    return 0;
  }
  text += BuildExportSection(TeamsQuery(comp), "TEAMS");
  text += BuildExportSection(
      BuildCompetitionRostersQuery(comp.GetHomeTMID(), comp.GetVisitorTMID(), compId.GetValue()), "ROSTERS");
  if (toFile) {
    m_file.WriteString(text);
  } else {
    m_sBuffer += text;
  }
  return 1;
}

// The path and the last argument have no effect here; the result goes to m_sBuffer, which is left
// untouched on failure.
int CTavrixImportExportFile::ExportTavrixPackedCompetitionFile(const std::string&, TCompID compId, int) {
  std::string text = BuildExportFileHeader(kKindPlayByPlay);
  CTavrixDBCompRec comp(compId.GetValue());
  if (!compId.IsValid() || !comp.GetRecord()) return 0;
  m_sBuffer += text + BuildExportSection(TeamsQuery(comp), "TEAMS");
  return 1;
}
