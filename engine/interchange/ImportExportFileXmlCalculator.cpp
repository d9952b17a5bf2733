// The calculator of the career formulas: numbers and "@header" operands over
// the accumulated values, '*' and '/' before '+' and '-', parentheses, every
// step rounded to the column's decimals.
#include <optional>

#include "engine/interchange/ImportExportFile.h"
#include "platform/text/Text.h"

namespace {

constexpr char kOperators[] = "()*/+-";

bool EndsInOperator(const std::string& token) {
  return !token.empty() && std::string_view(kOperators).find(token.back()) != std::string_view::npos;
}

// The number an operand token stands for: an "@" operand's accumulated value
// (0 when absent), otherwise the number its text begins with.
double OperandValue(const std::string& token, const std::map<std::string, std::string>& values,
                    const std::string& prefix) {
  if (token.empty() || token[0] != '@') return platform::AtoF(token);
  const auto found = values.find(prefix + CTavrixImportExportFile::GetAttributeFromFormula(token));
  return found == values.end() ? 0 : platform::AtoF(found->second);
}

// Combines, from left to right, every token ending in one of the two
// operators with the token after it; nothing when a division by zero or a
// missing right operand makes the whole formula 0.
std::optional<platform::StringArray> Combine(platform::StringArray tokens, char first, char second, int decimals,
                                             const std::map<std::string, std::string>& values,
                                             const std::string& prefix) {
  for (size_t i = 0; i < tokens.size();) {
    const char op = tokens[i].empty() ? '\0' : tokens[i].back();
    if (op != first && op != second) {
      ++i;
      continue;
    }
    if (i + 1 >= tokens.size()) return std::nullopt;
    const double left = OperandValue(tokens[i], values, prefix);
    const double right = OperandValue(tokens[i + 1], values, prefix);
    double result = 0;
    switch (op) {
      case '*': result = left * right; break;
      case '/':
        if (right == 0) return std::nullopt;
        result = left / right;
        break;
      case '+': result = left + right; break;
      default: result = left - right; break;
    }
    std::string combined = platform::Format("%.*f", decimals, result);
    if (EndsInOperator(tokens[i + 1])) combined += tokens[i + 1].back();
    tokens[i] = combined;
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1);
  }
  return tokens;
}

}  // namespace

double CTavrixImportExportFile::Calculate(const std::string& formula, int decimals,
                                          const std::map<std::string, std::string>& values,
                                          const std::string& prefix) {
  platform::StringArray tokens;
  if (!ParseFields(formula, tokens)) return 0;
  for (std::string& token : tokens) {
    if (token.empty()) return 0;
    if (token[0] != '(') continue;
    std::string op;
    if (token.back() != ')') {
      op = token.back();
      token.pop_back();
    }
    if (token.size() < 2) return 0;
    const double inner = Calculate(token.substr(1, token.size() - 2), decimals, values, prefix);
    token = platform::Format("%.*f", decimals, inner) + op;
  }
  std::optional<platform::StringArray> products = Combine(tokens, '*', '/', decimals, values, prefix);
  if (!products) return 0;
  std::optional<platform::StringArray> sums = Combine(*products, '+', '-', decimals, values, prefix);
  if (!sums || sums->size() != 1) return 0;
  return platform::AtoF(sums->front());
}

std::string CTavrixImportExportFile::GetAttributeFromFormula(const std::string& token) {
  if (token.empty() || token[0] != '@') return "";
  std::string name = token.substr(1);
  if (EndsInOperator(name)) name.pop_back();
  return name;
}
