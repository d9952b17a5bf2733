/*
 * Answers questions about teams, players and competitions from maps keyed by raw id, and files
 * every accepted statistics write twice: in an ordered log and as the current value per column and
 * player. Team and player lookups share one helper, so an unknown id gives empty text or id 0, not
 * an error. The tables are read at each call, so a test may change them between calls.
 */
#include "engine/playbyplay/testing/GameDataDouble.h"

#include "engine/foundation/tree/TavrixEditableObject.h"
#include "engine/foundation/types/JerseyNumber.h"
#include "engine/foundation/types/PlrIDArray.h"
#include "engine/playbyplay/PbpDoc.h"

CGameDataDouble::CGameDataDouble()
    : m_installed(CTavrixOpenGameRoles().Add<ITavrixPbpGameData, ITavrixActiveCompDocument>(this)) {}

// The document is cleared in the body because m_installed is destroyed after it, so the roles are
// still in place at this point.
CGameDataDouble::~CGameDataDouble() { ITavrixEditableObject::SetDocument(nullptr); }

IQelLibEditableObjectDocument* CGameDataDouble::GetDocument() { return m_pDocument; }

bool CGameDataDouble::GetCompetitionTeams(uint32_t compId, TTmID& visitor, TTmID& home) const {
  // An unknown competition returns before visitor and home are touched, so the caller keeps what
  // it had.
  auto found = m_competitions.find(compId);
  if (found == m_competitions.end()) return false;
  visitor = TTmID(found->second.first);
  home = TTmID(found->second.second);
  return true;
}

namespace {

// The member of the row under the key; an empty value without a row.
template <class Row, class Value>
Value Field(const std::map<uint32_t, Row>& rows, uint32_t key, Value Row::*member) {
  auto found = rows.find(key);
  return found == rows.end() ? Value{} : found->second.*member;
}

}  // namespace

std::string CGameDataDouble::GetTeamShortName(const TTmID& team) const {
  return Field(m_teams, team.GetValue(), &STeam::m_sShortName);
}

std::string CGameDataDouble::GetTeamAbbr(const TTmID& team) const {
  return Field(m_teams, team.GetValue(), &STeam::m_sAbbr);
}

TPlrID CGameDataDouble::GetTeamPlayer(const TTmID& team) const {
  return TPlrID(Field(m_teams, team.GetValue(), &STeam::m_nTeamPlayer));
}

TTmID CGameDataDouble::GetPlayerTeam(const TPlrID& player) const {
  return TTmID(Field(m_players, player.GetValue(), &SPlayer::m_nTeam));
}

std::string CGameDataDouble::GetFirstName(const TPlrID& player) const {
  return Field(m_players, player.GetValue(), &SPlayer::m_sFirst);
}

std::string CGameDataDouble::GetLastName(const TPlrID& player) const {
  return Field(m_players, player.GetValue(), &SPlayer::m_sLast);
}

std::string CGameDataDouble::GetJerseyNumber(const TPlrID& player) const {
  return Field(m_players, player.GetValue(), &SPlayer::m_sJersey);
}

int CGameDataDouble::GetIDFromJersey(const std::string& jersey, const TTmID& team, TPlrIDArray& players) {
  // Emptied first, so earlier matches do not linger. Jerseys are compared as TJerseyNumber, not as
  // text, and several players can match.
  players.RemoveAll();
  for (const auto& [id, player] : m_players)
    if (player.m_nTeam == team.GetValue() && TJerseyNumber(player.m_sJersey) == TJerseyNumber(jersey))
      players.Add(TPlrID(id));
  return players.GetSize() > 0;
}

int CGameDataDouble::AddToStat(const std::string& column, const TPlrID& player, int32_t n) {
  // A refused player leaves neither a log entry nor a held value.
  if (!player.IsValid()) return 0;
  m_writes.push_back({column, player.GetValue(), n, true});
  // A missing entry starts at 0, so adding 2 and then 3 holds 5.
  m_held[{column, player.GetValue()}] += n;
  return 1;
}

int CGameDataDouble::SetStat(const std::string& column, const TPlrID& player, int32_t value) {
  if (!player.IsValid()) return 0;
  m_writes.push_back({column, player.GetValue(), value, false});
  m_held[{column, player.GetValue()}] = value;
  return 1;
}

int CGameDataDouble::GetHeldStat(const std::string& column, const TPlrID& player, int32_t& value) {
  const auto found = m_held.find({column, player.GetValue()});
  // On failure value keeps what the caller put there.
  if (!m_bHoldsValues || found == m_held.end()) return 0;
  value = found->second;
  return 1;
}
