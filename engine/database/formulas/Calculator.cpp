/*
 * Evaluates formula text by consuming it from the left: GetOperator, GetStatName and GetInParens
 * erase what they read, so the entry methods work on their own copies. ParseFormula makes two
 * passes, and their order matters: the first registers the statistic names with the record and
 * reads it if needed, the second computes from the record's values. The player and team forms
 * build a short-lived filtered record and hand it to ParseFormula. The writing methods change only
 * the first statistic the formula names, through a single-statistic object.
 */
#include "engine/database/formulas/Calculator.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/stats/SeasonSingleStat.h"
#include "engine/database/stats/StatRecord.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/values/OleVariant.h"
#include "platform/text/Text.h"

namespace {

constexpr const char* kOperators = "()*+-/";

// strchr also finds the terminating null of the list, so '\0' has to be ruled out first.
bool IsOperator(char c) { return c != '\0' && std::strchr(kOperators, c) != nullptr; }

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A token that names a statistic rather than a number.
bool IsStatName(const std::string& token) { return !token.empty() && token[0] != '.' && !IsDigit(token[0]); }

platform::COleVariant Int32(uint32_t value) { return platform::COleVariant(static_cast<int32_t>(value)); }

// The decimal number the token begins with, 0 when it begins with none.
// Only digits, a decimal point and an exponent are read, so that a name such
// as INFRACTIONS or NANDOS is never taken for infinity or not-a-number.
double LeadingNumber(const std::string& token) {
  size_t end = 0;
  while (end < token.size() && IsDigit(token[end])) ++end;
  if (end < token.size() && token[end] == '.') {
    ++end;
    while (end < token.size() && IsDigit(token[end])) ++end;
  }
  // The exponent counts only when a digit follows the E at once: 3E2 reads as 300, while 3E reads
  // as 3. A signed exponent cannot occur, since + and - end a token.
  if (end + 1 < token.size() && (token[end] == 'e' || token[end] == 'E') && IsDigit(token[end + 1])) {
    end += 2;
    while (end < token.size() && IsDigit(token[end])) ++end;
  }
  return std::strtod(token.substr(0, end).c_str(), nullptr);
}

// A number, or the record's statistic of that name as a 32-bit integer
// (0 when the record lacks it).
double TokenValue(const std::string& token, CTavrixStatRecord& record) {
  const double number = LeadingNumber(token);
  if (number != 0) return number;
  return CTavrixOleVariant(record.GetStatValue(token)).GetValueAsInt();
}

double Apply(double left, char op, double right) {
  switch (op) {
    case '*': return left * right;
    case '+': return left + right;
    case '-': return left - right;
    // Only / gets here, since CalculateTotal never stores a bracket or a blank as the operator.
    default: return right == 0 ? 0 : left / right;
  }
}

}  // namespace

double UTavrixCalculator::ParseFormula(std::string formula, CTavrixStatRecord& record, int forceRead) {
  formula = platform::TrimRight(formula);
  GetStats(formula, record, forceRead);
  return CalculateTotal(formula, record);
}

double UTavrixCalculator::ParseFormulaPlayer(std::string formula, const TPlrID& player, int period,
                                             int forceRead) {
  CTavrixStatRecord record;
  OpenGameFilters(record, period);
  record.AddNewFilter(TPlrID::kDBField, Int32(player.GetValue()));
  record.SetTable("SEASON");
  return ParseFormula(std::move(formula), record, forceRead);
}

double UTavrixCalculator::ParseFormulaTeam(std::string formula, const TTmID& team, int period, int forceRead) {
  CTavrixStatRecord record;
  OpenGameFilters(record, period);
  record.AddNewFilter(TTmID::kDBField, Int32(team.GetValue()));
  // The statistics rows carry no team: each meets its player's roster row.
  const std::string season =
      GTavrixNameGenerator::GetSeasonDBPath(GTavrixActiveCompClient::GetOpenSeason()).string();
  record.AddTable(season, "SEASON", {}, {}, {}, {});
  record.AddTable(season, "ROSTERS", "PLRID", "SEASON", "PLRID", {});
  return ParseFormula(std::move(formula), record, forceRead);
}

void UTavrixCalculator::OpenGameFilters(CTavrixStatRecord& record, int period) {
  record.AddNewFilter("COMPID", Int32(GTavrixActiveCompClient::GetOpenCompIDValue()));
  // Without this filter the rows of all periods match, and SQL_SUM in GetStats adds them up to the
  // whole game.
  if (period != 0) record.AddNewFilter("PERIODNUM", platform::COleVariant(int32_t{period}));
}

int UTavrixCalculator::IncrementStat(std::string formula, const TPlrID& player, int amount) {
  if (!player.IsValid()) return 0;
  const std::string name = FirstStatName(std::move(formula));
  if (name.empty()) return 0;
  CTavrixDBSeasonSingleStat stat(name, 1, nullptr, nullptr);
  int value = 0;
  stat.GetStat(player, value);
  // Added in 64 bits so that a large value plus the amount cannot wrap before the range test. A
  // stored 3 with amount -5 gives -2, which is not written.
  const int64_t total = static_cast<int64_t>(value) + amount;
  if (total < 0 || total > INT32_MAX) return 0;
  return stat.SetStat(player, static_cast<int>(total));
}

double UTavrixCalculator::SetPlayerStat(std::string formula, const TPlrID& player, double target) {
  const std::string name = FirstStatName(formula);
  if (name.empty()) return 0;
  const double current = ParseFormulaPlayer(std::move(formula), player, 0, 1);
  CTavrixDBSeasonSingleStat stat(name, 1, nullptr, nullptr);
  int periodValue = 0;
  stat.GetStat(player, periodValue);
  // The change, truncated toward zero.
  int change = CTavrixOleVariant(target - current).GetValueAsInt();
  double reached = target;
  // With target 1, current 7 and 2 in the period, the change of -6 would leave -4, so it is cut to
  // -2 and the value reached is 5.
  if (static_cast<int64_t>(periodValue) + change < 0) {
    change = -periodValue;
    reached = current - periodValue;
  }
  return stat.AddToStat(player, change) ? reached : current;
}

double UTavrixCalculator::CalculateTotal(std::string text, CTavrixStatRecord& record) {
  // Every operand with the operator after it, folded from the right once the
  // rightmost operand is known.
  struct Pending {
    double value;
    char op;
  };
  std::vector<Pending> pending;
  double result = 0;
  for (;;) {
    text = platform::TrimLeft(text);
    // No operand is left, so the result stays 0 as the last right operand: 5+ gives 5 and 5* gives
    // 0.
    if (text.empty() || text[0] == ')' || (text[0] != '(' && IsOperator(text[0]))) break;
    const bool bracketed = text[0] == '(';
    const double value =
        bracketed ? CalculateTotal(GetInParens(text), record) : TokenValue(GetStatName(text), record);
    const char op = GetOperator(text);
    if (op == '(') {
      // GetOperator has taken the bracket off; it goes back so that the next pass sees a group.
      // 2(3+4) stores 2 with * and ends as 2*7 = 14.
      text.insert(0, 1, '(');
      pending.push_back({value, '*'});
    } else if (op != ' ' && op != ')') {
      pending.push_back({value, op});
    } else {
      // A stray ) discards a bare operand but keeps a group: 4) gives 0 and (4)) gives 4. An
      // operand right after a group stays unread, so (4)5 gives 4.
      if (bracketed || op == ' ') result = value;
      break;
    }
  }
  // 10-4-3 arrives as 10 and 4 pending, each with -, and result 3; the fold gives 4-3 = 1, then
  // 10-1 = 9.
  for (auto it = pending.rbegin(); it != pending.rend(); ++it) result = Apply(it->value, it->op, result);
  return result;
}

void UTavrixCalculator::GetStats(std::string formula, CTavrixStatRecord& record, int forceRead) {
  while (!formula.empty()) {
    // Each pass removes an operator, a token or the remaining blanks, so the loop ends. Adjacent
    // operators yield an empty name, which IsStatName rejects.
    GetOperator(formula);
    const std::string name = GetStatName(formula);
    if (IsStatName(name) && record.AddStat(name, SQL_SUM, Int32(0))) forceRead = 1;
  }
  if (forceRead == 1) record.GetRecord();
}

// Counts nesting depth to find the match, and expects the text to begin with "(". From (A*(B+C))-D
// it returns A*(B+C) and leaves -D.
std::string UTavrixCalculator::GetInParens(std::string& text) {
  int depth = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '(') {
      ++depth;
    } else if (text[at] == ')' && --depth == 0) {
      std::string inside = text.substr(1, at - 1);
      text.erase(0, at + 1);
      return inside;
    }
  }
  std::string inside = text.size() > 1 ? text.substr(1) : std::string();
  text.clear();
  return inside;
}

char UTavrixCalculator::GetOperator(std::string& text) {
  text = platform::TrimLeft(text);
  if (text.empty() || !IsOperator(text[0])) return ' ';
  const char op = text[0];
  text.erase(0, 1);
  return op;
}

char UTavrixCalculator::PeekNextOperator(const std::string& text) {
  const size_t at = text.find_first_of(kOperators);
  return at == std::string::npos ? ' ' : text[at];
}

std::string UTavrixCalculator::GetStatName(std::string& text) {
  std::string token;
  size_t at = 0;
  for (; at < text.size() && !IsOperator(text[at]); ++at) {
    if (!IsBlank(text[at])) token += text[at];
  }
  text.erase(0, at);
  return token;
}

// Walks the formula as GetStats does, passing over numbers and empty tokens: 2*(GOALS+SHOTS) gives
// GOALS.
std::string UTavrixCalculator::FirstStatName(std::string formula) {
  while (!formula.empty()) {
    GetOperator(formula);
    std::string name = GetStatName(formula);
    if (IsStatName(name)) return name;
  }
  return {};
}
