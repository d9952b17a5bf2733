/*
 * Tests rows in memory against a criterion by one of two routes. The constructor parses the text
 * and asks Compile for a Node tree; when some part has no direct form, Compile gives null and the
 * whole criterion becomes a SELECT over ?N parameters. Start then makes a Matcher, whose Matches
 * either walks the tree with Evaluate and Apply or binds the row's cells to the prepared
 * statement. Both routes end in jet::Truth, and only a definite True is a match. Exactly one of
 * m_root and m_sql is filled, and later code picks its route by testing m_root.
 */
#include "platform/db/RecordsetCriterion.h"

#include <algorithm>
#include <cstdlib>

#include "platform/db/DaoError.h"
#include "platform/db/JetSqlParser.h"
#include "platform/db/JetSqlWriter.h"
#include "platform/db/JetValue.h"
#include "platform/db/SqliteConnection.h"

namespace platform {

using jetsql::Expr;

// One step of the direct form. Which members count depends on `kind`: `value` for a Literal,
// `column` (an index into the row's cells) for a Column, `ops` for a Binary, and `negated` for the
// Not forms of Is Null, In, Between and Like.
struct RecordsetCriterion::Node {
  enum class Kind { Literal, Column, Not, Negate, Binary, IsNull, In, Between, Like };
  Kind kind = Kind::Literal;
  DbValue value;
  int column = -1;
  std::string op;
  bool negated = false;
  std::vector<std::unique_ptr<Node>> args;
  // Binary: an operator chain in one node, args its operands in order and
  // ops the operator before each operand after the first, so that a long
  // chain is compiled and evaluated by a loop.
  std::vector<std::string> ops;
};

namespace {

// Raises an error for an unknown name, so callers can index a row's cells with the result without
// testing it.
int ResolveField(const Expr& expr, const std::vector<FieldMeta>& fields) {
  const int index = FieldMeta::Find(fields, expr.qualifier, expr.text);
  if (index < 0) {
    ThrowDaoError(kDaoUnknownFieldInExpression, expr.qualifier.empty() ? expr.text : expr.qualifier + "." + expr.text);
  }
  return index;
}

DbValue Literal(const Expr& expr) {
  switch (expr.kind) {
    case Expr::Kind::Number:
      // A number without a point or exponent stays an integer: 42 gives Integer 42, while 1.5e3
      // gives Real 1500.
      if (expr.text.find_first_of(".eE") == std::string::npos) return DbValue::Integer(std::atoll(expr.text.c_str()));
      return DbValue::Real(std::strtod(expr.text.c_str(), nullptr));
    case Expr::Kind::Bool: return DbValue::Integer(std::atoll(expr.text.c_str()));
    case Expr::Kind::Null: return DbValue();
    // Strings and dates both end here and keep the parser's text as it stands.
    default: return DbValue::Text(expr.text);
  }
}

// And and Or over Jet's three truth values.
DbValue Logic(bool isAnd, std::optional<bool> a, std::optional<bool> b) {
  if (isAnd) {
    // An empty optional equals neither true nor false, so an unknown side passes these tests. Null
    // And False is False, but Null And True falls through to Null.
    if (a == false || b == false) return jet::Bool(false);
    if (a && b) return jet::Bool(true);
  } else {
    if (a == true || b == true) return jet::Bool(true);
    if (a && b) return jet::Bool(false);
  }
  return DbValue();
}

}  // namespace

RecordsetCriterion::RecordsetCriterion(const std::string& text, const std::vector<FieldMeta>& fields,
                                       SqliteConnection& connection) {
  const jetsql::ExprPtr expr = JetSqlParser::ParseCriterion(text);
  m_root = Compile(*expr, fields);
  if (m_root) {
    m_key = FindKey(*expr, fields);
    return;
  }
  JetSqlWriter writer([&connection](const std::string& path) { return connection.SchemaFor(path); },
                      [this, &fields](const Expr& column) {
                        // A field used again gets its earlier number. If the writer asks for
                        // fields 3, 0 and 3, it receives ?1, ?2 and ?1, and m_parameters holds {3,
                        // 0}, so Matches binds each field once.
                        const int field = ResolveField(column, fields);
                        for (size_t i = 0; i < m_parameters.size(); ++i) {
                          if (m_parameters[i] == field) return "?" + std::to_string(i + 1);
                        }
                        m_parameters.push_back(field);
                        return "?" + std::to_string(m_parameters.size());
                      });
  m_sql = "SELECT " + writer.Expression(*expr);
}

RecordsetCriterion::~RecordsetCriterion() = default;

// Walks the And tree with its own stack and gives up at the first part that is not a field equal
// to a number. `5 = [A] And [B] = 2`, with A as field 0 and B as field 1, collects (1, 2) and (0,
// 5) and, once sorted, gives fields {0, 1} and values {5, 2}.
std::optional<RecordsetCriterion::Key> RecordsetCriterion::FindKey(const Expr& expr,
                                                                   const std::vector<FieldMeta>& fields) {
  const auto number = [](const Expr& side) -> std::optional<double> {
    if (side.kind == Expr::Kind::Number) return Literal(side).AsReal();
    // A negative number arrives as a unary minus over a Number.
    if (side.kind == Expr::Kind::Unary && side.text == "-" && side.args[0]->kind == Expr::Kind::Number) {
      return -Literal(*side.args[0]).AsReal();
    }
    return std::nullopt;
  };
  std::vector<std::pair<int, double>> equalities;
  std::vector<const Expr*> pending = {&expr};
  while (!pending.empty()) {
    const Expr& node = *pending.back();
    pending.pop_back();
    if (node.kind != Expr::Kind::Binary) return std::nullopt;
    if (node.text == "AND") {
      pending.push_back(node.args[0].get());
      pending.push_back(node.args[1].get());
      continue;
    }
    if (node.text != "=") return std::nullopt;
    // Either side may hold the column. With columns on both sides, `number` finds no value and the
    // criterion has no key.
    const bool columnFirst = node.args[0]->kind == Expr::Kind::Column;
    const Expr& column = *node.args[columnFirst ? 0 : 1];
    const std::optional<double> value = number(*node.args[columnFirst ? 1 : 0]);
    if (column.kind != Expr::Kind::Column || !value) return std::nullopt;
    const int field = FieldMeta::Find(fields, column.qualifier, column.text);
    if (field < 0) return std::nullopt;
    equalities.emplace_back(field, *value);
  }
  // Sorting by field makes the order of the And parts irrelevant, so both spellings use one index,
  // and puts repeated fields side by side for the test below.
  std::sort(equalities.begin(), equalities.end());
  Key key;
  for (const auto& [field, value] : equalities) {
    // A field named twice is left to the evaluation of the whole criterion.
    if (!key.fields.empty() && key.fields.back() == field) return std::nullopt;
    key.fields.push_back(field);
    key.values.push_back(value);
  }
  return key;
}

// Returns null when a part lacks a direct form, and each level passes that null up, so one such
// part deep inside sends the whole criterion to SQLite. An unknown field raises an error instead.
std::unique_ptr<RecordsetCriterion::Node> RecordsetCriterion::Compile(const Expr& expr,
                                                                      const std::vector<FieldMeta>& fields) {
  auto node = std::make_unique<Node>();
  node->op = expr.text;
  node->negated = expr.negated;
  switch (expr.kind) {
    case Expr::Kind::Number:
    case Expr::Kind::String:
    case Expr::Kind::Date:
    case Expr::Kind::Null:
    case Expr::Kind::Bool:
      node->value = Literal(expr);
      return node;
    case Expr::Kind::Column:
      node->kind = Node::Kind::Column;
      node->column = ResolveField(expr, fields);
      return node;
    case Expr::Kind::Unary:
      node->kind = expr.text == "NOT" ? Node::Kind::Not : Node::Kind::Negate;
      // Unary plus changes nothing, so the operand's own node is returned in place of this one.
      if (expr.text == "+") return Compile(*expr.args[0], fields);
      break;
    case Expr::Kind::Binary: {
      node->kind = Node::Kind::Binary;
      // The chain is read from its end, the innermost operator, outwards. For `a - b + c` the
      // operands become a, b, c and the ops -, +, which Evaluate folds as (a - b) + c.
      const std::vector<const Expr*> chain = jetsql::LeftChain(expr);
      std::vector<const Expr*> operands = {chain.back()->args[0].get()};
      for (auto link = chain.rbegin(); link != chain.rend(); ++link) {
        node->ops.push_back((*link)->text);
        operands.push_back((*link)->args[1].get());
      }
      for (const Expr* operand : operands) {
        std::unique_ptr<Node> compiled = Compile(*operand, fields);
        if (!compiled) return nullptr;
        node->args.push_back(std::move(compiled));
      }
      return node;
    }
    case Expr::Kind::IsNull: node->kind = Node::Kind::IsNull; break;
    case Expr::Kind::In:
      // A subquery needs the database, so it has no direct form.
      if (expr.select) return nullptr;
      node->kind = Node::Kind::In;
      break;
    case Expr::Kind::Between: node->kind = Node::Kind::Between; break;
    case Expr::Kind::Like: node->kind = Node::Kind::Like; break;
    default: return nullptr;
  }
  // The order of args is kept because Evaluate reads them by position: the tested value first,
  // then the pattern, bounds or list.
  for (const jetsql::ExprPtr& arg : expr.args) {
    std::unique_ptr<Node> compiled = Compile(*arg, fields);
    if (!compiled) return nullptr;
    node->args.push_back(std::move(compiled));
  }
  return node;
}

// Computes a node's value for one row; `cells` must follow the order of the fields given to
// Compile. A Null result stands for unknown, which Not leaves as it is.
DbValue RecordsetCriterion::Evaluate(const Node& node, const std::vector<DbValue>& cells) {
  switch (node.kind) {
    case Node::Kind::Literal: return node.value;
    case Node::Kind::Column: return cells[static_cast<size_t>(node.column)];
    case Node::Kind::Not: {
      const std::optional<bool> truth = jet::Truth(Evaluate(*node.args[0], cells));
      return truth ? jet::Bool(!*truth) : DbValue();
    }
    case Node::Kind::Negate: return jet::Negate(Evaluate(*node.args[0], cells));
    // `!=` flips the answer when `negated` is set. This test gives True or False even for a Null
    // operand.
    case Node::Kind::IsNull: return jet::Bool(Evaluate(*node.args[0], cells).IsNull() != node.negated);
    case Node::Kind::Like: {
      const DbValue text = Evaluate(*node.args[0], cells);
      const DbValue pattern = Evaluate(*node.args[1], cells);
      if (text.IsNull() || pattern.IsNull()) return DbValue();
      return jet::Bool(jet::Like(jet::ToText(text), jet::ToText(pattern)) != node.negated);
    }
    case Node::Kind::In: {
      const DbValue value = Evaluate(*node.args[0], cells);
      if (value.IsNull()) return DbValue();
      // Null items are passed over: 5 In (1, Null) gives False and 5 Not In (1, Null) gives True.
      for (size_t i = 1; i < node.args.size(); ++i) {
        const DbValue item = Evaluate(*node.args[i], cells);
        if (!item.IsNull() && jet::Compare(value, item) == 0) return jet::Bool(!node.negated);
      }
      return jet::Bool(node.negated);
    }
    case Node::Kind::Between: {
      const DbValue value = Evaluate(*node.args[0], cells);
      const DbValue low = Evaluate(*node.args[1], cells);
      const DbValue high = Evaluate(*node.args[2], cells);
      if (value.IsNull() || low.IsNull() || high.IsNull()) return DbValue();
      // Both bounds count as inside, and they are not swapped: 5 Between 10 And 1 gives False.
      const bool inside = jet::Compare(value, low) >= 0 && jet::Compare(value, high) <= 0;
      return jet::Bool(inside != node.negated);
    }
    case Node::Kind::Binary: break;
  }
  DbValue value = Evaluate(*node.args[0], cells);
  // Folds from the left: 10 - 4 - 3 becomes 6 and then 3. ops[i] joins the running value to args[i
  // + 1].
  for (size_t i = 0; i < node.ops.size(); ++i) value = Apply(node.ops[i], value, *node.args[i + 1], cells);
  return value;
}

DbValue RecordsetCriterion::Apply(const std::string& op, const DbValue& a, const Node& right,
                                  const std::vector<DbValue>& cells) {
  if (op == "AND" || op == "OR") {
    const std::optional<bool> truth = jet::Truth(a);
    if (op == "AND" && truth == false) return jet::Bool(false);
    if (op == "OR" && truth == true) return jet::Bool(true);
    return Logic(op == "AND", truth, jet::Truth(Evaluate(right, cells)));
  }
  const DbValue b = Evaluate(right, cells);
  if (op == "+") return jet::Add(a, b);
  if (op == "-") return jet::Subtract(a, b);
  if (op == "*") return jet::Multiply(a, b);
  if (op == "/") return jet::Divide(a, b);
  if (op == "\\") return jet::IntegerDivide(a, b);
  if (op == "MOD") return jet::Modulo(a, b);
  if (op == "^") return jet::Power(a, b);
  if (op == "&") return jet::Concat(a, b);
  // The functions above receive Null operands as they are; a comparison with Null on either side
  // stops here as Null.
  if (a.IsNull() || b.IsNull()) return DbValue();
  const int order = jet::Compare(a, b);
  if (op == "=") return jet::Bool(order == 0);
  if (op == "<>") return jet::Bool(order != 0);
  if (op == "<") return jet::Bool(order < 0);
  if (op == ">") return jet::Bool(order > 0);
  if (op == "<=") return jet::Bool(order <= 0);
  // Whatever was not matched above is taken as >=, so a new operator needs its own test before
  // this line.
  return jet::Bool(order >= 0);
}

// The Matcher keeps a reference to this criterion, which must outlive it. In the SQLite form each
// call prepares its own statement, so two searches do not share bindings.
RecordsetCriterion::Matcher RecordsetCriterion::Start(SqliteConnection& connection) const {
  if (m_root) return Matcher(*this, std::nullopt);
  return Matcher(*this, connection.Prepare(m_sql));
}

// `statement` must be present whenever the criterion has no m_root, as Matches uses it without a
// test.
RecordsetCriterion::Matcher::Matcher(const RecordsetCriterion& criterion, std::optional<SqliteStatement> statement)
    : m_criterion(criterion), m_statement(std::move(statement)) {}

bool RecordsetCriterion::Matcher::Matches(const std::vector<DbValue>& cells) {
  if (m_criterion.m_root) return jet::Truth(Evaluate(*m_criterion.m_root, cells)) == true;
  // SQLite numbers parameters from 1, while m_parameters counts from 0.
  for (size_t i = 0; i < m_criterion.m_parameters.size(); ++i) {
    m_statement->Bind(static_cast<int>(i + 1), cells[static_cast<size_t>(m_criterion.m_parameters[i])]);
  }
  const bool matched = m_statement->Step() && jet::Truth(m_statement->Column(0)) == true;
  // SQLite refuses new bindings on a statement that was stepped and not reset, so this must happen
  // before the next row.
  m_statement->Reset();
  return matched;
}

}  // namespace platform
