/*
 * Lets the user pick a season and makes one of its games the program's open game. SelectSeason has
 * to come before Open, which passes the remembered season on, and Cancel undoes the season switch.
 * The sort order is read from the registry at construction and written back when it changes.
 */
#include "engine/admin/games/SelectComp.h"

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

CTavrixSelectComp::CTavrixSelectComp()
    : m_bMatchWording(platform::EqualsNoCase(GTavrixNameGenerator::GetSportAbbrev(), "VXVB")) {
  CVxRegistry().GetOpenCompSort(&m_nSortOrder);
}

std::string CTavrixSelectComp::GetCaption() const { return m_bMatchWording ? "Open Match" : "Open Game"; }

std::string CTavrixSelectComp::GetPrompt() const { return m_bMatchWording ? "Select Match:" : "Select Game:"; }

void CTavrixSelectComp::SelectSeason(const std::string& season) {
  m_sSeason = season;
  GTavrixSeasonDBClient::OpenSeason(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
}

bool CTavrixSelectComp::SetSortOrder(int order, bool force) {
  if (order == m_nSortOrder && !force) return false;
  m_nSortOrder = order;
  CVxRegistry().SetOpenCompSort(order);
  return true;
}

CTavrixSelectComp::EOpenResult CTavrixSelectComp::Open(uint32_t compId) {
  const char* game = m_bMatchWording ? "match" : "game";
  if (compId == 0) {
    platform::ShowMessage(platform::Format("Please select a %s!", game));
    return kNoGame;
  }
  // Must come before OpenComp, while the active competition is still the game being left.
  if (GTavrixActiveCompClient::IsCompOpen()) GTavrixActiveCompClient::UpdatePlayedStat();
  if (!GTavrixActiveCompClient::GetActiveComp()->OpenComp(m_sSeason, compId, 1)) {
    platform::ShowMessage(platform::Format("Unable to open the selected %s!", game));
    return kNotOpened;
  }
  // Reached only after a successful open, so a failed attempt leaves the remembered season and
  // game as they were.
  CVxRegistry registry;
  registry.SetLastOpenSeason(m_sSeason);
  registry.SetLastOpenCompetition(&compId);
  registry.SetIsGameOpen("1");
  return kOpened;
}

void CTavrixSelectComp::Cancel() { GTavrixActiveCompClient::SynchronizeOpenSeasonDatabases(); }
