/*
 * Works out who is on the field and what the counters are from the tree itself. The players come
 * from replaying the line-ups and substitutions of the period up to the event. The counters after
 * an event are a sum over the game's plays, except for a line-up, which takes them from the end of
 * an earlier period. Only the counters at the start, m_gip, are kept in the event, so a change has
 * to be pushed along the following events, which SetGIPRec and PassGIPToNext do.
 */
#include "soccer/sport/game/SocEvent.h"

#include "engine/foundation/types/ActiveTeam.h"
#include "engine/playbyplay/PbpGameData.h"
#include "engine/playbyplay/Period.h"
#include "soccer/sport/game/GameTables.h"
#include "soccer/sport/game/SocPlrIDArray.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/SocSegment.h"

VX_IMPLEMENT_SERIAL(CVXSocEvent, CTavrixEvent, platform::VERSIONABLE_SCHEMA | 1);

using platform::CArchive;

namespace {

// A GIPRec takes the counters; any other record is assigned through its class.
void Assign(ITavrixGIPRec& target, const GIPRec& counters) {
  if (auto* gip = dynamic_cast<GIPRec*>(&target))
    *gip = counters;
  else
    target = static_cast<const ITavrixGIPRec&>(counters);
}

// Starters join the list; a substitution puts its incoming player (player 0)
// in the place of the outgoing one (player 1), or adds him.
void ApplyLineupPlays(const IQelLibEditableObject& event, const TTmID& team,
                      CVXSocPlrIDArray& players) {
  // The plays are applied in tree order, since a later substitution may replace a player whom an
  // earlier one brought on.
  for (const IQelLibEditableObject* leaf = event.GetHeadChild(); leaf; leaf = leaf->GetNext()) {
    const auto* play = dynamic_cast<const CTavrixSegment*>(leaf);
    if (!play || play->GetTMID() != team) continue;
    if (play->GetPlayType() == SOC_PLAY_STARTER)
      players.Add(play->GetPlayer(0));
    else if (play->GetPlayType() == SOC_PLAY_SUBSTITUTION)
      players.ReplaceOrAppend(play->GetPlayer(0), play->GetPlayer(1));
  }
}

}  // namespace

CVXSocEvent::CVXSocEvent(eEventClass eventClass, int32_t group, const TTmID& team)
    : CTavrixEvent(eventClass, team), m_nGroup(group) {}

CVXSocEvent* CVXSocEvent::Clone() const { return new CVXSocEvent(*this); }

int CVXSocEvent::AddObject(IQelLibEditableObject* child, IQelLibEditableObject* after) {
  const auto* play = dynamic_cast<const CVXSocSegment*>(child);
  if (!play) return 0;
  if (!IsStartingLineup()) return CTavrixEvent::AddObject(child, after);

  // The count is taken before the play is added: with ten starters an eleventh is accepted, with
  // eleven the next is refused.
  if (NumberOfSegments() >= kMaxStarters || play->GetTMID() != GetTeamid()) return 0;
  for (const IQelLibEditableObject* leaf = GetHeadChild(); leaf; leaf = leaf->GetNext()) {
    const auto* starter = dynamic_cast<const CTavrixSegment*>(leaf);
    if (starter && starter->GetSubIn() == play->GetSubIn()) return 0;
  }
  return CTavrixEvent::AddObject(child, after);
}

std::string CVXSocEvent::GetString() const {
  switch (GetEventType()) {
    case kEventTimeOut:
      return "Timeout";
    case kEventEndOfPeriod:
      return "End of Period";
    case kEventEndOfCompetition:
      return "End of Competition";
    case kEventSubstitutions:
      return "Substitution";
    case kEventHomeStarters:
    case kEventVisitorStarters:
      return "Starting for " + ITavrixPbpGameData::Get().GetTeamAbbr(GetTeamid());
    default:
      return "Plays";
  }
}

int CVXSocEvent::SetStats(int sign) {
  // An ordinary event that is already applied has nothing left to do. Line-ups and substitutions
  // go on, so that the marks are renewed when their plays have changed.
  if (!CVXSocSegment::IsLineupOrSubstitution(*this) && GetStatsSet() && sign > 0) return 1;

  IVXSocGameTables& tables = IVXSocGameTables::Get();
  // Applying the end of the game stores status 0, and taking it back stores status 1.
  if (IsEndOfCompetition()) {
    if (sign > 0)
      tables.SetStatusAndSaveRecord(0);
    else if (sign < 0)
      tables.SetStatusAndSaveRecord(1);
  }
  // All marks are cleared first, so a player who has gone off does not keep his. A team whose list
  // is empty or longer than eleven then gets no marks.
  tables.ClearInGame();
  for (const TTmID& team : {GActiveTeam::GetHomeTMID(), GActiveTeam::GetVisitorTMID()}) {
    CVXSocPlrIDArray players;
    if (GetPlayersOnField(team, players)) players.MarkInGame();
  }
  return CTavrixEvent::SetStats(sign);
}

int CVXSocEvent::CanAcceptPlays() const {
  return GetEventType() < kEventTimeOut || GetEventType() > kEventVisitorStarters;
}

std::unique_ptr<ITavrixGIPRec> CVXSocEvent::GetNewGIPRec() const {
  return std::make_unique<GIPRec>();
}

bool CVXSocEvent::GetPlayersOnField(const TTmID& team, CVXSocPlrIDArray& players) const {
  // No line-up is read at the end of a period, so the empty list that SetStats passes in marks
  // nobody.
  if (IsEndOfPeriod()) {
    players.ZeroPlayers();
    return true;
  }
  // An event that does not hang in a period has no line-ups to replay.
  const auto* period = dynamic_cast<const CTavrixPeriod*>(GetParent());
  if (!period) return false;
  // The replay stops at this event, so substitutions made later do not count. Its own plays are
  // applied below only when it is a line-up or a substitution.
  for (const IQelLibEditableObject* event = period->GetHeadChild(); event && event != this;
       event = event->GetNext())
    ApplyLineupPlays(*event, team, players);
  if (CVXSocSegment::IsLineupOrSubstitution(*this))
    ApplyLineupPlays(*this, team, players);
  return players.GetSize() >= 1 && players.GetSize() <= kMaxStarters;
}

// --- game-in-progress counters ---

GIPRec CVXSocEvent::LineupStart() const {
  // The search starts at the period before this one; without a parent or an earlier period the
  // counters are zero.
  const IQelLibEditableObject* period = GetParent() ? GetParent()->GetPrev() : nullptr;
  for (; period; period = period->GetPrev()) {
    auto* last = dynamic_cast<CTavrixEvent*>(period->GetTailChild());
    // A period without events ends the search, and the counters are zero.
    if (!last) break;
    // A period of line-ups only starts where the period before it ended.
    if (last->IsStartingLineup()) continue;
    GIPRec counters;
    last->GetNextGIP(counters);
    return counters;
  }
  return GIPRec();
}

GIPRec CVXSocEvent::SumOfGame(const CTavrixSegment* last) const {
  return CVXSocSegment::SumOfGame(this, last);
}

GIPRec CVXSocEvent::NextCounters(std::optional<GIPRec>* gameTotal) {
  // A line-up must be handled before the shared sum is looked at, because its counters stop at an
  // earlier period and must not be stored as the game's total.
  if (IsStartingLineup()) return LineupStart();
  if (!gameTotal) return SumOfGame(nullptr);
  if (!*gameTotal) *gameTotal = SumOfGame(nullptr);
  return **gameTotal;
}

void CVXSocEvent::GetNextGIP(ITavrixGIPRec& gip) { Assign(gip, NextCounters()); }

void CVXSocEvent::GetStartGIP(ITavrixGIPRec& gip) { Assign(gip, m_gip); }

void CVXSocEvent::GetGIPThrough(ITavrixGIPRec& gip, const CTavrixSegment* play) {
  // For a line-up the given play makes no difference: its counters are the same through any of its
  // plays.
  Assign(gip, IsStartingLineup() ? LineupStart() : SumOfGame(play));
}

void CVXSocEvent::SetGIPRec(const ITavrixGIPRec& gip) {
  // A record of another type leaves m_gip as it is, but the events that follow are still brought
  // up to date.
  if (const auto* counters = dynamic_cast<const GIPRec*>(&gip)) m_gip = *counters;
  // Handing the counters on changes no play, so the game's sum that every
  // event but a line-up ends at is made once.
  std::optional<GIPRec> gameTotal;
  CVXSocEvent* event = this;
  while (auto* next = dynamic_cast<CTavrixEvent*>(event->GetNext())) {
    const GIPRec after = event->NextCounters(&gameTotal);
    auto* soccerNext = dynamic_cast<CVXSocEvent*>(next);
    // An event of another class takes the counters through its own SetGIPRec and carries on from
    // there, so this loop ends.
    if (!soccerNext) {
      GIPRec start;
      next->GetStartGIP(start);
      if (start != after) next->SetGIPRec(after);
      break;
    }
    // An event that already starts with these counters stops the walk, and those behind it are
    // left untouched.
    if (soccerNext->m_gip == after) break;
    soccerNext->m_gip = after;
    event->UpdateObject();
    event = soccerNext;
  }
  // The loop updates each event it moves on from, and this call updates the one it stopped at,
  // whichever way it ended.
  event->UpdateObject();
}

void CVXSocEvent::PassGIPToNext() {
  // The last event of a period has no next one and hands nothing on, but it is still updated.
  if (auto* next = dynamic_cast<CTavrixEvent*>(GetNext())) next->SetGIPRec(NextCounters());
  UpdateObject();
}

// --- archive ---

void CVXSocEvent::SerializeHeader(CArchive& archive) {
  archive.SerializeClass(VX_RUNTIME_CLASS(CTavrixEvent));
  CTavrixEvent::SerializeHeader(archive);
}

void CVXSocEvent::SerializeFields(CArchive& archive) {
  CTavrixEvent::SerializeFields(archive);
  if (archive.IsStoring()) {
    archive << kRecordVersion << m_nGroup;
    return;
  }
  int32_t version;
  archive >> version;
  // With a different version the group is not read and m_nGroup keeps the value it had.
  if (version == kRecordVersion) archive >> m_nGroup;
}
