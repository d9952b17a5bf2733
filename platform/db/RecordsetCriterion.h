// A Jet criterion of FindFirst and its kind, compiled against the fields of
// one recordset and tried on its rows in memory. Comparisons, And/Or/Not,
// arithmetic, Is Null, In, Between and Like are evaluated directly; a
// criterion with functions or subqueries is evaluated by SQLite with the
// row's values bound. A criterion of equalities with numbers only is also
// known by its key, which a recordset looks up in its key index.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/DbValue.h"
#include "platform/db/FieldMeta.h"
#include "platform/db/JetSqlAst.h"
#include "platform/db/SqliteStatement.h"

namespace platform {

class SqliteConnection;

class RecordsetCriterion {
 public:
  // Raises 3077 for a criterion that does not parse and 3070 for a name
  // that is no field of the recordset.
  RecordsetCriterion(const std::string& text, const std::vector<FieldMeta>& fields, SqliteConnection& connection);
  ~RecordsetCriterion();

  class Matcher {
   public:
    bool Matches(const std::vector<DbValue>& cells);

   private:
    friend class RecordsetCriterion;
    Matcher(const RecordsetCriterion& criterion, std::optional<SqliteStatement> statement);
    const RecordsetCriterion& m_criterion;
    std::optional<SqliteStatement> m_statement;
  };
  // One search over the rows; the SQLite form prepares its statement once.
  Matcher Start(SqliteConnection& connection) const;

  // A criterion that is nothing but equalities of fields and numbers joined
  // by And, as its fields (ascending) and the number each must equal.
  struct Key {
    std::vector<int> fields;
    std::vector<double> values;
  };
  const std::optional<Key>& KeyForm() const { return m_key; }

 private:
  struct Node;
  static std::unique_ptr<Node> Compile(const jetsql::Expr& expr, const std::vector<FieldMeta>& fields);
  static DbValue Evaluate(const Node& node, const std::vector<DbValue>& cells);
  // `a op right` for a binary operator; And and Or evaluate `right` only
  // when `a` does not decide.
  static DbValue Apply(const std::string& op, const DbValue& a, const Node& right, const std::vector<DbValue>& cells);

  static std::optional<Key> FindKey(const jetsql::Expr& expr, const std::vector<FieldMeta>& fields);

  std::unique_ptr<Node> m_root;   // the direct form
  std::optional<Key> m_key;
  std::string m_sql;              // the SQLite form: SELECT (criterion) with ?N for fields
  std::vector<int> m_parameters;  // field of each ?N
};

}  // namespace platform
