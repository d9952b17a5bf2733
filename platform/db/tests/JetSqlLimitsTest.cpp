// Deep nesting and long operator chains: refused with the syntax error or
// written in full, never a stack overflow.
#include <gtest/gtest.h>

#include <functional>

#include "platform/db/DaoError.h"
#include "platform/db/JetSqlParser.h"
#include "platform/db/JetSqlWriter.h"
#include "platform/db/tests/DbFixture.h"
#include "tests/support/SmallStack.h"

namespace platform::testing {
namespace {

std::string Repeat(const std::string& text, size_t count) {
  std::string repeated;
  for (size_t i = 0; i < count; ++i) repeated += text;
  return repeated;
}

std::string Translate(const std::string& jetSql) {
  JetSqlWriter writer([](const std::string&) { return std::string(); });
  return writer.Write(JetSqlParser::ParseStatement(jetSql), false).sql;
}

struct NestingCase {
  const char* name;
  // A statement nesting `depth` levels of the form (a subquery takes two:
  // the select and its item).
  std::function<std::string(size_t depth)> sql;
};

class JetNestingTest : public ::testing::TestWithParam<NestingCase> {};

TEST_P(JetNestingTest, RefusesNestingBeyondTheLimitWithTheSyntaxError) {
  const auto& sql = GetParam().sql;
  EXPECT_NO_THROW(Translate(sql(100)));
  EXPECT_EQ(DaoError([&] { Translate(sql(1000)); }), kDaoSyntaxInExpression);
  EXPECT_EQ(DaoError([&] { Translate(sql(100000)); }), kDaoSyntaxInExpression);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, JetNestingTest,
    ::testing::Values(
        NestingCase{"Parentheses", [](size_t n) { return "SELECT " + Repeat("(", n) + "1" + Repeat(")", n); }},
        NestingCase{"RightOperands", [](size_t n) { return "SELECT " + Repeat("1 + (", n) + "1" + Repeat(")", n); }},
        NestingCase{"FunctionArguments",
                    [](size_t n) { return "SELECT " + Repeat("Nz(", n) + "1" + Repeat(", 0)", n); }},
        NestingCase{"Not", [](size_t n) { return "SELECT " + Repeat("NOT ", n) + "1"; }},
        NestingCase{"Signs", [](size_t n) { return "SELECT " + Repeat("- ", n) + "1"; }},
        NestingCase{"Subqueries",
                    [](size_t n) { return Repeat("SELECT (", n) + "SELECT 1" + Repeat(")", n); }},
        NestingCase{"FromParentheses",
                    [](size_t n) { return "SELECT * FROM " + Repeat("(", n) + "T" + Repeat(")", n); }},
        NestingCase{"Joins",
                    [](size_t n) { return "SELECT * FROM T" + Repeat(" INNER JOIN T ON 1 = 1", n); }},
        NestingCase{"Unions", [](size_t n) { return "SELECT 1" + Repeat(" UNION SELECT 1", n); }}),
    [](const ::testing::TestParamInfo<NestingCase>& info) { return info.param.name; });

TEST(JetNestingLimitTest, NamesTheLimitExactly) {
  // SELECT and its item take two levels; the parentheses the rest.
  const size_t parentheses = JetSqlParser::kMaxNesting - 2;
  const std::string allowed = "SELECT " + Repeat("(", parentheses) + "1" + Repeat(")", parentheses);
  EXPECT_EQ(Translate(allowed), "SELECT 1 AS \"Expr1000\"");
  EXPECT_EQ(DaoError([&] { Translate("SELECT (" + allowed.substr(7) + ")"); }), kDaoSyntaxInExpression);
  EXPECT_EQ(DaoError([&] { JetSqlParser::ParseCriterion(Repeat("(", 1000) + "1" + Repeat(")", 1000)); }),
            kDaoSyntaxInExpression);
}

TEST(JetChainTest, WritesChainsOfAnyLengthThatParse) {
  constexpr size_t kTerms = 2000;
  std::string sum = "1";
  std::string joined = "'a'";
  for (size_t i = 1; i < kTerms; ++i) {
    sum += "+1";
    joined += " & 'a'";
  }
  EXPECT_EQ(Translate("SELECT " + sum),
            "SELECT " + Repeat("(", kTerms - 1) + "1" + Repeat(" + 1)", kTerms - 1) + " AS \"Expr1000\"");
  EXPECT_EQ(Translate("SELECT " + joined), "SELECT " + Repeat("jet_concat(", kTerms - 1) + "'a'" +
                                               Repeat(", 'a')", kTerms - 1) + " AS \"Expr1000\"");
  // Mixed kinds along one chain: the sum stays numeric until a text joins it.
  EXPECT_EQ(Translate("SELECT 1 + 2 & 'x' + 'y' = 'z'"),
            "SELECT (jet_concat((1 + 2), jet_plus('x', 'y')) = 'z' COLLATE NOCASE) AS \"Expr1000\"");
}

TEST(JetChainTest, ParsesWritesAndFreesALongChainWithoutRecursion) {
  constexpr size_t kTerms = 20000;  // far too deep for the small stack with a frame a term
  const std::string term = "[GOALS] = 1 + 2 * 3";
  std::string sql;
  testing_support::RunOnSmallStack([&] {
    sql = Translate("SELECT PLRID FROM SEASON WHERE [GOALS] = 0" + Repeat(" OR " + term, kTerms));
  });
  const std::string expected = "SELECT \"PLRID\" FROM \"SEASON\" WHERE " + Repeat("(", kTerms) + "(\"GOALS\" = 0)" +
                               Repeat(" OR (\"GOALS\" = (1 + (2 * 3))))", kTerms);
  EXPECT_TRUE(sql == expected) << sql.substr(0, 200);
}

class JetChainDbTest : public SeasonDbTest {};

TEST_F(JetChainDbTest, FindsWithALongCriterionInMemory) {
  std::string criterion = "[PLRID] = 3";
  for (int i = 0; i < 20000; ++i) criterion += " OR [PLRID] = 2";
  // A database serves only the thread that opened it: the small stack's.
  testing_support::RunOnSmallStack([&] {
    CDatabase db;
    db.Open(Path(), true);
    CRecordset rs(&db);
    rs.Open(dbOpenDynaset, "SELECT * FROM ROSTERS ORDER BY PLRID");
    ASSERT_TRUE(rs.FindFirst(criterion));
    EXPECT_EQ(Text(rs.GetFieldValue("PLRID")), "2");
  });
}

TEST_F(JetChainDbTest, QueriesTooDeepOrTooLongAreErrorsNotCrashes) {
  EXPECT_EQ(DaoError([&] { Rows(m_db, "SELECT " + Repeat("(", 1000) + "1" + Repeat(")", 1000)); }),
            kDaoSyntaxInExpression);
  // SQLite's own parser takes fewer nested parentheses than a long chain is written with.
  EXPECT_NE(DaoError([&] { Rows(m_db, "SELECT 1" + Repeat("+1", 2000)); }), 0);
}

}  // namespace
}  // namespace platform::testing
