/*
 * Keeps each player's stints as a list and books their total for a period. ProcessPlayer finds or
 * claims the player's record, Record opens or closes a stint there, SetEndingTime closes the last
 * one, and SetStats books the result, so it belongs after the others.
 */
#include "engine/database/playingtime/PlayerTime.h"

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/stats/SeasonSingleStat.h"

UPlayerTime::~UPlayerTime() {
  std::unique_ptr<UPlayerTime> next = std::move(m_pNext);
  while (next) next = std::move(next->m_pNext);
}

UPlayerTime* UPlayerTime::GetLast() {
  UPlayerTime* record = this;
  while (record->GetNext()) record = record->GetNext();
  return record;
}

void UPlayerTime::AddToList(std::unique_ptr<UPlayerTime> record) { GetLast()->SetNext(std::move(record)); }

int UPlayerTime::ProcessPlayer(const TPlrID& player, const TTime& time, eInOut inOrOut) {
  for (UPlayerTime* record = this; record; record = record->GetNext()) {
    // A record without a valid player is claimed by the first player to reach it, which ends the
    // search there.
    if (!record->m_player.IsValid()) record->m_player = player;
    if (record->m_player == player) {
      record->Record(time, inOrOut);
      return 1;
    }
  }
  return 0;
}

void UPlayerTime::Record(const TTime& time, eInOut inOrOut) {
  auto stint = std::make_unique<UTimeInOut>();
  if (inOrOut == kPlayerIn) {
    stint->SetTimeIn(time);
  } else if (m_pHead && !m_pHead->GetLast()->ValidTimeOut()) {
    // An exit closes the last stint only while that is open; otherwise it starts a stint with no
    // time in, as for a starter who goes out at 35:00.
    m_pHead->GetLast()->SetTimeOut(time);
    return;
  } else {
    stint->SetTimeOut(time);
  }
  if (m_pHead)
    m_pHead->GetLast()->SetNext(std::move(stint));
  else
    m_pHead = std::move(stint);
}

void UPlayerTime::SetEndingTime(const TTime& time) {
  if (m_pHead && !m_pHead->GetLast()->ValidTimeOut()) m_pHead->GetLast()->SetTimeOut(time);
}

TTime UPlayerTime::GetTotalTime() const { return m_pHead ? m_pHead->GetTotalTime() : TTime(0); }

int UPlayerTime::SetStats(int period) {
  const int openPeriod = GTavrixActiveCompClient::GetOpenPeriod();
  // The period is switched only around the two bookings, then the caller's open period is put
  // back.
  GTavrixActiveCompClient::SetOpenPeriod(period);
  const int result = CTavrixDBSeasonSingleStat("MINUTES", 1).SetStat(m_player, GetTotalTime().GetTotalSeconds());
  CTavrixDBSeasonSingleStat("PLAYED", 1).SetStat(m_player, 1);
  GTavrixActiveCompClient::SetOpenPeriod(openPeriod);
  return result;
}
