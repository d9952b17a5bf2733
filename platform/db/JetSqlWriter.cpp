/*
 * Turns a parsed statement into SQLite text by walking its tree and joining strings. Write picks a
 * path by statement kind, and nearly every path ends in Expression, which calls itself for
 * operands and Select for subqueries. Operators are written according to what is known of their
 * operands: the helpers at the top work out whether an expression must be a number or a text, and
 * when they can't tell, a registered jet_ function decides at run time. While a select list is
 * written, m_scope points at that list's scope, and m_expanding holds the aliases being replaced.
 */
#include "platform/db/JetSqlWriter.h"

#include <algorithm>
#include <array>
#include <utility>
#include <string_view>

#include "platform/db/DaoError.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Text.h"

namespace platform {

using namespace jetsql;

namespace {

// Functions SQLite has with Jet's meaning.
constexpr std::array<std::string_view, 7> kNative = {"SUM", "AVG", "MIN", "MAX", "COUNT", "IIF", "ABS"};

// Jet functions registered as jet_<name>.
constexpr std::array<std::string_view, 44> kJet = {
    "FIRST", "LAST", "NZ", "VAL", "CINT", "CLNG", "CDBL", "CSNG", "CBOOL", "CBYTE", "CCUR",
    "CDATE", "CSTR", "UCASE", "LCASE", "LEN", "LEFT", "RIGHT", "MID", "INSTR", "TRIM", "LTRIM",
    "RTRIM", "INT", "FIX", "SGN", "SQR", "ROUND", "FORMAT", "STR", "SPACE", "CHR", "ASC", "YEAR",
    "MONTH", "DAY", "HOUR", "MINUTE", "SECOND", "WEEKDAY", "NOW", "DATE", "TIME", "DATESERIAL"};

// Functions whose result counts as a number whatever their arguments are. Leaving a name out costs
// no meaning: `+` and `-` on it then go through jet_plus and jet_minus instead of the plain
// operators.
constexpr std::array<std::string_view, 24> kNumericFunctions = {
    "COUNT", "SUM", "AVG", "LEN", "INSTR", "VAL", "CINT", "CLNG", "CDBL", "CSNG", "CBYTE",
    "CCUR", "INT", "FIX", "SGN", "SQR", "ROUND", "ABS", "ASC", "YEAR", "MONTH", "DAY", "WEEKDAY",
    "HOUR"};

constexpr std::array<std::string_view, 13> kTextFunctions = {
    "UCASE", "LCASE", "LEFT", "RIGHT", "MID", "TRIM", "LTRIM", "RTRIM", "CSTR", "FORMAT", "STR",
    "SPACE", "CHR"};

// The comparison is exact, so the name must come in upper case like the tables' entries.
template <size_t N>
bool In(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::string_view entry : names) {
    if (entry == name) return true;
  }
  return false;
}

// Declared ahead because the kinds are found by mutual recursion: OperandKinds asks these about
// arguments, and they go through KindsOf back to OperandKinds.
bool IsNumeric(const Expr& expr);
bool IsText(const Expr& expr);

// Tests `count` arguments from `first` on. Too few arguments give false rather than a read past
// the end, so an IIF with two arguments is neither number nor text.
bool ArgsAre(const Expr& expr, bool (*test)(const Expr&), size_t first, size_t count) {
  if (expr.args.size() < first + count) return false;
  for (size_t i = first; i < first + count; ++i) {
    if (!test(*expr.args[i])) return false;
  }
  return true;
}

// What an expression is whatever its inputs hold: a number, a text, or
// neither.
struct Kinds {
  // Both flags false means that the kind is unknown before the statement runs, as for a column or
  // a parameter.
  bool numeric = false;
  bool text = false;
};

// The kinds of `left op right`.
Kinds BinaryKinds(const std::string& op, const Kinds& left, const Kinds& right) {
  // These operators give a number whatever they are applied to, while `+` and `-` need both sides
  // known. Comparisons, AND and OR are left as neither.
  const bool numericOp = op == "*" || op == "/" || op == "\\" || op == "MOD" || op == "^";
  return {numericOp || ((op == "+" || op == "-") && left.numeric && right.numeric),
          op == "&" || (op == "+" && left.text && right.text)};
}

// The kinds of an expression that is no binary operator.
Kinds OperandKinds(const Expr& expr) {
  // Dates count as texts because Expression writes them as quoted text. Columns, parameters, NULL
  // and subqueries fall to the default and stay unknown.
  switch (expr.kind) {
    case Expr::Kind::Number:
    case Expr::Kind::Bool: return {true, false};
    case Expr::Kind::String:
    case Expr::Kind::Date: return {false, true};
    case Expr::Kind::Unary: return {expr.text != "NOT" && IsNumeric(*expr.args[0]), false};
    case Expr::Kind::Function: {
      const std::string name = FunctionName(expr);
      if (In(kNumericFunctions, name)) return {true, false};
      if (In(kTextFunctions, name)) return {false, true};
      // Arguments 1 and 2 are the two results; the condition at 0 doesn't matter. IIF(a, 1, 2) is
      // a number, but IIF(a, 1, 'x') is neither, since either result may come out.
      if (name == "IIF") return {ArgsAre(expr, IsNumeric, 1, 2), ArgsAre(expr, IsText, 1, 2)};
      // These hand back one of their inputs, so the result is a number just when the argument is
      // one.
      if (name == "MIN" || name == "MAX" || name == "FIRST" || name == "LAST") return {ArgsAre(expr, IsNumeric, 0, 1), false};
      return {};
    }
    default: return {};
  }
}

// Follows a chain of left operands with a loop, so that a long `a + b + c ...` doesn't recurse
// once per operator; only right operands recurse. LeftChain lists the outermost operator first,
// hence the reverse walk from the innermost. For 1 + 2 + 'x' the kinds go from number to number,
// then to neither.
Kinds KindsOf(const Expr& expr) {
  const std::vector<const Expr*> chain = LeftChain(expr);
  if (chain.empty()) return OperandKinds(expr);
  Kinds kinds = OperandKinds(*chain.back()->args[0]);
  for (auto node = chain.rbegin(); node != chain.rend(); ++node) {
    kinds = BinaryKinds((*node)->text, kinds, KindsOf(*(*node)->args[1]));
  }
  return kinds;
}

bool IsNumeric(const Expr& expr) { return KindsOf(expr).numeric; }
bool IsText(const Expr& expr) { return KindsOf(expr).text; }

// How `left op right` is written: opening + left + middle + right + closing.
struct BinaryForm {
  std::string opening, middle, closing;
};

// Picks the SQL for one operator. The pieces are kept apart so that Binary can put all openings of
// a chain in front before any operand is written.
BinaryForm FormOf(const std::string& op, const Kinds& left, const Kinds& right) {
  if (op == "AND" || op == "OR" || op == "*") return {"(", " " + op + " ", ")"};
  if (op == "=" || op == "<>" || op == "<" || op == ">" || op == "<=" || op == ">=") {
    // COLLATE binds to the right operand, and SQLite then uses it for the whole comparison. Two
    // columns get no suffix here, as their kind is unknown; they compare by the collation
    // ColumnDefinition declared for them.
    return {"(", " " + op + " ", left.text || right.text ? " COLLATE NOCASE)" : ")"};
  }
  // SQLite divides two integers as integers: 1 / 2 would give 0. Written as 1 * 1.0 / 2 it gives
  // 0.5.
  if (op == "/") return {"(", " * 1.0 / ", ")"};
  // Only two known numbers may use the plain operator. SQLite's `+` would turn texts into numbers,
  // so two texts or an unknown operand go on to jet_plus below.
  if ((op == "+" || op == "-") && left.numeric && right.numeric) return {"(", " " + op + " ", ")"};
  static constexpr std::pair<std::string_view, std::string_view> kFunctions[] = {
      {"&", "jet_concat"}, {"+", "jet_plus"}, {"-", "jet_minus"}, {"\\", "jet_idiv"},
      {"MOD", "jet_mod"},  {"^", "jet_pow"}};
  for (const auto& [symbol, function] : kFunctions) {
    if (op == symbol) return {std::string(function) + "(", ", ", ")"};
  }
  ThrowDaoError(kDaoSyntaxInExpression, op);
}

// A select of plain columns over one table: the form whose rows can be
// written back by rowid.
bool IsUpdatableShape(const Select& select) {
  // Each of these breaks the tie between a result row and exactly one stored row. WHERE, ORDER BY
  // and TOP aren't checked, because they only pick or order rows.
  if (select.next || select.distinct || !select.groupBy.empty() || select.having ||
      select.from.size() != 1 || select.from[0].kind != FromItem::Kind::Table) {
    return false;
  }
  const TableRef& table = select.from[0].table;
  // An alias replaces the table's name within the select, so a qualifier is compared with the
  // alias when there is one.
  const std::string& name = table.alias.empty() ? table.name : table.alias;
  for (const SelectItem& item : select.items) {
    const Expr& expr = *item.expr;
    if (expr.kind != Expr::Kind::Column && expr.kind != Expr::Kind::Star) return false;
    if (!expr.qualifier.empty() && !EqualsNoCase(expr.qualifier, name)) return false;
  }
  return true;
}

// The type table in MapColumnType fills these members by position, so their order must stay in
// step with its initializers.
struct ColumnType {
  std::string_view sqlite;
  bool text = false;     // TEXT(n): no case, size checked
  bool memo = false;     // no case
  bool counter = false;  // the table's auto-number key
  bool boolean = false;  // never null, false by default
};

// Expects the type name in upper case, since names are matched exactly. A name in none of the
// lists raises the syntax error with that name.
ColumnType MapColumnType(const std::string& type) {
  struct Entry {
    std::array<std::string_view, 7> names;
    ColumnType type;
  };
  static const Entry kTypes[] = {
      {{"TEXT", "VARCHAR", "CHAR", "CHARACTER", "STRING", "ALPHANUMERIC", "NVARCHAR"}, {"TEXT", true}},
      {{"MEMO", "LONGTEXT", "LONGCHAR", "NOTE", "NTEXT"}, {"LONGTEXT", false, true}},
      {{"COUNTER", "AUTOINCREMENT", "IDENTITY"}, {"INTEGER PRIMARY KEY AUTOINCREMENT", false, false, true}},
      {{"BIT", "YESNO", "LOGICAL", "LOGICAL1", "BOOLEAN"}, {"BOOLEAN", false, false, false, true}},
      {{"BYTE", "TINYINT", "INTEGER1"}, {"BYTE"}},
      {{"SHORT", "SMALLINT", "INTEGER2"}, {"SHORT"}},
      {{"LONG", "INT", "INTEGER", "INTEGER4"}, {"LONG"}},
      {{"SINGLE", "REAL", "FLOAT4", "IEEESINGLE"}, {"SINGLE"}},
      {{"DOUBLE", "FLOAT", "FLOAT8", "IEEEDOUBLE", "NUMBER", "NUMERIC", "DECIMAL"}, {"DOUBLE"}},
      {{"CURRENCY", "MONEY"}, {"CURRENCY"}},
      {{"DATETIME", "DATE", "TIME", "TIMESTAMP"}, {"DATETIME"}},
      {{"LONGBINARY", "OLEOBJECT", "GENERAL", "IMAGE"}, {"LONGBINARY"}},
      {{"BINARY", "VARBINARY"}, {"BINARY"}},
      {{"GUID", "UNIQUEIDENTIFIER"}, {"GUID"}},
  };
  for (const Entry& entry : kTypes) {
    for (std::string_view name : entry.names) {
      // Lists of fewer than seven names are padded with empty entries. Without the first test an
      // empty type name would match that padding and pass as a MEMO.
      if (!name.empty() && name == type) return entry.type;
    }
  }
  ThrowDaoError(kDaoSyntaxInExpression, type);
}

// Quoted names joined with ", ".
std::string QuotedList(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + JetSqlWriter::Quote(name);
  return list;
}

}  // namespace

JetSqlWriter::JetSqlWriter(SchemaResolver resolver, ColumnWriter columns, ColumnLookup lookup)
    : m_resolver(std::move(resolver)), m_columns(std::move(columns)), m_lookup(std::move(lookup)) {}

std::string JetSqlWriter::Quote(const std::string& name) {
  // A quote inside a name is doubled, so a"b becomes "a""b". Quoting also lets names with spaces
  // or SQL keywords through.
  std::string quoted = name;
  ReplaceAll(quoted, "\"", "\"\"");
  return "\"" + quoted + "\"";
}

std::string JetSqlWriter::IndexName(const std::string& table, const std::string& index) {
  // SQLite keeps index names unique per database, so index Code of table Items becomes Items_Code.
  // Creating, adding a key and dropping all build the name here; if one of them differed, DROP
  // INDEX would not find the index.
  return table + "_" + index;
}

JetTranslation JetSqlWriter::Write(const Statement& statement, bool withRowid) {
  JetTranslation translation;
  switch (statement.kind) {
    case Statement::Kind::Select: {
      const jetsql::Select& select = *statement.select;
      // SELECT INTO gives only the SELECT and the target's names; creating and filling the table
      // is left to the caller. No row ids are asked for, since they would become a column of the
      // new table.
      if (select.into) {
        translation.kind = JetTranslation::Kind::MakeTable;
        translation.target = Table(*select.into, &translation.targetSchema);
        translation.targetTable = select.into->name;
        translation.sql = Select(select, false, nullptr);
      } else {
        translation.sql = Select(select, withRowid, &translation);
        translation.columnTypes = ColumnTypes(select);
      }
      return translation;
    }
    case Statement::Kind::Insert: return Insert(statement);
    case Statement::Kind::Update: return Update(statement);
    case Statement::Kind::Delete: return Delete(statement);
    default: return Schema(statement);
  }
}

std::string JetSqlWriter::Select(const jetsql::Select& select, bool withRowid, JetTranslation* info) {
  // Aliases stand for their items only within the select list they belong to.
  const JetSelectScope* outer = std::exchange(m_scope, nullptr);
  // The clauses are appended in the order SQLite's grammar demands. m_scope was cleared above and
  // is put back at the end, so a subquery inside a select list neither sees the outer aliases nor
  // loses them for the items after it.
  std::string sql = select.distinct ? "SELECT DISTINCT " : "SELECT ";
  const std::string items = SelectItems(select);
  std::string from;
  for (size_t i = 0; i < select.from.size(); ++i) from += (i ? ", " : " FROM ") + From(select.from[i]);
  if (withRowid && info && IsUpdatableShape(select)) {
    const TableRef& table = select.from[0].table;
    const std::string qualifier = Quote(table.alias.empty() ? table.name : table.alias);
    // Called only for the schema it stores; the returned name is dropped.
    Table(table, &info->baseSchema);
    info->updatable = true;
    info->baseTable = table.name;
    // Repeats the items and the FROM but replaces the select's own WHERE by the row id, so a row
    // can be read again even when it no longer meets the original condition.
    info->rowSql = "SELECT " + items + from + " WHERE " + qualifier + ".rowid = ?1";
    // Put before the items, so the row id is column 0 and the selected columns move up by one.
    // rowSql doesn't have this extra column.
    sql += qualifier + ".rowid AS \"__jet_rowid\", ";
  }
  sql += items + from;
  // m_scope is null again by now, so an alias used in this or a later clause is written as a plain
  // quoted name and left to SQLite to resolve.
  if (select.where) sql += " WHERE " + Expression(*select.where);
  if (!select.groupBy.empty()) sql += " GROUP BY " + List(select.groupBy);
  if (select.having) sql += " HAVING " + Expression(*select.having);
  for (size_t i = 0; i < select.orderBy.size(); ++i) {
    sql += (i ? ", " : " ORDER BY ") + Expression(*select.orderBy[i].expr);
    if (select.orderBy[i].descending) sql += " DESC";
  }
  if (select.top) sql += " LIMIT " + std::to_string(*select.top);
  if (select.next) sql += " " + select.compoundOp + " " + Select(*select.next, false, nullptr);
  m_scope = outer;
  return sql;
}

std::string JetSqlWriter::SelectItems(const jetsql::Select& select) {
  const JetSelectScope scope = Scope(select);
  const std::vector<std::string> names = JetSelectScope::ItemNames(select);
  // The scope lives on this function's stack, so the pointer must be cleared before returning.
  m_scope = &scope;
  std::string items;
  for (size_t i = 0; i < select.items.size(); ++i) {
    const SelectItem& item = select.items[i];
    const Expr& expr = *item.expr;
    if (i) items += ", ";
    // With `Price * 2 AS Total, Total + 1 AS More`, once the scope finds that Total is the first
    // item, the second is written as jet_plus((("Price" * 2)), 1).
    items += Expression(expr);
    // Plain columns keep their names; expressions get Jet's.
    if (!item.alias.empty() || (expr.kind != Expr::Kind::Column && expr.kind != Expr::Kind::Star)) {
      items += " AS " + Quote(names[i]);
    }
  }
  m_scope = nullptr;
  return items;
}

JetSelectScope JetSqlWriter::Scope(const jetsql::Select& select) {
  const auto schemaOf = [this](const TableRef& table) {
    std::string schema;
    Table(table, &schema);
    return schema;
  };
  return JetSelectScope(select, schemaOf, m_lookup);
}

// Items are compared by address, so equal aliases in different selects don't clash. With `x + 1 AS
// y, y + 1 AS x`, where neither is a column, writing the first item expands x, then y, then meets
// x again and raises the error. The parentheses keep the replaced expression whole inside its
// surroundings.
std::string JetSqlWriter::AliasedExpression(const SelectItem& item) {
  if (std::find(m_expanding.begin(), m_expanding.end(), &item) != m_expanding.end()) {
    ThrowDaoError(kDaoCircularAlias, item.alias);
  }
  m_expanding.push_back(&item);
  const std::string sql = "(" + Expression(*item.expr) + ")";
  m_expanding.pop_back();
  return sql;
}

std::vector<JetColumnType> JetSqlWriter::ColumnTypes(const jetsql::Select& select) {
  const JetSelectScope scope = Scope(select);
  std::vector<JetColumnType> types;
  for (const SelectItem& item : select.items) {
    // A star stands for an unknown number of columns, so positions would no longer match and the
    // whole list is given up.
    if (item.expr->kind == Expr::Kind::Star) return {};
    JetColumnType type = scope.TypeOf(*item.expr);
    // Type 0 means that the scope found no Jet type; the expression's form can then at least show
    // that it is a number.
    if (type.type == 0) type.numeric = IsNumeric(*item.expr);
    types.push_back(type);
  }
  return types;
}

std::string JetSqlWriter::From(const FromItem& item) {
  switch (item.kind) {
    case FromItem::Kind::Table:
      return Table(item.table) + (item.table.alias.empty() ? "" : " AS " + Quote(item.table.alias));
    case FromItem::Kind::Subquery:
      return "(" + Select(*item.select, false, nullptr) + ")" + (item.alias.empty() ? "" : " AS " + Quote(item.alias));
    // The parentheses keep the nesting of the joins, which matters once outer joins are mixed in.
    case FromItem::Kind::Join:
      return "(" + From(*item.left) + " " + item.joinType + " JOIN " + From(*item.right) + " ON " +
             Expression(*item.on) + ")";
  }
  return std::string();
}

std::string JetSqlWriter::Table(const TableRef& table, std::string* schema) {
  // The resolver is asked only for tables that name an external file. A table of the main database
  // is written without a schema but reported as "main".
  const std::string resolved = table.externalDb.empty() ? std::string() : m_resolver(table.externalDb);
  if (schema) *schema = resolved.empty() ? "main" : resolved;
  return (resolved.empty() ? std::string() : Quote(resolved) + ".") + Quote(table.name);
}

std::string JetSqlWriter::Expression(const Expr& expr) {
  switch (expr.kind) {
    case Expr::Kind::Number:
    case Expr::Kind::Bool: return expr.text;
    case Expr::Kind::String:
    case Expr::Kind::Date: return QuoteSqlText(expr.text);
    case Expr::Kind::Null: return "NULL";
    // SQLite numbers each ? by its place in the written text, so moving a clause in this file
    // changes the order in which values must be bound.
    case Expr::Kind::Parameter: return "?";
    case Expr::Kind::Column:
      // A column writer takes over completely: with one set, aliases are not replaced.
      if (m_columns) return m_columns(expr);
      if (const SelectItem* item = m_scope ? m_scope->AliasedItem(expr) : nullptr) return AliasedExpression(*item);
      return (expr.qualifier.empty() ? std::string() : Quote(expr.qualifier) + ".") + Quote(expr.text);
    case Expr::Kind::Star: return expr.qualifier.empty() ? "*" : Quote(expr.qualifier) + ".*";
    case Expr::Kind::Function: return Function(expr);
    case Expr::Kind::Unary:
      // Every sign gets its own parentheses, so -(-a) becomes (-(-"a")). Without them two minus
      // signs would meet, and -- starts a comment in SQL.
      if (expr.text == "NOT") return "(NOT " + Expression(*expr.args[0]) + ")";
      return "(" + expr.text + Expression(*expr.args[0]) + ")";
    case Expr::Kind::Binary: return Binary(expr);
    case Expr::Kind::IsNull:
      return "(" + Expression(*expr.args[0]) + (expr.negated ? " IS NOT NULL)" : " IS NULL)");
    case Expr::Kind::In:
      // Argument 0 is the tested value, so the list of candidates starts at 1.
      return "(" + Expression(*expr.args[0]) + (expr.negated ? " NOT IN (" : " IN (") +
             (expr.select ? Select(*expr.select, false, nullptr) : List(expr.args, 1)) + "))";
    case Expr::Kind::Between:
      return "(" + Expression(*expr.args[0]) + (expr.negated ? " NOT BETWEEN " : " BETWEEN ") +
             Expression(*expr.args[1]) + " AND " + Expression(*expr.args[2]) + ")";
    case Expr::Kind::Like: {
      // The value comes first and the pattern second. A negated Like wraps the call in NOT, which
      // leaves a NULL result NULL.
      const std::string like = "jet_like(" + Expression(*expr.args[0]) + ", " + Expression(*expr.args[1]) + ")";
      return expr.negated ? "(NOT " + like + ")" : like;
    }
    case Expr::Kind::Exists: return "(EXISTS (" + Select(*expr.select, false, nullptr) + "))";
    case Expr::Kind::Subquery: return "(" + Select(*expr.select, false, nullptr) + ")";
  }
  return std::string();
}

std::string JetSqlWriter::Function(const Expr& expr) {
  const std::string name = FunctionName(expr);
  const std::string args = (expr.distinct ? "DISTINCT " : "") + List(expr.args);
  // IS NULL gives 1 in SQLite, and the minus turns it into Jet's True, -1; 0 stays 0.
  if (name == "ISNULL" && expr.args.size() == 1) return "(-(" + args + " IS NULL))";
  if (In(kNative, name)) return ToLower(name) + "(" + args + ")";
  if (In(kJet, name)) return "jet_" + ToLower(name) + "(" + args + ")";
  // A name in neither list keeps its own spelling and is left to SQLite to accept or refuse.
  return expr.text + "(" + args + ")";
}

// For `a / b & c` the chain is & and then /. Walking it backwards collects the openings "(" and
// "jet_concat(" and builds the rest as "a" * 1.0 / "b"), "c"). With the openings put in front in
// reverse, the result is jet_concat(("a" * 1.0 / "b"), "c").
std::string JetSqlWriter::Binary(const Expr& expr) {
  // A chain is written by a loop: the openings of its operators outermost
  // first, then its first operand, each operator's right operand and closing.
  const std::vector<const Expr*> chain = LeftChain(expr);
  const Expr& first = *chain.back()->args[0];
  Kinds left = OperandKinds(first);
  std::vector<std::string> openings;
  std::string rest = Expression(first);
  for (auto node = chain.rbegin(); node != chain.rend(); ++node) {
    const Expr& right = *(*node)->args[1];
    const Kinds rightKinds = KindsOf(right);
    BinaryForm form = FormOf((*node)->text, left, rightKinds);
    openings.push_back(std::move(form.opening));
    rest += form.middle + Expression(right) + form.closing;
    // Carries the kind of all that has been written so far to the next operator: in 1 + 2 + a the
    // first + is plain and the second becomes jet_plus((1 + 2), "a").
    left = BinaryKinds((*node)->text, left, rightKinds);
  }
  std::string sql;
  for (auto opening = openings.rbegin(); opening != openings.rend(); ++opening) sql += *opening;
  return sql + rest;
}

std::string JetSqlWriter::List(const std::vector<ExprPtr>& list, size_t first) {
  std::string text;
  for (size_t i = first; i < list.size(); ++i) text += (i > first ? ", " : "") + Expression(*list[i]);
  return text;
}

JetTranslation JetSqlWriter::Insert(const Statement& statement) {
  JetTranslation translation;
  translation.target = Table(statement.table, &translation.targetSchema);
  translation.targetTable = statement.table.name;
  const std::string columns = statement.columns.empty() ? "" : " (" + QuotedList(statement.columns) + ")";
  if (statement.select && columns.empty()) {
    // Jet fills the target's columns by the names of the selected ones.
    translation.kind = JetTranslation::Kind::InsertSelect;
    translation.sql = Select(*statement.select, false, nullptr);
    return translation;
  }
  // Here the text can run as it is: either the columns are named, or a VALUES list fills them by
  // position.
  translation.kind = JetTranslation::Kind::Action;
  translation.sql = "INSERT INTO " + translation.target + columns +
                    (statement.select ? " " + Select(*statement.select, false, nullptr)
                                      : " VALUES (" + List(statement.values[0]) + ")");
  return translation;
}

JetTranslation JetSqlWriter::Update(const Statement& statement) {
  // The tables of an inner join, and the join conditions.
  std::vector<const FromItem*> tables;
  std::vector<const Expr*> conditions;
  std::vector<const FromItem*> pending = {statement.updateFrom.get()};
  // Takes the join tree apart with a stack instead of recursion. The right side is popped first
  // and each table goes to the front, so (A JOIN B) JOIN C collects C, then B, then A, and ends as
  // A, B, C.
  while (!pending.empty()) {
    const FromItem* item = pending.back();
    pending.pop_back();
    if (item->kind != FromItem::Kind::Join) {
      tables.insert(tables.begin(), item);
      continue;
    }
    // Only an inner join's condition can move to WHERE without changing which rows match.
    if (item->joinType != "INNER") ThrowDaoError(kDaoNotSupported);
    conditions.push_back(item->on.get());
    pending.push_back(item->left.get());
    pending.push_back(item->right.get());
  }
  // The updated table is the one the assignments name; the first by default.
  size_t target = 0;
  const std::string& qualifier = statement.assignments[0].first->qualifier;
  for (size_t i = 0; i < tables.size() && !qualifier.empty(); ++i) {
    const FromItem& item = *tables[i];
    if (item.kind == FromItem::Kind::Table &&
        (EqualsNoCase(item.table.name, qualifier) || EqualsNoCase(item.table.alias, qualifier))) {
      target = i;
    }
  }
  // A subquery has no stored rows to change, so it can't be the target.
  if (tables[target]->kind != FromItem::Kind::Table) ThrowDaoError(kDaoNotSupported);

  JetTranslation translation;
  translation.kind = JetTranslation::Kind::Action;
  translation.target = Table(tables[target]->table, &translation.targetSchema);
  translation.targetTable = tables[target]->table.name;
  // SQLite takes no join in front of SET, so the other tables go to a FROM list and the join
  // conditions to WHERE. `UPDATE A INNER JOIN B ON A.id = B.id SET A.x = B.y` becomes UPDATE "A"
  // SET "x" = "B"."y" FROM "B" WHERE ("A"."id" = "B"."id").
  std::string sql = "UPDATE " + From(*tables[target]) + " SET ";
  for (size_t i = 0; i < statement.assignments.size(); ++i) {
    // The assigned column is written without its qualifier, because SQLite accepts only bare names
    // on the left of SET.
    sql += (i ? ", " : "") + Quote(statement.assignments[i].first->text) + " = " +
           Expression(*statement.assignments[i].second);
  }
  std::string others;
  for (size_t i = 0; i < tables.size(); ++i) {
    if (i != target) others += (others.empty() ? " FROM " : ", ") + From(*tables[i]);
  }
  std::string where;
  for (const Expr* condition : conditions) where += (where.empty() ? "" : " AND ") + Expression(*condition);
  if (statement.where) where += (where.empty() ? "" : " AND ") + Expression(*statement.where);
  translation.sql = sql + others + (where.empty() ? "" : " WHERE " + where);
  return translation;
}

JetTranslation JetSqlWriter::Delete(const Statement& statement) {
  JetTranslation translation;
  translation.kind = JetTranslation::Kind::Action;
  // Rows are deleted from the leftmost table of the first FROM item, found by going down the left
  // side of its joins.
  const FromItem* first = &statement.deleteFrom[0];
  while (first->kind == FromItem::Kind::Join) first = first->left.get();
  if (first->kind != FromItem::Kind::Table) ThrowDaoError(kDaoNotSupported);
  const TableRef& table = first->table;
  translation.target = Table(table, &translation.targetSchema);
  translation.targetTable = table.name;
  const std::string where = statement.where ? " WHERE " + Expression(*statement.where) : std::string();
  if (statement.deleteFrom.size() == 1 && statement.deleteFrom[0].kind == FromItem::Kind::Table) {
    translation.sql = "DELETE FROM " + translation.target + where;
    // Set only for a single table; a join without WHERE still picks rows by its conditions.
    translation.clearsTable = where.empty();
    return translation;
  }
  // Rows of the first table that the join selects.
  std::string from;
  for (size_t i = 0; i < statement.deleteFrom.size(); ++i) from += (i ? ", " : "") + From(statement.deleteFrom[i]);
  const std::string qualifier = Quote(table.alias.empty() ? table.name : table.alias);
  // SQLite's DELETE has no join, so the join moves into a subquery that yields row ids. A row that
  // matches several partners appears there more than once but is deleted once.
  translation.sql = "DELETE FROM " + translation.target + " WHERE rowid IN (SELECT " + qualifier +
                    ".rowid FROM " + from + where + ")";
  return translation;
}

std::string JetSqlWriter::ColumnDefinition(const ColumnDef& column) {
  const ColumnType type = MapColumnType(column.type);
  const std::string name = Quote(column.name);
  std::string sql = name + " " + std::string(type.sqlite);
  if (type.text) sql += "(" + std::to_string(column.size.value_or(255)) + ")";
  // The counter's type text already holds PRIMARY KEY, so the clauses below must not follow it.
  if (type.counter) return sql;
  if (column.primaryKey) sql += " PRIMARY KEY";
  if (column.notNull || type.boolean) sql += " NOT NULL";
  if (column.unique) sql += " UNIQUE";
  if (column.defaultValue) {
    sql += " DEFAULT (" + Expression(*column.defaultValue) + ")";
  } else if (type.boolean) {
    // NOT NULL needs this default: inserts may leave the column out, and SQLite refuses to add a
    // NOT NULL column to a table without a default other than NULL.
    sql += " DEFAULT 0";
  }
  if (type.text || type.memo) sql += " COLLATE NOCASE";
  // SQLite ignores the length in TEXT(n), so the check enforces it. A NULL passes, because a CHECK
  // fails only on false.
  if (type.text) sql += " CHECK (length(" + name + ") <= " + std::to_string(column.size.value_or(255)) + ")";
  return sql;
}

JetTranslation JetSqlWriter::Schema(const Statement& statement) {
  JetTranslation translation;
  translation.kind = JetTranslation::Kind::Schema;
  std::string schema;
  const std::string table = Table(statement.table, &schema);
  // In SQLite the schema of an index goes before the index's name, and the table after ON must
  // stand without one.
  const std::string indexSchema = schema == "main" ? std::string() : Quote(schema) + ".";
  switch (statement.kind) {
    case Statement::Kind::CreateTable: {
      std::string sql = "CREATE TABLE " + table + " (";
      std::vector<std::string> counters;
      for (size_t i = 0; i < statement.columnDefs.size(); ++i) {
        sql += (i ? ", " : "") + ColumnDefinition(statement.columnDefs[i]);
        if (MapColumnType(statement.columnDefs[i].type).counter) counters.push_back(statement.columnDefs[i].name);
      }
      for (const TableConstraint& constraint : statement.constraints) {
        // The auto-number column already is the primary key.
        if (constraint.primaryKey && constraint.columns.size() == 1 && !counters.empty() &&
            EqualsNoCase(constraint.columns[0], counters[0])) {
          continue;
        }
        // Reached for all constraints but a key that repeats the counter column; SQLite refuses a
        // second primary key on a table.
        sql += std::string(", ") + (constraint.name.empty() ? "" : "CONSTRAINT " + Quote(constraint.name) + " ") +
               (constraint.primaryKey ? "PRIMARY KEY (" : "UNIQUE (") + QuotedList(constraint.columns) + ")";
      }
      translation.sql = sql + ")";
      break;
    }
    case Statement::Kind::AlterTable:
      if (statement.alterAction == "DROP") {
        translation.sql = "ALTER TABLE " + table + " DROP COLUMN " + Quote(statement.columns[0]);
      } else if (!statement.constraints.empty()) {
        // A key added later becomes a unique index.
        const TableConstraint& constraint = statement.constraints[0];
        // SQLite's ALTER TABLE can't add a key constraint, hence the index.
        translation.sql = "CREATE UNIQUE INDEX " + indexSchema +
                          Quote(IndexName(statement.table.name, constraint.name)) + " ON " +
                          Quote(statement.table.name) + " (" + QuotedList(constraint.columns) + ")";
      } else {
        translation.sql = "ALTER TABLE " + table + " ADD COLUMN " + ColumnDefinition(statement.columnDefs[0]);
      }
      break;
    case Statement::Kind::CreateIndex: {
      std::string columns;
      for (const IndexColumn& column : statement.indexColumns) {
        columns += (columns.empty() ? "" : ", ") + Quote(column.name) + (column.descending ? " DESC" : "");
      }
      // A primary index is written as a unique one, since SQLite sets a primary key only when the
      // table is created.
      translation.sql = std::string("CREATE ") + (statement.uniqueIndex || statement.primaryIndex ? "UNIQUE " : "") +
                        "INDEX " + indexSchema + Quote(IndexName(statement.table.name, statement.indexName)) +
                        " ON " + Quote(statement.table.name) + " (" + columns + ")";
      break;
    }
    case Statement::Kind::DropTable: translation.sql = "DROP TABLE " + table; break;
    case Statement::Kind::DropIndex:
      translation.sql = "DROP INDEX " + indexSchema + Quote(IndexName(statement.table.name, statement.indexName));
      break;
    default: break;
  }
  return translation;
}

}  // namespace platform
