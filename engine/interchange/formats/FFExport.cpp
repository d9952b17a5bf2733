/*
 * Answers the roster export calls without reading the team: the calls that export a file return 0,
 * and those that build a name or text return an empty string.
 */
#include "engine/interchange/formats/FF.h"

#include "engine/database/teams/TeamRec.h"

int CTavrixFF::ExportRosterFile(const CTavrixDBTeamRec&) { return 0; }

std::string CTavrixFF::ExportRosterFile_PsuedoSdhsaa(const CTavrixDBTeamRec&, const platform::StringArray&) {
  return {};
}

std::string CTavrixFF::GetRosFileName(const CTavrixDBTeamRec&) { return {}; }

std::string CTavrixFF::BuildRosFileName(const CTavrixDBTeamRec&, int) { return {}; }

int CTavrixFF::ExportNativeRoster(const CTavrixDBTeamRec&) { return 0; }

int CTavrixFF::ExportDefinedRoster(const CTavrixDBTeamRec&) { return 0; }
