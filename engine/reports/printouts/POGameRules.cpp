/*
 * Decides which games a team or conference lists and which of those a selection rule picks. The
 * functions keep no state: the caller checks the chooser with IsValid, filters with IsListed, and
 * passes listed games to Selects, which does not repeat that test.
 */
#include "engine/reports/printouts/POGameRules.h"

#include <algorithm>

#include "engine/database/competitions/CompRec.h"

namespace {

constexpr uint32_t kNonConferenceType = 2;

bool Contains(const std::vector<uint32_t>& teams, uint32_t team) {
  return std::find(teams.begin(), teams.end(), team) != teams.end();
}

}  // namespace

int UTavrixPOGameRules::EffectiveRule(int rule, bool conferenceMode) {
  // Both -1 and 7 become All. Other, 6, passes through and selects nothing in Selects.
  if (rule < kAll || rule > kOther) return kAll;
  if (conferenceMode && (rule == kHome || rule == kAway)) return kAll;
  return rule;
}

bool UTavrixPOGameRules::IsValid(const SChooser& chooser, uint32_t conferenceId) {
  // The conference id comes separately, as the chooser holds only the teams.
  return chooser.m_bConference ? conferenceId != 0 : chooser.m_nTeam != 0;
}

bool UTavrixPOGameRules::IsListed(const SChooser& chooser, const CTavrixDBCompRec& game) {
  if (chooser.m_bConference)
    return Contains(chooser.m_conferenceTeams, game.GetHomeTMID()) ||
           Contains(chooser.m_conferenceTeams, game.GetVisitorTMID());
  return chooser.m_nTeam == game.GetHomeTMID() || chooser.m_nTeam == game.GetVisitorTMID();
}

bool UTavrixPOGameRules::Selects(int rule, const SChooser& chooser, const CTavrixDBCompRec& game) {
  // A game at the visitor's place swaps the roles: team 7 recorded as visitor then counts as home.
  const bool reversed = game.GetLocation() == CTavrixDBCompRec::LOC_VISITOR;
  const bool neutral = game.GetLocation() == CTavrixDBCompRec::LOC_NEUTRAL;
  const bool home = chooser.m_nTeam == game.GetHomeTMID();
  const bool visitor = chooser.m_nTeam == game.GetVisitorTMID();
  switch (EffectiveRule(rule, chooser.m_bConference)) {
    case kAll:
      return true;
    case kHome:
      return (home && !neutral && !reversed) || (visitor && reversed);
    case kAway:
      return (visitor && !neutral && !reversed) || (home && reversed);
    case kNeutral:
      return neutral;
    case kConference:
      // For a single team the competition type alone decides.
      return game.GetCompTypeID() == CTavrixDBCompRec::kConferenceCompType &&
             (!chooser.m_bConference || (Contains(chooser.m_conferenceTeams, game.GetHomeTMID()) &&
                                         Contains(chooser.m_conferenceTeams, game.GetVisitorTMID())));
    case kNonConference:
      return game.GetCompTypeID() == kNonConferenceType;
    default:
      return false;
  }
}
