/*
 * Checks how one player's season rows are added up and written as a career element, along with the
 * small formula calculator behind the computed columns. AddRecordToMap folds each row into
 * m_mapXmlValues, and AddTotalsRecordToXml later reads that map to write the sums and to work out
 * minutes and rates from them. The map lives in the file object and keeps growing between calls,
 * so seasons must be added before the element is written. The fixture rebuilds the columns, the
 * document and the player node for each test.
 */
#include <gtest/gtest.h>

#include "engine/database/query/RecordSet.h"
#include "engine/database/seasondb/testing/SeasonFixture.h"
#include "engine/interchange/ImportExportFile.h"
#include "engine/reports/POColumnArray.h"
#include "platform/xml/XmlDocument.h"

namespace {

using platform::CXmlNode;

TEST(XmlCalculatorTest, FormulasOverAccumulatedValues) {
  // Calculate puts its last argument in front of an operand's name, so "@g" with the prefix "p"
  // reads the key "pg". A name without a key counts as 0, which is why "@missing+1" gives 1.
  const std::map<std::string, std::string> values = {
      {"pg", "7"}, {"psh", "21"}, {"pnone", "0"}, {"pga", "4"}, {"ptotal_seconds", "10800"},
      {"psaves", "30"}, {"pgoals", "10"}};
  const struct {
    const char* formula;
    int decimals;
    double result;
  } cases[] = {
      {"@g/@sh", 3, 0.333},
      {"@g/@none", 3, 0},  // a division by zero makes the whole formula 0
      {"(@ga*90*60)/@total_seconds", 3, 2.0},
      {"@saves/(@saves+@goals)", 3, 0.75},
      {"1/3*3", 0, 0},  // every step rounded: 1/3 is 0 at no decimals
      {"1/3*3", 3, 0.999},
      {"2+3*4", 0, 14},
      {"10-2-3", 0, 5},
      {"8/4/2", 0, 1},
      {"((1+2)*3)-1", 0, 8},
      {" @g \t* 2\r\n", 0, 14},
      {"@missing+1", 0, 1},
      {"42", 0, 42},
      {"@g", 0, 0},  // a lone operand is read as a number, nothing looked up
      {"(1+2", 0, 0},
      {"1+", 0, 0},
      {"", 0, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.formula);
    EXPECT_NEAR(CTavrixImportExportFile::Calculate(test.formula, test.decimals, values, "p"), test.result, 1e-9);
  }
}

TEST(XmlCalculatorTest, OperandNames) {
  EXPECT_EQ(CTavrixImportExportFile::GetAttributeFromFormula("@g/"), "g");
  EXPECT_EQ(CTavrixImportExportFile::GetAttributeFromFormula("@total_seconds"), "total_seconds");
  // A name runs up to the next operator or closing bracket, so dots and underscores belong to it.
  // Text without a leading "@", such as "90*", gives an empty name.
  EXPECT_EQ(CTavrixImportExportFile::GetAttributeFromFormula("@pit.po)"), "pit.po");
  EXPECT_EQ(CTavrixImportExportFile::GetAttributeFromFormula("90*"), "");
}

class TotalsFile : public CTavrixImportExportFile {
 public:
  using CTavrixImportExportFile::AddRecordToMap;
  using CTavrixImportExportFile::AddTotalsRecordToXml;
  using CTavrixImportExportFile::m_mapXmlValues;
  using CTavrixImportExportFile::m_pXmlDoc;
  using CTavrixImportExportFile::NewXmlDocument;
};

// Goalkeeping columns as a career export carries them: sums, a hidden
// seconds column and three columns computed from the sums.
class XmlCareerTotalsTest : public dbcore_testing::SeasonFixture {
 protected:
  XmlCareerTotalsTest() {
    MakeSeason("Totals");
    OpenSeason("Totals");
    m_columns.AddColumn("GP", "gl.gp", SQL_SUM, "");
    // This sum never reaches the element, but it has to be kept: the minutes and the goals-against
    // formula are both worked out from it.
    m_columns.AddColumn("SECS", "total_seconds", SQL_SUM, "", POJ_RIGHT, 0, 0);
    m_columns.AddColumn("GA", "ga", SQL_SUM, "");
    m_columns.AddColumn("SV", "saves", SQL_SUM, "");
    m_columns.AddColumn("LOW", "low", SQL_MIN, "");
    m_columns.AddColumn("HIGH", "high", SQL_MAX, "");
    m_columns.AddColumn("MINS", "min", SQL_NONE, "_FORMAT_MINUTES_");
    m_columns.AddColumn("GAAVG", "gaavg", SQL_NONE, "(@ga*90*60)/@total_seconds", POJ_RIGHT, 3);
    m_columns.AddColumn("SVPCT", "svpct", SQL_NONE, "@saves/(@saves+@ga)", POJ_RIGHT, 3);
    m_file.NewXmlDocument();
    m_player = m_file.m_pXmlDoc->DocumentNode().AppendChild(m_file.m_pXmlDoc->CreateElement("player"));
  }

  // Adds one season's row of the goalkeeping columns.
  void AddSeason(int games, int seconds, int against, int saves, int low, int high) {
    CTavrixRecordSet row("Totals", GTavrixNameGenerator::GetCommonTavrixAppPath());
    // Selecting literals gives one row without a table. The aliases repeat the headings given to
    // AddColumn, and the three computed columns are left out because a season's row has no value
    // for them.
    row.Open(platform::AFX_DAO_USE_DEFAULT_TYPE,
             platform::Format("SELECT %d AS GP, %d AS SECS, %d AS GA, %d AS SV, %d AS LOW, %d AS HIGH", games, seconds,
                              against, saves, low, high));
    // A failed ASSERT leaves only this helper, so the calling test would still run on to its own
    // checks.
    ASSERT_EQ(m_file.AddRecordToMap(&row, &m_columns, "Keane, Dan"), 1);
  }

  // The career element written for the player, as "name=value" texts.
  std::string Career() {
    // The call returns 1 even when all totals are zero and no element is written, so the lookup
    // below is what tells the two outcomes apart. A "-" in the text marks an attribute that is
    // absent.
    EXPECT_EQ(m_file.AddTotalsRecordToXml(m_player, nullptr, &m_columns, "goalie", 1, "Keane, Dan"), 1);
    const CXmlNode goalie = m_player.SelectSingleNode("goalie");
    if (!goalie) return "none";
    std::string text;
    for (const char* name : {"gp", "total_seconds", "ga", "saves", "low", "high", "min", "gaavg", "svpct"})
      text += std::string(name) + "=" + goalie.GetAttribute(name).value_or("-") + " ";
    return text;
  }

  TotalsFile m_file;
  CTavrixPOColumnArray m_columns;
  CXmlNode m_player;
};

TEST_F(XmlCareerTotalsTest, SeasonsAddUpAndRatesComeFromTheSums) {
  AddSeason(1, 5400, 3, 12, 5, 2);
  // 5400 seconds are 90:00, 3*90*60/5400 is 3.000 and 12/(12+3) is 0.800.
  EXPECT_EQ(Career(), "gp=1 total_seconds=- ga=3 saves=12 low=5 high=2 min=90:00 gaavg=3.000 svpct=0.800 ");
  AddSeason(2, 59, 1, 4, 3, 9);
  // The key is the player's name and the column's attribute with nothing between them. It keeps
  // the "gl." qualifier, which the written attribute "gp" drops.
  EXPECT_EQ(m_file.m_mapXmlValues.at("Keane, Dangl.gp"), "3");
  // The minimum starts from the first season's value.
  EXPECT_EQ(m_file.m_mapXmlValues.at("Keane, Danlow"), "3");
  EXPECT_EQ(m_file.m_mapXmlValues.at("Keane, Danhigh"), "9");
  // SelectSingleNode returns the first match, so the earlier element has to go before the new
  // totals can be read.
  m_player.RemoveChild(m_player.SelectSingleNode("goalie"));
  // The sums are 5459 seconds and 4 goals, so the average is 21600/5459, or 3.957. Averaging the
  // two seasons' own rates would give a far larger number, since 59 seconds with one goal is a
  // rate of about 91.5.
  EXPECT_EQ(Career(), "gp=3 total_seconds=- ga=4 saves=16 low=3 high=9 min=90:59 gaavg=3.957 svpct=0.800 ");
}

TEST_F(XmlCareerTotalsTest, GamesInGoalWithoutSecondsShowNoMinutes) {
  // Games alone are enough for an element to be written. The zero seconds then make the average a
  // division by zero, which comes out as 0.000.
  AddSeason(2, 0, 0, 0, 0, 0);
  EXPECT_EQ(Career(), "gp=2 total_seconds=- ga=0 saves=0 low=0 high=0 min=0:00 gaavg=0.000 svpct=0.000 ");
}

TEST_F(XmlCareerTotalsTest, AllZeroTotalsWriteNothing) {
  AddSeason(0, 0, 0, 0, 0, 0);
  EXPECT_EQ(Career(), "none");
  // A null node, null columns or a null record set is refused with 0, unlike the all-zero totals
  // above, which return 1.
  EXPECT_EQ(m_file.AddTotalsRecordToXml(CXmlNode(), nullptr, &m_columns, "goalie", 1, "x"), 0);
  EXPECT_EQ(m_file.AddTotalsRecordToXml(m_player, nullptr, nullptr, "goalie", 1, "x"), 0);
  EXPECT_EQ(m_file.AddRecordToMap(nullptr, &m_columns, "x"), 0);
}

TEST_F(XmlCareerTotalsTest, FirstColumnWithoutValueTakesTheQueryLiteral) {
  CTavrixRecordSet query("Totals", GTavrixNameGenerator::GetCommonTavrixAppPath());
  query.AddField("year", SQL_NONE, "'TOTAL'");
  query.AddField("G", SQL_SUM);
  query.AddTable(GTavrixNameGenerator::GetSeasonDBPath("Totals").string(), "SEASON");
  CTavrixPOColumnArray columns;
  // BuildAggrName gives the column the same name as the query's field, which is how the literal is
  // found. The quotes of 'TOTAL' are not part of the value.
  columns.AddColumn(CTavrixRecordSet::BuildAggrName("year", SQL_NONE, ""), "year", SQL_FIRST, "");
  columns.AddColumn("G", "g", SQL_SUM, "");
  m_file.m_mapXmlValues["Keane, Dang"] = "7";
  // With an empty element name the attributes land on the player node itself. The total comes from
  // the map key "Keane, Dan" plus "g", and the query is never opened.
  ASSERT_EQ(m_file.AddTotalsRecordToXml(m_player, &query, &columns, "", 0, "Keane, Dan"), 1);
  EXPECT_EQ(m_player.GetAttribute("year").value_or("-"), "TOTAL");
  EXPECT_EQ(m_player.GetAttribute("g").value_or("-"), "7");
}

}  // namespace
