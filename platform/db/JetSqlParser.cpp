/*
 * Builds the syntax tree of a statement, or of a lone criterion, by recursive descent over the
 * lexer's tokens. One cursor moves forward through them: the Accept methods step over a token only
 * when it matches, the Expect methods raise an error when it does not, and Peek looks ahead where
 * one token cannot decide. The first keyword picks a statement method, which reads its clauses in
 * fixed order and hands conditions and values to the expression methods. Those call each other
 * from the loosest operator to the tightest, and parentheses and subqueries lead back to the top.
 * A shared depth count bounds this recursion.
 */
#include "platform/db/JetSqlParser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

#include "platform/db/DaoError.h"
#include "platform/text/Text.h"

namespace platform {

using namespace jetsql;

namespace {

// Words that cannot be bare names. ReadAlias depends on the list: in FROM T WHERE A = 1, WHERE
// would otherwise be taken for the alias of T. A clause keyword added to the grammar after an
// optional alias must be added here too.
constexpr std::array<std::string_view, 37> kReserved = {
    "SELECT", "FROM", "WHERE", "GROUP", "BY", "HAVING", "ORDER", "INTO", "IN", "AS", "ON",
    "JOIN", "INNER", "LEFT", "RIGHT", "OUTER", "UNION", "ALL", "SET", "VALUES", "AND", "OR",
    "NOT", "IS", "NULL", "LIKE", "BETWEEN", "EXISTS", "DISTINCT", "DISTINCTROW", "TOP", "ASC",
    "DESC", "MOD", "XOR", "PERCENT", "WITH"};

// Only bare words are compared, so [Order] in brackets remains usable as a name.
bool IsReserved(const JetToken& token) {
  if (token.kind != JetToken::Kind::Word) return false;
  for (std::string_view word : kReserved) {
    if (EqualsNoCase(token.text, word)) return true;
  }
  return false;
}

ExprPtr Make(Expr::Kind kind, std::string text = {}) {
  auto expr = std::make_unique<Expr>();
  expr->kind = kind;
  expr->text = std::move(text);
  return expr;
}

// The left operand must be args[0], as LeftChain follows that slot down a chain.
ExprPtr MakeBinary(std::string op, ExprPtr left, ExprPtr right) {
  ExprPtr expr = Make(Expr::Kind::Binary, std::move(op));
  expr->args.push_back(std::move(left));
  expr->args.push_back(std::move(right));
  return expr;
}

}  // namespace

// The whole text is split up before parsing starts, so an unterminated literal at its end is
// reported ahead of a grammar error at its beginning.
JetSqlParser::JetSqlParser(std::string_view sql) : m_sql(sql), m_tokens(JetSqlLexer::Tokenize(sql)) {}

// A constructor that throws gets no destructor call, so the count is taken back by hand before the
// error is raised.
JetSqlParser::Nesting::Nesting(JetSqlParser& parser) : m_parser(parser) {
  if (++m_parser.m_depth > kMaxNesting) {
    --m_parser.m_depth;
    m_parser.Fail();
  }
}

// One closing semicolon is allowed. Anything after it is an error, so a second statement in the
// same text is refused rather than dropped.
Statement JetSqlParser::ParseStatement(std::string_view sql) {
  JetSqlParser parser(sql);
  Statement statement = parser.ParseAnyStatement();
  parser.AcceptSymbol(";");
  if (!parser.AtEnd()) parser.Fail();
  return statement;
}

// Takes no semicolon. Text left over after a complete expression gets the criteria error, while a
// fault within the expression, or an empty criterion, raises the general syntax error from Fail.
ExprPtr JetSqlParser::ParseCriterion(std::string_view criterion) {
  JetSqlParser parser(criterion);
  ExprPtr expr = parser.ParseExpression();
  if (!parser.AtEnd()) ThrowDaoError(kDaoSyntaxInCriteria);
  return expr;
}

// Past the end this keeps giving the End token, so looking two tokens ahead needs no check by the
// caller. It relies on the lexer returning at least that token.
const JetToken& JetSqlParser::Peek(size_t ahead) const {
  const size_t at = m_pos + ahead;
  return at < m_tokens.size() ? m_tokens[at] : m_tokens.back();
}

// The cursor stops on the End token. The returned reference points into the token list, not at the
// cursor, so it stays valid after the step.
const JetToken& JetSqlParser::Next() {
  const JetToken& token = Peek();
  if (m_pos + 1 < m_tokens.size()) ++m_pos;
  return token;
}

bool JetSqlParser::AcceptWord(std::string_view word) {
  if (!Peek().IsWord(word)) return false;
  Next();
  return true;
}

bool JetSqlParser::AcceptSymbol(std::string_view symbol) {
  if (!Peek().IsSymbol(symbol)) return false;
  Next();
  return true;
}

void JetSqlParser::ExpectWord(std::string_view word) {
  if (!AcceptWord(word)) Fail();
}

void JetSqlParser::ExpectSymbol(std::string_view symbol) {
  if (!AcceptSymbol(symbol)) Fail();
}

void JetSqlParser::Fail() const { ThrowDaoError(kDaoSyntaxInExpression, std::string(m_sql)); }

bool JetSqlParser::AtEnd() const { return Peek().kind == JetToken::Kind::End; }

bool JetSqlParser::AtName() const {
  return Peek().kind == JetToken::Kind::Name || (Peek().kind == JetToken::Kind::Word && !IsReserved(Peek()));
}

std::string JetSqlParser::ReadName() {
  if (!AtName()) Fail();
  return Next().text;
}

// A quoted text is accepted as an alias only after AS. Without AS a name must follow directly; if
// there is none, the result is empty and nothing is consumed.
std::string JetSqlParser::ReadAlias() {
  if (AcceptWord("AS")) {
    if (Peek().kind == JetToken::Kind::String) return Next().text;
    return ReadName();
  }
  return AtName() ? Next().text : std::string();
}

Statement JetSqlParser::ParseAnyStatement() {
  if (AcceptWord("SELECT")) {
    // The kind is left alone because Select is a new statement's default.
    jetsql::Statement statement;
    statement.select = ParseSelect();
    return statement;
  }
  if (AcceptWord("INSERT")) return ParseInsert();
  if (AcceptWord("UPDATE")) return ParseUpdate();
  if (AcceptWord("DELETE")) return ParseDelete();
  if (AcceptWord("CREATE")) {
    if (AcceptWord("TABLE")) return ParseCreateTable();
    // TABLE has been tried by now, so UNIQUE can only be followed by INDEX.
    const bool unique = AcceptWord("UNIQUE");
    ExpectWord("INDEX");
    return ParseCreateIndex(unique);
  }
  if (AcceptWord("ALTER")) {
    ExpectWord("TABLE");
    return ParseAlterTable();
  }
  if (AcceptWord("DROP")) {
    jetsql::Statement statement;
    if (AcceptWord("TABLE")) {
      statement.kind = Statement::Kind::DropTable;
      statement.table = ParseTableRef();
    } else {
      ExpectWord("INDEX");
      statement.kind = Statement::Kind::DropIndex;
      statement.indexName = ReadName();
      ExpectWord("ON");
      statement.table = ParseTableRef();
    }
    return statement;
  }
  // Reached by an empty text as well as by an unknown first word.
  ThrowDaoError(kDaoInvalidStatement);
}

// The caller has already consumed SELECT. The clauses are tried once each in a fixed order, so one
// that comes out of place stays unread and makes the caller fail.
std::unique_ptr<Select> JetSqlParser::ParseSelect() {
  const Nesting nesting(*this);
  auto select = std::make_unique<jetsql::Select>();
  // The words before the item list may come in any order; ALL and DISTINCTROW leave no mark in the
  // tree.
  while (true) {
    if (AcceptWord("ALL") || AcceptWord("DISTINCTROW")) continue;
    if (AcceptWord("DISTINCT")) {
      select->distinct = true;
    } else if (AcceptWord("TOP")) {
      if (Peek().kind != JetToken::Kind::Number) Fail();
      select->top = std::atoll(Next().text.c_str());
      if (AcceptWord("PERCENT")) ThrowDaoError(kDaoNotSupported);
    } else {
      break;
    }
  }
  do {
    select->items.push_back(ParseSelectItem());
  } while (AcceptSymbol(","));
  if (AcceptWord("INTO")) {
    select->into = ParseTableRef();
    if (AcceptWord("IN")) {
      if (Peek().kind != JetToken::Kind::String) Fail();
      // The text after IN names the database the new table goes to, and it replaces one given in
      // front of the table name.
      select->into->externalDb = Next().text;
    }
  }
  if (AcceptWord("FROM")) select->from = ParseFromList();
  if (AcceptWord("WHERE")) select->where = ParseExpression();
  if (AcceptWord("GROUP")) {
    ExpectWord("BY");
    select->groupBy = ParseExpressionList();
  }
  if (AcceptWord("HAVING")) select->having = ParseExpression();
  if (AcceptWord("ORDER")) {
    ExpectWord("BY");
    do {
      OrderItem item;
      item.expr = ParseExpression();
      if (AcceptWord("DESC")) {
        item.descending = true;
      } else {
        AcceptWord("ASC");
      }
      select->orderBy.push_back(std::move(item));
    } while (AcceptSymbol(","));
  }
  // A chain A UNION B UNION C becomes A with next B, and B with next C, each link holding its own
  // operator. As each next select is parsed inside the one before, the chain's length counts
  // towards the nesting limit, and an ORDER BY at the very end lands on the last select.
  if (AcceptWord("UNION")) {
    select->compoundOp = AcceptWord("ALL") ? "UNION ALL" : "UNION";
    ExpectWord("SELECT");
    select->next = ParseSelect();
  }
  return select;
}

SelectItem JetSqlParser::ParseSelectItem() {
  jetsql::SelectItem item;
  if (AcceptSymbol("*")) {
    item.expr = Make(Expr::Kind::Star);
    return item;
  }
  // T.* has to be recognised before an expression is tried, because ParseNameReference would step
  // over the dot and then fail on the star, where it wants a name.
  if ((Peek().kind == JetToken::Kind::Word || Peek().kind == JetToken::Kind::Name) &&
      Peek(1).IsSymbol(".") && Peek(2).IsSymbol("*")) {
    item.expr = Make(Expr::Kind::Star);
    item.expr->qualifier = Next().text;
    Next();
    Next();
    return item;
  }
  item.expr = ParseExpression();
  item.alias = ReadAlias();
  return item;
}

std::vector<FromItem> JetSqlParser::ParseFromList() {
  std::vector<jetsql::FromItem> items;
  do {
    items.push_back(ParseFromItem());
  } while (AcceptSymbol(","));
  return items;
}

// Joins group to the left: A JOIN B ON x JOIN C ON y becomes a join whose left side is the join of
// A and B.
FromItem JetSqlParser::ParseFromItem() {
  const Nesting nesting(*this);
  jetsql::FromItem left = ParseFromPrimary();
  // Each join nests the tables before it one level deeper.
  for (size_t joins = 1;; ++joins) {
    // Stays in force for a bare JOIN, which the test below only peeks at so that ExpectWord can
    // consume it.
    std::string type = "INNER";
    if (AcceptWord("LEFT")) {
      type = "LEFT";
    } else if (AcceptWord("RIGHT")) {
      type = "RIGHT";
    } else if (!AcceptWord("INNER") && !Peek().IsWord("JOIN")) {
      return left;
    }
    AcceptWord("OUTER");
    ExpectWord("JOIN");
    // The loop deepens the tree without recursion, so the nesting guard does not see it. Adding
    // the joins to the current depth keeps the limit, which matters because freeing the tree goes
    // down one call per level.
    if (m_depth + joins > kMaxNesting) Fail();
    jetsql::FromItem join;
    join.kind = FromItem::Kind::Join;
    join.joinType = type;
    join.left = std::make_unique<jetsql::FromItem>(std::move(left));
    // The right side is a single table, subquery or parenthesised group. Reading a whole join list
    // here would take the joins that belong to this loop.
    join.right = std::make_unique<jetsql::FromItem>(ParseFromPrimary());
    ExpectWord("ON");
    join.on = ParseExpression();
    left = std::move(join);
  }
}

// An opening parenthesis starts either a subquery, which may have an alias, or a grouped join. The
// group is returned as its inner item, so its parentheses survive only as the shape of the tree.
FromItem JetSqlParser::ParseFromPrimary() {
  jetsql::FromItem item;
  if (AcceptSymbol("(")) {
    if (AcceptWord("SELECT")) {
      item.kind = FromItem::Kind::Subquery;
      item.select = ParseSelect();
      ExpectSymbol(")");
      item.alias = ReadAlias();
      return item;
    }
    item = ParseFromItem();
    ExpectSymbol(")");
    return item;
  }
  item.table = ParseTableRef();
  item.table.alias = ReadAlias();
  return item;
}

// Reads no alias: the FROM list adds one itself, and the other callers go on with their own
// keywords. A database reference must be followed by a dot and the table name.
TableRef JetSqlParser::ParseTableRef() {
  jetsql::TableRef table;
  if (Peek().kind == JetToken::Kind::ExternalDb) {
    table.externalDb = Next().text;
    ExpectSymbol(".");
  }
  table.name = ReadName();
  return table;
}

// Takes one row of VALUES or a SELECT. The column list stays empty when it is not written, and its
// length is not compared with the number of values here.
Statement JetSqlParser::ParseInsert() {
  jetsql::Statement statement;
  statement.kind = Statement::Kind::Insert;
  ExpectWord("INTO");
  statement.table = ParseTableRef();
  if (AcceptSymbol("(")) {
    statement.columns = ParseNameList();
    ExpectSymbol(")");
  }
  if (AcceptWord("VALUES")) {
    ExpectSymbol("(");
    statement.values.push_back(ParseExpressionList());
    ExpectSymbol(")");
  } else {
    ExpectWord("SELECT");
    statement.select = ParseSelect();
  }
  return statement;
}

Statement JetSqlParser::ParseUpdate() {
  jetsql::Statement statement;
  statement.kind = Statement::Kind::Update;
  statement.updateFrom = std::make_unique<jetsql::FromItem>(ParseFromItem());
  ExpectWord("SET");
  do {
    // The target is read as a plain name, since ParseExpression would take A = 1 as one comparison
    // and swallow the equals sign. The value after it is a full expression, so in A = B = 1 column
    // A receives the result of B = 1.
    ExprPtr column = ParseNameReference();
    if (column->kind != Expr::Kind::Column) Fail();
    ExpectSymbol("=");
    statement.assignments.emplace_back(std::move(column), ParseExpression());
  } while (AcceptSymbol(","));
  if (AcceptWord("WHERE")) statement.where = ParseExpression();
  return statement;
}

Statement JetSqlParser::ParseDelete() {
  jetsql::Statement statement;
  statement.kind = Statement::Kind::Delete;
  // Covers DELETE FROM T, DELETE * FROM T and DELETE T.* FROM T. A lone star is consumed by the
  // test itself, and only the last form sets the qualifier.
  if (!AcceptSymbol("*") && !Peek().IsWord("FROM")) {
    statement.deleteQualifier = ReadName();
    ExpectSymbol(".");
    ExpectSymbol("*");
  }
  ExpectWord("FROM");
  statement.deleteFrom = ParseFromList();
  if (AcceptWord("WHERE")) statement.where = ParseExpression();
  return statement;
}

Statement JetSqlParser::ParseCreateTable() {
  jetsql::Statement statement;
  statement.kind = Statement::Kind::CreateTable;
  statement.table = ParseTableRef();
  ExpectSymbol("(");
  do {
    // CONSTRAINT, PRIMARY and UNIQUE are not reserved, so they must be tested before
    // ParseColumnDef, which would accept them as column names. A column with such a name has to be
    // written in brackets.
    if (AcceptWord("CONSTRAINT")) {
      statement.constraints.push_back(ParseConstraint(ReadName()));
    } else if (Peek().IsWord("PRIMARY") || Peek().IsWord("UNIQUE")) {
      statement.constraints.push_back(ParseConstraint(std::string()));
    } else {
      statement.columnDefs.push_back(ParseColumnDef());
    }
  } while (AcceptSymbol(","));
  ExpectSymbol(")");
  return statement;
}

Statement JetSqlParser::ParseCreateIndex(bool unique) {
  jetsql::Statement statement;
  statement.kind = Statement::Kind::CreateIndex;
  statement.uniqueIndex = unique;
  statement.indexName = ReadName();
  ExpectWord("ON");
  statement.table = ParseTableRef();
  ExpectSymbol("(");
  do {
    IndexColumn column;
    column.name = ReadName();
    if (AcceptWord("DESC")) {
      column.descending = true;
    } else {
      AcceptWord("ASC");
    }
    statement.indexColumns.push_back(std::move(column));
  } while (AcceptSymbol(","));
  ExpectSymbol(")");
  if (AcceptWord("WITH")) {
    // At least one option must follow WITH. The options have no separator, so the loop runs to the
    // end of the statement or its semicolon, and an unknown word is an error. The NULL options are
    // accepted but not recorded.
    do {
      if (AcceptWord("PRIMARY")) {
        statement.primaryIndex = true;
      } else if (AcceptWord("DISALLOW") || AcceptWord("IGNORE")) {
        ExpectWord("NULL");
      } else {
        Fail();
      }
    } while (!AtEnd() && !Peek().IsSymbol(";"));
  }
  return statement;
}

Statement JetSqlParser::ParseAlterTable() {
  jetsql::Statement statement;
  statement.kind = Statement::Kind::AlterTable;
  statement.table = ParseTableRef();
  if (AcceptWord("ADD")) {
    statement.alterAction = "ADD";
    if (AcceptWord("CONSTRAINT")) {
      statement.constraints.push_back(ParseConstraint(ReadName()));
    } else {
      // COLUMN is optional both here and after DROP, and one statement adds or drops a single
      // column.
      AcceptWord("COLUMN");
      statement.columnDefs.push_back(ParseColumnDef());
    }
  } else if (AcceptWord("DROP")) {
    statement.alterAction = "DROP";
    if (AcceptWord("CONSTRAINT")) ThrowDaoError(kDaoNotSupported);
    AcceptWord("COLUMN");
    statement.columns.push_back(ReadName());
  } else {
    // Changing a column's type in place is not offered by SQLite.
    ThrowDaoError(kDaoNotSupported);
  }
  return statement;
}

ColumnDef JetSqlParser::ParseColumnDef() {
  jetsql::ColumnDef column;
  column.name = ReadName();
  if (Peek().kind != JetToken::Kind::Word) Fail();
  column.type = ToUpper(Next().text);
  if (AcceptSymbol("(")) {
    if (Peek().kind != JetToken::Kind::Number) Fail();
    // Only the first number is kept as the size; further ones are stepped over.
    column.size = AtoI(Next().text);
    while (AcceptSymbol(",")) Next();  // COUNTER(seed, step), NUMERIC(precision, scale)
    ExpectSymbol(")");
  }
  // The attributes may come in any order. The first token that is none of them, normally a comma
  // or the closing parenthesis, is left for the caller.
  while (true) {
    if (AcceptWord("NOT")) {
      ExpectWord("NULL");
      column.notNull = true;
    } else if (AcceptWord("NULL")) {
    } else if (AcceptWord("PRIMARY")) {
      ExpectWord("KEY");
      column.primaryKey = true;
    } else if (AcceptWord("UNIQUE")) {
      column.unique = true;
    } else if (AcceptWord("DEFAULT")) {
      // ParseUnary stops before every binary operator except ^, so DEFAULT -1 or a function call
      // works as it stands, while a sum needs parentheses.
      column.defaultValue = ParseUnary();
    } else if (AcceptWord("CONSTRAINT")) {
      ReadName();
      // Written on a column, a constraint only sets that column's flag; its name is read and
      // dropped.
      jetsql::TableConstraint constraint = ParseConstraint(std::string());
      (constraint.primaryKey ? column.primaryKey : column.unique) = true;
    } else if (AcceptWord("WITH")) {
      if (!AcceptWord("COMPRESSION")) ExpectWord("COMP");
    } else {
      return column;
    }
  }
}

TableConstraint JetSqlParser::ParseConstraint(std::string name) {
  jetsql::TableConstraint constraint;
  constraint.name = std::move(name);
  if (AcceptWord("PRIMARY")) {
    ExpectWord("KEY");
    constraint.primaryKey = true;
  } else {
    ExpectWord("UNIQUE");
  }
  // The list is optional because the form written on a column has none.
  if (AcceptSymbol("(")) {
    constraint.columns = ParseNameList();
    ExpectSymbol(")");
  }
  return constraint;
}

std::vector<std::string> JetSqlParser::ParseNameList() {
  std::vector<std::string> names;
  do {
    names.push_back(ReadName());
  } while (AcceptSymbol(","));
  return names;
}

// Counts one level for each full expression, so parentheses, function arguments and list items are
// all bounded here. The operator methods below add none of their own, except for NOT and the
// signs, which call themselves.
ExprPtr JetSqlParser::ParseExpression() {
  const Nesting nesting(*this);
  return ParseOr();
}

// The first character tells word operators such as MOD from symbols, so op must not be empty.
bool JetSqlParser::AcceptOperator(std::string_view op) {
  return std::isalpha(static_cast<unsigned char>(op[0])) ? AcceptWord(op) : AcceptSymbol(op);
}

// Grouping to the left decides the result: 10 - 3 - 2 is built as (10 - 3) - 2, which is 5, not 9.
// A long chain costs no recursion here but yields a tree as deep as the chain, which is why
// LeftChain and the destructor of Expr use loops.
ExprPtr JetSqlParser::ParseLeftAssociative(std::initializer_list<std::string_view> operators,
                                           ExprPtr (JetSqlParser::*operand)()) {
  ExprPtr left = (this->*operand)();
  for (;;) {
    // The search consumes the operator it finds. This works because a failed AcceptOperator leaves
    // the cursor alone and find_if stops at the first match.
    const auto op = std::find_if(operators.begin(), operators.end(),
                                 [this](std::string_view candidate) { return AcceptOperator(candidate); });
    if (op == operators.end()) return left;
    left = MakeBinary(std::string(*op), std::move(left), (this->*operand)());
  }
}

// Each level names the next tighter one as its operand, and that alone sets the precedence: A OR B
// AND C becomes A OR (B AND C). A new operator needs its own level in this chain or a place in an
// existing one.
ExprPtr JetSqlParser::ParseOr() { return ParseLeftAssociative({"OR"}, &JetSqlParser::ParseAnd); }

ExprPtr JetSqlParser::ParseAnd() { return ParseLeftAssociative({"AND"}, &JetSqlParser::ParseNot); }

// NOT stands above the comparisons, so NOT A = 1 negates the whole comparison. Repeated NOTs
// recurse without passing ParseExpression and therefore need their own guard.
ExprPtr JetSqlParser::ParseNot() {
  if (AcceptWord("NOT")) {
    const Nesting nesting(*this);
    ExprPtr expr = Make(Expr::Kind::Unary, "NOT");
    expr->args.push_back(ParseNot());
    return expr;
  }
  return ParseComparison();
}

// Each round wraps what has been read so far as the left operand of the next test, so A = B IS
// NULL becomes (A = B) IS NULL.
ExprPtr JetSqlParser::ParseComparison() {
  ExprPtr left = ParseConcat();
  while (true) {
    static constexpr std::string_view kOperators[] = {"=", "<>", "!=", "<", ">", "<=", ">="};
    bool matched = false;
    for (std::string_view op : kOperators) {
      if (AcceptSymbol(op)) {
        // Both spellings of "not equal" become <>, so users of the tree meet just one.
        left = MakeBinary(op == "!=" ? "<>" : std::string(op), std::move(left), ParseConcat());
        matched = true;
        break;
      }
    }
    if (matched) continue;
    if (AcceptWord("IS")) {
      ExprPtr expr = Make(Expr::Kind::IsNull);
      expr->negated = AcceptWord("NOT");
      ExpectWord("NULL");
      expr->args.push_back(std::move(left));
      left = std::move(expr);
      continue;
    }
    // NOT is consumed only when LIKE, IN or BETWEEN follows; before anything else it stays unread
    // for the caller.
    const bool negated = Peek().IsWord("NOT") &&
                         (Peek(1).IsWord("LIKE") || Peek(1).IsWord("IN") || Peek(1).IsWord("BETWEEN"));
    if (negated) Next();
    if (AcceptWord("LIKE")) {
      ExprPtr expr = Make(Expr::Kind::Like);
      expr->negated = negated;
      expr->args.push_back(std::move(left));
      expr->args.push_back(ParseConcat());
      left = std::move(expr);
    } else if (AcceptWord("IN")) {
      ExprPtr expr = Make(Expr::Kind::In);
      expr->negated = negated;
      expr->args.push_back(std::move(left));
      ExpectSymbol("(");
      if (AcceptWord("SELECT")) {
        expr->select = ParseSelect();
      } else {
        // The tested value is args[0] and the list starts at args[1]. With a subquery args holds
        // the tested value alone. An empty list is an error, as ParseExpressionList needs one
        // item.
        for (ExprPtr& item : ParseExpressionList()) expr->args.push_back(std::move(item));
      }
      ExpectSymbol(")");
      left = std::move(expr);
    } else if (AcceptWord("BETWEEN")) {
      ExprPtr expr = Make(Expr::Kind::Between);
      expr->negated = negated;
      expr->args.push_back(std::move(left));
      // The bounds are read below the level of AND. In A BETWEEN 1 AND 5 AND B = 2 a full
      // expression would swallow the AND that separates the bounds, whereas here the second AND is
      // left for ParseAnd.
      expr->args.push_back(ParseConcat());
      ExpectWord("AND");
      expr->args.push_back(ParseConcat());
      left = std::move(expr);
    } else {
      return left;
    }
  }
}

ExprPtr JetSqlParser::ParseConcat() { return ParseLeftAssociative({"&"}, &JetSqlParser::ParseAdditive); }

ExprPtr JetSqlParser::ParseAdditive() { return ParseLeftAssociative({"+", "-"}, &JetSqlParser::ParseModulo); }

ExprPtr JetSqlParser::ParseModulo() {
  return ParseLeftAssociative({"MOD"}, &JetSqlParser::ParseIntegerDivision);
}

ExprPtr JetSqlParser::ParseIntegerDivision() {
  return ParseLeftAssociative({"\\"}, &JetSqlParser::ParseMultiplicative);
}

ExprPtr JetSqlParser::ParseMultiplicative() {
  return ParseLeftAssociative({"*", "/"}, &JetSqlParser::ParseUnary);
}

// A sign applies to the whole power after it: -2 ^ 2 is -(2 ^ 2), so -4. Being the operand of *
// and /, this level also allows 2 * -3.
ExprPtr JetSqlParser::ParseUnary() {
  if (Peek().IsSymbol("-") || Peek().IsSymbol("+")) {
    const Nesting nesting(*this);
    ExprPtr expr = Make(Expr::Kind::Unary, Next().text);
    expr->args.push_back(ParseUnary());
    return expr;
  }
  return ParsePower();
}

// Powers group to the left as well: 2 ^ 3 ^ 2 is (2 ^ 3) ^ 2, which is 64.
ExprPtr JetSqlParser::ParsePower() { return ParseLeftAssociative({"^"}, &JetSqlParser::ParsePrimary); }

ExprPtr JetSqlParser::ParsePrimary() {
  const JetToken& token = Peek();
  switch (token.kind) {
    case JetToken::Kind::Number: return Make(Expr::Kind::Number, Next().text);
    case JetToken::Kind::String: return Make(Expr::Kind::String, Next().text);
    case JetToken::Kind::Date: return Make(Expr::Kind::Date, Next().text);
    case JetToken::Kind::Parameter: Next(); return Make(Expr::Kind::Parameter);
    case JetToken::Kind::Name: return ParseNameReference();
    case JetToken::Kind::Symbol:
      if (AcceptSymbol("(")) {
        ExprPtr expr;
        if (AcceptWord("SELECT")) {
          expr = Make(Expr::Kind::Subquery);
          expr->select = ParseSelect();
        } else {
          expr = ParseExpression();
        }
        ExpectSymbol(")");
        // Parentheses get no node of their own; the grouping lives only in the shape of the tree,
        // so whoever writes it out must put them back where precedence requires.
        return expr;
      }
      Fail();
    case JetToken::Kind::Word: {
      if (AcceptWord("NULL")) return Make(Expr::Kind::Null);
      // These four words are not reserved, so they must be tested before names. A column called
      // Yes can be reached as [Yes] or T.Yes. True is held as -1, its value in Jet.
      if (token.IsWord("TRUE") || token.IsWord("YES")) {
        Next();
        return Make(Expr::Kind::Bool, "-1");
      }
      if (token.IsWord("FALSE") || token.IsWord("NO")) {
        Next();
        return Make(Expr::Kind::Bool, "0");
      }
      if (AcceptWord("EXISTS")) {
        ExprPtr expr = Make(Expr::Kind::Exists);
        ExpectSymbol("(");
        ExpectWord("SELECT");
        expr->select = ParseSelect();
        ExpectSymbol(")");
        return expr;
      }
      // Tested before the check for reserved words, as LEFT and RIGHT are join keywords and
      // functions too: Left(A, 2) is a call because of its parenthesis. The name is stored in
      // upper case, so later comparisons need not care how it was written.
      if (Peek(1).IsSymbol("(")) {
        ExprPtr expr = Make(Expr::Kind::Function, ToUpper(Next().text));
        Next();
        if (AcceptSymbol(")")) return expr;
        if (AcceptSymbol("*")) {
          expr->args.push_back(Make(Expr::Kind::Star));
        } else {
          expr->distinct = AcceptWord("DISTINCT");
          expr->args = ParseExpressionList();
        }
        ExpectSymbol(")");
        return expr;
      }
      if (IsReserved(token)) Fail();
      return ParseNameReference();
    }
    default: Fail();
  }
}

// The first name becomes the qualifier only once a dot follows. One dot is the limit: in A.B.C the
// rest from the second dot stays unread.
ExprPtr JetSqlParser::ParseNameReference() {
  ExprPtr expr = Make(Expr::Kind::Column, ReadName());
  if (AcceptSymbol(".")) {
    expr->qualifier = std::move(expr->text);
    expr->text = ReadName();
  }
  return expr;
}

// Needs at least one item, and a comma must be followed by another. Commas inside a nested call
// are consumed by that call's own list.
std::vector<ExprPtr> JetSqlParser::ParseExpressionList() {
  std::vector<ExprPtr> list;
  do {
    list.push_back(ParseExpression());
  } while (AcceptSymbol(","));
  return list;
}

}  // namespace platform
