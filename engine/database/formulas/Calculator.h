// Evaluates the formulas of calculated statistics columns. A formula holds
// statistic names, numbers, the operators * / + - and parentheses, with
// blanks anywhere. It is read right to left without precedence: every
// operator takes everything to its right as its right operand, so A*B+C is
// A*(B+C) and A-B-C is A-(B-C); the stored column definitions are written in
// this language. A parenthesis right after an operand multiplies. Division
// by 0 gives 0; unknown names and malformed pieces (a leading operator, a
// stray ")") count as 0.
//
// A token runs up to the next "(", ")", "*", "+", "-" or "/", blanks inside
// it dropped (GOALS SHOTS reads GOALSSHOTS). A token that reads as a
// non-zero number (atof) is that number; any other token is the statistic of
// that name in the record, taken as a 32-bit integer.
#pragma once

#include <string>

#include "engine/foundation/types/PlrID.h"
#include "engine/foundation/types/TmID.h"

class CTavrixStatRecord;

class UTavrixCalculator {
 public:
  // Collects the formula's statistic names into the record, reads it when
  // that brought a new name or when forced, and evaluates.
  double ParseFormula(std::string formula, CTavrixStatRecord& record, int forceRead);
  // The formula over one player's, or one team's players', SEASON rows of
  // the open game: of that period, or of the whole game for period 0.
  double ParseFormulaPlayer(std::string formula, const TPlrID& player, int period, int forceRead);
  double ParseFormulaTeam(std::string formula, const TTmID& team, int period, int forceRead);
  // Adds the amount to the formula's first statistic of the player in the
  // open period; a result below 0 is not written and gives 0.
  int IncrementStat(std::string formula, const TPlrID& player, int amount);
  // Changes the formula's first statistic in the open period so that the
  // player's whole-game value of the formula reaches the target, never
  // taking the period's value below 0. The value reached, or the value
  // before when the write fails.
  double SetPlayerStat(std::string formula, const TPlrID& player, double target);

 protected:
  double CalculateTotal(std::string text, CTavrixStatRecord& record);
  void GetStats(std::string formula, CTavrixStatRecord& record, int forceRead);
  // The text between a leading "(" and its matching ")", which are taken
  // off the text. An unclosed "(" takes the whole rest of the text.
  std::string GetInParens(std::string& text);
  // Takes off and returns a leading operator or parenthesis; a blank when
  // the text (after its leading blanks) starts with anything else.
  char GetOperator(std::string& text);
  // The first operator or parenthesis of the text, or a blank.
  char PeekNextOperator(const std::string& text);
  // Takes off the next token, blanks inside it dropped.
  std::string GetStatName(std::string& text);

 private:
  // The formula's first statistic name; "" when it has none.
  std::string FirstStatName(std::string formula);
  // The open competition and, unless 0, the period.
  static void OpenGameFilters(CTavrixStatRecord& record, int period);
};
