// One statistic of a player's row of the open game, found by the player id
// (or by explicit key columns when they are set) and created when missing.
#pragma once

#include <cstdint>
#include <string>

#include "engine/database/query/SQLAggregate.h"
#include "engine/database/stats/SingleStat.h"
#include "engine/foundation/types/CompID.h"
#include "engine/foundation/types/PlrID.h"
#include "platform/db/Recordset.h"
#include "platform/text/Text.h"

class ITavrixDBPlrSingleStat : public ITavrixDBSingleStat {
 public:
  explicit ITavrixDBPlrSingleStat(std::string statName);
  ~ITavrixDBPlrSingleStat() override = default;

  uint32_t GetChangeMessage() const override;
  // GetBasicFilter with the player of the last operation.
  std::string GetFilter() override;
  std::string GetBasicFilter() override { return "PLRID = %lu"; }
  // Replaces both key lists; they must be as long as each other
  // (std::invalid_argument otherwise).
  virtual void SetPrimaryKey(const platform::StringArray& names, const platform::StringArray& values);
  virtual void GetPrimaryKey(platform::StringArray& names, platform::StringArray& values) const;
  // " [name]=value" for every key but COMPID, joined by " and "; the player
  // takes no part in it.
  virtual std::string BuildPrimaryKeyFilter() const;
  // As GetStat; with SUM the value then adds every further row of the filter
  // and the result is 1, with any other kind 0.
  virtual int GetStatAggregate(const TPlrID& player, int& value, eSQLAggregate kind);
  // AddNew with every key column (COMPID included) from the key values.
  virtual void AddNewRecord(platform::CDaoRecordset& recordset);
  // AddNew for the player, the competition (0 or -1: the open one) and the
  // period (0: the open one).
  virtual void AddNewRecord(platform::CDaoRecordset& recordset, const TPlrID& player, TCompID competition, int period);
  // The updatable recordset holding the rows, and the one read from.
  virtual CTavrixDBRecordset& GetRecordset() = 0;
  virtual CTavrixDBRecordset& GetSnapshot() = 0;

  // 1 written (or found, for GetStat); 0 with no game open, an invalid
  // player or a database error. Nothing is touched without an open game.
  int AddToStat(const TPlrID& player, int amount);
  int SetStat(const TPlrID& player, int value);
  int GetStat(const TPlrID& player, int& value);
  // The stored value, as a 32-bit integer, without any message: 1 with a
  // value, 0 without a game, a row or a value, or on any database error.
  int PeekStat(const TPlrID& player, int32_t& value);
  int SetField(const TPlrID& player, const std::string& text);

  const std::string& GetStatName() const { return m_sStatName; }

 protected:
  bool HasKeys() const { return !m_aKeyNames.empty(); }
  // The player of the last operation.
  const TPlrID& GetPlayer() const { return m_plrid; }
  int WriteStat(const TPlrID& player, const SWrite& write);

 private:
  // Stores the player; false when no game is open or the player is invalid.
  bool Begin(const TPlrID& player);

  platform::StringArray m_aKeyNames;
  platform::StringArray m_aKeyValues;
  std::string m_sStatName;
  TPlrID m_plrid;
};
