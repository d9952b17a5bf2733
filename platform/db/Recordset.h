// A recordset in place of a DAO recordset: a dynaset, snapshot or forward-only
// cursor over a Jet SQL text or a table, with DAO's navigation, Find with a
// Jet criterion, field access by index or name and AddNew/Edit/Update/Delete.
// A dynaset over the plain columns of one table is updatable: its edits write
// through at once, the rows it adds are found at once, and an added row's
// auto-number key is readable right after AddNew.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/db/DaoTypes.h"
#include "platform/db/RecordsetCriterion.h"
#include "platform/db/RecordsetRows.h"
#include "platform/variant/Variant.h"

namespace platform {

class CDatabase;

class CRecordset {
 public:
  explicit CRecordset(CDatabase* database = nullptr);
  virtual ~CRecordset();
  CRecordset(const CRecordset&) = delete;
  CRecordset& operator=(const CRecordset&) = delete;

  // Opens on an SQL text, or on a table name (all its columns); the filter
  // and the sort are appended as WHERE and ORDER BY. An open recordset is
  // closed first. The parameters fill the ? place holders of the text.
  void Open(int openType = AFX_DAO_USE_DEFAULT_TYPE, const std::string& sql = {}, int options = 0);
  void Open(int openType, const std::string& sql, int options, std::vector<COleVariant> parameters);
  void Close();
  bool IsOpen() const { return m_open; }
  // Runs the query again and stands on its first row.
  void Requery();
  bool CanUpdate() const;
  // Every row is held in memory already, whatever the cache size.
  void SetCacheSize(int32_t) {}
  // Reads again the rows changed elsewhere.
  void FillCache();

  void MoveFirst();
  void MoveLast();
  void MoveNext();
  void MovePrev();
  void Move(int32_t rows);
  bool IsBOF() const;
  bool IsEOF() const;
  int32_t GetRecordCount() const;

  // True when a row matches; the current row then is that row, otherwise it
  // stays where it was.
  bool Find(int32_t findType, const std::string& criteria);
  bool FindFirst(const std::string& criteria) { return Find(AFX_DAO_FIRST, criteria); }
  bool FindLast(const std::string& criteria) { return Find(AFX_DAO_LAST, criteria); }
  bool FindNext(const std::string& criteria) { return Find(AFX_DAO_NEXT, criteria); }
  bool FindPrev(const std::string& criteria) { return Find(AFX_DAO_PREV, criteria); }

  int16_t GetFieldCount() const;
  // 3265 for a field that does not exist.
  void GetFieldInfo(int index, CDaoFieldInfo& info, uint32_t options = AFX_DAO_PRIMARY_INFO) const;
  void GetFieldInfo(const std::string& name, CDaoFieldInfo& info, uint32_t options = AFX_DAO_PRIMARY_INFO) const;
  virtual void GetFieldValue(const std::string& name, COleVariant& value);
  virtual void GetFieldValue(int index, COleVariant& value);
  COleVariant GetFieldValue(const std::string& name);
  COleVariant GetFieldValue(int index);
  // Only between AddNew or Edit and Update: 3020 otherwise; 3421 for a value
  // the field cannot take, 3163 for a text longer than the field.
  virtual void SetFieldValue(const std::string& name, const COleVariant& value);
  virtual void SetFieldValue(int index, const COleVariant& value);
  void SetFieldValueNull(const std::string& name);
  void SetFieldValueNull(int index);

  void AddNew();
  void Edit();
  void Update();
  void CancelUpdate();
  void Delete();

  CDatabase* m_pDatabase;
  std::string m_strFilter;
  std::string m_strSort;

 private:
  enum class EditMode { None, Edit, Add };

  std::string BuildSql(const std::string& sql) const;
  void CheckOpen() const;
  void CheckUpdatable() const;
  size_t CurrentRow() const;
  int FieldIndex(const std::string& name) const;
  size_t CheckedField(int index) const;
  const DbValue& Cell(size_t field);
  // Leaves a pending AddNew or Edit, which a move abandons.
  void PrepareMove();
  void StandOn(size_t row);
  void StandOff(bool atEnd);
  bool HasLiveRows() const;
  // The row a Find stands on, searching from row `from` on, or from the row
  // before it back: by trying every row, or through the key index.
  std::optional<size_t> Scan(size_t from, bool forwards, const std::function<bool(size_t)>& matches);
  std::optional<size_t> FindByKey(const RecordsetCriterion::Key& key, size_t from, bool forwards,
                                  const std::function<bool(size_t)>& matches);
  void Load();

  RecordsetRows m_rows;
  std::string m_sql;
  std::vector<COleVariant> m_parameters;
  bool m_wantUpdatable = false;
  bool m_open = false;
  bool m_bof = true;
  bool m_eof = true;
  size_t m_current = 0;
  EditMode m_editMode = EditMode::None;
  std::vector<DbValue> m_buffer;
  std::vector<bool> m_dirty;
  std::unordered_map<std::string, std::unique_ptr<RecordsetCriterion>> m_criteria;
};

using CDaoRecordset = CRecordset;

}  // namespace platform
