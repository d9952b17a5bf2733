// The playing time of every player in one period of a play-by-play game:
// walks the period's substitutions, closes the stints still open at the
// period's end and books each player's MINUTES and PLAYED for the period.
#pragma once

#include <memory>

#include "engine/database/playingtime/PlayerTime.h"
#include "engine/foundation/types/PlrID.h"
#include "engine/foundation/types/Time.h"

class CTavrixPeriod;

class UPlayerTimeSet {
 public:
  UPlayerTimeSet() = default;
  UPlayerTimeSet(const UPlayerTimeSet&) = delete;
  UPlayerTimeSet& operator=(const UPlayerTimeSet&) = delete;

  // Records every ordinary substitution of the period's events that hold
  // substitutions, then closes open stints at the end time: 1.
  int ProcessPeriod(CTavrixPeriod* period, const TTime& endTime);
  // Books every player of the processed period; nothing before a period.
  void SetStats();

  // The first player record; null before a period was processed.
  UPlayerTime* GetHead() const { return m_pHead.get(); }

 private:
  // Records one substitution: 1 only when a new record was made for the
  // player coming in.
  int ProcessPlayers(const TPlrID& in, const TPlrID& out, const TTime& time);
  // Gives the event to the record of the player, or to a new record: 1 when
  // a new one was made.
  int ProcessPlayer(const TPlrID& player, const TTime& time, eInOut inOrOut);

  std::unique_ptr<UPlayerTime> m_pHead;
  CTavrixPeriod* m_pPeriod = nullptr;  // not owned
  TTime m_endTime;
};
