/*
 * Moves the program's open season along with the dialog's choice, so the destructor must
 * synchronize the databases again, or the last season picked here would stay open.
 */
#include "engine/admin/games/CstvIds.h"

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/naming/NameGenerator.h"

CTavrixCstvIds::~CTavrixCstvIds() { GTavrixActiveCompClient::SynchronizeOpenSeasonDatabases(); }

bool CTavrixCstvIds::SelectSeason(const std::string& season) {
  if (season.empty() || season == m_sSeason) return false;
  m_sSeason = season;
  GTavrixSeasonDBClient::OpenSeason(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
  return true;
}
