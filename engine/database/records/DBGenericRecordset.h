// The owner of one engine recordset opened from an SQL text, for code that
// reads and writes arbitrary tables with text values converted to each
// column's type (the file formats, imports and exports, player notes).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/database/records/DBRecordset.h"

class CTavrixDBGenericRecordset {
 public:
  // Opens at once when the text is not empty; a snapshot with the flag, else
  // a dynaset. Database errors of the open reach the caller.
  explicit CTavrixDBGenericRecordset(const std::string& sql = {}, int systemRecordset = 0, int snapshot = 0);
  virtual ~CTavrixDBGenericRecordset();
  CTavrixDBGenericRecordset(const CTavrixDBGenericRecordset&) = delete;
  CTavrixDBGenericRecordset& operator=(const CTavrixDBGenericRecordset&) = delete;

  // Reopens on the text, or on the text given at construction when it is
  // empty; does nothing when both are empty. The stored text stays.
  void Open(const std::string& sql);

  void Close();
  void AddNew() { m_pRecordset->AddNew(); }
  void Edit() { m_pRecordset->Edit(); }
  void Update() { m_pRecordset->Update(); }
  void MoveFirst() { m_pRecordset->MoveFirst(); }
  void MoveNext() { m_pRecordset->MoveNext(); }
  int IsBOF() const { return m_pRecordset->IsBOF() ? 1 : 0; }
  int IsEOF() const { return m_pRecordset->IsEOF() ? 1 : 0; }
  int FindFirst(const std::string& criteria) { return m_pRecordset->FindFirst(criteria) ? 1 : 0; }
  int16_t GetFieldCount() const { return m_pRecordset->GetFieldCount(); }

  template <typename Field>
  void GetFieldInfo(const Field& field, platform::CDaoFieldInfo& info,
                    uint32_t options = platform::AFX_DAO_PRIMARY_INFO) const {
    m_pRecordset->GetFieldInfo(field, info, options);
  }
  template <typename Field>
  void GetFieldValue(const Field& field, platform::COleVariant& value) {
    m_pRecordset->GetFieldValue(field, value);
  }
  // By name an empty text is stored as one space, by index as it is.
  template <typename Field, typename Value>
  void SetFieldValue(const Field& field, const Value& value) {
    m_pRecordset->SetFieldValue(field, value);
  }
  template <typename Field>
  void SetFieldValueNull(const Field& field) {
    m_pRecordset->SetFieldValueNull(field);
  }
  int FieldExists(const std::string& name) const { return m_pRecordset->FieldExists(name); }

  // Stores the text in the column converted to the column's type: numbers
  // read as far as they go, texts cut to the column's size, dates parsed.
  // 1 when stored; 0, silently, for a column of another type or when the
  // database refuses the value.
  int SetFieldValueWithConversion(const std::string& name, const std::string& text);

 private:
  int m_nOpenType;
  std::string m_sSQL;
  std::unique_ptr<CTavrixDBRecordset> m_pRecordset;
};
