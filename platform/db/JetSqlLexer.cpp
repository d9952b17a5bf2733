/*
 * Cuts an SQL text into tokens in a single pass from left to right, where the first character of
 * each token picks the branch that reads it. The shared index ends each round just past the token,
 * and a token that cannot be finished raises an error instead of yielding a partial list. Keywords
 * are not told from names here: both come out as words, and the parser decides. The list closes
 * with an End token, which the parser needs as its stop mark.
 */
#include "platform/db/JetSqlLexer.h"

#include <algorithm>
#include <cctype>

#include "platform/db/DaoError.h"
#include "platform/text/Text.h"
#include "platform/variant/OleDateTime.h"

namespace platform {
namespace {

// Bytes from 0x80 up count as letters, so names in a national code page or UTF-8 stay whole. The
// cast matters: isalpha is undefined for a negative char.
bool IsWordStart(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

// Digits and $ may continue a word but not start one, so Left$ and T1 are single words.
bool IsWordPart(char c) {
  return IsWordStart(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '$';
}

[[noreturn]] void SyntaxError(std::string_view sql) {
  ThrowDaoError(kDaoSyntaxInExpression, std::string(sql));
}

// A literal enclosed in `quote`, where a doubled quote stands for one.
std::string ReadQuoted(std::string_view sql, size_t& i, char quote) {
  // Expects i on the opening quote and leaves it just past the closing one. 'it''s' gives it's,
  // and '' gives an empty text, since its second quote has no third after it.
  std::string value;
  for (++i; i < sql.size(); ++i) {
    if (sql[i] != quote) {
      value += sql[i];
    } else if (i + 1 < sql.size() && sql[i + 1] == quote) {
      value += quote;
      ++i;
    } else {
      ++i;
      return value;
    }
  }
  SyntaxError(sql);
}

// The path of "; database=path": it runs to the closing bracket, as a season
// name may hold ';' (keys of the connect text before it are skipped).
std::string DatabasePath(const std::string& connect) {
  for (size_t start = 0; start < connect.size();) {
    // Without a further ';' find returns npos, which min cuts to the text's length. The test
    // equals < end then keeps an '=' of a later key from being credited to this one. For "; a=1;
    // database=x;y.mdb" the empty part and a=1 are passed over and "x;y.mdb" is returned.
    const size_t end = std::min(connect.find(';', start), connect.size());
    const size_t equals = connect.find('=', start);
    if (equals < end && EqualsNoCase(Trim(connect.substr(start, equals - start)), "database")) {
      return Trim(connect.substr(equals + 1));
    }
    start = end + 1;
  }
  return std::string();
}

}  // namespace

// A bracketed name has the kind Name and so matches no keyword: [Select] can be a column.
bool JetToken::IsWord(std::string_view word) const {
  return kind == Kind::Word && EqualsNoCase(text, word);
}

bool JetToken::IsSymbol(std::string_view symbol) const {
  return kind == Kind::Symbol && text == symbol;
}

std::vector<JetToken> JetSqlLexer::Tokenize(std::string_view sql) {
  std::vector<JetToken> tokens;
  size_t i = 0;
  while (true) {
    while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
    JetToken token;
    token.offset = i;
    if (i >= sql.size()) {
      tokens.push_back(token);
      return tokens;
    }
    const char c = sql[i];
    if (IsWordStart(c)) {
      const size_t start = i;
      while (i < sql.size() && IsWordPart(sql[i])) ++i;
      token.kind = JetToken::Kind::Word;
      token.text = std::string(sql.substr(start, i - start));
    } else if (c == '[') {
      const size_t close = sql.find(']', i);
      if (close == std::string_view::npos) SyntaxError(sql);
      const std::string content(sql.substr(i + 1, close - i - 1));
      // A leading ';' inside the brackets is what sets a database reference apart from a plain
      // name.
      if (StartsWith(TrimLeft(content), ";")) {
        token.kind = JetToken::Kind::ExternalDb;
        token.text = DatabasePath(content);
        if (token.text.empty()) ThrowDaoError(kDaoSyntaxInFrom);
      } else {
        token.kind = JetToken::Kind::Name;
        token.text = content;
      }
      i = close + 1;
    } else if (c == '`') {
      const size_t close = sql.find('`', i + 1);
      if (close == std::string_view::npos) SyntaxError(sql);
      token.kind = JetToken::Kind::Name;
      token.text = std::string(sql.substr(i + 1, close - i - 1));
      i = close + 1;
    } else if (c == '\'' || c == '"') {
      token.kind = JetToken::Kind::String;
      token.text = ReadQuoted(sql, i, c);
    } else if (std::isdigit(static_cast<unsigned char>(c)) ||
               (c == '.' && i + 1 < sql.size() && std::isdigit(static_cast<unsigned char>(sql[i + 1])))) {
      const size_t start = i;
      while (i < sql.size() && std::isdigit(static_cast<unsigned char>(sql[i]))) ++i;
      if (i < sql.size() && sql[i] == '.') {
        ++i;
        while (i < sql.size() && std::isdigit(static_cast<unsigned char>(sql[i]))) ++i;
      }
      // The exponent is taken only when a digit follows it: 1e5 and 1E-3 are read whole. In 1e the
      // index stays on the e, which the check below then rejects, as it does 12abc.
      if (i < sql.size() && (sql[i] == 'e' || sql[i] == 'E')) {
        size_t j = i + 1;
        if (j < sql.size() && (sql[j] == '+' || sql[j] == '-')) ++j;
        if (j < sql.size() && std::isdigit(static_cast<unsigned char>(sql[j]))) {
          i = j;
          while (i < sql.size() && std::isdigit(static_cast<unsigned char>(sql[i]))) ++i;
        }
      }
      if (i < sql.size() && IsWordStart(sql[i])) SyntaxError(sql);
      token.kind = JetToken::Kind::Number;
      token.text = std::string(sql.substr(start, i - start));
    } else if (c == '#') {
      const size_t close = sql.find('#', i + 1);
      if (close == std::string_view::npos) SyntaxError(sql);
      COleDateTime date;
      // The date is checked and turned into its stored text here, so the parser passes it on
      // without looking inside.
      if (!date.ParseDateTime(Trim(sql.substr(i + 1, close - i - 1)))) SyntaxError(sql);
      token.kind = JetToken::Kind::Date;
      token.text = date.ToIsoText();
      i = close + 1;
    } else if (c == '?') {
      token.kind = JetToken::Kind::Parameter;
      token.text = "?";
      ++i;
    } else {
      static constexpr std::string_view kPairs[] = {"<>", "<=", ">=", "!="};
      token.kind = JetToken::Kind::Symbol;
      // Pairs are tried before single characters, otherwise <= would fall apart into < and =. A
      // lone ! matches neither and is an error.
      for (std::string_view pair : kPairs) {
        if (sql.substr(i, 2) == pair) token.text = std::string(pair);
      }
      if (token.text.empty()) {
        if (std::string_view("(),.;*/\\+-&=<>^").find(c) == std::string_view::npos) SyntaxError(sql);
        token.text = std::string(1, c);
      }
      i += token.text.size();
    }
    tokens.push_back(std::move(token));
  }
}

}  // namespace platform
