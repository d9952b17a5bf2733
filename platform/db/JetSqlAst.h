// The parsed form of a Jet SQL statement: what JetSqlParser reads and
// JetSqlWriter writes out again as SQLite SQL.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::jetsql {

struct Select;

struct Expr {
  enum class Kind {
    Number, String, Date, Null, Bool, Parameter,
    Column,    // qualifier (table or alias, may be empty) and name
    Star,      // * or qualifier.*
    Function,  // name and arguments; a Star argument for COUNT(*)
    Unary,     // op: "NOT", "-", "+"
    Binary,    // op: "OR" "AND" "=" "<>" "<" ">" "<=" ">=" "&" "+" "-" "MOD" "\" "*" "/" "^"
    IsNull, In, Between, Like, Exists, Subquery
  };
  Kind kind = Kind::Null;
  std::string text;       // literal text or value, column or function name, operator
  std::string qualifier;  // table or alias of a column or star
  std::vector<std::unique_ptr<Expr>> args;  // operands, arguments, In list
  std::unique_ptr<Select> select;           // subquery of In, Exists and Subquery
  bool negated = false;                     // Is Not Null, Not In, Not Between, Not Like
  bool distinct = false;                    // COUNT(DISTINCT x)

  Expr() = default;
  Expr(const Expr&) = delete;
  Expr& operator=(const Expr&) = delete;
  ~Expr();
};
using ExprPtr = std::unique_ptr<Expr>;

// The binary operators down the left operands of `expr`, outermost first: a
// chain such as 1 + 2 + 3 nests as deep as it is long, so it is walked by a
// loop over this list rather than by recursion.
inline std::vector<const Expr*> LeftChain(const Expr& expr) {
  std::vector<const Expr*> chain;
  for (const Expr* node = &expr; node->kind == Expr::Kind::Binary; node = node->args[0].get()) chain.push_back(node);
  return chain;
}

// A function's name without the "$" of Left$ and the like.
inline std::string FunctionName(const Expr& expr) {
  return !expr.text.empty() && expr.text.back() == '$' ? expr.text.substr(0, expr.text.size() - 1) : expr.text;
}

struct TableRef {
  std::string externalDb;  // path of [; database=path], empty for the queried database
  std::string name;
  std::string alias;
};

struct FromItem {
  enum class Kind { Table, Subquery, Join };
  Kind kind = Kind::Table;
  TableRef table;                   // Table
  std::unique_ptr<Select> select;   // Subquery
  std::string alias;                // Subquery
  std::string joinType;             // Join: "INNER", "LEFT", "RIGHT"
  std::unique_ptr<FromItem> left;   // Join
  std::unique_ptr<FromItem> right;  // Join
  ExprPtr on;                       // Join
};

struct SelectItem {
  ExprPtr expr;
  std::string alias;
};

struct OrderItem {
  ExprPtr expr;
  bool descending = false;
};

struct Select {
  bool distinct = false;
  std::optional<int64_t> top;
  std::vector<SelectItem> items;
  std::optional<TableRef> into;  // SELECT ... INTO; its externalDb holds the IN database
  std::vector<FromItem> from;
  ExprPtr where;
  std::vector<ExprPtr> groupBy;
  ExprPtr having;
  std::vector<OrderItem> orderBy;
  std::string compoundOp;       // "UNION" or "UNION ALL" before `next`
  std::unique_ptr<Select> next;
};

struct ColumnDef {
  std::string name;
  std::string type;  // as written, upper case
  std::optional<int32_t> size;
  bool notNull = false;
  bool primaryKey = false;
  bool unique = false;
  ExprPtr defaultValue;
};

struct TableConstraint {
  std::string name;
  bool primaryKey = false;  // else unique
  std::vector<std::string> columns;
};

struct IndexColumn {
  std::string name;
  bool descending = false;
};

struct Statement {
  enum class Kind { Select, Insert, Update, Delete, CreateTable, AlterTable, CreateIndex, DropTable, DropIndex };
  Kind kind = Kind::Select;
  std::unique_ptr<Select> select;        // Select; Insert ... SELECT
  TableRef table;                        // Insert, Delete, DDL target
  std::vector<std::string> columns;      // Insert column list; AlterTable DROP column
  std::vector<std::vector<ExprPtr>> values;  // Insert ... VALUES
  std::unique_ptr<FromItem> updateFrom;  // Update: table or joined tables
  std::vector<std::pair<ExprPtr, ExprPtr>> assignments;  // Update: column, value
  std::vector<FromItem> deleteFrom;      // Delete: the FROM list
  std::string deleteQualifier;           // Delete: T of DELETE T.*
  ExprPtr where;                         // Update, Delete
  std::vector<ColumnDef> columnDefs;     // CreateTable; AlterTable ADD
  std::vector<TableConstraint> constraints;  // CreateTable; AlterTable ADD CONSTRAINT
  std::string alterAction;               // "ADD", "DROP"
  std::string indexName;                 // CreateIndex, DropIndex
  bool uniqueIndex = false;
  bool primaryIndex = false;
  std::vector<IndexColumn> indexColumns;
};

// Takes the operands apart by a loop, so that a long chain is freed without
// one call per operator.
inline Expr::~Expr() {
  std::vector<ExprPtr> pending = std::move(args);
  while (!pending.empty()) {
    ExprPtr last = std::move(pending.back());
    pending.pop_back();
    for (ExprPtr& arg : last->args) pending.push_back(std::move(arg));
    last->args.clear();
  }
}

}  // namespace platform::jetsql
