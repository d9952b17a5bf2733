// Each form of Jet SQL the engine writes, run on the season fixture.
#include <gtest/gtest.h>

#include "platform/db/tests/DbFixture.h"
#include "platform/text/Text.h"

namespace platform::testing {
namespace {

using RowList = std::vector<std::string>;

struct QueryCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores and must
  // be unique within its suite.
  const char* name;
  const char* sql;  // %P% stands for the season file
  // Rows are compared in order, so the cases that expect several rows carry an ORDER BY.
  RowList expected;
};

// Each case is a test of its own with a new season file, so no case sees what another did.
class JetQueryTest : public SeasonDbTest, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(JetQueryTest, GivesJetRows) {
  std::string sql = GetParam().sql;
  // The file lies in a temporary folder, so its path is known only at run time. Queries with %P%
  // name through the external form the same file that m_db has open.
  ReplaceAll(sql, "%P%", Path());
  // Values are compared as text: True reads -1, and a date reads like "2024-09-14 19:30:00".
  EXPECT_EQ(Rows(m_db, sql), GetParam().expected);
}

// Select items may use aliases defined after them: in AliasesOfOtherItems game 2 has home team 2,
// so noOPP takes fstABBREVHTM, which is HAW. A real column goes before an alias, so in
// ColumnBeforeAlias the second item reads the column SHOTS, 3, and not the 2 of GOALS AS SHOTS. In
// LikeDigitAndSet, Not Like '[!b-c]*' keeps names that begin with b or c, which leaves Brown. In
// UnionAllKeepsEqualRows player 1 scored 1 + 1 in period 1 and player 2 scored 2, hence "1|2"
// twice.
INSTANTIATE_TEST_SUITE_P(
    Forms, JetQueryTest,
    ::testing::Values(
        QueryCase{"TopWithOrderBy", "SELECT TOP 2 PLRID, GOALS FROM SEASON ORDER BY GOALS DESC, PLRID", {"2|2", "1|1"}},
        QueryCase{"IifInAggregate",
                  "SELECT PLRID, SUM(IIF(PERIODNUM=1 and PLAYED>0,1,0)) AS COMPPLAYED FROM SEASON "
                  "GROUP BY PLRID ORDER BY PLRID",
                  {"1|2", "2|1", "3|0"}},
        QueryCase{"IIfIsNullOfNoRows",
                  "SELECT IIf(ISNULL(MAX(GOALS)), 0, MAX(GOALS)) as maxGOALS FROM SEASON WHERE COMPID = 99", {"0"}},
        QueryCase{"FirstAndLast",
                  "SELECT  FIRST(PLRID) AS fstPLRID, LAST(SHOTS) AS lstSHOTS, SUM(GOALS) AS sumGOALS FROM SEASON "
                  "WHERE COMPID = 1 GROUP BY PLRID ORDER BY SUM(GOALS) DESC",
                  {"2|3|2", "1|2|1"}},
        QueryCase{"YesNo", "SELECT LASTNAME FROM ROSTERS WHERE [PLRACTIVE]=YES and TMID = 1 ORDER BY LASTNAME",
                  {"Jones", "Smith"}},
        QueryCase{"NoMeansZero", "SELECT LASTNAME FROM ROSTERS WHERE [PLRACTIVE]=NO", {"Brown"}},
        QueryCase{"TrueFalse", "SELECT TEAMSHORT, TRUE, FALSE FROM TEAMS WHERE TMACTIVE = TRUE", {"Eagles|-1|0"}},
        QueryCase{"DoubleQuotesAreText", "SELECT PLRID FROM ROSTERS WHERE LASTNAME = \"Jones\"", {"2"}},
        QueryCase{"Brackets", "SELECT [LASTNAME] FROM [ROSTERS] WHERE [ROSTERS].[PLRID] = 3", {"Brown"}},
        QueryCase{"TextWithoutCase", "SELECT PLRID FROM ROSTERS WHERE LASTNAME = 'SMITH'", {"1"}},
        QueryCase{"LiteralsWithoutCase", "SELECT IIf('abc' = 'ABC', 'same', 'differ')", {"same"}},
        QueryCase{"RealDivision", "SELECT GOALS / SHOTS FROM SEASON WHERE COMPID=1 AND PLRID=1 AND PERIODNUM=1",
                  {"0.25"}},
        QueryCase{"PlusJoinsTexts", "SELECT TEAMSHORT + ' ' + ABBREV FROM TEAMS WHERE TMID = 1", {"Eagles EAG"}},
        QueryCase{"PlusAddsNumbers", "SELECT GOALS + SHOTS, '2' + 3 FROM SEASON WHERE COMPID=1 AND PLRID=2",
                  {"5|5"}},
        QueryCase{"Ampersand", "SELECT LASTNAME & ', #' & NUMBER, NOTES & 'x' FROM ROSTERS, COMPETITIONS "
                               "WHERE PLRID = 1 AND COMPID = 1",
                  {"Smith, #7|x"}},
        QueryCase{"LikeStar", "SELECT LASTNAME FROM ROSTERS WHERE LASTNAME Like 's*'", {"Smith"}},
        QueryCase{"LikeQuestionMark", "SELECT LASTNAME FROM ROSTERS WHERE LASTNAME Like '?ones'", {"Jones"}},
        QueryCase{"LikeDigitAndSet",
                  "SELECT COUNT(*) FROM ROSTERS WHERE NUMBER Like '#' AND LASTNAME Not Like '[!b-c]*'", {"1"}},
        QueryCase{"DateLiteral", "SELECT COMPID, [DATE] FROM COMPETITIONS WHERE [DATE] > #9/10/2024#",
                  {"2|2024-09-14 19:30:00"}},
        QueryCase{"IsNullAndNot",
                  "SELECT COMPID FROM COMPETITIONS WHERE NOTES Is Null AND NOT COMPTYPEID = 3 "
                  "AND [DATE] Is Not Null",
                  {"2"}},
        QueryCase{"NotEqual", "SELECT COUNT(*) FROM SEASON WHERE PLAYED <> 1", {"1"}},
        QueryCase{"ModAndIntegerDivision", "SELECT 7 Mod 3, 7 \\ 2, 2.5 \\ 1, 5.5 Mod 2, 2 + 3 * 4 Mod 5", {"1|3|2|0|4"}},
        QueryCase{"SubqueriesInFrom",
                  "SELECT TM_R.PLRID, COMP.RESULT FROM (SELECT R.PLRID AS PLRID, R.TMID AS TMID FROM ROSTERS AS R   "
                  "WHERE (SELECT COUNT(IR.PLRID) FROM ROSTERS AS IR WHERE IR.TMID = R.TMID) > 1) AS TM_R LEFT JOIN  "
                  "(SELECT S.PLRID AS PLRID, SUM(PLAYED) AS RESULT  FROM SEASON AS S  GROUP BY S.PLRID  ) AS COMP  "
                  "ON TM_R.PLRID = COMP.PLRID ORDER BY TM_R.PLRID",
                  {"1|3", "2|1"}},
        QueryCase{"DistinctRow", "SELECT DISTINCTROW LASTNAME FROM ROSTERS WHERE TMID = 1 ORDER BY LASTNAME",
                  {"Jones", "Smith"}},
        QueryCase{"InSubquery",
                  "SELECT COUNT(*) FROM SEASON WHERE PLRID IN (SELECT PLRID FROM ROSTERS WHERE TMID = 1)", {"4"}},
        QueryCase{"InnerJoin",
                  "SELECT R.LASTNAME, T.ABBREV FROM ROSTERS AS R INNER JOIN TEAMS AS T ON R.TMID = T.TMID "
                  "WHERE T.TMACTIVE = True ORDER BY R.LASTNAME",
                  {"Jones|EAG", "Smith|EAG"}},
        QueryCase{"QueryBuilderText",
                  "SELECT  FIRST(PLRID) AS fstPLRID, SUM(GOALS) AS sumGOALS FROM [; database=%P%].SEASON, "
                  "[; database=%P%].COMPETITIONS WHERE COMPETITIONS.COMPID=SEASON.COMPID AND "
                  "(COMPETITIONS.COMPTYPEID=3) GROUP BY SEASON.PLRID ORDER BY SUM(GOALS) DESC;",
                  {"2|2", "1|1"}},
        QueryCase{"AliasesOfOtherItems",
                  "SELECT SEASON.COMPID, IIf(fstHTMID = 1, fstABBREVVTM, fstABBREVHTM) AS noOPP, "
                  "fstABBREVHTM & '-' & fstABBREVVTM AS noGAME, FIRST(HTM.ABBREV) AS fstABBREVHTM, "
                  "FIRST(VTM.ABBREV) AS fstABBREVVTM, FIRST(COMPETITIONS.H_TMID) AS fstHTMID "
                  "FROM SEASON, COMPETITIONS, TEAMS AS HTM, TEAMS AS VTM WHERE COMPETITIONS.COMPID=SEASON.COMPID "
                  "AND HTM.TMID=COMPETITIONS.H_TMID AND VTM.TMID=COMPETITIONS.V_TMID GROUP BY SEASON.COMPID "
                  "ORDER BY noGAME DESC",
                  {"2|HAW|HAW-EAG|HAW|EAG|2", "1|HAW|EAG-HAW|EAG|HAW|1"}},
        QueryCase{"ColumnBeforeAlias", "SELECT GOALS AS SHOTS, SHOTS AS noSHOTS FROM SEASON WHERE COMPID=1 AND PLRID=2",
                  {"2|3"}},
        QueryCase{"PlusJoinsAggregatedTexts",
                  "SELECT (FIRST(ROSTERS.LASTNAME) + \", #\" + FIRST(ROSTERS.NUMBER)) AS NameLastFirst "
                  "FROM ROSTERS WHERE TMID = 1 GROUP BY PLRID ORDER BY PLRID",
                  {"Smith, #7", "Jones, #9"}},
        // Seconds in goal as minutes, ":" and two digits of seconds (5107 s and 5125 s).
        QueryCase{"MinutesAndSeconds",
                  "SELECT CStr((Int(SUM(MINUTES)/60)))+\":\"+IIf(SUM(MINUTES) Mod 60<10,"
                  "\"0\"+CStr(SUM(MINUTES) Mod 60),CStr((SUM(MINUTES) Mod 60))) AS MIN "
                  "FROM (SELECT SHOTS * 1000 + PLRID * 1018 + 89 AS MINUTES FROM SEASON "
                  "WHERE COMPID = 1 AND PERIODNUM = 1) GROUP BY MINUTES ORDER BY MINUTES",
                  {"85:07", "85:25"}},
        // Equal rows of the two selects both stay, ordered by the first column.
        QueryCase{"UnionAllKeepsEqualRows",
                  "SELECT SEASON.PERIODNUM, SUM(SEASON.GOALS) as sumGOALS FROM [; database=%P%].SEASON "
                  "WHERE SEASON.PLRID = 1 AND SEASON.COMPID in (1,2) GROUP BY SEASON.PERIODNUM UNION ALL "
                  "SELECT SEASON.PERIODNUM, SUM(SEASON.GOALS) as sumGOALS FROM [; database=%P%].SEASON "
                  "WHERE SEASON.PLRID = 2 GROUP BY SEASON.PERIODNUM ORDER BY PERIODNUM",
                  {"1|2", "1|2", "2|0"}}),
    [](const ::testing::TestParamInfo<QueryCase>& info) { return info.param.name; });

struct TypeCase {
  const char* name;
  const char* sql;
  // One type for each field, in the order of the select list.
  std::vector<int16_t> types;  // of each field, with or without rows
};

class JetTypeTest : public SeasonDbTest, public ::testing::WithParamInterface<TypeCase> {};

// Code that reads a field by its type needs the right one even when the value is null, so the
// types can't be taken from the values found.
TEST_P(JetTypeTest, ExpressionsHaveJetTypes) {
  CRecordset rs(&m_db);
  // The recordset isn't moved or tested for rows; the field list has to be there as soon as it is
  // open.
  rs.Open(dbOpenSnapshot, GetParam().sql);
  std::vector<int16_t> types;
  for (int i = 0; i < rs.GetFieldCount(); ++i) {
    CDaoFieldInfo info;
    rs.GetFieldInfo(i, info);
    types.push_back(info.m_nType);
  }
  // Comparing whole lists also catches a missing or extra field.
  EXPECT_EQ(types, GetParam().types);
}

// With COMPID = 99 or TMID = 9 nothing matches, so the types must follow from the columns and the
// expression. SUM of a SHORT column widens to dbLong while MAX keeps dbInteger; AVG and division
// give dbDouble. IIf takes a type that fits both branches: 0 and MAX(GOALS) give dbLong, NULL and
// 'none' give dbText, and noMAX with 0.5 gives dbDouble. In GroupedSubquery the types pass through
// the aliases of the inner select.
INSTANTIATE_TEST_SUITE_P(
    Forms, JetTypeTest,
    ::testing::Values(
        TypeCase{"AggregatesOfNoRows",
                 "SELECT SUM(GOALS), MAX(GOALS), COUNT(*), AVG(SHOTS), SUM(GOALS) / SUM(SHOTS), "
                 "FIRST(LASTNAME), MIN(PLRACTIVE), LAST(R.TMID), MAX([DATE]) "
                 "FROM SEASON, ROSTERS AS R, COMPETITIONS WHERE SEASON.COMPID = 99",
                 {dbLong, dbInteger, dbLong, dbDouble, dbDouble, dbText, dbBoolean, dbLong, dbDate}},
        TypeCase{"AggregatesOverRows", "SELECT SUM(PLAYED), MAX([DATE]) FROM SEASON, COMPETITIONS", {dbLong, dbDate}},
        TypeCase{"IifBranchesAndAliases",
                 "SELECT IIf(ISNULL(MAX(GOALS)), 0, MAX(GOALS)) AS noMAX, IIf(COUNT(*) > 0, NULL, 'none'), "
                 "noMAX * 2, IIf(noMAX > 0, noMAX, 0.5) FROM SEASON WHERE COMPID = 99",
                 {dbLong, dbText, dbLong, dbDouble}},
        TypeCase{"GroupedSubquery",
                 "SELECT noPLRID, SUM(sumGOALS) FROM (SELECT ROSTERS.PLRID AS noPLRID, SUM(GOALS) AS sumGOALS "
                 "FROM ROSTERS, SEASON WHERE ROSTERS.PLRID = SEASON.PLRID AND TMID = 9 GROUP BY ROSTERS.PLRID) "
                 "GROUP BY noPLRID",
                 {dbLong, dbLong}},
        TypeCase{"UntypedNumbersAndTexts", "SELECT LEN(LASTNAME), UCASE(LASTNAME) FROM ROSTERS WHERE TMID = 9",
                 {dbDouble, dbText}}),
    [](const ::testing::TestParamInfo<TypeCase>& info) { return info.param.name; });

struct ActionCase {
  const char* name;
  // Run in order, so a case that needs a new table creates it first.
  std::vector<const char*> statements;
  // A query run afterwards, because an action statement returns no rows to compare.
  const char* check;
  RowList expected;
};

class JetActionTest : public SeasonDbTest, public ::testing::WithParamInterface<ActionCase> {};

// Both joins must change one side only. Brown, player 3, is alone in team 2, so
// UpdateOverInnerJoin sets one row to 9. Smith is player 1 with three rows, so DeleteOverJoin
// leaves two of the five.
TEST_P(JetActionTest, ChangesWhatJetChanges) {
  // A statement that fails raises an exception, which ends the test as failed before the check
  // runs.
  for (const char* statement : GetParam().statements) m_db.Execute(statement);
  EXPECT_EQ(Rows(m_db, GetParam().check), GetParam().expected);
}

// INSERT ... SELECT matches columns by name: TEAMS2 lists ABBREV first, so by position the team
// number would land there. A column the select leaves out takes its default, so COMPPLAYED sums to
// 0 and not to null. UpdateWithSubquery clears the three rows of game 1, and player 3's row was 0
// already, which makes four. InsertFromGroupedSubquery adds up per game, then per player: player 1
// has 1 + 1 = 2 goals and player 2 has 2, while player 3 is in the other team.
INSTANTIATE_TEST_SUITE_P(
    Forms, JetActionTest,
    ::testing::Values(
        ActionCase{"DeleteStar", {"DELETE * FROM SEASON WHERE [COMPID] = 2;"}, "SELECT COUNT(*) FROM SEASON", {"3"}},
        ActionCase{"DeleteStarWithoutWhere", {"DELETE * FROM SEASON;"}, "SELECT COUNT(*) FROM SEASON", {"0"}},
        ActionCase{"InsertSelectFillsByName",
                   {"CREATE TABLE SEASONPLAYED (COMPID LONG, PLRID LONG, PERIODNUM SHORT, COMPPLAYED SHORT DEFAULT 0)",
                    "INSERT INTO SEASONPLAYED SELECT COMPID AS COMPID, PLRID AS PLRID, PERIODNUM AS PERIODNUM "
                    "FROM SEASON;"},
                   "SELECT COUNT(*), SUM(COMPPLAYED) FROM SEASONPLAYED",
                   {"5|0"}},
        ActionCase{"InsertSelectStar",
                   {"CREATE TABLE TEAMS2 (ABBREV TEXT(10), TMID LONG, TEAMSHORT TEXT(30), TMACTIVE YESNO)",
                    "INSERT INTO [TEAMS2] SELECT * FROM TEAMS;"},
                   "SELECT TMID, ABBREV, TMACTIVE FROM TEAMS2 ORDER BY TMID",
                   {"1|EAG|-1", "2|HAW|0"}},
        ActionCase{"SelectInto", {"SELECT PLRID, SUM(GOALS) AS TOTAL INTO TOTALS FROM SEASON GROUP BY PLRID"},
                   "SELECT PLRID, TOTAL FROM TOTALS ORDER BY PLRID",
                   {"1|2", "2|2", "3|0"}},
        ActionCase{"UpdateOverInnerJoin",
                   {"UPDATE SEASON INNER JOIN ROSTERS ON SEASON.PLRID = ROSTERS.PLRID SET SEASON.PLAYED = 9 "
                    "WHERE ROSTERS.TMID = 2"},
                   "SELECT PLRID, PLAYED FROM SEASON WHERE PLAYED = 9",
                   {"3|9"}},
        ActionCase{"UpdateWithSubquery",
                   {"UPDATE SEASON SET [PLAYED] = 0 WHERE [COMPID] = 1 and [PLRID] in "
                    "(SELECT [PLRID] from ROSTERS WHERE [TMID] = 1)"},
                   "SELECT COUNT(*) FROM SEASON WHERE PLAYED = 0",
                   {"4"}},
        ActionCase{"DeleteOverJoin",
                   {"DELETE SEASON.* FROM SEASON INNER JOIN ROSTERS ON SEASON.PLRID = ROSTERS.PLRID "
                    "WHERE ROSTERS.LASTNAME = 'Smith'"},
                   "SELECT COUNT(*) FROM SEASON",
                   {"2"}},
        ActionCase{"InsertFromGroupedSubquery",
                   {"CREATE TABLE SEASON_TOTALS (PLRID LONG, RECTYPE SHORT, GOALS LONG)",
                    "INSERT INTO SEASON_TOTALS (PLRID, RECTYPE, GOALS) SELECT noPLRID, 13 as RECTYPE, SUM(sumGOALS) "
                    "FROM (SELECT (ROSTERS.PLRID) AS noPLRID, SUM(GOALS) AS sumGOALS FROM ROSTERS, SEASON WHERE "
                    "ROSTERS.PLRID = SEASON.PLRID AND (TMID = 1 AND COMPID in (SELECT COMPID FROM COMPETITIONS "
                    "WHERE (H_TMID = 1 OR V_TMID = 1))) GROUP BY ROSTERS.PLRID, COMPID) GROUP BY noPLRID"},
                   "SELECT PLRID, RECTYPE, GOALS FROM SEASON_TOTALS ORDER BY PLRID",
                   {"1|13|2", "2|13|2"}}),
    [](const ::testing::TestParamInfo<ActionCase>& info) { return info.param.name; });

}  // namespace
}  // namespace platform::testing
