/*
 * Checks how the keys of a definition item become SQL. Each test writes a small definition,
 * creates items over it and compares the collected texts, the finished statement or the rows it
 * selects. The Save methods collect into a RecordData that is turned into a query later, while the
 * other adders put their parts straight into a record set. Game, team and sport settings are
 * static on CTavrixFFItem and the period count sits in the season's rules file, so both must be in
 * place before a criterion is resolved.
 */
#include <fstream>
#include <string>

#include "engine/foundation/naming/NameGenerator.h"
#include "engine/interchange/compformat/FFFieldItem.h"
#include "engine/interchange/compformat/FFRecItem.h"
#include "engine/interchange/compformat/FFSecItem.h"
#include "engine/interchange/compformat/tests/CompFormatFixture.h"
#include "platform/db/SqlQuote.h"

namespace compformat_testing {
namespace {

using platform::StringArray;

const StringArray kSection{"SEC", "1"};
const StringArray kRecord{"SEC", "1", "REC_STYLE", "1"};
const StringArray kField{"SEC", "1", "REC_STYLE", "1", "FIELD", "1"};

class QueriesTest : public CompFormatTest {
 protected:
  // These ids are static, so the items of a test share them. Criteria name them as gCOMPID,
  // gH_TMID and gV_TMID, and the expected texts show them as 17, 1 and 2.
  QueriesTest() {
    CTavrixFFItem::SetCompID(TCompID(interchange_testing::kGameId));
    CTavrixFFItem::SetHomeTmID(TTmID(interchange_testing::kHomeTeam));
    CTavrixFFItem::SetVisitTmID(TTmID(interchange_testing::kVisitorTeam));
  }
  static std::string Table(const std::string& table) {
    return platform::JetExternalTable(GTavrixNameGenerator::GetSeasonDBPath(kSeason).string(), table);
  }
  // A record set on the player's ROSTERS row, standing for a section's rows.
  static void OpenPlayer(CTavrixRecordSet& rows, uint32_t plrid) {
    rows.AddField("PLRID");
    rows.AddField("TMID");
    rows.AddTable(GTavrixNameGenerator::GetSeasonDBPath(kSeason).string(), "ROSTERS");
    rows.AddWhereCriteria("PLRID", "=", plrid);
    rows.OpenBuildString(platform::dbOpenSnapshot);
  }
  static void WriteRules(int periods) {
    GTavrixNameGenerator::SetRuleStrings({"NumberOfPeriods"});
    // The temporary stream truncates the file and closes at the end of the statement, so each call
    // replaces the former count and the text is written before the caller goes on.
    std::ofstream(GTavrixNameGenerator::GetRulesIniSeasonPath(kSeason), std::ios::binary)
        << "[RULES]\r\nNumberOfPeriods=" << periods << "\r\n";
  }
  CTavrixRecordSet m_player{kSeason, GTavrixNameGenerator::GetCommonTavrixAppPath()};
};

// A criterion is two words joined by an equals sign. A SEC column is replaced by the value in the
// section's current row, a g name by the static id and nRecNum by the record number passed as
// second argument, so with 3 "SEASON.PERIODNUM nRecNum" gives SEASON.PERIODNUM=3. Columns of other
// tables pass through as names.
TEST_F(QueriesTest, EachCriterionShapeGivesItsText) {
  OpenPlayer(m_player, interchange_testing::kActivePlayer);
  // Spelling and blanks matter here. The game id is gCOMPID on the right but gCompID on the left,
  // and an exclamation mark negates with an extra blank: !4 on the right gives "!= 4", !5 on the
  // left gives " 5!=".
  struct Case {
    const char* criterion;
    const char* text;
  } cases[] = {
      {"ROSTERS.PLRID SEC.PLRID", "ROSTERS.PLRID=11"},
      {"SEC.TMID ROSTERS.TMID", "ROSTERS.TMID=1"},
      {"SEASON.PLRID ROSTERS.PLRID", "SEASON.PLRID=ROSTERS.PLRID"},
      {"COMPETITIONS.COMPID gCOMPID", "COMPETITIONS.COMPID=17"},
      {"COMPETITIONS.V_TMID gV_TMID", "COMPETITIONS.V_TMID=2"},
      {"COMPETITIONS.H_TMID gH_TMID", "COMPETITIONS.H_TMID=1"},
      {"SEASON.PERIODNUM nRecNum", "SEASON.PERIODNUM=3"},
      {"SEASON.G 4", "SEASON.G=4"},
      {"SEASON.G !4", "SEASON.G!= 4"},
      {"gCompID SEASON.COMPID", "17=SEASON.COMPID"},
      {"gV_TMID ROSTERS.TMID", "2=ROSTERS.TMID"},
      {"gH_TMID ROSTERS.TMID", "1=ROSTERS.TMID"},
      {"nRecNum PERIODS.PERIODNUM", "3=PERIODS.PERIODNUM"},
      {"5 SEASON.G", "5=SEASON.G"},
      {"!5 SEASON.G", " 5!=SEASON.G"},
      // Numbers are written from their value.
      {"COMPETITIONS.COMPID 5)OR(1=1", "COMPETITIONS.COMPID=5"},
  };
  for (const Case& c : cases) {
    CTavrixFFRecItem record(1, kRecord, WriteItem({{"sItem", "x"}, {"ADDWHERECRITERIA", c.criterion}}), kSeason);
    RecordData data;
    EXPECT_EQ(record.SaveWhereCriteria(0, 3, data, &m_player), 1) << c.criterion;
    EXPECT_EQ(data.m_aWhere, StringArray{c.text}) << c.criterion;
  }

  // The refused shapes include two values without a table column, a game id spelled for the other
  // side, an unknown word, a name of three parts, one or three words instead of two, and a
  // semicolon in a name.
  const char* refused[] = {"SEC.PLRID SEC.TMID", "gCOMPID nRecNum",  "SEASON.G gCompID", "gCOMPID SEASON.COMPID",
                           "A.B.C SEASON.G",     "SEASON.G nothing", "SEASON.G",         "SEASON.G 4 5",
                           "SEASON.A;B 4",       "SEC.PLRID gCOMPID"};
  for (const char* criterion : refused) {
    CTavrixFFRecItem record(1, kRecord, WriteItem({{"sItem", "x"}, {"ADDWHERECRITERIA", criterion}}), kSeason);
    RecordData data;
    EXPECT_EQ(record.SaveWhereCriteria(0, 1, data, &m_player), 0) << criterion;
    EXPECT_TRUE(data.m_aWhere.empty()) << criterion;
  }
  // The criteria before a malformed one stay; a numbered key is read for n above 0.
  CTavrixFFRecItem record(1, kRecord,
                          WriteItem({{"sItem", "x"}, {"ADDWHERECRITERIA2", "SEASON.G 4,SEASON.A,SEASON.B 1"}}), kSeason);
  RecordData data;
  EXPECT_EQ(record.SaveWhereCriteria(0, 1, data, &m_player), 0);
  EXPECT_EQ(record.SaveWhereCriteria(2, 1, data, &m_player), 0);
  // Reading stops at SEASON.A, which has no second word, so SEASON.B is not reached, while
  // SEASON.G=4 stays despite the 0. A caller must not take 0 to mean that the data is unchanged.
  EXPECT_EQ(data.m_aWhere, StringArray{"SEASON.G=4"});

  // A section at its end gives 0.
  m_player.MoveNext();
  ASSERT_TRUE(m_player.IsEOF());
  CTavrixFFRecItem atEnd(1, kRecord, WriteItem({{"sItem", "x"}, {"ADDWHERECRITERIA", "ROSTERS.PLRID SEC.PLRID"}}),
                         kSeason);
  RecordData end;
  EXPECT_EQ(atEnd.SaveWhereCriteria(0, 1, end, &m_player), 1);
  EXPECT_EQ(end.m_aWhere, StringArray{"ROSTERS.PLRID=0"});
}

// With two periods, record 3 is written as period 5, two further on, while record 2 keeps its
// number. With four periods record 3 stays 3, so the shift depends on the rules file and not on
// the sport alone.
TEST_F(QueriesTest, PeriodsOfTheSportBBMovePastOvertimeInTwoPeriodGames) {
  CTavrixFFItem::SetSport("BB");
  const std::string file = WriteItem({{"sItem", "x"}, {"ADDWHERECRITERIA", "PERIODS.PERIODNUM nRecNum"}});
  struct Case {
    int periods;
    int32_t record;
    const char* text;
  } cases[] = {{2, 3, "PERIODS.PERIODNUM=5"}, {2, 2, "PERIODS.PERIODNUM=2"}, {4, 3, "PERIODS.PERIODNUM=3"}};
  for (const Case& c : cases) {
    WriteRules(c.periods);
    RecordData data;
    CTavrixFFRecItem(1, kRecord, file, kSeason).SaveWhereCriteria(0, c.record, data, nullptr);
    EXPECT_EQ(data.m_aWhere, StringArray{c.text}) << c.periods << " " << c.record;
  }
}

TEST_F(QueriesTest, AFieldTakesTheGameTypeOfTheSeasonsPeriods) {
  const std::string file = WriteItem({{"sItem", "x"}});
  CTavrixFFFieldItem field(1, kField, file, kSeason);
  for (int periods : {2, 3, 4}) {
    WriteRules(periods);
    EXPECT_EQ(field.GetGameType(), 1);
  }
  EXPECT_EQ(field.GetGameTypes(), (StringArray{"H", "Q"}));
}

// Columns and aggregates are paired by position: PLRID takes SQL_SUM and NUMBER takes SQL_NONE,
// giving SUM(PLRID) AS sumPLRID and (NUMBER) AS noNUMBER. In ADDFIELD2 the unknown SQL_SUMM drops
// LASTNAME from the statement, yet the call still returns 1.
TEST_F(QueriesTest, DirectAddersBuildTheOwnRecordSet) {
  CTavrixFFSecItem section(1, kSection,
                           WriteItem({{"sItem", "x"},
                                      {"ADDFIELD1", "PLRID NUMBER,SQL_SUM SQL_NONE"},
                                      {"ADDFIELD2", "TMID LASTNAME,SQL_MAX SQL_SUMM"},
                                      {"ADDFIELD3", "A,B,C"},
                                      {"ADDTABLE1", "ROSTERS HOME_TEAMS"},
                                      {"ADDWHERECRITERIA1", "ROSTERS.TMID gH_TMID,gV_TMID ROSTERS.TMID,"
                                                            "ROSTERS.PLRID ROSTERS.PLRID,other ROSTERS.TMID,"
                                                            "ROSTERS.LEAGUEID 5"},
                                      {"ADDWHERECRITERIA2", "one two"},
                                      {"ADDORDERBYFIELD1", "FIRSTNAME,HOMETOWN"}}),
                           kSeason);
  EXPECT_EQ(section.AddField(1), 0);  // no record set yet
  // The reference is to the section's own set, which the numbered adders fill, so the set must be
  // made before they run.
  CTavrixRecordSet& rows = section.NewRecordSet();
  EXPECT_EQ(section.AddField(1), 1);
  EXPECT_EQ(section.AddField(2), 1);
  EXPECT_THROW(section.AddField(3), std::invalid_argument);
  EXPECT_EQ(section.AddField(4), 0);
  EXPECT_EQ(section.AddTable(1), 1);
  // A result of 1 does not mean that each criterion was used: those starting with "other" and
  // ROSTERS.LEAGUEID are absent from the statement below.
  EXPECT_EQ(section.AddWhereCriteria(1), 1);
  EXPECT_EQ(section.AddWhereCriteria(2), 0);
  EXPECT_EQ(section.AddOrderByField(1), 1);
  // FROM names ROSTERS alone although the key also lists HOME_TEAMS, and the table brings the
  // PLRACTIVE condition with it. The order columns are selected as well as sorted by, so FIRSTNAME
  // and HOMETOWN follow the ADDFIELD columns.
  EXPECT_EQ(rows.DebugSQLString(),
            "SELECT  SUM(PLRID) AS sumPLRID, (NUMBER) AS noNUMBER, MAX(TMID) AS maxTMID, (FIRSTNAME) AS noFIRSTNAME,"
            " (HOMETOWN) AS noHOMETOWN FROM " +
                Table("ROSTERS") +
                " WHERE PLRACTIVE=Yes AND ROSTERS.TMID=1 AND 2=ROSTERS.TMID AND ROSTERS.PLRID=ROSTERS.PLRID"
                " ORDER BY (FIRSTNAME), (HOMETOWN);");
  rows.OpenBuildString(platform::dbOpenSnapshot);
  // Column 0 is SUM(PLRID). The criteria ask for team 1 and team 2 at once, so the sum covers no
  // rows and reads as 0.
  EXPECT_EQ(rows.GetFieldValueAsInt(0), 0);  // the home team has no player of team 2
  EXPECT_TRUE(Messages().empty());

  // "ROSTERS" leaves the inactive players out.
  CTavrixFFSecItem players(1, kSection,
                           WriteItem({{"sItem", "x"},
                                      {"ADDFIELD1", "PLRID"},
                                      {"ADDTABLE1", "ROSTERS"},
                                      {"ADDWHERECRITERIA1", "ROSTERS.TMID gH_TMID"},
                                      {"ADDORDERBYFIELD1", "PLRID"}}),
                           kSeason);
  CTavrixRecordSet& active = players.NewRecordSet();
  players.AddField(1);
  players.AddTable(1);
  players.AddWhereCriteria(1);
  players.AddOrderByField(1);
  active.OpenBuildString(platform::dbOpenSnapshot);
  std::vector<int32_t> ids;
  for (; !active.IsEOF(); active.MoveNext()) ids.push_back(active.GetFieldValueAsInt("PLRID"));
  EXPECT_EQ(ids, (std::vector<int32_t>{10, 11}));
}

// Texts passed directly treat aggregates differently from keys: SUM is not a known name, but SOG
// stays as a plain column, where SQL_SUMM in a key lost its column. A;B is left out of the
// statement although AddField returns 1, and so is the table NOSUCH.
TEST_F(QueriesTest, TextAddersTakeTheirTextsByTheKeysRules) {
  CTavrixFFRecItem record(1, kRecord, WriteItem({{"sItem", "x"}}), kSeason);
  CTavrixRecordSet rows(kSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  EXPECT_EQ(record.AddField("G", "SQL_SUM", rows), 1);
  EXPECT_EQ(record.AddField("SOG", "SUM", rows), 1);
  EXPECT_EQ(record.AddField("A;B", "SQL_NONE", rows), 1);
  EXPECT_EQ(record.AddTable("SEASON NOSUCH", rows), 1);
  // The second criterion has gCOMPID on the left, where that spelling is not taken, so it is
  // dropped. The first one is kept, and that is enough for a 1.
  EXPECT_EQ(record.AddWhereCriteria("SEASON.COMPID gCOMPID,gCOMPID SEASON.PLRID", rows), 1);
  EXPECT_EQ(record.AddWhereCriteria("SEASON.COMPID", rows), 0);
  EXPECT_EQ(rows.DebugSQLString(),
            "SELECT  SUM(G) AS sumG, (SOG) AS noSOG FROM " + Table("SEASON") + " WHERE SEASON.COMPID=17;");
  rows.OpenBuildString(platform::dbOpenSnapshot);
  EXPECT_EQ(rows.GetFieldValueAsInt("G"), 1);
}

TEST_F(QueriesTest, ACriterionNumberSelectsByItsValueAlone) {
  // Game 5 is added so that the criterion has a row to match. The text after the digits must not
  // reach the statement, where 1=1 would be true for every row.
  RunSql(SeasonDatabase(), "INSERT INTO COMPETITIONS (COMPID, V_TMID, H_TMID, STATUS, ENTRYMODE) VALUES (5, 1, 2, 0, 0);");
  CTavrixFFRecItem record(1, kRecord,
                          WriteItem({{"sItem", "x"},
                                     {"ADDFIELD", "COMPID"},
                                     {"ADDTABLE", "COMPETITIONS"},
                                     {"ADDWHERECRITERIA", "COMPETITIONS.COMPID 5)OR(1=1"}}),
                          kSeason);
  RecordData data;
  // The three calls fill separate arrays, so the unspecified order in which a sum evaluates its
  // operands does not matter. The total is 3 when each returns 1.
  ASSERT_EQ(record.SaveField(0, data) + record.SaveTable(0, data) + record.SaveWhereCriteria(0, 1, data, nullptr), 3);
  CTavrixRecordSet rows(kSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  record.BuildRecordSet(data, rows);
  std::vector<int32_t> ids;
  for (; !rows.IsEOF(); rows.MoveNext()) ids.push_back(rows.GetFieldValueAsInt("COMPID"));
  EXPECT_EQ(ids, std::vector<int32_t>{5});
}

TEST_F(QueriesTest, RecordDataBuildersCollectTheirKeys) {
  const std::string file = WriteItem({{"sItem", "x"},
                                      {"ADDFIELD", "NUMBER LASTNAME"},
                                      {"ADDFIELD1", "NUMBER LASTNAME,SQL_SUM"},
                                      {"ADDFIELD2", "NUMBER LASTNAME,SQL_NONE SQL_SUMM"},
                                      {"ADDTABLE", "HOME_TEAMS SEASON"},
                                      {"ADDTABLE1", "ROSTERS"},
                                      {"ADDTABLEJOIN", "PLRID PLRID,SEASON ROSTERS"},
                                      {"ADDTABLEJOIN1", "PLRID,SEASON ROSTERS"},
                                      {"ADDEQUATION1", "G+A"}});
  CTavrixFFRecItem record(1, kRecord, file, kSeason);
  RecordData data;
  EXPECT_EQ(record.SaveField(0, data), 1);
  EXPECT_EQ(data.m_aField, (StringArray{"NUMBER", "LASTNAME"}));
  EXPECT_EQ(data.m_aAggregate, (StringArray{"SQL_NONE", "SQL_NONE"}));
  EXPECT_EQ(record.SaveField(1, data), 0);
  EXPECT_EQ(Messages(), StringArray{"ID and aggregate type numbers don't match"});
  // SaveField compares the number of columns and aggregates but not the spelling, so SQL_SUMM
  // passes here and is refused later, when AddField builds the query from the data.
  EXPECT_EQ(record.SaveField(2, data), 1);
  EXPECT_EQ(record.SaveField(3, data), 0);

  CTavrixRecordSet rows(kSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  m_prompt->Clear();
  EXPECT_EQ(record.AddField(data, rows), 0);
  EXPECT_EQ(Messages(), StringArray{"Illegal aggregate type."});
  // One column was already selected when the aggregate was refused, so a failed AddField leaves
  // the record set partly filled.
  EXPECT_EQ(rows.GetSelectedFieldsCount(), 1);
  data.m_aAggregate.pop_back();
  m_prompt->Clear();
  EXPECT_EQ(record.AddField(data, rows), 0);
  EXPECT_EQ(Messages(), StringArray{"The field ID and aggregate number don't match!"});

  RecordData tables;
  EXPECT_EQ(record.SaveTable(0, tables), 1);
  EXPECT_EQ(tables.m_aTable, (StringArray{"TEAMS", "SEASON"}));
  EXPECT_EQ(tables.m_aDBPath.size(), 2u);
  m_prompt->Clear();
  EXPECT_EQ(record.AddTable(tables, rows), 0);
  EXPECT_EQ(Messages(), StringArray{"The numbers for table and path are not equal or more than one table!"});

  EXPECT_EQ(record.SaveTableJoin(0, tables), 1);
  // The key lists the columns first and the tables second. They are stored as table and column in
  // turn, SEASON with PLRID and then ROSTERS with PLRID.
  EXPECT_EQ(tables.m_aJoin, (StringArray{"SEASON", "PLRID", "ROSTERS", "PLRID"}));
  EXPECT_EQ(record.SaveTableJoin(1, tables), 0);
  EXPECT_EQ(tables.m_aJoin.size(), 4u);

  EXPECT_EQ(record.SaveEquation(1, tables), 1);
  m_prompt->Clear();
  EXPECT_EQ(record.SaveEquation(2, tables), 0);
  EXPECT_EQ(Messages(), StringArray{"Unable to find the item: ADDEQUATION2"});
  EXPECT_EQ(tables.m_aEquation, StringArray{"G+A"});

  // A field of kind 6 collects no columns.
  RecordData fieldData;
  EXPECT_EQ(CTavrixFFFieldItem(1, kField, file, kSeason).SaveField(0, fieldData), 1);
  EXPECT_TRUE(fieldData.m_aField.empty());
  // The equations are not removed with the rest, so data used again still carries G+A.
  EXPECT_EQ(CTavrixFFItem::RemoveRecordData(tables), 1);
  EXPECT_TRUE(tables.m_aTable.empty() && tables.m_aJoin.empty() && tables.m_aDBPath.empty());
  EXPECT_EQ(tables.m_aEquation.size(), 1u);
}

TEST_F(QueriesTest, BuildRecordSetOpensTheFieldQueryInJerseyOrder) {
  const std::string file = Write({{{"sItem", "ROOT"}, {"sSport", "SO"}},
                                  {{"sItem", "x"}, {"eTableType", "ROSTERS"}},
                                  {{"sItem", "x"},
                                   {"ADDFIELD1", "NUMBER LASTNAME"},
                                   {"ADDTABLE1", "ROSTERS"},
                                   {"ADDWHERECRITERIA1", "ROSTERS.TMID gH_TMID"}}});
  CTavrixFFRecItem record(1, kRecord, file, kSeason);
  CTavrixFFFieldItem field(2, {"SEC", "1", "STA", "1", "STA", "1"}, file, kSeason);
  field.SetParent(nullptr, nullptr, &record);
  CTavrixRecordSet rows(kSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  // Nothing can be built until SetExpRS has collected the data. It leaves one entry, so index 0
  // works afterwards and index 1 is refused.
  EXPECT_EQ(field.BuildRecordSet(0, rows), 0);
  EXPECT_EQ(field.SetExpRS(1, nullptr), 1);
  ASSERT_EQ(field.GetRDSize(), 1);
  EXPECT_EQ(field.BuildRecordSet(1, rows), 0);
  EXPECT_EQ(field.BuildRecordSet(0, rows), 1);
  // The sort by NUMBER comes from the build, as the definition holds no order key. Unlike the
  // section's table adder, this route adds no PLRACTIVE condition, so the home team gives four
  // rows and not just its two active players.
  EXPECT_EQ(rows.DebugSQLString(),
            "SELECT  (NUMBER) AS noNUMBER, (LASTNAME) AS noLASTNAME FROM " + Table("ROSTERS") +
                " WHERE ROSTERS.TMID=1 ORDER BY (NUMBER);");
  StringArray names;
  for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) names.push_back(rows.GetFieldValueAsString("LASTNAME", 0, 0));
  EXPECT_EQ(names, (StringArray{"Hale", "Lopez", "Ortiz", "TEAM"}));
}

// The record's query takes PLRID and PERIODNUM from the section's row, and each section row yields
// one flag. The section selects the game's SEASON rows, and of the four flags the first alone is
// set.
TEST_F(QueriesTest, PlayedFlagsDecideTheEntryMode) {
  const std::string file =
      Write({{{"sItem", "ROOT"}, {"sSport", "SO"}},
             {{"sItem", "SEC 1"},
              {"ADDFIELD1", "PLRID PERIODNUM"},
              {"ADDTABLE1", "SEASON"},
              {"ADDWHERECRITERIA1", "SEASON.COMPID gCOMPID"}},
             {{"sItem", "SEC 1 REC_STYLE 1"},
              {"ADDFIELD1", "PLAYED"},
              {"ADDTABLE1", "SEASON"},
              {"ADDWHERECRITERIA1", "SEASON.PLRID SEC.PLRID,SEASON.PERIODNUM SEC.PERIODNUM,SEASON.G 1"}}});
  CTavrixFFSecItem section(1, kSection, file, kSeason);
  CTavrixFFRecItem record(2, kRecord, file, kSeason);
  record.SetParent(nullptr, &section);
  // The qualified name is needed because the record's own SetEntryMode, which takes no argument,
  // hides the base setter.
  record.CTavrixFFItem::SetEntryMode(0);
  EXPECT_EQ(record.SetEntryModeFlag(1), 1);
  EXPECT_TRUE(record.GetPlayedFlags().empty());  // the section has no rows

  CTavrixRecordSet& rows = section.NewRecordSet();
  section.AddField(1);
  section.AddTable(1);
  section.AddWhereCriteria(1);
  rows.OpenBuildString(platform::dbOpenSnapshot);
  EXPECT_EQ(record.SetEntryModeFlag(1), 1);
  // The strings are built with an explicit length, since the literal "\0" would give an empty
  // string and not one holding a zero byte.
  const std::vector<std::string> flags{std::string(1, '\1'), std::string(1, '\0'), std::string(1, '\0'),
                                       std::string(1, '\0')};
  EXPECT_EQ(record.GetPlayedFlags(), flags);
  EXPECT_EQ(record.SetEntryMode(), 1);
  EXPECT_EQ(record.GetEntryMode(), 0);

  CTavrixFFRecItem quiet(2, kRecord, file, kSeason);
  quiet.SetParent(nullptr, &section);
  quiet.CTavrixFFItem::SetEntryMode(1);
  EXPECT_EQ(quiet.SetEntryModeFlag(1), 1);
  // Starting from mode 1, the record gets a single zero flag instead of one per section row, and
  // SetEntryMode keeps the mode.
  EXPECT_EQ(quiet.GetPlayedFlags(), std::vector<std::string>{std::string(1, '\0')});
  EXPECT_EQ(quiet.SetEntryMode(), 1);
  EXPECT_EQ(quiet.GetEntryMode(), 1);
}

}  // namespace
}  // namespace compformat_testing
