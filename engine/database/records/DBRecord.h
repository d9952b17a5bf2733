// A record: one row of a table, selected by a filter, loaded, added, written
// and deleted through a dynaset of its own, every change announced with the
// change broadcast. The operations never let a database error escape: they
// show it (ShowExceptionMessage) and answer 0; the recordset of a failed
// operation is dropped, and GetRS makes a new one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/database/records/DBBase.h"
#include "engine/database/records/DBRecordset.h"

class ITavrixDBRecord : public ITavrixDBBase {
 public:
  ITavrixDBRecord();
  // A copy starts without a recordset and opens its own on first use.
  ITavrixDBRecord(const ITavrixDBRecord& other);
  ITavrixDBRecord& operator=(const ITavrixDBRecord& other);
  ~ITavrixDBRecord() override;

  // Adds a row with the record's values; the result of SetFields (a failed
  // SetFields adds nothing).
  virtual int AddRecord();
  // Deletes the first row the filter selects; 1 when deleted.
  virtual int DeleteRecord();
  // Opens the caller's recordset on the first row of the table, for its own
  // AddNew loop; 0 when the record's database is closed.
  virtual int GetEmptyRecordSet(CTavrixDBRecordset& recordset) const;
  // Loads the row the filter selects; the result of GetFields, 0 without a
  // row. The recordset is reopened only when the filter changed or after
  // a delete.
  virtual int GetRecord();
  // The record's recordset, created on the record's database on first use.
  virtual CTavrixDBRecordset& GetRS();
  virtual int HasRequiredData() const = 0;
  virtual void Reset() = 0;
  // Writes the record's values into the row the filter selects, or adds a
  // row when it selects none; the result of SetFields (a failed SetFields
  // changes nothing).
  virtual int SetRecord();
  virtual platform::CDaoDatabase* GetDatabaseObject() const = 0;
  // Copies the current row's columns into the record.
  virtual int GetFields(CTavrixDBRecordset& recordset) = 0;
  // The criterion that selects the record's row.
  virtual std::string GetFilterString() const = 0;
  virtual std::string GetTableName() const = 0;
  // Writes the record's values into the current row (after AddNew or Edit).
  virtual int SetFields(CTavrixDBRecordset& recordset) const = 0;

  std::string GetDatabaseName(int nameOnly);
  using ITavrixDBBase::PostChange;

  // Named in the message shown when a season lacks a table of the engine.
  static inline std::string m_sSupportAddress = "support@corvalen.example";

 protected:
  // The SQL text the recordset is opened with: "SELECT * FROM " + table.
  virtual std::string GetFormatString() const;
  // Posts the change of this record; plain records send the change code.
  virtual int PostChange() const;
  // Called right after AddNew, when the new row's auto-number is known.
  virtual void TakeNewKey(CTavrixDBRecordset& recordset);
  // Opens the recordset on the filter unless it is open on that filter already.
  CTavrixDBRecordset& Position();
  // Closes the recordset and opens it anew on the filter.
  CTavrixDBRecordset& Reopen(const std::string& filter);
  // Deletes the first row the filter selects; without a row 0, silently with
  // the flag, else with the database's no-current-row error shown.
  int DeleteRow(bool silentWithoutRow);
  // Shows a caught database error, drops the recordset and answers 0.
  int Failed(const platform::CException& error);

 private:
  void Abandon();
  int Store(CTavrixDBRecordset& recordset);
  void SeasonLacksTable();

  std::unique_ptr<CTavrixDBRecordset> m_pRS;
};
