// The root of the single-statistic accessors: one statistic column of one
// row of the open game, read, set or added to through the open game's
// recordset. Holds the steps that the player and team accessors share.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/database/records/DBBase.h"
#include "engine/database/records/DBRecordset.h"

class ITavrixDBSingleStat : public ITavrixDBBase {
 public:
  ITavrixDBSingleStat();
  // Accessors carry no state worth copying.
  ITavrixDBSingleStat(const ITavrixDBSingleStat&);
  ITavrixDBSingleStat& operator=(const ITavrixDBSingleStat&) { return *this; }
  ~ITavrixDBSingleStat() override = default;

  uint32_t GetChangeMessage() const override;
  virtual std::string GetFilter() { return {}; }
  virtual std::string GetBasicFilter() { return {}; }

 protected:
  // What a write stores in the statistic column.
  struct SWrite {
    enum EKind { kAdd, kSet, kText } eKind;
    int32_t nNumber = 0;
    const std::string* pText = nullptr;
  };
  // Starts a new row on the recordset (AddNew and its key columns).
  using AddRow = std::function<void(CTavrixDBRecordset&)>;

  // True when a game is open.
  static bool IsGameOpen();
  // Edits the first row of the filter, or adds one with `addRow`, writes the
  // statistic, posts the change with `id` and, for a set, requeries
  // `snapshot`. 1 written; database errors are shown and give 0 (a missing
  // column in an add with the restart message when `newSeasonMessage`).
  int Write(CTavrixDBRecordset& recordset, CTavrixDBRecordset& snapshot, const std::string& filter,
            const std::string& column, uint32_t id, const SWrite& write, const AddRow& addRow,
            int newSeasonMessage);
  // Reads the statistic of the first row of the filter into `value` (0
  // without a row), with `sumAll` adding every further row; 1 when a row was
  // found. Database errors are shown and give 0.
  static int Read(CTavrixDBRecordset& snapshot, const std::string& filter, const std::string& column, int& value,
                  int sumAll);
  // The column of the current row as a 16-bit signed integer; empty is 0.
  static int16_t ReadColumn(CTavrixDBRecordset& recordset, const std::string& column);
  // `filter` with its one "%lu" replaced by the id.
  static std::string FormatFilter(const std::string& filter, uint32_t id);
  // AddNew with the competition (the open one for an invalid id), the period
  // (the open one for 0) and the id in the key column, as 32-bit integers.
  static void AddKeyedRow(platform::CDaoRecordset& recordset, const char* keyColumn, uint32_t id, uint32_t competition,
                          int period);
};
