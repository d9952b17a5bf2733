/*
 * Passes the service's reply through a local list from the parser to the merge, whose result is
 * returned.
 */
#include "engine/database/schools/SchoolsDownload.h"

#include "engine/database/schools/SchoolsMdbRec.h"
#include "engine/foundation/naming/NameGenerator.h"

int DownloadLeagueSchools(const std::string& league, uint32_t associationId, const IsapiPost& post) {
  const IsapiFormFields fields = {{"ID", "SCHOOLS"},
                                  {"ASSOC", std::to_string(associationId)},
                                  {"SPORTCODE", GTavrixNameGenerator::GetSportCode()}};
  std::vector<CTavrixDBSchoolsMdbRec> schools;
  // A failed post gives an empty text, which the parser refuses, so the table stays untouched.
  if (!CTavrixDBSchoolsMdbRec::LoadArrayFromIsapi(league, post("QelRequest", fields), schools)) return 0;
  return CTavrixDBSchoolsMdbRec::UpdateDatabaseFromArray(league, schools);
}
