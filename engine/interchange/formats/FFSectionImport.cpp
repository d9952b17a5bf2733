/*
 * The int functions return 0 without reading their arguments, so the caller's position, record and
 * list come back unchanged. AddPlayerDBRecord returns a default-made id, and reporting a column
 * has no effect.
 */
#include "engine/interchange/formats/FFDataRecord.h"
#include "engine/interchange/formats/FFSection.h"

int CTavrixFFSection::ReadSection(const std::string&, size_t&, std::string&) { return 0; }
int CTavrixFFSection::GetSection(const std::string&) { return 0; }
int CTavrixFFSection::ResolvePlayers() { return 0; }
int CTavrixFFSection::ResolvePlayersDialog(const CTavrixDBPlayerRec&, std::vector<CTavrixDBPlayerRec>&,
                                           CTavrixFFDataRecord&) {
  return 0;
}
TPlrID CTavrixFFSection::AddPlayerDBRecord(CTavrixDBPlayerRec&) { return TPlrID(); }
int CTavrixFFSection::UpdateDatabase() { return 0; }
void CTavrixFFSection::ReportMissingColumn(const std::string&) {}
