// The report writer: the base of every report and page. One object writes one
// HTML file through its markup generator, with the writers of tables, rows,
// cells and headings, the header with the user's titles and logo, the footer,
// the output paths and the choices of the working set (the report collection
// with the empty name), and hands the finished file to the desktop.
//
// Texts from the database or the settings are escaped where a writer formats
// them itself; the texts a caller hands to a cell or heading writer are markup
// and are written as given.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/foundation/types/CompID.h"
#include "engine/foundation/types/PlrID.h"
#include "engine/foundation/types/TmID.h"
#include "engine/reports/HTMLCell.h"
#include "engine/reports/StringGeneratorHTML.h"
#include "platform/file/StdioFile.h"

class CTavrixColumnArray;
class CTavrixConference;
class CTavrixPOColumnArray;
class CTavrixRecordSet;
namespace platform {
class CRecordset;
}

class CTavrixPrint {
 public:
  explicit CTavrixPrint(int reportID);
  // Writes to the caller's open stream, which the caller keeps.
  CTavrixPrint(int reportID, FILE* stream);
  CTavrixPrint(const CTavrixPrint&) = delete;
  CTavrixPrint& operator=(const CTavrixPrint&) = delete;

  // Forgets the generator without deleting it and puts the state back to new.
  void CtorInit();
  int GetReportID() const { return m_nReportID; }
  // Returns the previous value; with 0 ShowReport opens nothing.
  int SetShowReport(int show);
  std::string GetFilePath() const { return m_strFilePath; }
  // Keeps the old player when the id is not valid.
  void SetPlayerForReport(const TPlrID& player);
  // Asks the user for one active player of the report's team: 1 when one was
  // chosen (the player of the report), 0 when cancelled.
  int GetPlayerForReport();
  // The working set's "Competition"; 0 when missing.
  TCompID GetCompID();
  // Points the working set at the open game: its competition, its season and
  // blank titles; with setFolder the report folder becomes the common data
  // folder.
  void InitializeFromInGame(int setFolder);
  int SetPOTargetFolderToAppPath();
  std::string GetShotChartDirectoryPath(const std::string& name);
  // Opens the file with the desktop's program for it: 1 on success, 0 when
  // showing is switched off, there is no main window or the desktop fails.
  int ShowReport(const std::string& path);

 protected:
  // A conference team's games played in the report's competitions; 0 when
  // not counted.
  virtual int ConfRepGetGamesPlayed(uint32_t team);
  // The score a forfeit code decides in place of the two scores; non-zero
  // when it changed them. The base changes nothing.
  virtual int ConfUpdateGameScore(uint32_t forfeit, uint32_t* homeScore, uint32_t* visitorScore);
  virtual int ConfUpdateGameScore(int forfeit, int* homeScore, int* visitorScore);
  // The user's three titles, with the logo beside them when it is enabled.
  virtual void PrintUserTitles();
  // The logo as an inline image of the encoded logo file; "" without a file.
  virtual std::string PrintHeaderImage();
  virtual std::string GetPeriodSelectTitleString() const;
  virtual int CanHandlePeriodSelectFilter() const;

 public:
  // The base step of every report's ExportFile: a new HTML generator for
  // format 0 (none for any other), the team kept when valid; 1 with a generator.
  virtual int ExportFile(int format, TTmID team);
  virtual ~CTavrixPrint();
  virtual std::string GetReportTitleName();
  virtual std::string GetSportsMetaName();

  // Win-loss records as "(W-L)" overall, home, away and neutral in one of
  // four layouts inside a 95% table.
  void PrintRecord(int homeWins, int homeLosses, int awayWins, int awayLosses, int neutralWins,
                   int neutralLosses, int style);

 protected:
  // The name in the working set's report folder.
  std::string GetDirectoryPath(const std::string& name);
  // The competitions the report covers as a comma-separated id list, "0"
  // for none: the working set's game for an in-game report, else its
  // selected games (for conference reports of a team only the team's games).
  std::string GetCompIDString();
  std::string GetSeason();
  std::string GetTeamPrintName(const TTmID& team);

  // File header, the user's titles, the report's name when asked for, a line break.
  void PrintReportHeader(int refreshSeconds, const std::string& fontFamily, int fontSize);
  void PrintReportTitleName();
  int PrintTitle(const std::string& title);
  // Two line breaks, the product's credit line, then the body and page ends.
  void ReportFooter();
  // The centred credit line with its links, as the footer writes it.
  static std::string CreditLine(const CTavrixStringGenerator& generator);
  // As ShowReport with printing, whatever SetShowReport said.
  int PrintReport(const std::string& path);

  void StartTable(const std::string& width, int border, int colour, int cellPadding, int cellSpacing);
  void EndTable();
  void StartRow(const std::string& align, const std::string& valign, int colour);
  void StartRow(uint32_t rgb, const std::string& align, const std::string& valign);
  void StartRowWithClassOrID(const std::string& name, int isClass);
  void EndRow();
  // The cell's start tag alone (its text is not written).
  void StartCell(const CHTMLCell& cell);
  void StartCell();
  void EndCell();
  void AddCell(const std::string& text, const std::string& align, int rowSpan, int colSpan, const std::string& valign,
               int fontSize, int noWrap, const std::string& width);
  // Wraps the cell's text in the tags of its style, keeps the wrapped text in
  // the cell and writes it as a no-wrap cell of font size 2.
  void AddCell(CHTMLCell& cell);
  void AddCells(std::vector<CHTMLCell>& cells);
  void AddBoldCell(const std::string& text, const std::string& align, int rowSpan, int colSpan,
                   const std::string& valign, const std::string& width);
  void AddFontCell(const std::string& text, const std::string& align, int fontSize, int noWrap);
  void AddTableHeading(const std::string& text, const std::string& align, int colSpan, int fontSize);
  void AddTableHeading(const std::string& text, const std::string& align, const char* width, int fontSize);
  void AddTableHeading(const std::string& text, const std::string& align, const char* colSpan, const char* width,
                       int fontSize);
  void AddTextHeading(const std::string& text, int level);
  // A row holding one centred cell with a rule across the columns.
  void AddHorizontalRule(int colSpan, int rowSpan, int noWrap, int colour);

  // The text cut or padded with blanks to the width: justify 2 right, 1
  // centred (the odd blank in front), anything else left.
  static std::string FormatString(const std::string& text, int width, unsigned int justify);
  // "0.500" becomes ".500" and "-0.500" "-.500".
  static void ExtractLeadingZero(std::string& number);

  // Writes markup to the report file.
  void Write(const std::string& markup);

  // The date mode a table prints a query value in: the date alone for DATE
  // (also first-aggregated), the time alone for STARTTIME and ENDTIME, else
  // date and time.
  static int32_t DateModeOf(const std::string& field);

  // The working set: the report collection with the empty name.
  static inline const std::string kWorkingSet;

  // Report tables over query results.
  // A whole table of the statistics columns: headings, then one row per record.
  int DrawTable(CTavrixColumnArray* columns, CTavrixRecordSet* recordset, int border, const std::string& width,
                int cellPadding, int cellSpacing);
  // The table start and the heading row of the printable report columns.
  void DrawTableStart(CTavrixPOColumnArray* columns, int border, const std::string& width, int cellPadding,
                      int cellSpacing);
  // One row per record from the current one, with an optional label over the
  // first columns and the games-played count in the first row.
  int DrawTable(const CTavrixPOColumnArray& columns, CTavrixRecordSet* recordset, int showGamesPlayed,
                const std::string& label, int labelColumns);
  // One cell "made/attempted": align 1 right, 2 left, 3 centred, else nothing.
  void PrintRow(double made, double attempted, int align);
  void PrintRow(const std::string& label, double first, double second, int oneDecimal);
  void PrintStringRow(const std::string& first, const std::string& second, const std::string& third);
  // The team's games played in the competitions as text, "NA" without a row.
  void GetTeamPlrPeriodsPlayed(std::string& result, const std::string& compIds, const TTmID& team);

  // Conference schedules and standings.
  // One row per game and team with period rows, with the team's summed
  // score: the selected games that were forfeited or have started, newest
  // first, or with `allGames` every selected game oldest first. Not opened.
  void ConfFormatSQLSchedule(CTavrixRecordSet& recordset, const std::string& season, const std::string& compIds,
                             int allGames);
  // One row per selected game that was forfeited or has started. Not opened.
  void ConfFormatSQLStanding(CTavrixRecordSet& recordset, const std::string& season, const std::string& compIds);
  // Every selected game, oldest first: one row per team with its summed
  // score, or for a game not started, without forfeit and period rows, two
  // rows of 0. Opened read-only.
  void ConfFormatSQLStandingAllGames(CTavrixRecordSet& recordset, const std::string& compIds);
  // Fills the empty work table: a row per team id, then each game of the
  // games query (ConfFormatSQLStanding) scored from the scores query
  // (ConfFormatSQLSchedule) for its conference teams.
  void ConfPopulateWinsTable(platform::CRecordset* workTable, CTavrixRecordSet& games, CTavrixRecordSet& scores,
                             const CTavrixConference& conference, const std::vector<uint32_t>& teamIds);
  // One side of a game for a conference team: team, points for and against,
  // the conference-game flag, status, adjusted for and against, forfeit code.
  using ConfStandingsSide = std::function<void(uint32_t, int, int, int, uint32_t, int, int, uint32_t)>;
  // What every standings filler does: a row per team id, then each game's
  // two score rows found by its id, the forfeit rule applied, and each
  // conference side handed on. A game without a score row for a side is
  // left out unless forfeited.
  void ConfFillStandings(platform::CRecordset* workTable, CTavrixRecordSet& games, CTavrixRecordSet& scores,
                         const CTavrixConference& conference, const std::vector<uint32_t>& teamIds,
                         const ConfStandingsSide& addSide);
  // Adds the amount to the work table's counter of the row being edited.
  static void ConfAddToCounter(platform::CRecordset& workTable, const char* field, int32_t amount);
  // Adds one game to the team's row: points at status 0 and 1, a forfeit
  // without points at status 2, the win or loss by the adjusted scores.
  void ConfSetConfStandingsTableStats(platform::CRecordset* workTable, uint32_t team, int pointsFor,
                                      int pointsAgainst, int conferenceGame, uint32_t status, int adjustedFor,
                                      int adjustedAgainst, uint32_t forfeit);
  // The season schedule over the scores query, three rows a game.
  void ConfPrintSchedule(CTavrixRecordSet& scores);
  // The season schedule one row a game under month rows, shaded in turn.
  void ConfPrintScheduleOneLine(CTavrixRecordSet& scores);
  // Opens the record set and writes the ranked table, its Top N extended by
  // ties; with a minimum field the rows below the working set's minimum per
  // game are left out. Nothing for no rows. Returns 1.
  int DrawTableConference(CTavrixPOColumnArray* columns, CTavrixRecordSet* recordset, int recordsToShow,
                          int showRank, const std::string& minimumField, int border, const std::string& width,
                          int cellPadding, int cellSpacing);
  // Opens the record set and writes the rows of one high or low under its
  // caption. Nothing for no rows. Returns 1.
  int DrawTableConfHighLow(CTavrixPOColumnArray* columns, CTavrixRecordSet* recordset, const std::string& caption,
                           int recordsToShow, int rankBySort, int withPlayer, int periodTotals);
  void PrintConfHighLowHeader(int teamReport);
  // The team's and its opponent's cells of a conference high: the team's
  // short name, then "vs" the visitor at home or "at" the home team.
  void AddConfGameCells(const TCompID& game, uint32_t team);

  CTavrixStringGeneratorHTML* m_pGenerator = nullptr;  // owned
  // The teams of the games AddConfGameCells has named, read once a report.
  struct SConfGameTeams {
    uint32_t home = 0;
    std::string homeName;
    std::string visitorName;
  };
  std::map<uint32_t, SConfGameTeams> m_confGameTeams;
  platform::CStdioFile m_File;
  int m_bShowReport = 1;
  std::string m_strFilePath;
  TTmID m_tmidTeam;
  TPlrID m_plridPlayer;
  // The count the report-column table shows in its first row.
  int m_nGamesPlayed = 0;
  int m_nReportID;
};
