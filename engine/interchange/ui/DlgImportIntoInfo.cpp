/*
 * Looks the game up by its auto number and joins three of the particulars found.
 */
#include "engine/interchange/ui/DlgImportIntoInfo.h"

#include "engine/database/lists/CompetitionInfo.h"

std::string FormatCompInfoString(const CTavrixDBCompRec& competition) {
  SCompetitionInfo info;
  GetCompetitionInfo(competition.GetAutoNumber(), info);
  return info.m_strStartTime + "\n" + info.m_strScore + "\n" + info.m_strIds + "\n";
}
