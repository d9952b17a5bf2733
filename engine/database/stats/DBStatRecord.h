// A statistics record read through the record interface: named statistic
// fields, each with an aggregate kind and a value, for one player of one
// game. Implementations give the filter and the competition-period part.
#pragma once

#include <string>
#include <vector>

#include "engine/database/query/SQLAggregate.h"
#include "engine/database/records/DBSuperKeyRecord.h"
#include "platform/variant/Variant.h"

class ITavrixDBStatRecArray;

class ITavrixDBStatRecord : public ITavrixDBSuperKeyRecord {
 public:
  struct SStatsField {
    SStatsField(std::string name = {}, eSQLAggregate kind = SQL_NONE,
                platform::COleVariant value = platform::COleVariant(int32_t{0}))
        : m_sName(std::move(name)), m_vValue(std::move(value)), m_eKind(kind) {}
    SStatsField(const SStatsField&) = default;
    virtual ~SStatsField() = default;
    virtual SStatsField& operator=(const SStatsField& other);
    virtual bool operator==(const SStatsField& other) const;
    virtual bool operator!=(const SStatsField& other) const { return !(*this == other); }
    // Combines the other's value by this field's kind, as 32-bit integers:
    // add (none, SUM, COUNT), smaller, larger, halved sum truncated toward
    // zero (AVG), the other's (FIRST), its own (LAST).
    virtual SStatsField& operator+=(const SStatsField& other);

    std::string m_sName;
    platform::COleVariant m_vValue;
    eSQLAggregate m_eKind;
  };

  ITavrixDBStatRecord() = default;
  ITavrixDBStatRecord(const ITavrixDBStatRecord&) = default;
  ITavrixDBStatRecord& operator=(const ITavrixDBStatRecord&) = default;

  int HasRequiredData() const override { return 1; }
  // Every value becomes the 32-bit integer 0.
  void Reset() override;
  platform::CDaoDatabase* GetDatabaseObject() const override;
  // Resets, then reads every field from the column of its name, or from the
  // column at its place when there is none (the grouped query's aggregates).
  int GetFields(CTavrixDBRecordset& recordset) override;
  int SetFields(CTavrixDBRecordset& recordset) const override;

  // A new copy, owned by the caller.
  virtual ITavrixDBStatRecord* Clone() const = 0;
  // "SELECT [f1], [f2] FROM <table>".
  virtual std::string GetBasicFormatString() const;
  // The same with each field under its aggregate.
  virtual std::string GetGroupFormatString() const;
  // The competition and period part of the filter.
  virtual std::string GetSuperKeyFilter() const = 0;

  void AddField(const std::string& name, eSQLAggregate kind, const platform::COleVariant& value);
  void AddField(const SStatsField& field) { m_aFields.push_back(field); }
  SStatsField& GetField(int index) { return m_aFields.at(static_cast<size_t>(index)); }
  int GetNumOfStats() const { return static_cast<int>(m_aFields.size()); }
  int GetSize() const { return GetNumOfStats(); }
  // The first field of the name (compared with case), or -1.
  int GetStatIndex(const std::string& name) const;
  std::string GetStatName(int index) const;
  // A copy of the value; the 32-bit integer 0 for no such field.
  platform::COleVariant GetStatValue(int index) const;
  platform::COleVariant GetStatValue(const std::string& name) const;
  int HasNonZeroNums() const;
  void RemoveAll() { m_aFields.clear(); }
  // Adds one record per row of the query over the super-key filter; 1, or
  // 0 after showing a database error (the records read stay).
  int GetArray(ITavrixDBStatRecArray& records);

 protected:
  // "SELECT <fields> FROM <table>"; std::invalid_argument without fields.
  std::string SelectText(bool grouped) const;

 private:
  std::vector<SStatsField> m_aFields;
};
