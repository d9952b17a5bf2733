/*
 * Remembers the open season's name on construction and restores that season on destruction, while
 * the static read in between switches to the season it is given and leaves it open.
 */
#include "engine/shell/ventora/seasons/SeasonVisit.h"

#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/error/Exception.h"

CTavrixSeasonVisit::CTavrixSeasonVisit() : m_strSeason(GTavrixSeasonDBClient::GetOpenSeasonName()) {}

CTavrixSeasonVisit::~CTavrixSeasonVisit() {
  // Nothing to do when the last read already left the remembered season open.
  if (m_strSeason == GTavrixSeasonDBClient::GetOpenSeasonName()) return;
  // An exception leaving a destructor would end the program, so a failed reopening is absorbed
  // here.
  try {
    if (m_strSeason.empty()) GTavrixSeasonDBClient::CloseSeason();
    else GTavrixSeasonDBClient::OpenSeason(m_strSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  } catch (const platform::CException&) {
    // The season went meanwhile: nothing is open, as after a failed open.
  }
}

int32_t CTavrixSeasonVisit::ReadTeamLeagueId(const std::string& season, uint32_t team) {
  try {
    GTavrixSeasonDBClient::OpenSeason(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
    CTavrixDBTeamRec record;
    record.SetAutoNumber(team);
    // A team without a league id also gives 0, so callers cannot tell it from a failed read.
    return record.GetRecord() ? record.m_lLeagueID : 0;
  } catch (const platform::CException&) {
    return 0;
  }
}
