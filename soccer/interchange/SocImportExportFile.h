// The soccer program's import/export file: the engine's reader and writer
// of stat files with the soccer tables added to every competition export
// and the soccer parts of the imports. Built on the caller's stack for one
// operation.
//
// The class is laid out in blocks, one for each group of operations, each
// defined in its own file (SocImportExportFile<Group>.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/interchange/ImportExportFile.h"
#include "engine/reports/POColumnArray.h"
#include "soccer/interchange/SocXmlColumns.h"

class CTavrixPbpDoc;

class CVXSocImportExportFile : public CTavrixImportExportFile {
 public:
  CVXSocImportExportFile() = default;
  ~CVXSocImportExportFile() override = default;

  // ===== Competition export (SocImportExportFileExport.cpp)
 public:
  // The plain file: the engine's header, TEAMS and ROSTERS, then
  // COMPETITIONS, PERIODS, PERIODTOTALS, SEASON, CARDS, GOALS and SHOOTOUT
  // of the competition; to the file at the path when toFile is set (which
  // then replaces the file there), else appended to m_sBuffer. 1, or 0.
  int ExportTavrixCompetitionFile(const std::string& path, TCompID compId, int toFile) override;
  // The packed file: the engine's header and TEAMS, then ROSTERS,
  // COMPETITIONS and SHOOTOUT, a BEL and the game's play-by-play archive;
  // to the file at the path when toFile is set, else kept in the packed
  // buffer. 1, or 0 (a missing competition or archive, a file that cannot
  // be written).
  int ExportTavrixPackedCompetitionFile(const std::string& path, TCompID compId, int toFile) override;
  // The Base64 text of the competition for the central service: the packed
  // file of a play-by-play game, else the plain file; "" for an invalid id
  // or a play-by-play game without its archive.
  std::string GetTavrixCompetitionFile(TCompID compId);

 protected:
  // The section of the table's rows of the competition.
  std::string BuildCompetitionTableSection(const std::string& table, const TCompID& compId);

  // ===== Native competition import
 public:
  // Loads the play-by-play stream file of a packed import, rewrites it to
  // this season's ids and saves it as the imported game's play-by-play file
  // (SocImportExportFilePbpImport.cpp): 1, or 0 (no file is left then).
  int ImportTavrixSerializedPlayByPlay() override;

 private:
  // Teams, players and the competition id of every node to this season's;
  // no link to the exporting season's GOALS and CARDS rows, no play applied.
  void RewritePlayByPlayIds(CTavrixPbpDoc& document, uint32_t compId);

  // ===== XML files (Xml*.cpp)
 public:
  // Imports a soccer XML game file (root "sogame") of an accepted source:
  // converted into native text and imported as a native game, then its
  // period totals completed and shutouts offered. The new COMPID, or 0.
  int ImportCompetitionFileXML(const std::filesystem::path& path, int option);

 protected:
  // The root's start tag names an accepted source.
  int IsAcceptedSogameHeader();
  // The whole native text of the file at m_sPath; "" when it does not load
  // or a roster names one player twice.
  std::string ConvertSogameToNativeText();
  void ReadOvertimePeriods();
  std::string BuildSogameCompetitionRecord();
  std::string BuildSogamePeriodTotals(int team);
  std::string SumLineScoreCorners(int team) const;
  std::string SumLineScoreOffsides(int team) const;
  std::string BuildSogameSeason(int team);
  // The group's values, each after a TAB.
  std::string BuildSogameStatGroup(platform::CXmlNode player, const std::string& group,
                                   const platform::StringArray& names);
  std::string BuildSogameGoals();
  std::string BuildSogameCards();
  std::string BuildSogameShootout();
  // The import id of the name on the side of `vh` ("V" the visitors).
  std::string GetSogamePlayerId(const std::string& name, const std::string& vh);

 private:
  // TAB and the value's record text.
  static std::string Value(const std::string& text);
  std::optional<std::vector<platform::CXmlNode>> LinePeriods(int team) const;
  // An entry of the game (score, pen, kick) that names its player and side.
  struct SSogameEntry {
    platform::CXmlNode element;
    std::string name, vh;
  };
  std::vector<SSogameEntry> SogameEntries(const std::string& path) const;
  // The player's import id; "" after noting the entry when the side's
  // roster lacks the name.
  std::string EntryPlayerId(const std::string& name, const std::string& vh, const std::string& note);
  std::string SumLinePeriods(int team, const std::string& attribute) const;
  // An entry of the file whose player is on no roster, for the message after the import.
  void NoteUnresolvedEntry(const std::string& entry);
  // The new game's period totals and shutouts; a database error is raised.
  void FinishSogameImport(TCompID compId);

  // ===== Season and career XML files (SocXml*.cpp, SocCareer*.cpp)
 public:
  // The XML team season file: the engine's document with the team's, the
  // opponents' and the players' statistics, saved to the path; unless quiet,
  // asks whether to view it. 1, or 0 with no file written.
  int ExportTeamSeasonToDateXml(const std::string& path, const TTmID& team, int quiet);
  // The team career file of the season's folder with its report pages,
  // the index then opened. 1, or 0 when the engine's career steps fail.
  int ExportTavrixTeamCareerFile(const std::string& season, const TTmID& team) override;
  // One season's (or, with `totals`, the career's) statistics of the players
  // (`player` set) or of the team, handed to the engine's career writers.
  int FormatSQLCareerStatsXml(const tagCareerSeasonMap& entry, int, int player, const std::string& teamFilter,
                              int totals) override;
  // One element per row before the template "player", which then goes.
  int NcaaSeasonTotalsOutputStatsPlayers(CTavrixRecordSet* recordset) override;
  // Soccer games carry no attributes of their own: 1.
  int BuildXmlAttributesNcaaSeasonCompsSportSpecific(const CTavrixDBTeamRec& team, const CTavrixDBCompRec& comp,
                                                     platform::CXmlNode game) override;
  // The season file's statistics of the own side's players (`player` set) or
  // totals of either side, into the six groups; opens the outer record set.
  // 0 without a team.
  int FormatSQLSeasonStatsXml(CTavrixRecordSet& outer, int ownSide, int player);
  // Fills "totals" (own side) or "opponent": 1, or 0 without the element.
  int AddSeasonXmlTotals(int ownSide);
  int AddSeasonXmlPlayers();
  // The six groups of every row onto the element: 1, or 0 without either.
  int AddStatGroupsToXml(platform::CXmlNode element, CTavrixRecordSet* recordset);

 private:
  // The exporter's arrays of the six groups, general (the engine's career
  // columns) first.
  std::array<CTavrixPOColumnArray*, kVXSocXmlGroupCount> XmlStatGroups();
  // Empties the exporter's arrays and gives each the inner group as an outer
  // query reads it.
  void SetOuterStatGroups(const VXSocXmlGroups& inner);
  // The inner groups' select items over ROSTERS and the statistics table of
  // the season's database.
  static void SelectInnerStatGroups(const VXSocXmlGroups& inner, CTavrixRecordSet& query, const std::string& season,
                                    const std::string& statsTable);
  // The exporter's arrays' select items over the inner query.
  void SelectOuterStatGroups(CTavrixRecordSet& outer, CTavrixRecordSet& innerQuery);
  // The six groups of the record set's row onto the element.
  void WriteStatGroups(platform::CXmlNode element, CTavrixRecordSet* recordset);
  // Writes the report pages into the season's folder and renders the
  // reports from the career document beside them.
  void WriteCareerReportPages(const std::filesystem::path& folder);
  void RenderCareerReportPages(const std::filesystem::path& folder);
  // Opens the file as the desktop opens it, through the main window.
  static void OpenWithShell(const std::filesystem::path& file);

  CTavrixPOColumnArray m_colsShots;
  CTavrixPOColumnArray m_colsGoalType;
  CTavrixPOColumnArray m_colsCautions;
  CTavrixPOColumnArray m_colsMisc;
  CTavrixPOColumnArray m_colsGoalie;

  // ===== Season-to-date, MaxPreps and league statistics (SocSeasonToDate*.cpp, SocMaxPreps*.cpp, SocLeagueQueries*.cpp)
 public:
  using CTavrixImportExportFile::ExportTavrixConfSeasonToDateFile;
  using CTavrixImportExportFile::ExportTavrixTeamSeasonToDateFile;
  // The format number of the season XML team file.
  static constexpr int kSeasonXmlFormat = 1;

  // The team file: native (any format but 1) or the season XML file
  // (format 1). The native file ends with "Successfully exported file!!!",
  // quiet or not. 1, or 0.
  int ExportTavrixTeamSeasonToDateFile(const std::string& path, const TTmID& team, int format, int quiet);
  // The conference file, native only (format 1 gives 0). 1, or 0.
  int ExportTavrixConfSeasonToDateFile(const std::string& path, uint32_t conferenceId, int format);
  // Adds to the record set the game-by-game statistics of the team's players
  // (own side; the conference's when the team is not valid) or of everybody
  // else in the same games (opponents' side, one row per game), over the one
  // competition when it is valid, else over m_aCompIds. Does not open it.
  void FormatSQLSeasonToDateStats(CTavrixRecordSet& recordset, const TTmID& team, int ownSide, TCompID compId);

  // The team's player lines of the game in a MaxPreps file. 1, or 0 when the
  // file cannot be opened.
  int ExportMaxPrepsCompetitionFile(const std::string& path, TCompID compId, const TTmID& team) override;
  // The player's value fields of the game, each after "|".
  std::string GetMaxPrepsPlayerStats(TCompID compId, TPlrID player);

  // The league statistics query of the kind for the text "<team id>
  // <competition ids>", returned in the text; false and an empty text for a
  // kind soccer does not answer.
  bool Process3Xml(uint32_t kind, std::string& text);

 private:
  // The native sections after the engine's part, the success message; 1.
  int WriteSeasonToDateGames(const TTmID& team);
  // The SEASON or Opponents.SEASON section of the statistics query.
  std::string BuildSeasonToDateStatsSection(const TTmID& team, int ownSide);

  // ===== Data members
 public:
  // The packed file an export to memory built; empty until then.
  std::vector<uint8_t> m_aPackedBuffer;
  // Periods beyond the two halves in the visiting line score of the last import.
  int32_t m_nOvertimePeriods = 0;
  platform::StringArray m_aUnresolvedXmlEntries;
};
