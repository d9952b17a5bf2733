/*
 * Checks formula evaluation on records filled in memory, so no database is involved. The derived
 * class opens the calculator's parsing steps, which take text from the front of the string and
 * leave the rest for the next step. The tests go from whole formulas, through malformed ones, to
 * single steps and the public ParseFormula.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/database/formulas/Calculator.h"
#include "engine/database/stats/StatRecord.h"

namespace {

// The parsing steps, open to the tests.
class Calculator : public UTavrixCalculator {
 public:
  using UTavrixCalculator::CalculateTotal;
  using UTavrixCalculator::GetInParens;
  using UTavrixCalculator::GetOperator;
  using UTavrixCalculator::GetStatName;
  using UTavrixCalculator::PeekNextOperator;
};

using Stats = std::vector<std::pair<std::string, int32_t>>;

CTavrixStatRecord Record(const Stats& stats) {
  CTavrixStatRecord record;
  for (const auto& [name, value] : stats) record.AddStat(name, SQL_SUM, platform::COleVariant(value));
  return record;
}

TEST(Calculator, EvaluatesRightToLeftWithoutPrecedence) {
  struct Case {
    const char* formula;
    Stats stats;
    double expected;
  };
  // The right side is worked out first: 5-(2-1) gives 4, and 2*(3+1) gives 8. A value directly
  // before a bracket multiplies it. A name absent from the record counts 0.
  const Case cases[] = {
      {"GOALS/SHOTS", {{"GOALS", 3}, {"SHOTS", 0}}, 0},  // division by 0
      {"2*GOALS+ASSISTS", {{"GOALS", 3}, {"ASSISTS", 1}}, 8},
      {"GOALS-ASSISTS-SHOTS", {{"GOALS", 5}, {"ASSISTS", 2}, {"SHOTS", 1}}, 4},
      {"GOALS+ASSISTS*SHOTS", {{"GOALS", 1}, {"ASSISTS", 2}, {"SHOTS", 3}}, 7},
      {"(GOALS+ASSISTS)/2", {{"GOALS", 3}, {"ASSISTS", 2}}, 2.5},
      {"2(GOALS)", {{"GOALS", 4}}, 8},
      {"(GOALS)(ASSISTS)", {{"GOALS", 4}, {"ASSISTS", 2}}, 8},
      {"100*GOALS/SHOTS", {{"GOALS", 1}, {"SHOTS", 4}}, 25},
      {"GOALS/SHOTS", {{"GOALS", 1}, {"SHOTS", 3}}, 1.0 / 3},  // not rounded
      {"  GOALS + SAVES ", {{"GOALS", 3}, {"SAVES", 2}}, 5},
      {"GOALS SAVES", {{"GOALS", 3}, {"SAVES", 2}}, 0},  // one name, GOALSSAVES
      {"goals", {{"GOALS", 3}}, 0},                      // names keep case
      {"1.5*GOALS", {{"GOALS", 2}}, 3},
      {"3GOALS+.5", {{"GOALS", 7}}, 3.5},                // digits then letters: the number
      {"0+GOALS", {{"GOALS", 7}}, 7},   // 0 reads as a name
      {"INFRACTIONS+1", {{"INFRACTIONS", 2}}, 3},        // a name, not infinity
      {"NAN", {{"NAN", 4}}, 4},
      {"", {}, 0},
  };
  for (const Case& c : cases) {
    CTavrixStatRecord record = Record(c.stats);
    // The comparison allows only a few units in the last place, so 1/3 has to come back unrounded.
    EXPECT_DOUBLE_EQ(Calculator().CalculateTotal(c.formula, record), c.expected) << c.formula;
  }
}

TEST(Calculator, MalformedPiecesCountZero) {
  struct Case {
    const char* formula;
    double expected;
  };
  // There is no unary minus: -GOALS gives 0, not -3. A missing right operand counts 0, so GOALS*
  // is 3*0 and 2+) is 2+0.
  const Case cases[] = {
      {"-GOALS", 0},
      {"GOALS)", 0},
      {"GOALS)+1", 0},
      {")", 0},
      {"2+)", 2},
      {"GOALS*", 0},
      {"(GOALS))", 3},  // a ")" after a bracket ends the value
      {"(GOALS)SHOTS", 3},
      // An unclosed bracket holds the rest of the text.
      {"(GOALS+1", 4},
      {"2*(GOALS", 6},
      {"((GOALS)", 3},
      {"2(", 0},
      {"(((", 0},
  };
  for (const Case& c : cases) {
    CTavrixStatRecord record = Record({{"GOALS", 3}, {"SHOTS", 5}});
    EXPECT_DOUBLE_EQ(Calculator().CalculateTotal(c.formula, record), c.expected) << c.formula;
  }
}

TEST(Calculator, ParsingSteps) {
  Calculator calculator;
  struct Bracket {
    std::string text;
    std::string inside;
    std::string rest;
  };
  // The loop variable is a copy because GetInParens changes its argument. The bracket ends at its
  // matching partner, so inner pairs stay in the result.
  for (Bracket c : {Bracket{"(A+B)*C", "A+B", "*C"}, Bracket{"((A)+B)-1", "(A)+B", "-1"},
                    Bracket{"(A+(B", "A+(B", ""}, Bracket{"(", "", ""}}) {
    // Kept for the failure message, since the call below shortens c.text.
    const std::string text = c.text;
    EXPECT_EQ(calculator.GetInParens(c.text), c.inside) << text;
    EXPECT_EQ(c.text, c.rest) << text;
  }

  // Blanks before the operator are dropped with it; without an operator the answer is a blank and
  // the text stays.
  std::string text = "  *A";
  EXPECT_EQ(calculator.GetOperator(text), '*');
  EXPECT_EQ(text, "A");
  EXPECT_EQ(calculator.GetOperator(text), ' ');
  EXPECT_EQ(text, "A");

  text = " GOALS SHOTS+1";
  EXPECT_EQ(calculator.GetStatName(text), "GOALSSHOTS");
  EXPECT_EQ(text, "+1");
  EXPECT_EQ(calculator.GetStatName(text), "");
  EXPECT_EQ(text, "+1");

  // Peeking passes over the name and stops at the first operator.
  EXPECT_EQ(calculator.PeekNextOperator("AB+C("), '+');
  EXPECT_EQ(calculator.PeekNextOperator("A B"), ' ');
}

TEST(Calculator, ParseFormulaCollectsNamesWithoutReadingKnownOnes) {
  // Every name is in the record, so nothing is read from a database.
  CTavrixStatRecord record = Record({{"G", 3}, {"SOG", 6}});
  // With 0 as the last argument, known names are not read again: 3/6 is 0.5, and 2*(3+1.5) is 9.
  EXPECT_DOUBLE_EQ(Calculator().ParseFormula("G/SOG  ", record, 0), 0.5);
  EXPECT_DOUBLE_EQ(Calculator().ParseFormula("2*G+1.5", record, 0), 9);
  // Neither the numbers nor the trailing blanks added a statistic.
  EXPECT_EQ(record.GetNumOfStats(), 2);
}

}  // namespace
