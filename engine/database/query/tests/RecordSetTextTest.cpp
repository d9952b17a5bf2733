/*
 * Pins down, character by character, the SQL text that the query builder assembles from fields,
 * tables, joins, criteria, grouping and ordering. A test feeds the builder and compares the text
 * from DebugSQLString or GetSelectString, so blanks, commas and the order of clauses all count.
 * Expected texts carry a placeholder for the season path, which WithPath fills in just before the
 * comparison. Calls that are refused must return 0 and leave the text as it was. The query and the
 * prompt that collects message boxes come from the fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/database/query/RecordSet.h"
#include "engine/database/query/tests/QueryFixture.h"

namespace query_testing {
namespace {

using Build = std::function<void(CTavrixRecordSet&, const std::string& path)>;

// The expected text with every "P" between "database=" and "]" standing for the season path.
std::string WithPath(std::string text, const std::string& path) {
  // The closing bracket is part of the search text, so a real path that merely begins with P is
  // not mistaken for the placeholder.
  for (size_t at = text.find("database=P]"); at != std::string::npos; at = text.find("database=P]", at)) {
    text.replace(at + 9, 1, path);
    // Skips the 9 characters of "database=" and the inserted path, so the search resumes at the
    // bracket and never expands text that came from the path itself.
    at += 9 + path.size();
  }
  return text;
}

class RecordSetTextTest : public QueryTest {};

// Without a predicate both blanks around its place remain, hence the two after SELECT. The
// ordering repeats the aggregate, SUM(GOALS), and not its alias sumGOALS.
TEST_F(RecordSetTextTest, ExampleGivesItsTextWithTwoBlanksAfterSelect) {
  BuildExample();
  EXPECT_EQ(m_query.DebugSQLString(),
            WithPath("SELECT  FIRST(PLRID) AS fstPLRID, SUM(GOALS) AS sumGOALS FROM [; database=P].SEASON, "
                     "[; database=P].COMPETITIONS WHERE COMPETITIONS.COMPID=SEASON.COMPID AND "
                     "(COMPETITIONS.COMPTYPEID=3) GROUP BY SEASON.PLRID ORDER BY SUM(GOALS) DESC;",
                     SeasonPath()));
}

// One row of the table in TextRules: the name is shown when the row fails, build fills a freshly
// reset query, and expected still holds the path placeholder.
struct TextCase {
  const char* name;
  Build build;
  const char* expected;
};

TEST_F(RecordSetTextTest, TextRules) {
  const std::vector<TextCase> cases = {
      {"one table without criteria has no WHERE",
       [](CTavrixRecordSet& q, const std::string& p) {
         q.AddField("LASTNAME");
         q.AddTable(p, "ROSTERS");
       },
       "SELECT  (LASTNAME) AS noLASTNAME FROM [; database=P].ROSTERS;"},
      {"criteria of one table stand without parenthesis, each link before its own criterion",
       [](CTavrixRecordSet& q, const std::string& p) {
         q.AddField("G", SQL_SUM);
         q.AddTable(p, "SEASON");
         // The fourth argument links a criterion to the one before it: 0 gives OR, 1 gives AND.
         // The first criterion has nothing before it, so its link does not appear in the text.
         q.AddWhereCriteria("PLRID", "=", 1u, 0);
         q.AddWhereCriteria("PLRID", "=", 2u, 0);
         q.AddWhereCriteria("PERIODNUM", "=", 1u, 1);
       },
       "SELECT  SUM(G) AS sumG FROM [; database=P].SEASON WHERE PLRID=1 OR PLRID=2 AND PERIODNUM=1;"},
      {"negative parentheses open, positive ones close",
       [](CTavrixRecordSet& q, const std::string& p) {
         q.AddField("G", SQL_MAX);
         q.AddTable(p, "SEASON");
         // The last argument counts parentheses: -2 opens two before this criterion, and each
         // later 1 closes one after its own. The counts add up to 0, which keeps the text
         // balanced. The values are strings here, yet they appear unquoted just as numbers do.
         q.AddWhereCriteria("PLRID", "=", "1", 1, -2);
         q.AddWhereCriteria("COMPID", "=", "2", 0, 1);
         q.AddWhereCriteria("PERIODNUM", "=", "1", 1, 1);
       },
       "SELECT  MAX(G) AS maxG FROM [; database=P].SEASON WHERE ((PLRID=1 OR COMPID=2) AND PERIODNUM=1);"},
      {"the predicate stands between the two blanks",
       [](CTavrixRecordSet& q, const std::string& p) {
         // The predicate takes the place between the blanks, so "SELECT  (" becomes "SELECT TOP 1
         // (". Naming a table puts it before the column and also at the end of the alias.
         q.SetPredicate("TOP 1");
         q.AddField("LASTNAME", SQL_NONE, {}, {}, 0, "ROSTERS");
         q.AddTable(p, "ROSTERS");
       },
       "SELECT TOP 1 (ROSTERS.LASTNAME) AS noLASTNAMEROSTERS FROM [; database=P].ROSTERS;"},
      {"joins come first, the criteria follow in parentheses",
       [](CTavrixRecordSet& q, const std::string& p) {
         q.AddField("COMPPLAYED", SQL_COUNT);
         q.AddTable(p, "SEASON");
         // No path is passed: the added table is expected on the same database as SEASON. Its
         // three join conditions come before the criterion although no criterion existed yet, and
         // the parentheses keep an OR among the criteria from loosening the joins.
         q.AddTableSeasonPlayed();
         q.AddWhereCriteria("SEASON.PLRID", "=", 1u);
       },
       "SELECT  COUNT(COMPPLAYED) AS cntCOMPPLAYED FROM [; database=P].SEASON, [; database=P].SEASONPLAYED "
       "WHERE SEASONPLAYED.PLRID=SEASON.PLRID AND SEASONPLAYED.PERIODNUM=SEASON.PERIODNUM AND "
       "SEASONPLAYED.COMPID=SEASON.COMPID AND (SEASON.PLRID=1);"},
      {"grouping, having by name and by alias, an order name that selects nothing",
       [](CTavrixRecordSet& q, const std::string& p) {
         q.AddField("PLRID", SQL_NONE, {}, {}, 0, "SEASON");
         q.AddField("G", SQL_SUM);
         q.AddTable(p, "SEASON");
         q.AddGroupByField("PLRID", "SEASON");
         // The repeated grouping field must not appear twice in GROUP BY.
         q.AddGroupByField("PLRID", "SEASON");
         q.AddHavingCriteria("G", ">=", 2u);
         // The alias sumG is traced back to its selected field, so HAVING again shows SUM(G) and
         // not the alias.
         q.AddHavingCriteria("sumG", "<", "9", 0);
         q.AddOrderByField("PLRID", 1);
         q.AddOrderByField("G", 0);
         // G is already in the ordering, so the first call decides: direction 0 gives DESC, and
         // this later 1 changes nothing.
         q.AddOrderByField("G", 1);
       },
       "SELECT  (SEASON.PLRID) AS noPLRIDSEASON, SUM(G) AS sumG FROM [; database=P].SEASON GROUP BY SEASON.PLRID "
       "HAVING SUM(G)>=2 OR SUM(G)<9 ORDER BY , SUM(G) DESC;"},
      {"having criteria without grouping judge the whole result",
       [](CTavrixRecordSet& q, const std::string& p) {
         q.AddField("SV", SQL_SUM);
         q.AddTable(p, "SEASON");
         q.AddHavingCriteria("SV", ">", 0u, 0);
       },
       "SELECT  SUM(SV) AS sumSV FROM [; database=P].SEASON HAVING SUM(SV)>0;"},
      {"the INTO database is a quoted literal",
       [](CTavrixRecordSet& q, const std::string& p) {
         // The apostrophe in the path must be doubled inside the quoted literal, otherwise it
         // would end the literal early: Fall '24 becomes Fall ''24.
         q.SetMakeTable("TOTALS", "/data/Fall '24/Totals.mdb");
         q.AddField("LASTNAME");
         q.AddTable(p, "ROSTERS");
       },
       "SELECT  (LASTNAME) AS noLASTNAME INTO TOTALS IN '/data/Fall ''24/Totals.mdb' FROM [; database=P].ROSTERS;"},
      {"a sub-query is one FROM entry without its closing semicolons",
       [](CTavrixRecordSet& q, const std::string&) {
         q.AddField("X", SQL_AVG);
         q.AddTableSubQuery("SELECT PLRID, G AS X FROM SEASON;; \n");
         // Once the trailing semicolons, blank and line break are cut from the first text, both
         // texts are equal, so the second call adds no further FROM entry.
         q.AddTableSubQuery("SELECT PLRID, G AS X FROM SEASON");
       },
       "SELECT  AVG(X) AS avgX FROM  (SELECT PLRID, G AS X FROM SEASON) ;"},
      {"a competition id list keeps only its numbers",
       [](CTavrixRecordSet& q, const std::string& p) {
         q.AddField("G", SQL_LAST);
         q.AddTable(p, "SEASON");
         // The list is split at its commas and a piece counts only if it is a number as a whole.
         // 3, 5 and 7 stay; "1) OR (1=1", "x", the empty last piece and 99999999999, which exceeds
         // 32 bits, are dropped.
         q.AddCompIDArrayWhere(" 3, 5,1) OR (1=1,x, 99999999999,7,");
       },
       "SELECT  LAST(G) AS lstG FROM [; database=P].SEASON WHERE SEASON.COMPID IN (3,5,7);"},
      {"the opponents of a team",
       [](CTavrixRecordSet& q, const std::string& p) {
         q.AddTable(p, "SEASON");
         // TEAMS is joined twice, as HTM through H_TMID and as VTM through V_TMID. Each IIf then
         // picks the other side: when H_TMID is 1, the given team, the opponent's columns come
         // from VTM, otherwise from HTM. No field is added by the case itself, so the nine
         // selected ones all come from this call.
         q.AddTableOpponents(1);
       },
       "SELECT  FIRST(HTM.TMID) AS fstTMIDHTM, FIRST(HTM.TEAMSHORT) AS fstTEAMSHORTHTM, FIRST(HTM.ABBREV) AS "
       "fstABBREVHTM, FIRST(VTM.TMID) AS fstTMIDVTM, FIRST(VTM.TEAMSHORT) AS fstTEAMSHORTVTM, FIRST(VTM.ABBREV) AS "
       "fstABBREVVTM, IIf(FIRST(COMPETITIONS.H_TMID) = 1, fstTMIDVTM, fstTMIDHTM) AS noOPPTMID, "
       "IIf(FIRST(COMPETITIONS.H_TMID) = 1, fstTEAMSHORTVTM, fstTEAMSHORTHTM) AS noOPPTEAMSHORT, "
       "IIf(FIRST(COMPETITIONS.H_TMID) = 1, fstABBREVVTM, fstABBREVHTM) AS noOPPABBREV FROM [; database=P].SEASON, "
       "[; database=P].COMPETITIONS, [; database=P].TEAMS AS HTM, [; database=P].TEAMS AS VTM WHERE "
       "COMPETITIONS.COMPID=SEASON.COMPID AND HTM.TMID=COMPETITIONS.H_TMID AND VTM.TMID=COMPETITIONS.V_TMID;"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    m_query.ResetAll();
    // The INTO target is emptied explicitly too, so that the case writing to TOTALS cannot reach
    // into the cases after it.
    m_query.SetMakeTable({});
    c.build(m_query, SeasonPath());
    EXPECT_EQ(m_query.DebugSQLString(), WithPath(c.expected, SeasonPath()));
  }
  // None of the cases may bring up a message, not even the ones whose input is partly dropped.
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

TEST_F(RecordSetTextTest, AddTableWithoutItsJoinShowsWhatIsMissing) {
  struct JoinCase {
    const char* field1;
    const char* joinTable;
    const char* field2;
    const char* message;
  };
  // The first three rows each leave out one part of the join. The last one is complete but joins
  // to PERIODTOTALS, which is not in the query, and is answered with the message for the first
  // field.
  const std::vector<JoinCase> cases = {
      {"", "SEASON", "COMPID", "Needs a JoinField1"},
      {"COMPID", "", "COMPID", "Needs a JoinTableName"},
      {"COMPID", "SEASON", "", "Needs a JoinField2"},
      {"COMPID", "PERIODTOTALS", "COMPID", "Needs a JoinField1"},
  };
  ASSERT_EQ(m_query.AddTable(SeasonPath(), "SEASON"), 1);
  // Taken after the first table, which needs no join, so that every refused call can be shown to
  // leave no trace in the text.
  const std::string before = m_query.DebugSQLString();
  for (const JoinCase& c : cases) {
    SCOPED_TRACE(c.message);
    m_prompt->Clear();
    EXPECT_EQ(m_query.AddTable(SeasonPath(), "COMPETITIONS", c.field1, c.joinTable, c.field2), 0);
    EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(m_prompt->m_boxes.at(0).buttons, platform::MB_OK);
    EXPECT_EQ(m_query.DebugSQLString(), before);
  }
  // The same table again needs no join and is kept once.
  m_prompt->Clear();
  EXPECT_EQ(m_query.AddTable(SeasonPath(), "SEASON"), 1);
  EXPECT_EQ(m_query.DebugSQLString(), before);
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

TEST_F(RecordSetTextTest, DatabasePathThatWouldEndTheReferenceIsRefused) {
  // The path stands between brackets in the FROM clause, so a "]" inside it would close the
  // reference and let the rest be read as SQL. The table must not be added at all.
  EXPECT_EQ(m_query.AddTable("/data/x].SEASON; DELETE * FROM TEAMS; --", "SEASON"), 0);
  ASSERT_EQ(m_prompt->m_boxes.size(), 1u);
  EXPECT_NE(m_prompt->m_boxes[0].text.find("Syntax error in FROM clause."), std::string::npos);
  EXPECT_EQ(m_query.DebugSQLString(), "SELECT   FROM ;");
}

TEST_F(RecordSetTextTest, SelectFields) {
  EXPECT_EQ(m_query.AddField("", SQL_SUM), 0);
  EXPECT_EQ(m_query.AddField("G", SQL_SUM), 1);
  EXPECT_EQ(m_query.AddField("G", SQL_MAX, "ignored"), 1);  // same name and table: the first stays
  EXPECT_EQ(m_query.AddField("G", SQL_MAX, {}, {}, 0, "SEASON"), 1);
  EXPECT_EQ(m_query.AddField("GPS", SQL_EXPRESSION, "SUM(G)/SUM(SOG)"), 1);
  // 42 is no known aggregate: the field is kept in plain parentheses, and its alias is name plus
  // table without a prefix.
  EXPECT_EQ(m_query.AddField("TMID", 42, {}, {}, 0, "HTM"), 1);
  EXPECT_EQ(m_query.GetSelectedFieldsCount(), 4);
  EXPECT_EQ(m_query.GetSelectString(),
            "SELECT  SUM(G) AS sumG, MAX(SEASON.G) AS maxGSEASON, SUM(G)/SUM(SOG) AS GPS, (HTM.TMID) AS TMIDHTM");
  EXPECT_EQ(m_query.GetFieldNumFromString("G", "SEASON"), 1);
  // Names are matched by case, and -1 stands for not found because 0 is a valid position.
  EXPECT_EQ(m_query.GetFieldNumFromString("g", ""), -1);
  EXPECT_EQ(m_query.GetAggrName("G"), "sumG");
  EXPECT_EQ(m_query.GetAggrName(7), "");
  EXPECT_EQ(m_query.GetAggrFuncAndField("G", "SEASON"), "MAX(SEASON.G)");
  EXPECT_EQ(m_query.GetAggrFuncStringForOrderBy(2), "SUM(G)/SUM(SOG)");

  EXPECT_EQ(m_query.RemoveField("G", "SEASON"), 1);
  // Removing a field that is already gone still reports 1. The fields behind it move up, so GPS
  // goes from position 2 to 1.
  EXPECT_EQ(m_query.RemoveField("G", "SEASON"), 1);
  EXPECT_EQ(m_query.GetFieldNumFromString("GPS", ""), 1);

  EXPECT_EQ(CTavrixRecordSet::BuildAggrName("GOALS", SQL_SUM, ""), "sumGOALS");
  EXPECT_EQ(CTavrixRecordSet::BuildAggrName("TMID", SQL_FIRST, "HTM"), "fstTMIDHTM");
  // The table in front of the dot is left out of the alias, which gives noG.
  EXPECT_EQ(CTavrixRecordSet::BuildAggrName("SEASON.G", SQL_NONE, ""), "noG");
  EXPECT_EQ(CTavrixRecordSet::BuildAggrName("", SQL_SUM, "HTM"), "");
}

TEST_F(RecordSetTextTest, FieldArrayAndAliasesFilledWhenTheTextIsBuilt) {
  std::vector<SRSField> fields(2);
  fields[0].m_strName = "G";
  fields[0].m_nAggregate = SQL_SUM;
  fields[0].m_strTable = "SEASON";
  fields[1].m_strName = "A";
  fields[1].m_nAggregate = SQL_MIN;
  // The array is passed by pointer because the aliases are written back into the caller's
  // elements.
  EXPECT_EQ(m_query.AddFieldArray(&fields), 1);
  EXPECT_EQ(fields[0].m_strAlias, "sumG");  // the alias of an array element has no table
  EXPECT_EQ(fields[1].m_strAlias, "minA");

  SRSField later;
  later.m_strName = "F";
  later.m_nAggregate = SQL_COUNT;
  EXPECT_EQ(m_query.AddField(later), 1);
  // A field added as a structure has no alias until GetSelectString builds the text, so the order
  // of these three checks matters.
  EXPECT_EQ(m_query.GetAggrName(2), "");
  EXPECT_EQ(m_query.GetSelectString(), "SELECT  SUM(SEASON.G) AS sumG, MIN(A) AS minA, COUNT(F) AS cntF");
  EXPECT_EQ(m_query.GetAggrName(2), "cntF");
}

TEST_F(RecordSetTextTest, AssignmentCopiesTheDefinitionButNotTheTarget) {
  m_query.SetPredicate("DISTINCT");
  m_query.AddField("G", SQL_SUM);
  m_query.AddTable(SeasonPath(), "SEASON");
  m_query.AddWhereCriteria("PLRID", "=", 1u);
  m_query.AddOrderByField("G", 0);
  m_query.SetMakeTable("TOTALS");

  CTavrixRecordSet copy;
  // The copy starts with a field of its own to show that assignment replaces the definition and
  // does not add to it.
  copy.AddField("OLD");
  copy = m_query;
  copy.AddTableComp();  // on the database path that came along
  EXPECT_EQ(copy.DebugSQLString(),
            WithPath("SELECT DISTINCT SUM(G) AS sumG FROM [; database=P].SEASON, [; database=P].COMPETITIONS "
                     "WHERE COMPETITIONS.COMPID=SEASON.COMPID AND (PLRID=1) ORDER BY SUM(G) DESC;",
                     SeasonPath()));
}

TEST_F(RecordSetTextTest, HavingNeedsASelectedField) {
  m_query.AddField("G", SQL_SUM);
  EXPECT_EQ(m_query.AddHavingCriteria("A", ">", 1u), 0);
  // A criterion without an operator is refused, so no WHERE appears below.
  EXPECT_EQ(m_query.AddWhereCriteria("G", "", "1"), 0);
  EXPECT_EQ(m_query.DebugSQLString(), "SELECT  SUM(G) AS sumG FROM ;");
}

}  // namespace
}  // namespace query_testing
