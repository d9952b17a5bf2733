// Writes a parsed Jet statement as SQLite SQL, keeping Jet's meaning:
// `/` divides as reals, `+` joins texts, `&` joins, `\` and Mod round first,
// Like takes Jet's wildcards, True is -1, text compares without case, Jet's
// functions and FIRST/LAST call the functions JetFunctions registers, TOP
// becomes LIMIT, external tables name their attached database, a select
// item may name another item by its alias, and the statements SQLite lacks
// (SELECT INTO, UPDATE over a join, DELETE over a join) are rewritten.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/db/FieldMeta.h"
#include "platform/db/JetSelectScope.h"
#include "platform/db/JetSqlAst.h"

namespace platform {

struct JetTranslation {
  enum class Kind {
    Select,        // a row source
    Action,        // INSERT, UPDATE, DELETE, ready to run
    MakeTable,     // SELECT ... INTO: `sql` is the SELECT, `target` the new table
    InsertSelect,  // INSERT INTO target SELECT ... that fills columns by name
    Schema         // CREATE, ALTER, DROP
  };
  Kind kind = Kind::Select;
  std::string sql;
  std::string target;  // MakeTable, InsertSelect: the written table; Action: its table
  std::string targetSchema;
  std::string targetTable;
  bool clearsTable = false;  // DELETE without WHERE
  // Select: the Jet type of each selected column, for the ones SQLite
  // declares no type for; empty when a * makes them uncountable.
  std::vector<JetColumnType> columnTypes;

  // Selects asked for with row ids: an updatable row source of one table
  // whose first column is that table's rowid.
  bool updatable = false;
  std::string baseSchema;
  std::string baseTable;
  std::string rowSql;  // the same columns of one row, the rowid bound as ?1
};

class JetSqlWriter {
 public:
  // Gives the schema of an attached database file ("" for the main one).
  using SchemaResolver = std::function<std::string(const std::string& path)>;
  // Writes a column reference; by default the quoted name, or the
  // expression of the select item whose alias it is.
  using ColumnWriter = std::function<std::string(const jetsql::Expr& column)>;
  using ColumnLookup = JetSelectScope::ColumnLookup;

  // Without a column lookup every name in a select is taken for a column and
  // the types of selected expressions are left to their values.
  explicit JetSqlWriter(SchemaResolver resolver, ColumnWriter columns = {}, ColumnLookup lookup = {});

  // `withRowid` asks, for a SELECT, for the updatable form when the select
  // allows one.
  JetTranslation Write(const jetsql::Statement& statement, bool withRowid);
  std::string Expression(const jetsql::Expr& expr);

  // The SQLite name of a Jet index, whose names are per table.
  static std::string IndexName(const std::string& table, const std::string& index);
  static std::string Quote(const std::string& name);

 private:
  std::string Select(const jetsql::Select& select, bool withRowid, JetTranslation* updatable);
  std::string SelectItems(const jetsql::Select& select);
  JetSelectScope Scope(const jetsql::Select& select);
  // The expression an alias stands for; 3103 when it leads back to itself.
  std::string AliasedExpression(const jetsql::SelectItem& item);
  std::vector<JetColumnType> ColumnTypes(const jetsql::Select& select);
  std::string From(const jetsql::FromItem& item);
  std::string Table(const jetsql::TableRef& table, std::string* schema = nullptr);
  std::string Function(const jetsql::Expr& expr);
  std::string Binary(const jetsql::Expr& expr);
  std::string List(const std::vector<jetsql::ExprPtr>& list, size_t first = 0);
  std::string ColumnDefinition(const jetsql::ColumnDef& column);
  JetTranslation Insert(const jetsql::Statement& statement);
  JetTranslation Update(const jetsql::Statement& statement);
  JetTranslation Delete(const jetsql::Statement& statement);
  JetTranslation Schema(const jetsql::Statement& statement);

  SchemaResolver m_resolver;
  ColumnWriter m_columns;
  ColumnLookup m_lookup;
  const JetSelectScope* m_scope = nullptr;  // the select whose items are being written
  std::vector<const jetsql::SelectItem*> m_expanding;  // aliases being replaced, innermost last
};

}  // namespace platform
