// Splits a Jet SQL text into tokens: words, [bracketed] and `quoted` names,
// 'single' and "double" quoted texts (both are text literals in Jet), numbers,
// #date# literals, external database references [; database=path], ? place
// holders and operators.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct JetToken {
  enum class Kind { End, Word, Name, String, Number, Date, ExternalDb, Parameter, Symbol };
  Kind kind = Kind::End;
  // Word, Name and Symbol: as written (a name without its brackets); String:
  // the value; Number: the digits; Date: the stored date text; ExternalDb:
  // the database path.
  std::string text;
  size_t offset = 0;

  bool IsWord(std::string_view word) const;  // a word, compared without case
  bool IsSymbol(std::string_view symbol) const;
};

class JetSqlLexer {
 public:
  // Raises the syntax error for an unterminated literal or a character that
  // starts no token.
  static std::vector<JetToken> Tokenize(std::string_view sql);
};

}  // namespace platform
