/*
 * Implements the period node, which holds a number and the events below it. Applying or taking
 * back its statistics writes two columns for both teams' pseudo-players, guarded by the node's
 * applied flag so that the same step is not done twice. Event look-ups and edits go through the
 * tree base.
 */
#include "engine/playbyplay/Period.h"

#include "engine/foundation/types/ActiveTeam.h"
#include "engine/playbyplay/Event.h"
#include "engine/playbyplay/PbpGameData.h"

VX_IMPLEMENT_SERIAL(CTavrixPeriod, ITavrixEditableObject, platform::VERSIONABLE_SCHEMA | 50);

using platform::CArchive;

CTavrixPeriod* CTavrixPeriod::Clone() const { return new CTavrixPeriod(*this); }

std::string CTavrixPeriod::GetString() const { return "A Period"; }

int CTavrixPeriod::SetStats(int n) {
  if (n == 0) return 1;
  // True when the request matches the present state: +1 while already applied, or -1 while not
  // applied. Only the sign of n matters.
  if ((n > 0) == (GetStatsSet() != 0)) return 0;
  ITavrixEditableObject::SetStats(n);
  ITavrixPbpGameData& data = ITavrixPbpGameData::Get();
  const int32_t value = n > 0 ? 1 : 0;
  const TPlrID visitor = data.GetTeamPlayer(GActiveTeam::GetVisitorTMID());
  const TPlrID home = data.GetTeamPlayer(GActiveTeam::GetHomeTMID());
  // One failed write turns the result to 0 but does not stop the others, so all four are tried:
  // PLAYED for visitor and home, then STARTED for both.
  int written = 1;
  for (const char* column : {"PLAYED", "STARTED"})
    for (const TPlrID& player : {visitor, home})
      if (!data.SetStat(column, player, value)) written = 0;
  return written;
}

int CTavrixPeriod::AddEvent(CTavrixEvent* event, CTavrixEvent* after) {
  return AddObject(event, after);
}

int CTavrixPeriod::DeleteEvent(CTavrixEvent* event) { return DeleteObject(event); }

CTavrixEvent* CTavrixPeriod::GetHeadEvent() const {
  return dynamic_cast<CTavrixEvent*>(GetHeadChild());
}

CTavrixEvent* CTavrixPeriod::GetTailEvent() const {
  return dynamic_cast<CTavrixEvent*>(GetTailChild());
}

int CTavrixPeriod::NumberOfSegments() const {
  int count = 0;
  // Adds up the direct children of each event, so events with 3, 0 and 2 plays give 5.
  for (IQelLibEditableObject* event = GetHeadChild(); event; event = event->GetNext())
    count += event->NumberOfObjects(0);
  return count;
}

CTavrixEvent* CTavrixPeriod::GetStartersEvent(const TTmID& team) const {
  // The event's search only runs forwards, so it has to begin at the head to cover the period. An
  // empty period gives null.
  CTavrixEvent* head = GetHeadEvent();
  return head ? head->GetStartersEvent(team) : nullptr;
}

// --- archive ---

void CTavrixPeriod::SerializeHeader(CArchive& archive) { SerializeEngineHeader(archive, true); }

void CTavrixPeriod::SerializeFields(CArchive& archive) {
  // The base's fields come before the period number in both directions; moving this call on one
  // side only would make reading and writing disagree.
  ITavrixEditableObject::SerializeFields(archive);
  if (archive.IsStoring())
    archive << m_nPeriodNum;
  else
    archive >> m_nPeriodNum;
}
