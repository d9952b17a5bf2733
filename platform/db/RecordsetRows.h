// The rows of one open recordset, kept in memory as of its open or requery,
// with the rows it added itself. For an updatable recordset each row keeps
// its table's rowid: edits and deletes write through by rowid at once (an
// edit while the connection holds row writes, once before its next
// statement), and rows changed by other recordsets (on this connection,
// heard from its update hook) or by other connections (seen by the data
// version) are read again before they are used.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/db/DbValue.h"
#include "platform/db/FieldMeta.h"
#include "platform/db/RecordsetKeyIndex.h"
#include "platform/db/SqliteConnection.h"
#include "platform/variant/Variant.h"

namespace platform {

class RecordsetRows : public RowChangeListener {
 public:
  RecordsetRows() = default;
  ~RecordsetRows() override;
  RecordsetRows(const RecordsetRows&) = delete;
  RecordsetRows& operator=(const RecordsetRows&) = delete;

  // Runs the translated select. `updatable` asks for the rowid form, which
  // the translation must then be.
  void Load(std::shared_ptr<SqliteConnection> connection, std::shared_ptr<JetTranslation> translation,
            bool updatable, const std::vector<COleVariant>& parameters);
  void Clear();

  bool IsUpdatable() const { return m_updatable; }
  size_t Size() const { return m_rows.size(); }
  bool IsLive(size_t row) const { return !m_rows[row].deleted; }
  // The values of a row; 3167 when the row has been deleted.
  const std::vector<DbValue>& Cells(size_t row);
  const std::vector<FieldMeta>& Fields() const { return *m_fields; }
  // The DAO type of a field; an expression of no type Jet can tell takes
  // it from its first value, and without one is a Double or a Text.
  int16_t Type(size_t field) const { return m_types[field]; }
  SqliteConnection& Connection() const { return *m_connection; }

  // Reads again what changed elsewhere since the rows were last used.
  void Sync();

  void WriteRow(size_t row, const std::vector<DbValue>& values, const std::vector<bool>& dirty);
  // Adds a row and returns its index.
  size_t InsertRow(const std::vector<DbValue>& values, const std::vector<bool>& dirty);
  void DeleteRow(size_t row);
  // The values of a new row: each column's default.
  std::vector<DbValue> Defaults();
  // The auto-number field, or -1.
  int AutoNumberField() const { return m_autoNumberField; }
  int64_t ReserveAutoNumber();

  // The rows that can hold `values` in `fields` (ascending field numbers),
  // for a Find on equalities; the rows are as of the last Sync.
  RecordsetKeyIndex::Candidates KeyCandidates(const std::vector<int>& fields, const std::vector<double>& values);

  void OnRowChanged(bool deleted, const std::string& schema, const std::string& table, int64_t rowid) override;
  void OnTableChanged(const std::string& schema, const std::string& table) override;
  void OnRowsChanged() override;
  void OnRowHeld(const std::string& schema, const std::string& table, int64_t rowid) override;
  void WriteHeldRows() override;
  void DropHeldRows() override;

 private:
  // Runs the select of the loaded translation and keeps its rows and types.
  void Read(const std::vector<COleVariant>& parameters);

  struct Row {
    int64_t rowid = 0;
    std::vector<DbValue> cells;
    std::vector<bool> held;  // columns changed in memory, not yet written
    bool deleted = false;
    bool stale = false;
  };

  // One UPDATE by rowid of the columns marked in `dirty`, from `values`.
  void Update(Row& row, const std::vector<DbValue>& values, const std::vector<bool>& dirty);
  // Changes the marked cells of the row in memory, keeping the key index.
  void SetCells(size_t index, const std::vector<DbValue>& values, const std::vector<bool>& dirty);

  bool IsBase(const std::string& schema, const std::string& table) const;
  void Refresh(size_t index);
  void MarkAllStale();
  std::string Target() const;

  std::shared_ptr<SqliteConnection> m_connection;
  std::shared_ptr<JetTranslation> m_translation;
  std::shared_ptr<const std::vector<FieldMeta>> m_fields;
  std::vector<int16_t> m_types;
  std::vector<Row> m_rows;
  std::unordered_map<int64_t, size_t> m_positions;  // rowid -> row
  std::vector<size_t> m_heldRows;                   // rows with held columns
  RecordsetKeyIndex m_keyIndex;
  bool m_updatable = false;
  bool m_subscribed = false;
  bool m_anyStale = false;
  bool m_writing = false;  // its own writes do not make its rows stale
  int64_t m_dataVersion = 0;
  int m_autoNumberField = -1;
  std::vector<DbValue> m_defaults;
  bool m_defaultsRead = false;
};

}  // namespace platform
