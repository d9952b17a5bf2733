// One period of one game as a pair of scores, home and visitor, read and
// written as the two PERIODS rows of that period. Scores are 8-bit: sums and
// differences wrap.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/foundation/types/CompID.h"
#include "engine/foundation/types/TmID.h"

class CTavrixDBPeriodRec;

class CTavrixDBPeriodScoreRec {
 public:
  CTavrixDBPeriodScoreRec() = default;
  CTavrixDBPeriodScoreRec(int32_t compId, int32_t period, uint8_t visitorScore, uint8_t homeScore)
      : m_nCompID(compId), m_nPeriodNum(period), m_byVisitorScore(visitorScore), m_byHomeScore(homeScore) {}
  CTavrixDBPeriodScoreRec(const CTavrixDBPeriodScoreRec&) = default;
  CTavrixDBPeriodScoreRec& operator=(const CTavrixDBPeriodScoreRec&) = default;
  virtual ~CTavrixDBPeriodScoreRec() = default;

  // The home row first; the visiting row only when the home row succeeded.
  // 0 without touching the database for competition 0 or a period below 1.
  virtual int AddRecord();
  virtual int DeleteRecord();
  virtual void Reset() { *this = CTavrixDBPeriodScoreRec(); }
  virtual int SetRecord();
  // 1 when both rows exist; the scores stay 0 otherwise.
  virtual int GetRecord();

  bool operator==(const CTavrixDBPeriodScoreRec& other) const;
  bool operator!=(const CTavrixDBPeriodScoreRec& other) const { return !(*this == other); }
  // This competition, period 0, the scores added or subtracted.
  CTavrixDBPeriodScoreRec operator+(const CTavrixDBPeriodScoreRec& other) const;
  CTavrixDBPeriodScoreRec operator-(const CTavrixDBPeriodScoreRec& other) const;
  CTavrixDBPeriodScoreRec& operator+=(const CTavrixDBPeriodScoreRec& other);

  // The team with the higher score; id 0 for a tie.
  TTmID GetWinTeam() const;

  // One entry per period of the game, in the order of each period's first
  // row. Database errors reach the caller.
  static int GetArray(std::vector<CTavrixDBPeriodScoreRec>& scores, const TCompID& competition);

  int32_t GetCompID() const { return m_nCompID; }
  void SetCompID(int32_t compId) { m_nCompID = compId; }
  int32_t GetPeriodNum() const { return m_nPeriodNum; }
  void SetPeriodNum(int32_t period) { m_nPeriodNum = period; }
  uint8_t GetVisitorScore() const { return m_byVisitorScore; }
  void SetVisitorScore(uint8_t score) { m_byVisitorScore = score; }
  uint8_t GetHomeScore() const { return m_byHomeScore; }
  void SetHomeScore(uint8_t score) { m_byHomeScore = score; }

 private:
  // The period's home and visiting rows; false for competition 0 or a
  // period below 1.
  bool MakeRows(CTavrixDBPeriodRec& home, CTavrixDBPeriodRec& visitor) const;
  // The row operation on the home row and, when it succeeded, on the
  // visiting row; the visiting row's result.
  int OnBothRows(int (CTavrixDBPeriodRec::*operation)()) const;

  int32_t m_nCompID = 0;
  int32_t m_nPeriodNum = 0;
  uint8_t m_byVisitorScore = 0;
  uint8_t m_byHomeScore = 0;
};
