/*
 * Tells the user that the open season lacks something the program needs. ShowError sends the one
 * error number it is given to Report, which may run Update before it asks for a restart; other
 * errors are shown as they are.
 */
#include "engine/database/teams/OutdatedSeason.h"

#include "engine/database/records/DBRecord.h"
#include "engine/database/seasondb/DlgSeasons.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "platform/ui/Prompt.h"

namespace outdated_season {

int Update(int showUpdateMessages) {
  try {
    return CTavrixDlgSeasons::UpdateSeason(GTavrixSeasonDBClient::GetOpenSeasonName(), showUpdateMessages);
  } catch (const platform::CException& error) {
    // The error ends here, so Report still reaches its restart message when the update fails.
    ShowExceptionMessage(error);
    return 0;
  }
}

void Report(int runUpdate, int showUpdateMessages) {
  if (runUpdate) Update(showUpdateMessages);
  platform::ShowMessage("New database installation detected.  Please restart Tavrix and try again.\n\n"
                        "If this message persists, please write to " +
                            ITavrixDBRecord::m_sSupportAddress + ".",
                        {}, platform::MB_OK);
}

void ShowError(const platform::CException& error, int32_t code, int runUpdate, int showUpdateMessages) {
  if (IsDaoError(error, code)) {
    Report(runUpdate, showUpdateMessages);
  } else {
    ShowExceptionMessage(error);
  }
}

}  // namespace outdated_season
