// Reads Jet SQL into the statement tree of JetSqlAst.h. Syntax errors raise
// CDaoException with the error numbers Jet gives them.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/db/JetSqlAst.h"
#include "platform/db/JetSqlLexer.h"

namespace platform {

class JetSqlParser {
 public:
  // Parentheses, subqueries, NOT and signs nest at most this deep, and a FROM
  // clause joins at most this many tables; deeper statements are refused with
  // the syntax error, so that no statement can exhaust the stack.
  static constexpr size_t kMaxNesting = 256;

  static jetsql::Statement ParseStatement(std::string_view sql);
  // A criterion of a Find or a filter: one expression and nothing after it.
  static jetsql::ExprPtr ParseCriterion(std::string_view criterion);

 private:
  explicit JetSqlParser(std::string_view sql);

  // One level deeper for as long as it lives.
  class Nesting {
   public:
    explicit Nesting(JetSqlParser& parser);
    ~Nesting() { --m_parser.m_depth; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

   private:
    JetSqlParser& m_parser;
  };

  const JetToken& Peek(size_t ahead = 0) const;
  const JetToken& Next();
  bool AcceptWord(std::string_view word);
  bool AcceptSymbol(std::string_view symbol);
  void ExpectWord(std::string_view word);
  void ExpectSymbol(std::string_view symbol);
  [[noreturn]] void Fail() const;
  bool AtEnd() const;
  bool AtName() const;  // a word that is no reserved word, or a [name]
  std::string ReadName();
  std::string ReadAlias();  // [AS] alias, or ""

  jetsql::Statement ParseAnyStatement();
  std::unique_ptr<jetsql::Select> ParseSelect();  // after the word SELECT
  jetsql::SelectItem ParseSelectItem();
  std::vector<jetsql::FromItem> ParseFromList();
  jetsql::FromItem ParseFromItem();
  jetsql::FromItem ParseFromPrimary();
  jetsql::TableRef ParseTableRef();
  jetsql::Statement ParseInsert();
  jetsql::Statement ParseUpdate();
  jetsql::Statement ParseDelete();
  jetsql::Statement ParseCreateTable();
  jetsql::Statement ParseCreateIndex(bool unique);
  jetsql::Statement ParseAlterTable();
  jetsql::ColumnDef ParseColumnDef();
  jetsql::TableConstraint ParseConstraint(std::string name);
  std::vector<std::string> ParseNameList();

  // A word operator (AND, MOD) or a symbol; true when it is next, and taken.
  bool AcceptOperator(std::string_view op);
  // Operands joined left to right by any of the operators.
  jetsql::ExprPtr ParseLeftAssociative(std::initializer_list<std::string_view> operators,
                                       jetsql::ExprPtr (JetSqlParser::*operand)());
  jetsql::ExprPtr ParseExpression();
  jetsql::ExprPtr ParseOr();
  jetsql::ExprPtr ParseAnd();
  jetsql::ExprPtr ParseNot();
  jetsql::ExprPtr ParseComparison();
  jetsql::ExprPtr ParseConcat();
  jetsql::ExprPtr ParseAdditive();
  jetsql::ExprPtr ParseModulo();
  jetsql::ExprPtr ParseIntegerDivision();
  jetsql::ExprPtr ParseMultiplicative();
  jetsql::ExprPtr ParseUnary();
  jetsql::ExprPtr ParsePower();
  jetsql::ExprPtr ParsePrimary();
  jetsql::ExprPtr ParseNameReference();
  std::vector<jetsql::ExprPtr> ParseExpressionList();

  std::string_view m_sql;
  std::vector<JetToken> m_tokens;
  size_t m_pos = 0;
  size_t m_depth = 0;
};

}  // namespace platform
