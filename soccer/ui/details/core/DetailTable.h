// The rows of a detail grid over one table's records: one record per row, in
// row order, loaded, added, deleted and saved as the record kind says.
#pragma once

#include <vector>

#include "engine/database/competitions/OpenCompID.h"
#include "soccer/ui/details/core/DetailRows.h"

template <typename Record>
class CVXSocDetailTable : public CVXSocDetailRows {
 public:
  using CVXSocDetailRows::CVXSocDetailRows;

  void LoadRows() override {
    m_cells.clear();
    m_records.clear();
    std::vector<Record> loaded;
    LoadRecords(loaded);
    for (const Record& record : loaded) InsertRow(record);
  }
  int AddRow() override { return InsertRow(NewRecord()); }
  int DeleteRow(int row) override {
    if (row < 0 || row >= GetRowCount()) return 0;
    if (IsStored(m_records[row])) m_records[row].DeleteRecord();
    m_records.erase(m_records.begin() + row);
    m_cells.erase(m_cells.begin() + row);
    return 1;
  }
  int SaveRows() override {
    for (Record& record : m_records) SaveRecord(record);
    return 1;
  }
  const Record& GetRecord(int row) const { return m_records[row]; }

 protected:
  virtual void LoadRecords(std::vector<Record>& records) const = 0;
  virtual Record NewRecord() const = 0;
  // The record has a row in its table.
  virtual int IsStored(const Record& record) const = 0;
  virtual void SaveRecord(Record& record) const = 0;
  // The texts of the record's cells; `number` is the running number, the
  // count of rows before it plus 1.
  virtual std::vector<std::string> RowTexts(const Record& record, int number) const = 0;

  Record& RecordAt(int row) { return m_records[row]; }

 private:
  int InsertRow(const Record& record) {
    const int row = GetRowCount();
    m_records.push_back(record);
    m_cells.push_back(RowTexts(record, row + 1));
    return row;
  }

  std::vector<Record> m_records;
};

// Records keyed by an auto-number, whose player (m_PlrID) is required: a new
// record is stored only with a player, a stored one rewritten while it has
// its required data and deleted when it lost them.
template <typename Record>
class CVXSocAutoNumberTable : public CVXSocDetailTable<Record> {
 public:
  using CVXSocDetailTable<Record>::CVXSocDetailTable;

 protected:
  int IsStored(const Record& record) const override { return record.GetAutoNumber() != 0; }
  void SaveRecord(Record& record) const override {
    if (record.GetAutoNumber() == 0) {
      if (!record.m_PlrID.IsValid()) return;
      if (!record.m_CompID.IsValid()) record.m_CompID = open_game::OpenCompID();
      if (record.HasRequiredData()) record.AddRecord();
    } else if (record.HasRequiredData()) {
      record.SetRecord();
    } else {
      record.DeleteRecord();
    }
  }
};
