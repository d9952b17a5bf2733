/*
 * Keeps a soccer play's own state beside the engine play's and answers questions that need the
 * rest of the game. The flag setters turn play codes into the play's counters; GetGIPRec runs
 * them, and SumOfGame adds the results along the tree to give running scores. The goalkeeper
 * lookups and CountGoals go through parents and siblings, so they need a play that already hangs
 * in an event of a period. Copying, comparing and archiving each do the engine part first and the
 * soccer part second, and a new field has to join all three.
 */
#include "soccer/sport/play/SocSegment.h"

#include "engine/foundation/types/ActiveTeam.h"
#include "engine/playbyplay/Event.h"
#include "engine/playbyplay/PbpGameData.h"
#include "soccer/sport/play/SocClock.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/SocPlayDescription.h"

VX_IMPLEMENT_SERIAL(CVXSocSegment, CTavrixSegment, platform::VERSIONABLE_SCHEMA | 2);

using platform::CArchive;

namespace {

// Null gives false, because dynamic_cast of a null pointer is null. GetGoalkeeperInGoal relies on
// this when the first event has no next sibling.
bool IsStartingLineup(const IQelLibEditableObject* node) {
  const auto* event = dynamic_cast<const CTavrixEvent*>(node);
  return event && event->IsStartingLineup();
}

// The team comes from the game data for the player, not from the team stored in a play.
TTmID TeamOf(const TPlrID& player) { return ITavrixPbpGameData::Get().GetPlayerTeam(player); }

// The root of the tree that holds the node (the node itself when detached).
IQelLibEditableObject* RootOf(const IQelLibEditableObject* node) {
  auto* root = const_cast<IQelLibEditableObject*>(node);
  while (root->GetParent()) root = root->GetParent();
  return root;
}

// Calls visit(event, play) for every soccer play of the game that holds
// `node`, in document order: periods, their events, the events' plays.
template <class Visit>
void ForEachPlayOfGame(const IQelLibEditableObject* node, Visit visit) {
  // The root's children are taken as periods, so a detached play, being its own root, is not
  // itself visited. SumOfGame differs here, as it begins with the root object.
  for (IQelLibEditableObject* period = RootOf(node)->GetHeadChild(); period;
       period = period->GetNext())
    for (IQelLibEditableObject* child = period->GetHeadChild(); child; child = child->GetNext()) {
      auto* event = dynamic_cast<CTavrixEvent*>(child);
      if (!event) continue;
      for (IQelLibEditableObject* leaf = event->GetHeadChild(); leaf; leaf = leaf->GetNext())
        if (auto* play = dynamic_cast<CVXSocSegment*>(leaf)) visit(*event, *play);
    }
}

}  // namespace

CVXSocSegment::CVXSocSegment() : CVXSocSegment(nullptr, SOC_PLAY_DUMMY, SOC_SUB_NONE, 0) {}

CVXSocSegment::CVXSocSegment(const TPlrIDArray* players, int32_t playType, int32_t subPlayType,
                             const TTime& clock)
    : CTavrixSegment(players, TPlayTuple(playType, subPlayType)), m_time(clock) {}

CVXSocSegment::CVXSocSegment(const TPlrIDArray* players, int32_t playType, int32_t subPlayType,
                             int32_t seconds)
    : CVXSocSegment(players, playType, subPlayType, TTime(seconds)) {}

CVXSocSegment::CVXSocSegment(const TTmID& team, int32_t playType, int32_t subPlayType,
                             int32_t seconds)
    : CTavrixSegment(team, TPlayTuple(playType, subPlayType)), m_time(seconds) {
  FillPlayerArray(kPlayerSlots);
}

CVXSocSegment& CVXSocSegment::operator=(const CVXSocSegment& other) {
  CTavrixSegment::operator=(other);
  CopySoccerPart(other);
  return *this;
}

// Reached when the left side is used through the engine type. The cast looks at the real type of
// the source, so a soccer play behind an engine reference still brings its clock, flags, note and
// goal link.
CTavrixSegment& CVXSocSegment::operator=(const CTavrixSegment& other) {
  CTavrixSegment::operator=(other);
  if (const auto* play = dynamic_cast<const CVXSocSegment*>(&other)) CopySoccerPart(*play);
  return *this;
}

void CVXSocSegment::CopySoccerPart(const CVXSocSegment& other) {
  m_time = other.m_time;
  m_gip = other.m_gip;
  m_sText = other.m_sText;
  m_nGoalID = other.m_nGoalID;
}

// The engine parts must match before the soccer fields count. Against a play that is not a soccer
// play the engine's answer stands alone, since there is no clock or note to compare.
bool CVXSocSegment::operator==(const CTavrixSegment& other) const {
  if (!CTavrixSegment::operator==(other)) return false;
  const auto* play = dynamic_cast<const CVXSocSegment*>(&other);
  if (!play) return true;
  return m_time == play->m_time && m_gip == play->m_gip && m_nGoalID == play->m_nGoalID &&
         m_sText == play->m_sText;
}

// The caller owns the result. The goal link is copied too, so the clone names the same GOALS row
// as this play.
CVXSocSegment* CVXSocSegment::Clone() const {
  auto* clone = new CVXSocSegment;
  *clone = *this;
  return clone;
}

std::string CVXSocSegment::GetString() const { return UVXSocPlayDescription::Describe(*this); }

int CVXSocSegment::IsNormalSub() const {
  return GetPlayType() == SOC_PLAY_SUBSTITUTION || GetPlayType() == SOC_PLAY_STARTER;
}

int CVXSocSegment::IsNullPlay() const {
  return GetPlayType() == SOC_PLAY_END_OF_PERIOD || GetPlayType() == SOC_PLAY_END_OF_COMPETITION;
}

std::string CVXSocSegment::GetClockText() const {
  // The conversion changes its argument in place, so it works on a copy and the stored elapsed
  // time stays as it is.
  TTime clock = m_time;
  if (!UVXSocClock::CountsUp())
    UVXSocClock::ConvertClockTime(clock, UVXSocClock::kStoredToShown, GetPeriodNum());
  return clock.GetFormattedTime(':');
}

// --- game-in-progress flags ---

TTmID CVXSocSegment::GetPlayer0Team() const { return TeamOf(GetPlayer(0)); }

// Writes 1 instead of adding, so running a setter again on the same play leaves the counter at 1.
void CVXSocSegment::SetFlag(GIPRec::eCounter counter, const TTmID& team) {
  if (team == GActiveTeam::GetHomeTMID())
    m_gip.SetHome(counter, 1);
  else
    m_gip.SetVisitor(counter, 1);
}

int CVXSocSegment::SetCornerKickFlag() {
  if (GetPlayType() != SOC_PLAY_CORNER_KICK) return 0;
  SetFlag(GIPRec::kCornerKicks, GetPlayer0Team());
  return 1;
}

int CVXSocSegment::SetFoulFlag() {
  // A card counts as a foul as well, so a carded player's team gets the fouls flag without a
  // separate foul play.
  if (GetPlayType() != SOC_PLAY_FOUL && GetPlayType() != SOC_PLAY_CARD) return 0;
  SetFlag(GIPRec::kFouls, GetPlayer0Team());
  return 1;
}

int CVXSocSegment::SetOffsideFlag() {
  if (GetPlayType() != SOC_PLAY_OFFSIDE) return 0;
  SetFlag(GIPRec::kOffsides, GetPlayer0Team());
  return 1;
}

// Asking for the team also sets the goals flag, which is why the method is not const. GetGIPRec
// calls it for that effect and ignores the result.
TTmID CVXSocSegment::GetScoringTeam() {
  if (!IsSocGoalSubPlay(GetSubPlayType())) return TTmID();
  TTmID team = GetTMID();
  if (!team.IsValid()) return TTmID();
  SetFlag(GIPRec::kGoals, team);
  return team;
}

GIPRec CVXSocSegment::GetGIPRec() {
  SetFoulFlag();
  SetCornerKickFlag();
  SetOffsideFlag();
  GetScoringTeam();
  return m_gip;
}

// --- walks over the game ---

TPlrID CVXSocSegment::GetGoalkeeperInGoal(const TTmID& team) const {
  const auto* ownEvent = dynamic_cast<const CTavrixEvent*>(GetParent());
  if (!ownEvent) return TPlrID();
  const IQelLibEditableObject* first = ownEvent;
  while (first->GetPrev()) first = first->GetPrev();
  // Both line-ups must open the period, or the goalkeepers at its start are unknown and no answer
  // is given.
  if (!IsStartingLineup(first) || !IsStartingLineup(first->GetNext())) return TPlrID();

  TPlrID goalkeeper;
  // Each match overwrites the one before, so the latest goalkeeper wins: starter 5 replaced by 12
  // in an earlier event gives 12. The walk stops before this play's own event, so a change entered
  // in that same event does not count.
  for (const IQelLibEditableObject* event = first; event && event != ownEvent;
       event = event->GetNext())
    for (const IQelLibEditableObject* leaf = event->GetHeadChild(); leaf; leaf = leaf->GetNext()) {
      const auto* play = dynamic_cast<const CTavrixSegment*>(leaf);
      if (play && play->GetSubPlayType() == SOC_SUB_POS_GOALKEEPER &&
          TeamOf(play->GetPlayer(0)) == team)
        goalkeeper = play->GetPlayer(0);
    }
  return goalkeeper;
}

bool CVXSocSegment::IsLineupOrSubstitution(const CTavrixEvent& event) {
  return event.IsStartingLineup() || event.GetEventType() == kEventSubstitutions;
}

// The list is emptied first and Member keeps out repeats, so a goalkeeper who starts two periods
// is counted once.
int CVXSocSegment::CollectGoalkeepers(const TTmID& team, TPlrIDArray& goalkeepers) const {
  goalkeepers.RemoveAll();
  ForEachPlayOfGame(this, [&](const CTavrixEvent& event, const CVXSocSegment& play) {
    if (IsLineupOrSubstitution(event) && play.GetSubPlayType() == SOC_SUB_POS_GOALKEEPER &&
        play.GetTMID() == team && !goalkeepers.Member(play.GetPlayer(0)))
      goalkeepers.Add(play.GetPlayer(0));
  });
  return goalkeepers.GetSize();
}

void CVXSocSegment::CountGoals() {
  int32_t home = 0, visitor = 0;
  ForEachPlayOfGame(this, [&](const CTavrixEvent&, CVXSocSegment& play) {
    TTmID team = play.GetScoringTeam();
    if (!team.IsValid()) return;
    if (team == GActiveTeam::GetHomeTMID())
      ++home;
    else
      ++visitor;
  });
  // Counted apart: the walk also sets this play's own goal flag when it is a goal.
  m_gip.SetHome(GIPRec::kGoals, home);
  m_gip.SetVisitor(GIPRec::kGoals, visitor);
}

// Flags are worked out afresh for each play passed, so the sum follows the current codes. If
// `last` is not met on the way, the walk runs to the end of the game.
GIPRec CVXSocSegment::SumOfGame(const IQelLibEditableObject* node, const CTavrixSegment* last) {
  GIPRec sum;
  for (IQelLibEditableObject* object = RootOf(node); object; object = object->GetNextObject()) {
    auto* play = dynamic_cast<CVXSocSegment*>(object);
    if (!play) continue;
    GIPRec flags = play->GetGIPRec();
    // The end of the game holds the game's goal totals (CountGoals), which
    // the goal plays have already counted.
    if (play->GetPlayType() == SOC_PLAY_END_OF_COMPETITION) {
      // Clears the goals in the local copy only; the play keeps its totals. With a 2-1 game the
      // goal plays have already given 2-1, and adding the end play's 2-1 would make it 4-2.
      flags.SetHome(GIPRec::kGoals, 0);
      flags.SetVisitor(GIPRec::kGoals, 0);
    }
    sum += flags;
    // Tested after the addition, so `last` itself is included.
    if (play == last) break;
  }
  return sum;
}

// --- archive ---

void CVXSocSegment::SerializeHeader(CArchive& archive) {
  archive.SerializeClass(VX_RUNTIME_CLASS(CTavrixSegment));
  CTavrixSegment::SerializeHeader(archive);
}

void CVXSocSegment::SerializeFields(CArchive& archive) {
  CTavrixSegment::SerializeFields(archive);
  if (archive.IsStoring()) {
    // The order written here is the record format, and the loading half below must read the same
    // fields in the same order.
    archive << kRecordVersion << GetPlayHours() << GetPlayMinutes() << GetPlaySeconds();
    m_time.Serialize(archive);
    m_gip.Serialize(archive);
    archive << m_nGoalID << m_sText;
    return;
  }
  int32_t version;
  archive >> version;
  if (version != 1 && version != 2) return;  // an unknown record keeps its constructed values
  // Version 1 records have no entry time, so reading goes straight on to the clock; trying to read
  // hours there would shift every later field.
  if (version == 2) {
    int32_t hours, minutes, seconds;
    archive >> hours >> minutes >> seconds;
    SetPlayHours(hours);
    SetPlayMinutes(minutes);
    SetPlaySeconds(seconds);
  }
  m_time.Serialize(archive);
  m_gip.Serialize(archive);
  archive >> m_nGoalID >> m_sText;
}
