/*
 * Works out who is on the field at a given play and passes edited line-ups on to the mediator.
 * Open picks starters or substitutions and the clock text, then CollectPlayers replays the period
 * into m_visitor and m_home. GetRows turns these into grid rows, and Accept checks the edited
 * rows, compares them with the same two line-ups and hands them over. Open therefore comes first,
 * and once per object, as reading the starters appends to the line-ups.
 */
#include "soccer/sport/substitution/SocSubstitution.h"

#include <algorithm>
#include <set>

#include "engine/foundation/types/ActiveTeam.h"
#include "engine/foundation/types/Time.h"
#include "engine/playbyplay/Event.h"
#include "engine/playbyplay/PbpGameData.h"
#include "engine/playbyplay/Period.h"
#include "engine/playbyplay/mediator/GameInProgressBar.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"
#include "soccer/sport/mediator/SocPlaybyPlayMediator.h"
#include "soccer/sport/play/SocClock.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/SocSegment.h"
#include "soccer/sport/substitution/SocSubsRoster.h"

namespace {

int32_t JerseyOf(const TPlrID& player) { return platform::AtoI(ITavrixPbpGameData::Get().GetJerseyNumber(player)); }

bool IsGoalie(const std::string& position) { return platform::EqualsNoCase(position, CVXSocSubstitution::kGoalie); }

// By jersey, equal jerseys in their order; the first goalkeeper in front.
void SortForGrid(CVXSocLineup& players) {
  // The sort has to be stable to keep players with equal jerseys in the order they were collected.
  std::stable_sort(players.begin(), players.end(),
                   [](const SVXSocLineupEntry& a, const SVXSocLineupEntry& b) { return a.m_nJersey < b.m_nJersey; });
  const auto goalie = std::find_if(players.begin(), players.end(),
                                   [](const SVXSocLineupEntry& entry) { return IsGoalie(entry.m_sPosition); });
  // Moves the goalkeeper to the front and keeps the others in order: 4, 7, 9 (goalkeeper), 11
  // becomes 9, 4, 7, 11. Without a goalkeeper the range stays as it is, and the end iterator is
  // not advanced.
  std::rotate(players.begin(), goalie, goalie == players.end() ? goalie : goalie + 1);
}

// Rows 0 to 10 with a valid player.
CVXSocLineup FilledRows(const SVXSocLineupRows& rows) {
  // Empty rows are dropped and the rest close up, so a gap in the grid makes no difference to the
  // checks built on this.
  CVXSocLineup filled;
  for (size_t i = 0; i < rows.m_rows.size() && i < size_t(CVXSocSubstitution::kRows); ++i)
    if (rows.m_rows[i].m_player.IsValid()) filled.push_back(rows.m_rows[i]);
  return filled;
}

bool HasDuplicatePlayer(const SVXSocLineupRows& rows) {
  std::set<uint32_t> seen;
  for (const SVXSocLineupEntry& entry : FilledRows(rows))
    if (!seen.insert(entry.m_player.GetValue()).second) return true;
  return false;
}

bool HasOneGoalie(const SVXSocLineupRows& rows) {
  const CVXSocLineup filled = FilledRows(rows);
  return std::count_if(filled.begin(), filled.end(),
                       [](const SVXSocLineupEntry& entry) { return IsGoalie(entry.m_sPosition); }) == 1;
}

}  // namespace

CVXSocSubstitution::CVXSocSubstitution(CVXSocPlaybyPlayMediator& mediator, CTavrixPeriod* period,
                                       CVXSocSegment* selected)
    : m_mediator(mediator), m_pPeriod(period), m_pSelected(selected) {}

// Without any starters the dialog enters them, whatever is selected; otherwise only a selected
// starter play leads there.
void CVXSocSubstitution::Open() {
  m_bEditing = m_pSelected != nullptr;
  m_bStarters = !m_mediator.HaveStarters() || (m_pSelected && m_pSelected->GetPlayType() == SOC_PLAY_STARTER);

  if (m_pSelected) {
    TTime shown = m_pSelected->GetTime();
    // Works on a copy, so the time stored in the play does not change.
    if (!UVXSocClock::CountsUp())
      UVXSocClock::ConvertClockTime(shown, UVXSocClock::kStoredToShown, m_pSelected->GetPeriodNum());
    m_sClock = shown.GetFormattedTime(':');
  } else {
    const ITavrixGameInProgressBar* bar = m_mediator.GetGIPDialog();
    m_sClock = bar ? bar->GetClockText() : std::string();
  }

  // A new starting line-up starts with empty grids.
  if (m_bStarters && !m_bEditing) return;
  CollectPlayers();
  SortForGrid(m_visitor);
  SortForGrid(m_home);
}

std::string CVXSocSubstitution::GetTitle() const { return m_bStarters ? "Starters" : "Substitutions"; }

TTmID CVXSocSubstitution::GetVisitor() const { return GActiveTeam::GetVisitorTMID(); }
TTmID CVXSocSubstitution::GetHome() const { return GActiveTeam::GetHomeTMID(); }

// A team that is not the home team counts as the visitor.
CVXSocLineup& CVXSocSubstitution::TeamPlayers(const TTmID& team) { return team == GetHome() ? m_home : m_visitor; }

void CVXSocSubstitution::NoteReached(const CTavrixSegment* play) {
  // With nothing selected the flag stays 0, and CollectPlayers walks the whole period.
  if (play && play == m_pSelected) m_bReached = 1;
}

// Needs the period to begin with two starting line-up events. If the first is missing both
// line-ups stay empty; if only the second is missing, just one team is filled. A play selected in
// either line-up stops the walk before the first later event.
void CVXSocSubstitution::CollectPlayers() {
  m_bReached = 0;
  CTavrixEvent* first = m_pPeriod ? m_pPeriod->GetHeadEvent() : nullptr;
  if (!first || !first->IsStartingLineup()) return;
  ReadStarters(*first);
  auto* second = dynamic_cast<CTavrixEvent*>(first->GetNext());
  if (!second || !second->IsStartingLineup()) return;
  ReadStarters(*second);

  // The walk ends after the event that holds the selected play.
  for (auto* event = dynamic_cast<CTavrixEvent*>(second->GetNext()); event && !m_bReached;
       event = dynamic_cast<CTavrixEvent*>(event->GetNext())) {
    const bool substitutions = event->GetEventType() == kEventSubstitutions;
    for (CTavrixSegment* play = event->GetHeadSegment(); play; play = dynamic_cast<CTavrixSegment*>(play->GetNext())) {
      auto* soccerPlay = dynamic_cast<CVXSocSegment*>(play);
      if (substitutions && soccerPlay && soccerPlay->GetPlayType() == SOC_PLAY_SUBSTITUTION)
        ApplySubstitution(*soccerPlay);
      // Noted after the play is applied, and the flag is tested only between events, so the
      // selected substitution and the others of its event all count.
      NoteReached(play);
    }
  }
}

void CVXSocSubstitution::ReadStarters(const CTavrixEvent& lineup) {
  CVXSocLineup& players = TeamPlayers(lineup.GetTeamid());
  for (const CTavrixSegment* play = lineup.GetHeadSegment(); play; play = dynamic_cast<const CTavrixSegment*>(play->GetNext())) {
    const TPlrID player = play->GetPlayer(0);
    players.push_back({player, CVXSocSegment::GetPositionCode(play->GetSubPlayType()), JerseyOf(player)});
    NoteReached(play);
  }
}

void CVXSocSubstitution::ApplySubstitution(const CVXSocSegment& play) {
  const TPlrID incoming = play.GetSubIn();
  const TPlrID outgoing = play.GetSubOut();
  const ITavrixPbpGameData& game = ITavrixPbpGameData::Get();
  // Either player is enough to tell the team, as a substitution may lack the incoming or the
  // outgoing one.
  const bool home = game.GetPlayerTeam(incoming) == GetHome() || game.GetPlayerTeam(outgoing) == GetHome();
  CVXSocLineup& players = home ? m_home : m_visitor;
  const std::string position = CVXSocSegment::GetPositionCode(play.GetSubPlayType());
  const auto out = std::find_if(players.begin(), players.end(),
                                [&](const SVXSocLineupEntry& entry) { return entry.m_player == outgoing; });
  // The incoming player takes over the place of the outgoing one, or joins at the end if that
  // player is not in the line-up. With nobody coming in, the team gets one player shorter.
  if (out == players.end()) {
    players.push_back({incoming, position, JerseyOf(incoming)});
  } else if (incoming.IsValid()) {
    *out = {incoming, position, JerseyOf(incoming)};
  } else {
    players.erase(out);
  }
}

CVXSocSubstitution::Rows CVXSocSubstitution::DefaultRows() {
  Rows rows(kRows, SRow{"", "", CVXSocSubsRoster::kNoPlayer, TPlrID()});
  rows[0].m_sPosition = kGoalie;
  return rows;
}

CVXSocSubstitution::Rows CVXSocSubstitution::GetRows(const TTmID& team) const {
  const CVXSocLineup& players = team == GetHome() ? m_home : m_visitor;
  Rows rows = DefaultRows();
  for (size_t i = 0; i < players.size() && i < rows.size(); ++i) {
    // Number and name come fresh from the season's record, while the line-up supplies the player
    // and the position.
    const CVXSocSubsRoster::SPlayer shown = CVXSocSubsRoster::Read(players[i].m_player);
    // Row 0 is always shown as the goalkeeper's, which fits the order SortForGrid leaves.
    rows[i] = {i == 0 ? std::string(kGoalie) : players[i].m_sPosition, shown.m_sJersey, shown.m_sName, shown.m_id};
  }
  return rows;
}

// Compares in row order, so two players who swap rows count as a change even though the same
// players remain. A different number of players does too.
bool CVXSocSubstitution::Differs(const SVXSocLineupRows& rows, const CVXSocLineup& shown) const {
  const CVXSocLineup filled = FilledRows(rows);
  CVXSocLineup before;
  std::copy_if(shown.begin(), shown.end(), std::back_inserter(before),
               [](const SVXSocLineupEntry& entry) { return entry.m_player.IsValid(); });
  return !std::equal(filled.begin(), filled.end(), before.begin(), before.end(),
                     [](const SVXSocLineupEntry& a, const SVXSocLineupEntry& b) {
                       return a.m_player == b.m_player && a.m_sPosition == b.m_sPosition && a.m_nJersey == b.m_nJersey;
                     });
}

// Returns 0 after a message if a check fails, before anything reaches the mediator. Each team is
// checked for duplicates by itself.
int CVXSocSubstitution::Accept(const SVXSocLineupRows& visitor, const SVXSocLineupRows& home,
                               const std::string& clockText) {
  for (const SVXSocLineupRows* rows : {&visitor, &home}) {
    if (HasDuplicatePlayer(*rows)) {
      platform::ShowMessage(kDuplicatePlayer);
      return 0;
    }
  }
  // An empty grid has no goalkeeper and is refused here as well.
  if (!HasOneGoalie(visitor) || !HasOneGoalie(home)) {
    platform::ShowMessage(kGoalieCount);
    return 0;
  }
  // Set before the mediator is called. For a new starting line-up the stored line-ups are empty
  // and each grid has at least its goalkeeper, so it always counts as changed.
  m_bChanged = Differs(visitor, m_visitor) || Differs(home, m_home);
  // The clock text plays no part for starters; only substitutions are given a time.
  if (m_bStarters) return m_mediator.ApplyStartersFromDialog(visitor, home, m_bEditing, m_pPeriod) ? 1 : 0;
  return m_mediator.ApplySubstitutionsFromDialog(visitor, home, m_bEditing, m_pPeriod, m_pSelected,
                                                 TTime(clockText, 0))
             ? 1
             : 0;
}
