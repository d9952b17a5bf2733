// What the names of one select mean to Jet: the columns its FROM tables and
// subqueries offer, with their types, and the aliases of its items, which
// other items may use as names. Gives the type Jet gives each expression.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/FieldMeta.h"
#include "platform/db/JetSqlAst.h"

namespace platform {

class JetSelectScope {
 public:
  // The schema a table reference is in ("main" for the queried database).
  using SchemaOf = std::function<std::string(const jetsql::TableRef& table)>;
  // The declared type of a column of a table, or nothing when the table has
  // no such column.
  using ColumnLookup = std::function<std::optional<std::string>(
      const std::string& schema, const std::string& table, const std::string& column)>;

  // Without a lookup every name is taken for a column and types stay unknown.
  JetSelectScope(const jetsql::Select& select, SchemaOf schemaOf, ColumnLookup lookup);

  // The names of the select's result columns: the alias, the column's name,
  // or the name Jet makes for an expression (SumOfGOALS, Expr1000); "" for *.
  static std::vector<std::string> ItemNames(const jetsql::Select& select);

  // The item whose alias a bare name is, when the name is no column of the
  // FROM tables; else null.
  const jetsql::SelectItem* AliasedItem(const jetsql::Expr& column) const;
  // The type of an expression of the select list; type 0 where Jet's type
  // cannot be told from the query alone.
  JetColumnType TypeOf(const jetsql::Expr& expr) const;

 private:
  // A table or subquery of the FROM list.
  struct Source {
    const jetsql::TableRef* table = nullptr;
    const jetsql::Select* select = nullptr;
    std::string name;  // alias, or the table's name
  };

  bool IsColumn(const std::string& name) const;
  // The column a source offers under a name; nothing when it has none.
  std::optional<JetColumnType> SourceColumn(const Source& source, const std::string& name) const;
  JetColumnType ColumnTypeOf(const jetsql::Expr& column, int depth) const;
  JetColumnType TypeOf(const jetsql::Expr& expr, int depth) const;

  const jetsql::Select& m_select;
  SchemaOf m_schemaOf;
  ColumnLookup m_lookup;
  std::vector<Source> m_sources;
};

}  // namespace platform
