// One stint of a player on the field: the game-clock times at which the
// player came in and went out (-1 when not known), as a link of a singly
// linked list that owns the stints after it.
#pragma once

#include <memory>

#include "engine/foundation/types/Time.h"

class UTimeInOut {
 public:
  UTimeInOut() = default;
  // The list is owned by its first link; copies would share it.
  UTimeInOut(const UTimeInOut&) = delete;
  UTimeInOut& operator=(const UTimeInOut&) = delete;
  // Destroys the stints after this one.
  ~UTimeInOut();

  void SetTimeIn(const TTime& time) { m_timeIn = time; }
  void SetTimeOut(const TTime& time) { m_timeOut = time; }
  TTime GetTimeIn() const { return m_timeIn; }
  TTime GetTimeOut() const { return m_timeOut; }
  int ValidTimeIn() const { return m_timeIn.IsValid(); }
  int ValidTimeOut() const { return m_timeOut.IsValid(); }
  // Time in minus time out, each as stored (the clock counts down).
  TTime GetTimeDifference() const { return m_timeIn - m_timeOut; }
  // The sum of the differences of this stint and all after it; -1 (not
  // valid) as soon as one difference is negative.
  TTime GetTotalTime() const;

  UTimeInOut* GetNext() const { return m_pNext.get(); }
  // Replaces (and destroys) the stints after this one.
  void SetNext(std::unique_ptr<UTimeInOut> next) { m_pNext = std::move(next); }
  UTimeInOut* GetLast();

 private:
  TTime m_timeIn;
  TTime m_timeOut;
  std::unique_ptr<UTimeInOut> m_pNext;
};
