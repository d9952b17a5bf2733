// The base of every soccer report: the report's season and its number of
// regulation periods, the soccer catalogue, the report's game and teams, the
// column array of the table being written, the writing shorthands and the
// section writers the soccer reports share (game header, score by periods,
// statistics by period, season records, referees, shootout line) with a few
// queries and labels.
//
// Every database text a writer puts into the page is escaped where it is
// formatted; texts a caller hands to a cell writer are markup.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/foundation/types/TmID.h"
#include "engine/reports/POColumnArray.h"
#include "engine/reports/print/Print.h"
#include "soccer/reports/SocReportFactory.h"
#include "soccer/sport/tables/SocCompRec.h"
#include "soccer/sport/tables/SocDBShootoutRec.h"

class CTavrixRecordSet;

class CVXSocPrintOut : public CTavrixPrint {
 public:
  // The open season's name and its number of periods.
  explicit CVXSocPrintOut(int reportID);
  // The same, writing to the caller's open stream, which the caller keeps.
  CVXSocPrintOut(int reportID, FILE* stream);

  // The engine's base step: 1 with a generator, else 0.
  int ExportFile(int format, TTmID team) override;
  ~CVXSocPrintOut() override;
  std::string GetReportTitleName() override;
  // "Tavrix_SO_Reports, " and the program's version.
  std::string GetSportsMetaName() override;

 protected:
  // Takes the open season as the report's season, and its "NumberOfPeriods"
  // (2 when missing) from that season's own "Rules.ini".
  void LoadPeriodRules();

  // A database text as page text.
  static std::string Escape(const std::string& text);

  // Writing shorthands.
  // A 95% table without border, padding or spacing.
  void StartStandardTable();
  // A row aligned LEFT, closed with EndRow.
  void StartStandardRow();
  // A row without attributes, closed with EndBareRow.
  void StartBareRow();
  void EndBareRow();
  // A no-wrap cell of font size 2 aligned TOP; a colspan below 2 writes none.
  void AddTextCell(const std::string& text, const std::string& align, int colSpan = 1);
  void AddBoldTextCell(const std::string& text, const std::string& align);
  // A cell that holds other tables: StartLayoutCell, its content, EndLayoutCell.
  void StartLayoutCell(int colSpan = 1);
  void EndLayoutCell();
  // A heading of one column, font size 2.
  void AddHeading(const std::string& text, const std::string& align);

  // The report's page named by the catalogue after the owner: opens it,
  // writes the header, the body and the footer, and closes it. 0, with
  // nothing written, when the file cannot be made.
  int WriteReportPage(uint32_t owner, const std::function<void()>& body);

  // Section writers and queries.
  // `count` rows of one line break each.
  void AddBlankRows(int count);
  // The rows of a statistics table from an open record set, by the array's
  // printable columns (which come first): headings and their rule unless a
  // totals or opponents row is asked for, then one row per record. A totals
  // or opponents row begins with its label over `labelSpan` columns; with
  // `markSubstitutes` a Substitutes row goes before the first record that did
  // not start. Returns 1.
  int PrintColumnTable(const CTavrixPOColumnArray& columns, CTavrixRecordSet& recordset, int totalsRow,
                       int opponentsRow, int labelSpan, int markSubstitutes);
  // Teams and records, date and attendance, length of match, site.
  void PrintGameHeader();
  // The selected game's score by periods with the team in the second row;
  // a forfeit turns the totals into 1-0 for the other side.
  void PrintScoreByPeriods(TTmID team, const std::string& width, int withHeading);
  // The score table of the shot charts: no forfeit, each row's sum of its periods.
  void PrintPeriodScoreTable(TTmID team, const std::string& width, int withHeading);
  void PrintScoreRow(const std::vector<int>& scores, int periodCount, TTmID team, int total);
  // One statistic ("TOT_SHOTS", "SV", "CK" or "F") by period for both teams of
  // the report's game.
  void PrintGamePeriodTable(const std::string& title, const std::string& stat, int ruleRow, int ownTable);
  // The same over the selected games for the report's team and its opponents.
  void PrintSeasonPeriodTable(const std::string& title, const std::string& stat, int ruleRow, int ownTable);
  // The tables, game criterion, order and grouping of the game's period query.
  void AddGamePeriodSource(CTavrixRecordSet& recordset);
  // Corner kicks and shots, then fouls and saves, by period for the report's
  // team and its opponents, two tables to a row.
  void PrintSeasonPeriodBlock();
  // Opens the team's (or with `opponents` its opponents') sums of the
  // statistic by period over the selected games, from both the player rows
  // and the team totals, ascending in PERIODNUM.
  void OpenSeasonPeriodQuery(CTavrixRecordSet& recordset, const std::string& stat, int opponents);
  // Wins, losses and ties overall, at home, away and neutral, for all,
  // conference and non-conference games.
  void PrintSeasonRecords(TTmID team);
  void PrintReferees();
  // "<b>Shootout:</b> ... wins (made/attempts) over ..." when the made kicks differ.
  void PrintShootoutLine();
  // The shootout's result over the game's kicks, escaped: "<abbr> wins
  // (made/attempts) over <abbr> (made/attempts)"; "" when the made kicks are
  // equal. A kick left without a result is no attempt.
  static std::string ShootoutResult(const std::vector<CVXSocDBShootoutRec>& kicks, const TTmID& home,
                                    const TTmID& visitor);
  // The team's games played over the selected games.
  int GetTeamGamesPlayed(TTmID team);
  // "1st" ... "4th", "5th" ..., "OT1" beyond the regulation periods.
  std::string GetPeriodLabel(int period);
  // The working set's Selected Periods without blanks at the ends; "" for "0".
  std::string GetSelectedPeriods();

  std::string m_strSeason;
  int m_nNumberOfPeriods = 2;
  CVXSocReportFactory m_Factory;
  CVXSocCompRec m_CompRec;
  TTmID m_tmidHome;
  TTmID m_tmidVisitor;
  CTavrixPOColumnArray m_Columns;
  // The largest games played met by PrintColumnTable in the season
  // individual reports.
  int m_nMaxGamesPlayed = 0;

 private:
  // One game's score by periods from its PERIODS rows: the team's and the
  // other team's 12 period slots and totals, and the last period met.
  struct SPeriodScores {
    std::vector<int> team;
    std::vector<int> other;
    int teamTotal = 0;
    int otherTotal = 0;
    int periodCount = 0;
  };
  SPeriodScores ReadPeriodScores(TTmID team);
  // One row of a statistic by period: the label, a cell per slot, the total.
  struct SPeriodRow {
    std::string label;
    std::vector<int> values;
    int total = 0;
  };
  // The table of a statistic by period with its heading, optional rule and two rows.
  void WritePeriodTable(const std::string& title, int columnCount, int ruleRow, int ruleSpan, int ownTable,
                        const SPeriodRow& first, const SPeriodRow& second);
  // The other team of the game than the given one: its home team, or its
  // visitor when the given team is the home team.
  static TTmID OtherTeam(const CTavrixDBCompRec& game, TTmID team);
  // The report season's database file.
  std::string SeasonDatabase() const;
  // "COMPID in (<selected games>)".
  std::string SelectedGamesCriterion();
};
