/*
 * Implements the event node, whose class value and team decide its label, which children it takes
 * and whether it counts as a line-up. Plays are linked and removed through the tree base, and
 * searches walk the sibling or child links directly. The game-in-progress methods do nothing here
 * and are there for derived classes to override. Comparison and the raw team id look at the exact
 * runtime class, so a derived event is not treated as a plain one.
 */
#include "engine/playbyplay/Event.h"

#include "engine/playbyplay/PbpGameData.h"
#include "engine/playbyplay/Segment.h"

VX_IMPLEMENT_SERIAL(CTavrixEvent, ITavrixEditableObject, platform::VERSIONABLE_SCHEMA | 40);

using platform::CArchive;

namespace {

// The newest event schema whose record has no class references.
constexpr uint32_t kLastBareSchema = 1;

// The one definition of a line-up, shared by the label-independent tests: accepting substitutes,
// being a starting line-up and the search for a team's starters.
bool IsLineupClass(int32_t eventClass) {
  return eventClass == kEventHomeStarters || eventClass == kEventVisitorStarters;
}

}  // namespace

CTavrixEvent* CTavrixEvent::Clone() const { return new CTavrixEvent(*this); }

std::string CTavrixEvent::GetString() const {
  switch (m_nEventClass) {
    case kEventDummy:
      return "Dummy Event";
    case kEventStartOfPlay:
      return "Start of a play";
    case kEventTimeOut:
      return "Time out";
    case kEventPenalty:
      return "Penalty";
    case kEventGameStatus:
      return "Change of game status";
    case kEventEndOfPeriod:
      return "End of period";
    case kEventEndOfCompetition:
      return "End of competition";
    case kEventSubstitutions:
      return "Substitutions";
    case kEventHomeStarters:
    case kEventVisitorStarters:
      return ITavrixPbpGameData::Get().GetTeamAbbr(m_team) + " starters";
    case kEventUnspecified:
      return "Unspecified event ";
  }
  // Reached by a value outside the enumeration, such as 10, which loading can bring in because it
  // casts the stored number without a range check.
  return " ";
}

int CTavrixEvent::GetPeriodNum() const {
  // The parent is cast to the general node class, so the number comes from its virtual
  // GetPeriodNum and not from a period class known here.
  const auto* period = dynamic_cast<const ITavrixEditableObject*>(GetParent());
  return period ? period->GetPeriodNum() : 0;
}

uint32_t CTavrixEvent::GetRawTeamID() const {
  // A derived event gives 0 even when its team is set, since the test is for equality of class and
  // not for derivation.
  return GetRuntimeClass() == VX_RUNTIME_CLASS(CTavrixEvent) ? m_team.GetValue() : 0;
}

int CTavrixEvent::AddSegment(CTavrixSegment* segment, CTavrixSegment* after) {
  return AddObject(segment, after);
}

int CTavrixEvent::CanAcceptPlays() const { return m_nEventClass == kEventStartOfPlay; }

int CTavrixEvent::CanAcceptSub() const {
  return m_nEventClass == kEventSubstitutions || IsLineupClass(m_nEventClass);
}

int CTavrixEvent::DeleteSegment(CTavrixSegment* segment) { return DeleteObject(segment); }

std::unique_ptr<ITavrixGIPRec> CTavrixEvent::GetNewGIPRec() const {
  return std::make_unique<ITavrixGIPRec>();
}

void CTavrixEvent::GetNextGIP(ITavrixGIPRec&) {}

CTavrixEvent* CTavrixEvent::GetStartersEvent(const TTmID& team) {
  // Goes forwards only, starting with this event, so a line-up placed earlier is missed. To cover
  // a whole period, start at its first event, as CTavrixPeriod::GetStartersEvent does.
  for (IQelLibEditableObject* object = this; object; object = object->GetNext()) {
    auto* event = dynamic_cast<CTavrixEvent*>(object);
    if (event && event->m_team == team && IsLineupClass(event->m_nEventClass)) return event;
  }
  return nullptr;
}

void CTavrixEvent::GetStartGIP(ITavrixGIPRec&) {}

int CTavrixEvent::HasSubs() const {
  for (IQelLibEditableObject* object = GetHeadChild(); object; object = object->GetNext()) {
    auto* play = dynamic_cast<const CTavrixSegment*>(object);
    if (play && play->IsNormalSub()) return 1;
  }
  return 0;
}

// Any child counts here, whatever its class.
int CTavrixEvent::NeedsSegments() const { return GetHeadChild() == nullptr; }

int CTavrixEvent::IsSimilar(const ITavrixEditableObject* other) const {
  const auto* event = dynamic_cast<const CTavrixEvent*>(other);
  // A null or a node of another kind fails the cast and gives 0. The comparison is virtual, so a
  // derived class's override is used.
  return event && *this == *event;
}

int CTavrixEvent::IsStartingLineup() const { return IsLineupClass(m_nEventClass); }

CTavrixEvent& CTavrixEvent::operator=(const CTavrixEvent& other) {
  // Only these two values are taken over. The target keeps its own children and place in the tree,
  // because the base's assignment is not called.
  m_nEventClass = other.m_nEventClass;
  m_team = other.m_team;
  return *this;
}

bool CTavrixEvent::operator==(const CTavrixEvent& other) const {
  return GetRuntimeClass() == other.GetRuntimeClass() && m_nEventClass == other.m_nEventClass &&
         m_team == other.m_team;
}

void CTavrixEvent::SetGIPRec(const ITavrixGIPRec&) {}

void CTavrixEvent::SetTeamid(const TTmID& team) {
  m_team = team;
  // Must follow the assignment: a line-up's text contains the team's abbreviation and would
  // otherwise be refreshed with the old team.
  UpdateObject();
}

CTavrixSegment* CTavrixEvent::GetHeadSegment() const {
  return dynamic_cast<CTavrixSegment*>(GetHeadChild());
}

CTavrixSegment* CTavrixEvent::GetTailSegment() const {
  return dynamic_cast<CTavrixSegment*>(GetTailChild());
}

// --- archive ---

void CTavrixEvent::SerializeHeader(CArchive& archive) {
  // Storing takes the engine form whatever schema was loaded. On loading, schema 2 takes it too,
  // while schema 1 goes straight to the tree node's header, because reading a reference that is
  // not in the record would shift everything after it.
  if (archive.IsStoring() || archive.GetObjectSchema() > kLastBareSchema)
    SerializeEngineHeader(archive, false);
  else
    IQelLibEditableObject::SerializeHeader(archive);
}

void CTavrixEvent::SerializeFields(CArchive& archive) {
  ITavrixEditableObject::SerializeFields(archive);
  if (archive.IsStoring()) {
    archive << static_cast<int32_t>(m_nEventClass) << m_team.GetValue();
  } else {
    int32_t eventClass;
    uint32_t team;
    // The order, class value and then team, and the 32-bit widths must match the storing branch.
    archive >> eventClass >> team;
    m_nEventClass = static_cast<eEventClass>(eventClass);
    m_team = TTmID(team);
  }
}
