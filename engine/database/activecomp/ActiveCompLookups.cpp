// The open game's look-ups: typed jerseys, the held records, the change
// broadcast, and what the play-by-play nodes ask of the game.
#include <algorithm>

#include "engine/database/activecomp/ActiveComp.h"
#include "engine/database/records/ChangeCodes.h"
#include "engine/foundation/types/JerseyNumber.h"
#include "engine/playbyplay/Competition.h"

namespace {

// The pointer leads into the vector itself, so it is valid only until that roster is loaded again
// or cleared.
const CTavrixDBPlayerRec* FindIn(const std::vector<CTavrixDBPlayerRec>& roster, uint32_t plrid) {
  const auto found = std::find_if(roster.begin(), roster.end(),
                                  [plrid](const CTavrixDBPlayerRec& player) { return player.GetAutoNumber() == plrid; });
  return found == roster.end() ? nullptr : &*found;
}

// Copies the held record into the caller's (which may be the held one).
template <typename Record>
void CopyInto(Record& target, const Record& held) {
  if (&target != &held) target = held;
}

}  // namespace

// An empty home roster is still returned, while an empty visiting one gives null. Callers must
// handle both.
const std::vector<CTavrixDBPlayerRec>* CTavrixDBActiveComp::RosterOf(const TTmID& team) const {
  if (team == m_open.GetHomeTMID()) return &m_homeRoster;
  if (team == m_open.GetVisitorTMID() && !m_visitorRoster.empty()) return &m_visitorRoster;
  return nullptr;
}

int CTavrixDBActiveComp::GetIDFromJersey(const std::string& jersey, const TTmID& team, TPlrIDArray& players) {
  // Emptied before the look-up, so a result of 0 leaves no ids from an earlier call.
  players.RemoveAll();
  const std::vector<CTavrixDBPlayerRec>* roster = RosterOf(team);
  if (!roster) return 0;
  // The typed and the stored jersey are stripped in the same way, so differences in trivial
  // characters do not prevent a match.
  const std::string typed = TJerseyNumber(jersey).StripTrivialChars();
  // Tests the text as typed, before stripping, because other input may strip to the same
  // characters.
  const bool teamJersey = jersey == TJerseyNumber::kTeamJersey;
  for (const CTavrixDBPlayerRec& player : *roster) {
    if (TJerseyNumber(player.m_sNumber).StripTrivialChars() != typed) continue;
    // For the team jersey, a matching number is not enough: the last name must also be the one
    // that marks the team entry.
    if (teamJersey && player.m_sLastName != CTavrixDBPlayerRec::kTeamLastName) continue;
    players.Add(TPlrID(player.GetAutoNumber()));
  }
  return players.GetSize() > 0;
}

int CTavrixDBActiveComp::GetIDFromJersey(const std::string& jersey, const TTmID& team, TPlrID& player) {
  TPlrIDArray players;
  if (!GetIDFromJersey(jersey, team, players)) return 0;
  // Players sharing a jersey are resolved by roster order. When nobody matches, the caller's
  // player is left unchanged.
  player = players.GetAt(0);
  return 1;
}

int CTavrixDBActiveComp::GetPlayer(CTavrixDBPlayerRec& player) {
  // Player ids belong to one season's database, so a record of another season must not be answered
  // from these rosters.
  if (player.GetDatabaseName(1) != m_open.GetOpenSeason()) return 0;
  const TTmID team(static_cast<uint32_t>(player.m_lTmID));
  const uint32_t plrid = player.GetAutoNumber();
  // The team narrows the search, and 0 means unknown. With home team 5 and visitors 8, a record
  // with team 5 is sought among the home players, 8 among the visitors, 0 in both with home first,
  // and 9 gives 0.
  if (team.GetValue() == 0 || team == m_open.GetHomeTMID()) {
    if (const CTavrixDBPlayerRec* held = FindIn(m_homeRoster, plrid)) {
      CopyInto(player, *held);
      return 1;
    }
  }
  if (team.GetValue() != 0 && team != m_open.GetVisitorTMID()) return 0;
  const CTavrixDBPlayerRec* held = FindIn(m_visitorRoster, plrid);
  if (!held) return 0;
  CopyInto(player, *held);
  return 1;
}

int CTavrixDBActiveComp::GetTeam(CTavrixDBTeamRec& team) const {
  const uint32_t tmid = team.GetAutoNumber();
  // Id 0 is refused before the comparison, so an empty request cannot match a held record that has
  // been reset.
  if (tmid == 0 || team.GetDatabaseName(1) != m_open.GetOpenSeason()) return 0;
  for (const CTavrixDBTeamRec* held : {&m_homeTeam, &m_visitorTeam}) {
    if (tmid != held->GetAutoNumber()) continue;
    // LoadTeam sets the key before it reads, so a failed read can leave a record with the right id
    // and no data. Such a record is not handed out.
    if (!held->HasRequiredData()) return 0;
    CopyInto(team, *held);
    return 1;
  }
  return 0;
}

int CTavrixDBActiveComp::GetComp(CTavrixDBCompRec& competition) const {
  if (competition.GetAutoNumber() != m_open.GetAutoNumber() || !m_open.HasRequiredData()) return 0;
  CopyInto(competition, m_open.GetActiveComp());
  return 1;
}

// The message's wParam tells what kind of record changed and lParam carries its key. Rosters are
// not reloaded here.
void CTavrixDBActiveComp::RelayEvent(const MSG* message) {
  if (!message) return;
  const uint32_t key = static_cast<uint32_t>(message->lParam);
  if (message->wParam == kChangeTeam) {
    if (!TTmID(key).IsValid()) return;
    if (TTmID(key) == m_open.GetHomeTMID()) {
      LoadTeam(m_homeTeam, key);
    } else if (TTmID(key) == m_open.GetVisitorTMID()) {
      LoadTeam(m_visitorTeam, key);
    } else {
      return;
    }
    // Runs after the held team has been reloaded; a team that is not in the game has already
    // returned.
    if (m_pDocument) m_pDocument->GetCompetition()->UpdateObject();
  } else if (message->wParam == kChangeCompetition) {
    if (!IsCompOpen() || key != m_open.GetAutoNumber()) return;
    // Clears the old fields and then restores the key, which GetRecord needs to find the row. The
    // season name is not affected.
    m_open.Reset();
    m_open.SetAutoNumber(key);
    m_open.GetRecord();
  }
}

bool CTavrixDBActiveComp::GetCompetitionTeams(uint32_t compId, TTmID& visitor, TTmID& home) const {
  // The open game is answered from memory, without a query.
  if (IsCompOpen() && compId == m_open.GetAutoNumber()) {
    visitor = m_open.GetVisitorTMID();
    home = m_open.GetHomeTMID();
    return true;
  }
  CTavrixDBCompRec competition(compId);
  // An invalid id is refused before the database is read. On false, the visitor and home arguments
  // keep their values.
  if (!TCompID(compId).IsValid() || !competition.GetRecord()) return false;
  visitor = TTmID(competition.GetVisitorTMID());
  home = TTmID(competition.GetHomeTMID());
  return true;
}

// The identifier look-ups below read the database; a player's team, names
// and jersey come from the held rosters when the player is on one.
std::string CTavrixDBActiveComp::GetTeamShortName(const TTmID& team) const { return team.GetShortName(); }

std::string CTavrixDBActiveComp::GetTeamAbbr(const TTmID& team) const { return team.GetAbbr(); }

TPlrID CTavrixDBActiveComp::GetTeamPlayer(const TTmID& team) const { return team.GetTeamPlayer(); }

const CTavrixDBPlayerRec* CTavrixDBActiveComp::HeldPlayer(const TPlrID& player) const {
  if (!player.IsValid()) return nullptr;
  // Home is searched first, so it wins if a player is on both rosters.
  for (const std::vector<CTavrixDBPlayerRec>* roster : {&m_homeRoster, &m_visitorRoster})
    if (const CTavrixDBPlayerRec* held = FindIn(*roster, player.GetValue())) return held;
  return nullptr;
}

// Asked for every play's counters and descriptions.
TTmID CTavrixDBActiveComp::GetPlayerTeam(const TPlrID& player) const {
  const CTavrixDBPlayerRec* held = HeldPlayer(player);
  return held ? TTmID(static_cast<uint32_t>(held->m_lTmID)) : player.GetTeam();
}

// The member pointer picks the field, so one routine serves first name, last name and jersey. The
// text is returned by value and stays usable after a roster is reloaded.
std::string CTavrixDBActiveComp::PlayerText(const TPlrID& player, std::string CTavrixDBPlayerRec::*field) const {
  if (const CTavrixDBPlayerRec* held = HeldPlayer(player)) return held->*field;
  CTavrixDBPlayerRec record(player.GetValue());
  // An invalid player is not read; the field of the fresh record is returned as it is.
  if (player.IsValid()) record.GetRecord();
  return record.*field;
}

// Asked whenever a play's text is built.
std::string CTavrixDBActiveComp::GetFirstName(const TPlrID& player) const {
  return PlayerText(player, &CTavrixDBPlayerRec::m_sFirstName);
}

std::string CTavrixDBActiveComp::GetLastName(const TPlrID& player) const {
  return PlayerText(player, &CTavrixDBPlayerRec::m_sLastName);
}

std::string CTavrixDBActiveComp::GetJerseyNumber(const TPlrID& player) const {
  return PlayerText(player, &CTavrixDBPlayerRec::m_sNumber);
}
