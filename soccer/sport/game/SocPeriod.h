// A period of the soccer game tree. Its number is its place in the game,
// whatever number is stored; applying its statistics adds its PERIODS rows
// and keeps the game's overtime count (NUMPERIODS).
#pragma once

#include <cstdint>
#include <string>

#include "engine/playbyplay/Period.h"

class CVXSocPeriod : public CTavrixPeriod {
  VX_DECLARE_SERIAL(CVXSocPeriod)
 public:
  // The version of the soccer part of the archive record.
  static constexpr int32_t kRecordVersion = 2;

  explicit CVXSocPeriod(int32_t number = 0) : CTavrixPeriod(number) {}
  CVXSocPeriod(const CVXSocPeriod& other) = default;
  ~CVXSocPeriod() override = default;

  CVXSocPeriod* Clone() const override;
  // "Period 2", or "Overtime 1" past the season's regular periods (counted
  // as the position minus 2).
  std::string GetString() const override;
  // The position among the game's periods, 1 for the first.
  int GetPeriodNum() const override;
  int SetStats(int sign) override;

  // The two line-ups and at least one more event.
  bool HasEventsAfterStarters() const { return NumberOfEvents() >= 3; }

 protected:
  // The engine period's class reference, then the engine period's part.
  void SerializeHeader(platform::CArchive& archive) override;
  // The engine period's fields, then the record version (read and ignored).
  void SerializeFields(platform::CArchive& archive) override;

 private:
  // The periods of the game: the position of the last one.
  int32_t CountPeriods() const;
};
