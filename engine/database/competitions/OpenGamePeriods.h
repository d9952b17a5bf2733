// What the period-score accessor asks of the open game besides
// ITavrixOpenGame: the period being entered and the dynaset kept open over the
// game's PERIODS rows. One of the open game's roles
// (engine/foundation/opengame); while none is installed the period is 0 and
// the dynaset is closed, so no period score of the open game can be read or
// written.
#pragma once

class CTavrixDBRecordset;

class ITavrixOpenGamePeriods {
 public:
  virtual ~ITavrixOpenGamePeriods() = default;

  virtual int GetOpenPeriod() const = 0;
  virtual CTavrixDBRecordset& GetActivePeriodScore() = 0;

  // The installed open game, or the stand-in for "no open game".
  static ITavrixOpenGamePeriods& Get();
};
