// What the period-score accessor asks of the open game besides
// ITavrixOpenGame: the period being entered and the dynaset kept open over the
// game's PERIODS rows. The open game implements it and installs itself; until
// one is installed no period score of the open game can be read or written.
#pragma once

class CTavrixDBRecordset;

class ITavrixOpenGamePeriods {
 public:
  virtual ~ITavrixOpenGamePeriods() = default;

  virtual int GetOpenPeriod() const = 0;
  virtual CTavrixDBRecordset& GetActivePeriodScore() = 0;

  // The installed open game, null when none is.
  static ITavrixOpenGamePeriods* Get() { return m_pOpenGame; }
  static void Install(ITavrixOpenGamePeriods* openGame) { m_pOpenGame = openGame; }

 private:
  static inline ITavrixOpenGamePeriods* m_pOpenGame = nullptr;  // not owned
};
