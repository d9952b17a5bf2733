// One player's stints in a period, as a link of a singly linked list of
// player records that owns the records after it.
#pragma once

#include <memory>

#include "engine/database/playingtime/TimeInOut.h"
#include "engine/foundation/types/PlrID.h"
#include "engine/foundation/types/Time.h"

enum eInOut { kPlayerIn = 0, kPlayerOut = 1 };

class UPlayerTime {
 public:
  UPlayerTime() = default;
  // The list is owned by its first link; copies would share it.
  UPlayerTime(const UPlayerTime&) = delete;
  UPlayerTime& operator=(const UPlayerTime&) = delete;
  // Destroys the stints and the player records after this one.
  ~UPlayerTime();

  TPlrID GetPlr() const { return m_player; }
  void SetPlr(const TPlrID& player) { m_player = player; }
  UTimeInOut* GetHead() const { return m_pHead.get(); }
  void SetHead(std::unique_ptr<UTimeInOut> head) { m_pHead = std::move(head); }
  UPlayerTime* GetNext() const { return m_pNext.get(); }
  // Replaces (and destroys) the records after this one.
  void SetNext(std::unique_ptr<UPlayerTime> next) { m_pNext = std::move(next); }
  UPlayerTime* GetLast();
  // Appends the record at the end of the list.
  void AddToList(std::unique_ptr<UPlayerTime> record);

  // Records the player's coming in or going out at the time on the first
  // record of the list that holds the player; a record without a valid
  // player adopts it. 1 when a record took it, else 0.
  int ProcessPlayer(const TPlrID& player, const TTime& time, eInOut inOrOut);
  // Closes a last stint that has no time out.
  void SetEndingTime(const TTime& time);
  // The total of the stints; 0 seconds without any.
  TTime GetTotalTime() const;
  // Books MINUTES (the total time in seconds) and PLAYED (1) of the player
  // in the period: the result of booking MINUTES.
  int SetStats(int period);

 private:
  void Record(const TTime& time, eInOut inOrOut);

  TPlrID m_player;
  std::unique_ptr<UTimeInOut> m_pHead;
  std::unique_ptr<UPlayerTime> m_pNext;
};
