// Writing a team's roster in a format: the native roster file, or the
// layout a roster definition gives.
#include "engine/database/competitions/PeriodRec.h"
#include "engine/database/records/DBGenericRecordset.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/naming/FileNameCode.h"
#include "engine/interchange/ImportExportFile.h"
#include "engine/interchange/formats/FF.h"
#include "engine/interchange/formats/FFSection.h"
#include "platform/error/Exception.h"
#include "platform/ui/Prompt.h"
#include "platform/variant/OleDateTime.h"

int CTavrixFF::ExportRosterFile(const CTavrixDBTeamRec& team) {
  try {
    return m_sFFName == kNativeName ? ExportNativeRoster(team) : ExportDefinedRoster(team);
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
  }
  return 0;
}

int CTavrixFF::ExportNativeRoster(const CTavrixDBTeamRec& team) {
  CTavrixImportExportFile file;
  std::string text = file.BuildRosterFileHeader(team, {"*"});
  CTavrixDBGenericRecordset players(platform::Format("SELECT * FROM %s WHERE [%s] = %d and [%s]=YES", "ROSTERS", "TMID",
                                                     static_cast<int32_t>(team.m_ulTmID), "PLRACTIVE"),
                                    0, 1);
  text += file.BuildExportRecordsetData(players);
  if (WriteFile(text)) return 1;
  platform::ShowMessage("Error Writing Roster File");
  return 0;
}

int CTavrixFF::ExportDefinedRoster(const CTavrixDBTeamRec& team) {
  if (!InitFF()) {
    platform::ShowMessage(platform::Format("Error Initializing %s", m_sFFFileName.c_str()));
    return 0;
  }
  std::string out;
  const CTavrixDBPeriodRec noPeriod;
  for (size_t index = 0; index < m_aSections.size(); ++index) {
    if (m_aSections[index]->PutSection(team, out, m_sFFFileName, noPeriod, TCompID())) continue;
    platform::ShowMessage(platform::Format("Error in PutSection: Section %d", static_cast<int>(index)));
    return 0;
  }
  if (WriteFile(out)) return 1;
  platform::ShowMessage(platform::Format("Error in WriteFile: Section %d", static_cast<int>(m_aSections.size())));
  return 0;
}

std::string CTavrixFF::ExportRosterFile_PsuedoSdhsaa(const CTavrixDBTeamRec& team,
                                                     const platform::StringArray& columns) {
  return CTavrixImportExportFile().BuildRosterFileHeader(team, columns);
}

std::string CTavrixFF::GetRosFileName(const CTavrixDBTeamRec& team) {
  return BuildRosFileName(team, platform::COleDateTime::GetCurrentTime().GetYear());
}

std::string CTavrixFF::BuildRosFileName(const CTavrixDBTeamRec& team, int year) {
  // A code, so that an imported ABBREV cannot lead the file out of the folder chosen.
  return naming::FileNameCode(team.m_sAbbrev) + std::to_string(year) + (team.m_bGender ? "W" : "M");
}
