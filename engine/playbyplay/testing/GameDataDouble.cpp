#include "engine/playbyplay/testing/GameDataDouble.h"

#include "engine/foundation/tree/TavrixEditableObject.h"
#include "engine/playbyplay/PbpDoc.h"

CGameDataDouble::CGameDataDouble() {
  ITavrixPbpGameData::SetGameData(this);
  ITavrixActiveCompDocument::SetActiveComp(this);
}

CGameDataDouble::~CGameDataDouble() {
  ITavrixPbpGameData::SetGameData(nullptr);
  ITavrixActiveCompDocument::SetActiveComp(nullptr);
  ITavrixEditableObject::SetDocument(nullptr);
}

IQelLibEditableObjectDocument* CGameDataDouble::GetDocument() { return m_pDocument; }

bool CGameDataDouble::GetCompetitionTeams(uint32_t compId, TTmID& visitor, TTmID& home) const {
  auto found = m_competitions.find(compId);
  if (found == m_competitions.end()) return false;
  visitor = TTmID(found->second.first);
  home = TTmID(found->second.second);
  return true;
}

const CGameDataDouble::STeam* CGameDataDouble::FindTeam(const TTmID& team) const {
  auto found = m_teams.find(team.GetValue());
  return found == m_teams.end() ? nullptr : &found->second;
}

const CGameDataDouble::SPlayer* CGameDataDouble::FindPlayer(const TPlrID& player) const {
  auto found = m_players.find(player.GetValue());
  return found == m_players.end() ? nullptr : &found->second;
}

std::string CGameDataDouble::GetTeamShortName(const TTmID& team) const {
  const STeam* found = FindTeam(team);
  return found ? found->m_sShortName : std::string();
}

std::string CGameDataDouble::GetTeamAbbr(const TTmID& team) const {
  const STeam* found = FindTeam(team);
  return found ? found->m_sAbbr : std::string();
}

TPlrID CGameDataDouble::GetTeamPlayer(const TTmID& team) const {
  const STeam* found = FindTeam(team);
  return TPlrID(found ? found->m_nTeamPlayer : 0);
}

TTmID CGameDataDouble::GetPlayerTeam(const TPlrID& player) const {
  const SPlayer* found = FindPlayer(player);
  return TTmID(found ? found->m_nTeam : 0);
}

std::string CGameDataDouble::GetFirstName(const TPlrID& player) const {
  const SPlayer* found = FindPlayer(player);
  return found ? found->m_sFirst : std::string();
}

std::string CGameDataDouble::GetLastName(const TPlrID& player) const {
  const SPlayer* found = FindPlayer(player);
  return found ? found->m_sLast : std::string();
}

std::string CGameDataDouble::GetJerseyNumber(const TPlrID& player) const {
  const SPlayer* found = FindPlayer(player);
  return found ? found->m_sJersey : std::string();
}

int CGameDataDouble::AddToStat(const std::string& column, const TPlrID& player, int32_t n) {
  if (!player.IsValid()) return 0;
  m_writes.push_back({column, player.GetValue(), n, true});
  return 1;
}

int CGameDataDouble::SetStat(const std::string& column, const TPlrID& player, int32_t value) {
  if (!player.IsValid()) return 0;
  m_writes.push_back({column, player.GetValue(), value, false});
  return 1;
}
