/*
 * Turns one period's substitutions into player records and books them. ProcessPeriod hands each
 * ordinary substitution to the record list and then closes the open stints; SetStats relies on the
 * period pointer kept there, so the period must still exist when it runs.
 */
#include "engine/database/playingtime/PlayerTimeSet.h"

#include "engine/playbyplay/Event.h"
#include "engine/playbyplay/Period.h"
#include "engine/playbyplay/Segment.h"

int UPlayerTimeSet::ProcessPeriod(CTavrixPeriod* period, const TTime& endTime) {
  m_pPeriod = period;
  m_endTime = endTime;
  // The list starts with a record that has no player, which the first valid player claims; without
  // substitutions it stays empty.
  if (!m_pHead) m_pHead = std::make_unique<UPlayerTime>();
  for (auto* event = period ? period->GetHeadEvent() : nullptr; event;
       event = dynamic_cast<CTavrixEvent*>(event->GetNext())) {
    if (!event->HasSubs()) continue;
    for (auto* play = event->GetHeadSegment(); play; play = dynamic_cast<CTavrixSegment*>(play->GetNext()))
      if (play->IsNormalSub()) ProcessPlayers(play->GetSubIn(), play->GetSubOut(), play->GetGameTime());
  }
  for (UPlayerTime* record = m_pHead.get(); record; record = record->GetNext()) record->SetEndingTime(endTime);
  return 1;
}

void UPlayerTimeSet::SetStats() {
  if (!m_pPeriod) return;
  const int period = m_pPeriod->GetPeriodNum();
  for (UPlayerTime* record = m_pHead.get(); record; record = record->GetNext()) record->SetStats(period);
}

int UPlayerTimeSet::ProcessPlayers(const TPlrID& in, const TPlrID& out, const TTime& time) {
  // The two sides are checked separately, so a substitution with only one valid player still
  // counts for that one.
  const int newRecord = in.IsValid() && ProcessPlayer(in, time, kPlayerIn);
  if (out.IsValid()) ProcessPlayer(out, time, kPlayerOut);
  return newRecord;
}

int UPlayerTimeSet::ProcessPlayer(const TPlrID& player, const TTime& time, eInOut inOrOut) {
  if (m_pHead->ProcessPlayer(player, time, inOrOut)) return 0;
  auto record = std::make_unique<UPlayerTime>();
  // The new record has no player yet, so it adopts this one and the call cannot miss.
  record->ProcessPlayer(player, time, inOrOut);
  m_pHead->AddToList(std::move(record));
  return 1;
}
