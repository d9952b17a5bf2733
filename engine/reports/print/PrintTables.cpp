// The report writer's tables over query results: a statistics table by the
// engine's column definitions, the heading and rows of a report-column table,
// one-row writers, win-loss record blocks and a team's games played. Values
// read from a query are escaped where they are written; labels and headings
// a caller gives are markup and stay as they are.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/database/formulas/ColumnArray.h"
#include "engine/database/query/RecordSet.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/opengame/OpenGameSeason.h"
#include "engine/reports/POColumnArray.h"
#include "engine/reports/print/Print.h"
#include "platform/text/Text.h"

using platform::Format;

namespace {

// Every cell and heading of these tables.
constexpr int kFontSize = 2;
constexpr char kTop[] = "TOP";

// Date modes of the query's value texts.
constexpr int32_t kDateAndTime = 0;
constexpr int32_t kTimeOnly = 1;
constexpr int32_t kDateOnly = 2;

// The align word of a statistics column's justification code; "" leaves the
// attribute out.
std::string StatisticsAlign(int just) {
  switch (just) {
    case 1: return "RIGHT";
    case 2: return "LEFT";
    case 4: return "CENTER";
    default: return {};
  }
}

bool IsGamesPlayedField(const std::string& field) { return field == "PLAYED" || field == "COMPPLAYED"; }

std::string Record(int wins, int losses) { return Format("(%d-%d)", wins, losses); }

// What a report-column table needs of one printed column, read once.
struct SPrintedColumn {
  std::string field;
  std::string align;
  int decimals;
  int32_t dateMode;
  int percent;
};

}  // namespace

// Compares whole names: DATE, or the name BuildAggrName() gives its first-value aggregate, prints
// the date alone, and STARTTIME or ENDTIME the time alone. Other fields fall through to date and
// time, including those that hold no date.
int32_t CTavrixPrint::DateModeOf(const std::string& field) {
  if (field == "DATE" || field == CTavrixRecordSet::BuildAggrName("DATE", SQL_FIRST, "")) return kDateOnly;
  if (field == "STARTTIME" || field == "ENDTIME") return kTimeOnly;
  return kDateAndTime;
}

// Reads from the record set's current position to its end and leaves it there, so a second call
// with the same record set would write a heading and no rows. An empty query still gets its
// heading, and the result is 1 either way.
int CTavrixPrint::DrawTable(CTavrixColumnArray* columns, CTavrixRecordSet* recordset, int border,
                            const std::string& width, int cellPadding, int cellSpacing) {
  std::vector<std::string> aligns;
  for (int i = 0; i < columns->GetSize(); ++i) aligns.push_back(StatisticsAlign(columns->GetJust(i)));
  StartTable(width, border, 0, cellPadding, cellSpacing);
  StartRow("", "", 0);
  for (int i = 0; i < columns->GetSize(); ++i) AddTableHeading(columns->GetHeader(i), aligns[i], 1, kFontSize);
  EndRow();
  for (; !recordset->IsEOF(); recordset->MoveNext()) {
    StartRow("", "", 0);
    for (int i = 0; i < columns->GetSize(); ++i) {
      // The date mode is fixed here, unlike in the report-column table, which picks it per field
      // with DateModeOf().
      const std::string value =
          recordset->GetFieldValueAsString(columns->GetStatsField(i), columns->GetDecimal(i), kDateAndTime);
      // The one table whose cells have no vertical alignment.
      AddCell(CTavrixStringGeneratorHTML::EscapeHtml(value), aligns[i], 1, 1, "", kFontSize, 1, "");
    }
    EndRow();
  }
  EndTable();
  return 1;
}

// Leaves the table open: the rows come from the DrawTable() that takes a report-column array,
// which writes no table end either, so the caller finishes with EndTable(). Unprintable columns
// get no heading here and no cell there, which keeps the two in line.
void CTavrixPrint::DrawTableStart(CTavrixPOColumnArray* columns, int border, const std::string& width,
                                  int cellPadding, int cellSpacing) {
  StartTable(width, border, 0, cellPadding, cellSpacing);
  StartRow("", "", 0);
  for (int i = 0; i < columns->GetSize(); ++i) {
    if (columns->GetIsPrintable(i))
      AddTableHeading(columns->GetHeader(i), columns->GetJustificationAsString(i), 1, kFontSize);
  }
  EndRow();
}

// Writes rows into a table that is already open. A label replaces the leading columns: with
// labelColumns 2, columns 0 and 1 are left out of the rows; with 0 the label still takes column 0;
// a negative number turns the label off and the columns print as usual.
int CTavrixPrint::DrawTable(const CTavrixPOColumnArray& columns, CTavrixRecordSet* recordset, int showGamesPlayed,
                            const std::string& label, int labelColumns) {
  const bool labelled = !label.empty() && labelColumns >= 0;
  int labelSpan = 1;
  // The span is the column array's index for the column at labelColumns, raised to 1 when lower,
  // since a cell covers at least one column.
  if (labelColumns > 0)
    labelSpan = std::max(1, columns.GetColumnIndexFromString(columns.GetFieldName(labelColumns), 1));
  // The printed columns after those the label takes, alike in every row.
  std::vector<SPrintedColumn> printed;
  for (int i = 0; i < columns.GetSize(); ++i) {
    if (!columns.GetIsPrintable(i) || (labelled && i < std::max(labelColumns, 1))) continue;
    const std::string field = columns.GetFieldName(i);
    printed.push_back({field, columns.GetJustificationAsString(i), columns.GetDecimalsToShow(i), DateModeOf(field),
                       columns.GetIsPercentField(i)});
  }
  // The label stands in column 0's place, so that column's printable flag decides whether it
  // appears.
  const bool labelShown = labelled && columns.GetIsPrintable(0);

  // Lives outside the row loop, so m_nGamesPlayed replaces the query's value at most once in the
  // whole call, at the first games-played column of the first row. After that the query's own
  // values are printed.
  bool gamesPlayedShown = false;
  for (; !recordset->IsEOF(); recordset->MoveNext()) {
    StartRow("", "", 0);
    if (labelShown) AddCell(label, "LEFT", 1, labelSpan, kTop, kFontSize, 1, "");
    for (const SPrintedColumn& column : printed) {
      if (showGamesPlayed && !gamesPlayedShown && IsGamesPlayedField(column.field)) {
        AddCell(Format("%d", m_nGamesPlayed), column.align, 1, 1, kTop, kFontSize, 1, "");
        gamesPlayedShown = true;
        continue;
      }
      std::string value = recordset->GetFieldValueAsString(column.field, column.decimals, column.dateMode);
      // Works on the formatted text, after the decimals are set: 0.500 becomes .500.
      if (column.percent) ExtractLeadingZero(value);
      AddCell(CTavrixStringGeneratorHTML::EscapeHtml(value), column.align, 1, 1, kTop, kFontSize, 1, "");
    }
    EndRow();
  }
  return 1;
}

// Adds one cell to a row the caller has open; 7 made of 12 attempted gives 7/12. An align outside
// 1 to 3 writes nothing, so the row ends up a cell short. The codes differ from StatisticsAlign(),
// where centre is 4 and not 3.
void CTavrixPrint::PrintRow(double made, double attempted, int align) {
  static const char* const kAligns[] = {"RIGHT", "LEFT", "CENTER"};
  if (align < 1 || align > 3) return;
  AddCell(Format("%.0f/%.0f", made, attempted), kAligns[align - 1], 1, 1, kTop, kFontSize, 1, "");
}

void CTavrixPrint::PrintRow(const std::string& label, double first, double second, int oneDecimal) {
  const char* format = oneDecimal ? "%.1f" : "%.0f";
  PrintStringRow(label, Format(format, first), Format(format, second));
}

// Writes a complete row, so it must not be called while another row is open. The three texts go
// out as markup, and text from a query has to be escaped by the caller first.
void CTavrixPrint::PrintStringRow(const std::string& first, const std::string& second, const std::string& third) {
  StartRow("LEFT", "", 0);
  AddCell(first, "LEFT", 1, 1, kTop, kFontSize, 1, "");
  AddCell(second, "CENTER", 1, 1, kTop, kFontSize, 1, "");
  AddCell(third, "CENTER", 1, 1, kTop, kFontSize, 1, "");
  EndRow();
}

// The overall record is the sum of the three others: home 5-2, away 3-4 and neutral 1-0 give
// (9-6). The style picks the layout, and a number outside 1 to 4 leaves an outer table without
// rows.
void CTavrixPrint::PrintRecord(int homeWins, int homeLosses, int awayWins, int awayLosses, int neutralWins,
                               int neutralLosses, int style) {
  const std::string overall =
      Record(homeWins + awayWins + neutralWins, homeLosses + awayLosses + neutralLosses);
  const std::string home = Record(homeWins, homeLosses);
  const std::string away = Record(awayWins, awayLosses);
  const std::string neutral = Record(neutralWins, neutralLosses);
  const auto cell = [this](const std::string& text, const char* align) {
    AddCell(text, align, 1, 1, kTop, kFontSize, 1, "");
  };
  const auto bold = [this](const std::string& text, const char* align) { AddBoldCell(text, align, 1, 1, kTop, ""); };
  const auto heading = [this](const std::string& text, const char* align) {
    AddTableHeading(text, align, 1, kFontSize);
  };
  // A row of the outer table whose one cell holds a table 65% wide.
  const auto innerTable = [this](const auto& writeRows) {
    // writeRows runs between the start and end of the inner table, so it has to close its own
    // rows; the cell and row of the outer table are closed after it.
    StartRow("", "", 0);
    StartCell();
    StartTable("65%", 0, 0, 0, 0);
    writeRows();
    EndTable();
    EndCell();
    EndRow();
  };

  StartTable("95%", 0, 0, 0, 0);
  Write(m_pGenerator->NewLine());
  switch (style) {
    case 1:
      innerTable([&] {
        StartRow("", "", 0);
        bold("Overall Record", "LEFT");
        cell(overall, "LEFT");
        bold("Home ", "CENTER");
        cell(home, "CENTER");
        bold("Away ", "CENTER");
        cell(away, "CENTER");
        bold("Neutral ", "CENTER");
        cell(neutral, "CENTER");
        EndRow();
      });
      break;
    case 2:
      innerTable([&] {
        StartRow("", "", 0);
        heading("RECORD:", "LEFT");
        for (const char* title : {"Overall Record", "Home", "Away", "Neutral"}) heading(title, "CENTER");
        EndRow();
        StartRow("", "", 0);
        // Fills the column under RECORD: so that the four records stand below their own titles.
        cell(" ", "LEFT");
        // Same order as the titles above; the two lists have to change together.
        for (const std::string* record : {&overall, &home, &away, &neutral}) cell(*record, "CENTER");
        EndRow();
      });
      break;
    case 3:
      StartRow("", "", 0);
      heading("Record:", "LEFT");
      for (const char* title : {"Overall", "Home", "Away", "Neutral"}) heading(title, "CENTER");
      EndRow();
      StartRow("", "", 0);
      cell("All Games", "LEFT");
      for (const std::string* record : {&overall, &home, &away, &neutral}) cell(*record, "CENTER");
      EndRow();
      for (const char* label : {"Conf", "Non-Conf"}) {
        StartRow("", "", 0);
        cell(label, "LEFT");
        EndRow();
      }
      break;
    case 4: {
      StartRow("", "", 0);
      heading("Record:", "LEFT");
      heading("W-L", "CENTER");
      EndRow();
      // The report has no conference games to count.
      const std::pair<const char*, std::string> rows[] = {
          {"Overall:", overall}, {"Conf:", Record(0, 0)}, {"Home:", home}, {"Away:", away}, {"Neutral:", neutral}};
      for (const auto& [label, record] : rows) {
        StartRow("", "", 0);
        cell(label, "LEFT");
        cell(record, "CENTER");
        EndRow();
      }
      break;
    }
    default:
      break;
  }
  EndTable();
}

// Joins the statistics to the rosters by player id and sums PLAYED over the given games for one
// team. The answer is text: the sum without decimals, or NA when no row matches.
void CTavrixPrint::GetTeamPlrPeriodsPlayed(std::string& result, const std::string& compIds, const TTmID& team) {
  const std::string season = ITavrixOpenGameSeason::Get().GetOpenSeason();
  const std::string database = GTavrixNameGenerator::GetSeasonDBPath(season).string();
  CTavrixRecordSet query(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
  query.AddField("PLAYED", SQL_SUM);
  query.AddTable(database, "SEASON");
  query.AddTable(database, "ROSTERS", "PLRID", "SEASON", "PLRID");
  query.AddCompIDArrayWhere(compIds);
  // The team's pseudo-player carries the team's statistics.
  query.AddWhereCriteria("NUMBER", "=", "\"TM\"");
  query.AddWhereCriteria("TMID", "=", team.GetValue());
  // Without a group an SQL sum gives one row even over nothing; grouping by team gives no row
  // then, which is what the IsEOF() test below relies on.
  query.AddGroupByField("TMID", "ROSTERS");
  query.OpenBuildString(platform::dbOpenForwardOnly, platform::dbReadOnly);
  result = query.IsEOF() ? "NA" : query.GetFieldValueAsString("PLAYED", 0, kDateAndTime);
  query.Close();
}
