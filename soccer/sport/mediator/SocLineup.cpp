/*
 * Rebuilds who is on the field and works out how one line-up turns into another.
 * CollectOnFieldList starts from the team's starter plays and replays its substitutions in order;
 * ClassifyLineupChanges can then compare such a list with the one BuildLineupFromRows takes from
 * the dialog, matching by player id. The functions keep no state of their own and change neither
 * the period nor their input lists.
 */
#include "soccer/sport/mediator/SocLineup.h"

#include <algorithm>

#include "engine/playbyplay/Event.h"
#include "engine/playbyplay/PbpGameData.h"
#include "engine/playbyplay/Period.h"
#include "engine/playbyplay/Segment.h"
#include "platform/text/Text.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/SocSegment.h"

namespace {

constexpr int kDialogRows = 11;

SVXSocLineupEntry EntryOf(const TPlrID& player, int32_t subPlayType) {
  return {player, CVXSocSegment::GetPositionCode(subPlayType),
          platform::AtoI(ITavrixPbpGameData::Get().GetJerseyNumber(player))};
}

// The result points into the list, so it is valid only until that list changes or goes away.
const SVXSocLineupEntry* FindPlayer(const CVXSocLineup& list, const TPlrID& player) {
  auto found = std::find_if(list.begin(), list.end(),
                            [&](const SVXSocLineupEntry& entry) { return entry.m_player == player; });
  return found == list.end() ? nullptr : &*found;
}

}  // namespace

CTavrixEvent* TeamLineupEvent(const CTavrixPeriod& period, const TTmID& team) {
  CTavrixEvent* event = period.GetHeadEvent();
  // Anything that is not a CTavrixEvent ends the search, as the cast gives null.
  for (int i = 0; event && i < 2; ++i, event = dynamic_cast<CTavrixEvent*>(event->GetNext()))
    if (event->IsStartingLineup() && event->GetTeamid() == team) return event;
  return nullptr;
}

CVXSocLineup BuildLineupFromRows(const SVXSocLineupRows& rows) {
  CVXSocLineup lineup;
  const int count = std::min<int>(kDialogRows, static_cast<int>(rows.m_rows.size()));
  // Empty rows are dropped, so an entry's index need not be its row number in the dialog.
  for (int i = 0; i < count; ++i)
    if (rows.m_rows[i].m_player.IsValid()) lineup.push_back(rows.m_rows[i]);
  return lineup;
}

CVXSocLineup CollectOnFieldList(const CTavrixPeriod& period, const TTmID& team, const CTavrixEvent* stop) {
  CVXSocLineup list;
  if (const CTavrixEvent* lineup = TeamLineupEvent(period, team))
    for (auto* play = lineup->GetHeadSegment(); play; play = dynamic_cast<CTavrixSegment*>(play->GetNext()))
      if (play->GetPlayType() == SOC_PLAY_STARTER) list.push_back(EntryOf(play->GetPlayer(0), play->GetSubPlayType()));

  const IQelLibEditableObject* event = period.GetHeadEvent();
  // The first two events are passed over whether or not they are line-ups; a substitution there
  // would not count.
  for (int i = 0; event && i < 2; ++i) event = event->GetNext();
  for (; event && event != stop; event = event->GetNext()) {
    auto* subs = dynamic_cast<const CTavrixEvent*>(event);
    if (!subs || subs->GetEventType() != kEventSubstitutions) continue;
    for (auto* play = subs->GetHeadSegment(); play; play = dynamic_cast<CTavrixSegment*>(play->GetNext())) {
      if (play->GetPlayType() != SOC_PLAY_SUBSTITUTION || play->GetTMID() != team) continue;
      // The incoming player takes over the slot of the outgoing one: A, B, C with D for B becomes
      // A, D, C. A change of position names the same player twice, so just the position changes.
      auto out = std::find_if(list.begin(), list.end(),
                              [&](const SVXSocLineupEntry& entry) { return entry.m_player == play->GetSubOut(); });
      if (out == list.end()) {
        list.push_back(EntryOf(play->GetSubIn(), play->GetSubPlayType()));
      } else {
        out->m_player = play->GetSubIn();
        out->m_sPosition = CVXSocSegment::GetPositionCode(play->GetSubPlayType());
      }
    }
  }
  return list;
}

SVXSocLineupChanges ClassifyLineupChanges(const CVXSocLineup& newList, const CVXSocLineup& oldList) {
  SVXSocLineupChanges changes;
  for (const SVXSocLineupEntry& entry : newList) {
    if (!entry.m_player.IsValid()) continue;
    const SVXSocLineupEntry* old = FindPlayer(oldList, entry.m_player);
    if (!old) {
      changes.m_comesIn.push_back(entry);
    } else if (old->m_sPosition != entry.m_sPosition) {
      // Both lists grow together, so index i names the same player in each.
      changes.m_newForm.push_back(entry);
      changes.m_oldForm.push_back(*old);
    }
  }
  // An old entry can hold an invalid id after a substitution with nobody coming in; it must not
  // count as going out.
  for (const SVXSocLineupEntry& entry : oldList)
    if (entry.m_player.IsValid() && !FindPlayer(newList, entry.m_player)) changes.m_goesOut.push_back(entry);
  return changes;
}
