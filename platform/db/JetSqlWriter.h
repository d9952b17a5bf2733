// Writes a parsed Jet statement as SQLite SQL, keeping Jet's meaning:
// `/` divides as reals, `+` joins texts, `&` joins, `\` and Mod round first,
// Like takes Jet's wildcards, True is -1, text compares without case, Jet's
// functions and FIRST/LAST call the functions JetFunctions registers, TOP
// becomes LIMIT, external tables name their attached database, and the
// statements SQLite lacks (SELECT INTO, UPDATE over a join, DELETE over a
// join) are rewritten.
#pragma once

#include <functional>
#include <string>
#include <vector>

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
  // Writes a column reference; by default the quoted name.
  using ColumnWriter = std::function<std::string(const jetsql::Expr& column)>;

  explicit JetSqlWriter(SchemaResolver resolver, ColumnWriter columns = {});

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
};

}  // namespace platform
