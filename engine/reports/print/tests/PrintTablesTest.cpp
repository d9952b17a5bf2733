/*
 * Compares the HTML that the report table writers put into a stream, byte for byte, with markup
 * put together by small helpers, and checks the error raised on a full disk. MemoryReport owns an
 * in-memory stream and the TableReport writing to it: a test calls a writer through operator-> and
 * then Take(), which flushes and hands over just the new bytes. The record and one-row tests need
 * no database. The drawing tests fill a column array, build and open m_query from it, and pass
 * both to DrawTable, so the query must be open before the drawing starts.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/database/formulas/ColumnArray.h"
#include "engine/database/query/RecordSet.h"
#include "engine/database/teams/testing/TeamsFixture.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/opengame/testing/OpenGameSeasonDouble.h"
#include "engine/reports/POColumnArray.h"
#include "engine/reports/print/Print.h"
#include "engine/database/formulas/ColumnQueries.h"
#include "platform/error/Exception.h"

namespace {

// A report that writes its tables to a stream it is given.
class TableReport : public CTavrixPrint {
 public:
  // ExportFile(0, ...) gives the report its HTML generator, so a test can call the writers right
  // after construction.
  explicit TableReport(FILE* stream) : CTavrixPrint(1, stream) { ExportFile(0, TTmID()); }

  using CTavrixPrint::DrawTable;
  using CTavrixPrint::DrawTableStart;
  using CTavrixPrint::GetTeamPlrPeriodsPlayed;
  using CTavrixPrint::PrintRow;
  using CTavrixPrint::PrintStringRow;
  using CTavrixPrint::m_File;
  using CTavrixPrint::m_nGamesPlayed;
};

// A report over an in-memory stream: Take() answers what was written since
// the last call.
class MemoryReport {
 public:
  // Members are initialised in declaration order: m_buffer and m_size must hold their null and
  // zero before open_memstream takes their addresses, and m_stream must be open before m_report
  // receives it. With m_stream declared first, the later initialisers would overwrite what
  // open_memstream had stored.
  MemoryReport() : m_stream(open_memstream(&m_buffer, &m_size)), m_report(m_stream) {}
  ~MemoryReport() {
    // The stream uses the buffer until it is closed, and the buffer is the caller's to free, so
    // fclose comes before free.
    std::fclose(m_stream);
    std::free(m_buffer);
  }
  TableReport* operator->() { return &m_report; }
  std::string Take() {
    // open_memstream brings m_buffer and m_size up to date only on a flush or a close; without
    // this call the text could come out short.
    m_report.m_File.Flush();
    // Growth can move the buffer, so the position is kept as an offset and not as a pointer. If
    // the first call took 40 bytes and 25 more were written, the second copies bytes 40 to 64.
    std::string written(m_buffer + m_taken, m_size - m_taken);
    m_taken = m_size;
    return written;
  }

 private:
  char* m_buffer = nullptr;
  size_t m_size = 0;
  size_t m_taken = 0;
  FILE* m_stream;
  TableReport m_report;
};

// The markup of the table writers' cells and rows.
std::string Cell(const std::string& text, const std::string& align) {
  // The comparisons are exact, so the two spaces after nowrap and the FONT element without an end
  // tag are part of the expected text.
  return "<td nowrap  align=" + align + " valign=TOP><FONT SIZE=2>" + text + "</td>\n";
}
std::string Bold(const std::string& text, const std::string& align) {
  return "<td nowrap  align=" + align + " valign=TOP><FONT SIZE=2><b>" + text + "</b></td>\n";
}
std::string Heading(const std::string& text, const std::string& align) {
  // Headings carry neither nowrap nor valign, unlike Cell.
  return "<th align=" + align + "><FONT SIZE=2>" + text + "</th>\n";
}
// No line feed follows the row's end tag, so the next row starts on the same line.
std::string Row(const std::string& cells) { return "<tr>\n" + cells + "</tr>"; }

constexpr char kOuterStart[] = "<table border=0 width=95% CELLPADDING = 0 CELLSPACING = 0><br/>\n";
// Opens a row, a cell and a table within the outer table; kInnerEnd closes them in reverse order,
// so the two constants must change together.
constexpr char kInnerStart[] =
    "<tr>\n<td nowrap  align=LEFT valign=MIDDLE><FONT SIZE=3><table border=0 width=65% CELLPADDING = 0 "
    "CELLSPACING = 0>";
constexpr char kInnerEnd[] = "</table>\n</td>\n</tr>";

// Styles 1 and 2 nest a second table, while 3 and 4 write their rows straight into the outer one.
// Styles 0 and 5 lie outside that range and leave just the outer table's start and end.
TEST(PrintTables, PrintsRecordsInEachStyle) {
  const std::string records[] = {"(6-3)", "(3-1)", "(2-2)", "(1-0)"};
  struct Case {
    int style;
    std::string body;
  };
  // Style 3 writes its two conference rows with a label and no numbers; style 4 prints (0-0) for
  // the conference, for which the call passes no counts.
  const Case cases[] = {
      {1, kInnerStart +
              Row(Bold("Overall Record", "LEFT") + Cell("(6-3)", "LEFT") + Bold("Home ", "CENTER") +
                  Cell("(3-1)", "CENTER") + Bold("Away ", "CENTER") + Cell("(2-2)", "CENTER") +
                  Bold("Neutral ", "CENTER") + Cell("(1-0)", "CENTER")) +
              kInnerEnd},
      {2, kInnerStart +
              Row(Heading("RECORD:", "LEFT") + Heading("Overall Record", "CENTER") + Heading("Home", "CENTER") +
                  Heading("Away", "CENTER") + Heading("Neutral", "CENTER")) +
              Row(Cell(" ", "LEFT") + Cell("(6-3)", "CENTER") + Cell("(3-1)", "CENTER") + Cell("(2-2)", "CENTER") +
                  Cell("(1-0)", "CENTER")) +
              kInnerEnd},
      {3, Row(Heading("Record:", "LEFT") + Heading("Overall", "CENTER") + Heading("Home", "CENTER") +
              Heading("Away", "CENTER") + Heading("Neutral", "CENTER")) +
              Row(Cell("All Games", "LEFT") + Cell("(6-3)", "CENTER") + Cell("(3-1)", "CENTER") +
                  Cell("(2-2)", "CENTER") + Cell("(1-0)", "CENTER")) +
              Row(Cell("Conf", "LEFT")) + Row(Cell("Non-Conf", "LEFT"))},
      {4, Row(Heading("Record:", "LEFT") + Heading("W-L", "CENTER")) + Row(Cell("Overall:", "LEFT") +
              Cell("(6-3)", "CENTER")) + Row(Cell("Conf:", "LEFT") + Cell("(0-0)", "CENTER")) +
              Row(Cell("Home:", "LEFT") + Cell("(3-1)", "CENTER")) + Row(Cell("Away:", "LEFT") +
              Cell("(2-2)", "CENTER")) + Row(Cell("Neutral:", "LEFT") + Cell("(1-0)", "CENTER"))},
      {0, ""},
      {5, ""},
  };
  for (const Case& c : cases) {
    MemoryReport report;
    // The counts are pairs of wins and losses for home (3-1), away (2-2) and neutral (1-0). The
    // overall record is their sum: 3+2+1 wins and 1+2+0 losses give (6-3).
    report->PrintRecord(3, 1, 2, 2, 1, 0, c.style);
    EXPECT_EQ(report.Take(), kOuterStart + c.body + "</table>\n") << "style " << c.style;
  }
}

TEST(PrintTables, PrintsOneRowWriters) {
  MemoryReport report;
  struct Case {
    int align;
    std::string expected;
  };
  // Alignment 1 is right, 2 is left and 3 is centre; a value outside 1 to 3 writes nothing, not
  // even an empty cell.
  const Case cases[] = {
      {0, ""}, {1, Cell("12/20", "RIGHT")}, {2, Cell("12/20", "LEFT")}, {3, Cell("12/20", "CENTER")}, {4, ""}};
  for (const Case& c : cases) {
    // Both numbers are rounded to whole ones before they are joined: 12.4 becomes 12 and 19.6
    // becomes 20, hence "12/20".
    report->PrintRow(12.4, 19.6, c.align);
    EXPECT_EQ(report.Take(), c.expected) << c.align;
  }
  // The last argument is the number of decimals. 12.25 is exact in binary and lies halfway between
  // 12.2 and 12.3, so the tie goes to the even digit and gives 12.2.
  report->PrintRow("Shots", 12.25, 3, 1);
  EXPECT_EQ(report.Take(),
            "<tr align=LEFT>\n" + Cell("Shots", "LEFT") + Cell("12.2", "CENTER") + Cell("3.0", "CENTER") + "</tr>");
  report->PrintRow("Shots", 12.25, 3, 0);
  EXPECT_EQ(report.Take(),
            "<tr align=LEFT>\n" + Cell("Shots", "LEFT") + Cell("12", "CENTER") + Cell("3", "CENTER") + "</tr>");
  // The label goes out unescaped, so markup in it takes effect; the player names that DrawTable
  // reads from the query are escaped.
  report->PrintStringRow("<b>Saves</b>", "4", "5");
  EXPECT_EQ(report.Take(),
            "<tr align=LEFT>\n" + Cell("<b>Saves</b>", "LEFT") + Cell("4", "CENTER") + Cell("5", "CENTER") + "</tr>");
}

TEST(PrintTables, AFullDiskRaisesTheFileError) {
  // Opening this Linux device succeeds, but data written to it fails with "no space left", which
  // stands in for a full disk.
  FILE* stream = std::fopen("/dev/full", "w");
  ASSERT_NE(stream, nullptr);
  {
    TableReport report(stream);
    // Output is buffered, so the failure can surface in one of the many PrintRecord calls or as
    // late as Close(); both therefore stand inside the expected block.
    EXPECT_THROW(
        {
          for (int i = 0; i < 1000; ++i) report.PrintRecord(1, 2, 3, 4, 5, 6, 4);
          report.m_File.Close();
        },
        platform::CFileException);
  }
  // The stream is the test's own to close, and the inner scope has destroyed the report before
  // that.
  std::fclose(stream);
}

// A season with two teams, their pseudo-players and players, and statistics
// in two games; the open game works in that season.
class PrintTablesSeasonTest : public teams_testing::TeamsTest {
 protected:
  // Game 1 has rows for both players and for the team's pseudo-player, game 2 for the first player
  // and the pseudo-player. The first player totals 2 goals from 4 shots in two games, the second 3
  // from 8 in one. The second team gets no statistics rows.
  PrintTablesSeasonTest() {
    const CTavrixDBTeamRec eagles = AddTeam("EAG");
    const CTavrixDBTeamRec owls = AddTeam("OWL");
    m_eagles = eagles.m_ulTmID;
    m_owls = owls.m_ulTmID;
    m_jorg = AddPlayer(m_eagles, "7", "O'Neil", "J\xc3\xb6rg").GetAutoNumber();
    // The last name holds markup characters so that the drawing tests can see them escaped.
    m_mark = AddPlayer(m_eagles, "9", "<b>&\"x\"", "Ann").GetAutoNumber();
    // The roster row numbered 'TM' is the team's pseudo-player, whose id is looked up here because
    // AddPlayer did not return it.
    const std::string eaglesTeam = QueryOne(platform::Format(
        "SELECT PLRID FROM ROSTERS WHERE TMID = %u AND NUMBER = 'TM'", m_eagles));
    RunSql(SeasonFile(kSeason),
           platform::Format("INSERT INTO SEASON (PLRID, COMPID, PERIODNUM, PLAYED, G, SOG) VALUES "
                            "(%u, 1, 1, 1, 2, 4), (%u, 2, 1, 1, 0, 0), (%u, 1, 1, 1, 3, 8), (%s, 1, 1, 1, 5, 12), "
                            "(%s, 2, 1, 1, 0, 3);",
                            m_jorg, m_jorg, m_mark, eaglesTeam.c_str(), eaglesTeam.c_str()));
  }

  // The players' rows grouped by player, ordered by a column (most goals
  // first unless told).
  void OpenPlayers(const CTavrixPOColumnArray& columns, const char* order = "G", int ascending = 0) {
    // The columns go into the query first, then tables, criteria, grouping and order;
    // OpenBuildString comes last because it opens the query built from all of them.
    columns.FormatSQLBasic(m_query, 1);
    const std::string database = SeasonFile(kSeason).string();
    m_query.AddTable(database, "SEASON");
    m_query.AddTable(database, "ROSTERS", "PLRID", "SEASON", "PLRID");
    // Without this the pseudo-player's 5 goals would form a row of their own, ahead of the real
    // players.
    m_query.AddWhereCriteria("NUMBER", "<>", "\"TM\"");
    // Grouping by player makes SUM and COUNT work per player, so two games come out as one row.
    m_query.AddGroupByField("PLRID", "SEASON");
    m_query.AddOrderByField(order, ascending);
    m_query.OpenBuildString(platform::dbOpenSnapshot);
  }

  COpenGameSeasonDouble m_openSeason{kSeason};
  CTavrixRecordSet m_query{kSeason, GTavrixNameGenerator::GetCommonTavrixAppPath()};
  uint32_t m_eagles = 0;
  uint32_t m_owls = 0;
  uint32_t m_jorg = 0;
  uint32_t m_mark = 0;
};

TEST_F(PrintTablesSeasonTest, DrawsAReportColumnTableFromTheQuery) {
  CTavrixPOColumnArray columns;
  columns.AddColumn("LASTNAME", "Name", SQL_FIRST, "", POJ_LEFT);
  // The final 0 hides the column: the query still selects it, but neither a heading nor a cell is
  // printed.
  columns.AddColumn("TMID", "Team", SQL_FIRST, "", POJ_CENTER, 0, 0);
  columns.AddColumn("G", "G", SQL_SUM, "");
  // IIF keeps a player without shots from dividing by zero. The trailing arguments ask for three
  // decimals and no leading zero: 3 goals from 8 shots print as .375, and 2 from 4 as .500.
  columns.AddColumn("PCT", "Pct", SQL_SUM, "IIF(SUM(SOG) > 0, SUM(G) / SUM(SOG), 0)", POJ_RIGHT, 3, 1, 1);
  columns.AddColumn("PLAYED", "GP", SQL_SUM, "", POJ_CENTER);
  OpenPlayers(columns);
  MemoryReport report;
  // The table tag and the headings come from this call, and DrawTable with a CTavrixPOColumnArray
  // adds just the rows, so this one has to come first.
  report->DrawTableStart(&columns, 1, "100%", 2, 0);
  EXPECT_EQ(report->DrawTable(columns, &m_query, 0, "", 0), 1);
  // DrawTable reads the query to its end, so the query must be opened again before another
  // drawing.
  EXPECT_EQ(m_query.IsEOF(), 1);
  EXPECT_EQ(report.Take(),
            "<table border=1 width=100% CELLPADDING = 2 CELLSPACING = 0>" +
                Row(Heading("Name", "LEFT") + Heading("G", "RIGHT") + Heading("Pct", "RIGHT") +
                    Heading("GP", "CENTER")) +
                Row(Cell("&lt;b&gt;&amp;&quot;x&quot;", "LEFT") + Cell("3", "RIGHT") + Cell(".375", "RIGHT") +
                    Cell("1", "CENTER")) +
                Row(Cell("O&#39;Neil", "LEFT") + Cell("2", "RIGHT") + Cell(".500", "RIGHT") + Cell("2", "CENTER")));
}

TEST_F(PrintTablesSeasonTest, LabelsReplaceTheFirstColumns) {
  CTavrixPOColumnArray columns;
  columns.AddColumn("LASTNAME", "Name", SQL_FIRST, "", POJ_LEFT);
  columns.AddColumn("TMID", "Team", SQL_FIRST, "", POJ_CENTER, 0, 0);
  columns.AddColumn("SOG", "SOG", SQL_SUM, "");
  columns.AddColumn("G", "G", SQL_SUM, "");
  struct Case {
    std::string label;
    int labelColumns;
    std::string firstRow;
  };
  // The label count refers to printed columns, so the hidden Team column does not count. 0 and 1
  // both replace the name alone; with -1 or an empty label the first row keeps its own name.
  const Case cases[] = {
      // Column 3 is the third printed column: the label spans the first two.
      {"Totals", 3, Row("<td nowrap  align=LEFT valign=TOP colspan=2><FONT SIZE=2>Totals</td>\n" +
                        Cell("3", "RIGHT"))},
      {"Totals", 0, Row(Cell("Totals", "LEFT") + Cell("8", "RIGHT") + Cell("3", "RIGHT"))},
      {"Totals", 1, Row(Cell("Totals", "LEFT") + Cell("8", "RIGHT") + Cell("3", "RIGHT"))},
      {"Totals", -1, Row(Cell("&lt;b&gt;&amp;&quot;x&quot;", "LEFT") + Cell("8", "RIGHT") + Cell("3", "RIGHT"))},
      {"", 3, Row(Cell("&lt;b&gt;&amp;&quot;x&quot;", "LEFT") + Cell("8", "RIGHT") + Cell("3", "RIGHT"))},
  };
  for (const Case& c : cases) {
    OpenPlayers(columns);
    MemoryReport report;
    report->DrawTable(columns, &m_query, 0, c.label, c.labelColumns);
    const std::string written = report.Take();
    // The second player's row follows in the output, so only as much as the expected first row is
    // compared.
    EXPECT_EQ(written.substr(0, c.firstRow.size()), c.firstRow) << c.label << " " << c.labelColumns;
  }
}

TEST_F(PrintTablesSeasonTest, OnlyTheFirstRowShowsTheReportsGamesPlayed) {
  CTavrixPOColumnArray columns;
  // COUNT(*) counts the player's statistics rows, 1 for one player and 2 for the other; the
  // report's own m_nGamesPlayed can take its place in the first row.
  columns.AddColumn("COMPPLAYED", "GP", SQL_NONE, "COUNT(*)");
  columns.AddColumn("PLAYED", "P", SQL_SUM, "");
  struct Case {
    int count;
    int show;
    std::string rows;
  };
  // With show set, the first row prints the report's count, even when that is 0, and the second
  // keeps its own 2. Without show, both rows print their own counts and the 12 is ignored.
  const Case cases[] = {
      {12, 1, Row(Cell("12", "RIGHT") + Cell("1", "RIGHT")) + Row(Cell("2", "RIGHT") + Cell("2", "RIGHT"))},
      {0, 1, Row(Cell("0", "RIGHT") + Cell("1", "RIGHT")) + Row(Cell("2", "RIGHT") + Cell("2", "RIGHT"))},
      {12, 0, Row(Cell("1", "RIGHT") + Cell("1", "RIGHT")) + Row(Cell("2", "RIGHT") + Cell("2", "RIGHT"))},
  };
  for (const Case& c : cases) {
    // Ascending order puts the player with one game first, which fixes the row that receives the
    // replacement.
    OpenPlayers(columns, "PLAYED", 1);
    MemoryReport report;
    report->m_nGamesPlayed = c.count;
    report->DrawTable(columns, &m_query, c.show, "", 0);
    EXPECT_EQ(report.Take(), c.rows) << c.count << " " << c.show;
  }
}

TEST_F(PrintTablesSeasonTest, PrintsDatesTimesAndRatesByColumn) {
  RunSql(SeasonFile(kSeason),
         "INSERT INTO COMPETITIONS (DATE, STARTTIME) VALUES ('2019-09-14 00:00:00', '2019-09-14 19:05:00');");
  // The format follows the column's name and not its value: the first three columns select the
  // same DATE, yet DATE and fstDATE print the day alone while DATE2 adds the time, midnight being
  // 12:00AM.
  CTavrixPOColumnArray columns;
  columns.AddColumn("DATE", "", SQL_NONE, "DATE");
  columns.AddColumn("fstDATE", "", SQL_NONE, "DATE");
  columns.AddColumn("DATE2", "", SQL_NONE, "DATE");
  columns.AddColumn("STARTTIME", "", SQL_NONE, "STARTTIME");
  // Each literal serves as both column name and SQL expression. Only a zero before the point is
  // dropped: -0.125 prints as -.125, but 1.0 as 1.000.
  for (const char* rate : {"0.625", "-0.125", "1.0"}) columns.AddColumn(rate, "", SQL_NONE, rate, POJ_RIGHT, 3, 1, 1);
  columns.FormatSQLBasic(m_query, 1);
  m_query.AddTable(SeasonFile(kSeason).string(), "COMPETITIONS");
  m_query.OpenBuildString(platform::dbOpenSnapshot);
  MemoryReport report;
  report->DrawTable(columns, &m_query, 0, "", 0);
  EXPECT_EQ(report.Take(), Row(Cell("09/14/2019", "RIGHT") + Cell("09/14/2019", "RIGHT") +
                               Cell("09/14/2019 12:00AM", "RIGHT") + Cell("07:05PM", "RIGHT") +
                               Cell(".625", "RIGHT") + Cell("-.125", "RIGHT") + Cell("1.000", "RIGHT")));
}

TEST_F(PrintTablesSeasonTest, DrawsAStatisticsTableAlignedByJustification) {
  CTavrixColumnArray columns;
  // Here the heading comes before the field name, the reverse of CTavrixPOColumnArray.
  columns.AddColumn("Name", "LASTNAME", CTavrixColumnArray::kNameColumn | CTavrixColumnArray::kLeftJustify);
  columns.AddColumn("G", "G", CTavrixColumnArray::kStatColumn | CTavrixColumnArray::kRightJustify, "", SQL_SUM);
  columns.AddColumn("SOG", "SOG", CTavrixColumnArray::kStatColumn | CTavrixColumnArray::kCenter, "", SQL_SUM);
  // No justification flag is given, so the column is aligned left. With two decimals 3/8 = 0.375
  // prints as 0.38, and the leading zero stays.
  columns.AddColumn("Rate", "RATE", CTavrixColumnArray::kCalculatedColumn, "", SQL_NONE, 0, "SUM(G) / SUM(SOG)", 2);
  const auto open = [&](uint32_t player) {
    SelectColumns(m_query, columns);
    const std::string database = SeasonFile(kSeason).string();
    m_query.AddTable(database, "SEASON");
    m_query.AddTable(database, "ROSTERS", "PLRID", "SEASON", "PLRID");
    m_query.AddWhereCriteria("SEASON.PLRID", "=", player);
    // With GROUP BY an unknown player yields no row at all; sums without grouping would still
    // yield one.
    m_query.AddGroupByField("PLRID", "SEASON");
    m_query.OpenBuildString(platform::dbOpenSnapshot);
  };
  const std::string start = "<table border=0 CELLPADDING = 1 CELLSPACING = 1>";
  const std::string headings =
      Row(Heading("Name", "LEFT") + Heading("G", "RIGHT") + Heading("SOG", "CENTER") + Heading("Rate", "LEFT"));
  // Cells of this DrawTable overload have no valign, so the file's Cell helper does not fit.
  const auto cell = [](const std::string& text, const std::string& align) {
    return "<td nowrap  align=" + align + "><FONT SIZE=2>" + text + "</td>\n";
  };
  MemoryReport report;
  open(m_mark);
  EXPECT_EQ(report->DrawTable(&columns, &m_query, 0, "", 1, 1), 1);
  EXPECT_EQ(report.Take(), start + headings +
                               Row(cell("&lt;b&gt;&amp;&quot;x&quot;", "LEFT") + cell("3", "RIGHT") +
                                   cell("8", "CENTER") + cell("0.38", "LEFT")) +
                               "</table>\n");
  // No player has this id. The table is still written with its headings and end tag, and the call
  // still returns 1.
  open(999);
  EXPECT_EQ(report->DrawTable(&columns, &m_query, 0, "", 1, 1), 1);
  EXPECT_EQ(report.Take(), start + headings + "</table>\n");
}

TEST_F(PrintTablesSeasonTest, CountsTheTeamsGamesPlayed) {
  MemoryReport report;
  struct Case {
    std::string compIds;
    uint32_t team;
    std::string expected;
  };
  // Several rows of one game count once: games 1 and 2 hold five rows with PLAYED 1, yet the
  // answer is 2. Where no row matches, the text is "NA" and not a zero.
  const Case cases[] = {
      {"1,2", m_eagles, "2"},
      {"2", m_eagles, "1"},
      {"3", m_eagles, "NA"},
      // A team without statistics rows.
      {"1,2", m_owls, "NA"},
  };
  for (const Case& c : cases) {
    // The preset text shows that the method assigns the result in every case here, "NA" included.
    std::string result = "unset";
    report->GetTeamPlrPeriodsPlayed(result, c.compIds, TTmID(c.team));
    EXPECT_EQ(result, c.expected) << c.compIds << " " << c.team;
  }
}

}  // namespace
