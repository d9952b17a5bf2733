/*
 * Works out the Jet type of an expression in a SELECT from the syntax tree and the declared column
 * types, without running the query. The constructor flattens FROM into a list of tables and
 * subqueries, and TypeOf then descends the expression. A column is tried first as an alias of a
 * select item, then in each source in turn; a subquery is answered by a scope of its own. A
 * default JetColumnType stands for an unknown type throughout. The sources point into the Select,
 * which must outlive the scope.
 */
#include "platform/db/JetSelectScope.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "platform/text/Text.h"

namespace platform {

using namespace jetsql;

namespace {

// Compared exactly with what FunctionName returns, so the spelling here must stay in upper case.
constexpr std::array<std::string_view, 7> kAggregates = {"SUM", "AVG", "MIN", "MAX", "COUNT", "FIRST", "LAST"};

// Aliases naming aliases deeper than this are left untyped.
constexpr int kMaxAliasDepth = 32;

bool IsWhole(int16_t type) { return type == dbByte || type == dbInteger || type == dbLong; }

bool IsNumber(int16_t type) {
  return IsWhole(type) || type == dbSingle || type == dbDouble || type == dbCurrency;
}

bool IsTextType(int16_t type) { return type == dbText || type == dbMemo; }

JetColumnType OfType(int16_t type) { return {type, FieldMeta::SizeOfType(type), false}; }

// The type two values share, as the branches of IIf or the operands of
// + - *: the wider whole number, else a Double for numbers, a Memo for
// texts of different kinds.
JetColumnType Common(const JetColumnType& a, const JetColumnType& b) {
  // Equal types keep the larger size: texts of 20 and 50 give a text of 50.
  if (a.type == b.type) return {a.type, std::max(a.size, b.size), false};
  // Relies on the DAO constants rising with width: dbByte, dbInteger, dbLong.
  if (IsWhole(a.type) && IsWhole(b.type)) return OfType(std::max(a.type, b.type));
  if (IsNumber(a.type) && IsNumber(b.type)) return OfType(dbDouble);
  if (IsTextType(a.type) && IsTextType(b.type)) return OfType(dbMemo);
  return {};
}

// Sums of whole numbers and of Yes/No are Long, of reals Double, of
// currency Currency.
JetColumnType SumType(const JetColumnType& value) {
  if (IsWhole(value.type) || value.type == dbBoolean) return OfType(dbLong);
  if (value.type == dbSingle || value.type == dbDouble) return OfType(dbDouble);
  if (value.type == dbCurrency) return value;
  return {};
}

// Long only if the whole text parses as an integer within 32 bits. "1.5" stops at the point and
// 3000000000 is out of range, so both are Double.
JetColumnType NumberType(const std::string& text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  const bool whole = error == std::errc() && end == text.data() + text.size();
  return OfType(whole && value >= INT32_MIN && value <= INT32_MAX ? dbLong : dbDouble);
}

// The type of `left op right`; the right operand's type is asked for only
// where it counts.
template <typename RightType>
JetColumnType BinaryType(const std::string& op, const JetColumnType& left, RightType right) {
  // Division and & have a fixed result type and return before right() is called, which spares
  // typing that operand.
  if (op == "/") return OfType(dbDouble);
  if (op == "&") return OfType(dbText);
  if (op != "+" && op != "-" && op != "*") return {};
  const JetColumnType common = Common(left, right());
  // Two texts have a type only under +, which joins them. Common also passes other equal types,
  // such as two dates; those end as unknown here.
  const bool joined = op == "+" && IsTextType(common.type);
  return IsNumber(common.type) || joined ? common : JetColumnType{};
}

}  // namespace

// Flattens nested joins with an explicit stack. Sources must end up in reading order, left to
// right, because an unqualified column takes its type from the first source that has it.
JetSelectScope::JetSelectScope(const Select& select, SchemaOf schemaOf, ColumnLookup lookup)
    : m_select(select), m_schemaOf(std::move(schemaOf)), m_lookup(std::move(lookup)) {
  std::vector<const FromItem*> pending;
  // Pushed in reverse so that the first FROM item is popped first.
  for (auto item = select.from.rbegin(); item != select.from.rend(); ++item) pending.push_back(&*item);
  while (!pending.empty()) {
    const FromItem* item = pending.back();
    pending.pop_back();
    switch (item->kind) {
      case FromItem::Kind::Table:
        // An alias replaces the table's name, so a qualifier must then use the alias.
        m_sources.push_back({&item->table, nullptr, item->table.alias.empty() ? item->table.name : item->table.alias});
        break;
      case FromItem::Kind::Subquery: m_sources.push_back({nullptr, item->select.get(), item->alias}); break;
      case FromItem::Kind::Join:
        // Right goes in before left, so left is popped first: A JOIN B, then C gives A, B, C.
        pending.push_back(item->right.get());
        pending.push_back(item->left.get());
        break;
    }
  }
}

// Returns exactly one name per item, in order; SourceColumn uses a name's index to find its item.
std::vector<std::string> JetSelectScope::ItemNames(const Select& select) {
  std::vector<std::string> names;
  // Advances only when a name is made up: A+1, B AS X, C+1 gives Expr1000, X, Expr1001.
  int unnamed = 1000;
  for (const SelectItem& item : select.items) {
    const Expr& expr = *item.expr;
    const std::string function = expr.kind == Expr::Kind::Function ? FunctionName(expr) : std::string();
    if (!item.alias.empty()) {
      names.push_back(item.alias);
    } else if (expr.kind == Expr::Kind::Column) {
      names.push_back(expr.text);
    } else if (expr.kind == Expr::Kind::Star) {
      // A star gets an empty name to keep the indexes in step.
      names.emplace_back();
    } else if (std::find(kAggregates.begin(), kAggregates.end(), function) != kAggregates.end() &&
               expr.args.size() == 1 && expr.args[0]->kind == Expr::Kind::Column) {
      // Jet names an aggregate of one column SumOfGOALS, CountOfPLRID, ...
      names.push_back(function.substr(0, 1) + ToLower(function.substr(1)) + "Of" + expr.args[0]->text);
    } else {
      names.push_back("Expr" + std::to_string(unnamed++));
    }
  }
  return names;
}

// The select item an unqualified name refers to by alias, or null. A real column wins over an
// alias: in SELECT A+1 AS A, the inner A is the column, and taking it as the alias would make it
// refer to itself.
const SelectItem* JetSelectScope::AliasedItem(const Expr& column) const {
  if (column.kind != Expr::Kind::Column || !column.qualifier.empty()) return nullptr;
  for (const SelectItem& item : m_select.items) {
    if (!item.alias.empty() && EqualsNoCase(item.alias, column.text)) {
      return IsColumn(column.text) ? nullptr : &item;
    }
  }
  return nullptr;
}

bool JetSelectScope::IsColumn(const std::string& name) const {
  // Without a lookup nothing shows that a name is not a column, so aliases are left unresolved.
  if (!m_lookup) return true;
  return std::any_of(m_sources.begin(), m_sources.end(),
                     [&](const Source& source) { return SourceColumn(source, name).has_value(); });
}

// nullopt means this source lacks the column and the search goes on; an unknown type means it has,
// or may have, the column, and ends the search. For a table, m_lookup must be set, which both
// callers check.
std::optional<JetColumnType> JetSelectScope::SourceColumn(const Source& source, const std::string& name) const {
  if (source.table) {
    const std::optional<std::string> declared = m_lookup(m_schemaOf(*source.table), source.table->name, name);
    if (!declared) return std::nullopt;
    JetColumnType type;
    FieldMeta::MapDeclaredType(*declared, type.type, type.size);
    return type;
  }
  const std::vector<std::string> names = ItemNames(*source.select);
  for (size_t i = 0; i < names.size(); ++i) {
    if (EqualsNoCase(names[i], name)) {
      // Typed within the subquery's own FROM, where its names belong; the alias depth starts again
      // at 0.
      return JetSelectScope(*source.select, m_schemaOf, m_lookup).TypeOf(*source.select->items[i].expr);
    }
  }
  // A subquery that selects * may have the column; its type is unknown.
  const bool star = std::any_of(source.select->items.begin(), source.select->items.end(),
                                [](const SelectItem& item) { return item.expr->kind == Expr::Kind::Star; });
  return star ? std::optional<JetColumnType>(JetColumnType{}) : std::nullopt;
}

JetColumnType JetSelectScope::ColumnTypeOf(const Expr& column, int depth) const {
  // The only step that raises the depth, since following aliases is what can run in a circle.
  if (const SelectItem* item = AliasedItem(column)) return TypeOf(*item->expr, depth + 1);
  if (!m_lookup) return {};
  for (const Source& source : m_sources) {
    if (!column.qualifier.empty() && !EqualsNoCase(source.name, column.qualifier)) continue;
    if (const std::optional<JetColumnType> type = SourceColumn(source, column.text)) return *type;
  }
  return {};
}

JetColumnType JetSelectScope::TypeOf(const Expr& expr) const { return TypeOf(expr, 0); }

JetColumnType JetSelectScope::TypeOf(const Expr& expr, int depth) const {
  // Ends circles such as SELECT Y AS X, X AS Y, where neither name is a column.
  if (depth > kMaxAliasDepth) return {};
  // A missing argument has an unknown type rather than being read out of bounds.
  const auto argument = [&](size_t index) {
    return index < expr.args.size() ? TypeOf(*expr.args[index], depth) : JetColumnType{};
  };
  switch (expr.kind) {
    case Expr::Kind::Number: return NumberType(expr.text);
    case Expr::Kind::String: return OfType(dbText);
    case Expr::Kind::Column: return ColumnTypeOf(expr, depth);
    case Expr::Kind::Unary: {
      const JetColumnType operand = argument(0);
      // A sign keeps its operand's number type; NOT is left unknown.
      return expr.text != "NOT" && IsNumber(operand.type) ? operand : JetColumnType{};
    }
    case Expr::Kind::Binary: {
      // Along a chain by a loop, from its first operand out.
      const std::vector<const Expr*> chain = LeftChain(expr);
      // Starts with the innermost left operand and applies each operator outward: 1 + 2.5 - 3 goes
      // from Long to Double and stays Double. The loop keeps a long chain from recursing once per
      // operator.
      JetColumnType type = TypeOf(*chain.back()->args[0], depth);
      for (auto node = chain.rbegin(); node != chain.rend(); ++node) {
        type = BinaryType((*node)->text, type, [&] { return TypeOf(*(*node)->args[1], depth); });
      }
      return type;
    }
    case Expr::Kind::Function: {
      const std::string name = FunctionName(expr);
      // Decided without looking at the argument, so COUNT(*) is typed too.
      if (name == "COUNT") return OfType(dbLong);
      if (name == "SUM") return SumType(argument(0));
      if (name == "AVG") return argument(0).type == dbCurrency ? OfType(dbCurrency) : OfType(dbDouble);
      if (name == "MIN" || name == "MAX" || name == "FIRST" || name == "LAST") return argument(0);
      if (name == "IIF" && expr.args.size() == 3) {
        // A Null branch takes the other branch's type.
        if (expr.args[1]->kind == Expr::Kind::Null) return argument(2);
        if (expr.args[2]->kind == Expr::Kind::Null) return argument(1);
        return Common(argument(1), argument(2));
      }
      return {};
    }
    default: return {};
  }
}

}  // namespace platform
