/*
 * Builds the comma-separated list of league ids by reading each profile's team in that profile's
 * own season database.
 */
#include "engine/shell/ventora/seasons/MessageProfileIds.h"

#include <vector>

#include "engine/centralsync/VentoraProfile.h"
#include "engine/foundation/files/FileManager.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/shell/ventora/seasons/SeasonVisit.h"
#include "platform/text/Text.h"

void CTavrixMessageProfileIds::UpdateProfileIdsForMessages() {
  std::string ids = "0,";
  {
    // Lives just for this block: the reads below switch the open season, and leaving the block
    // restores it before the list is stored.
    const CTavrixSeasonVisit visit;
    std::vector<CTavrixVentoraProfile> profiles;
    CTavrixVentoraProfile::GetArray(profiles);
    const CTavrixFileManager files;
    for (const CTavrixVentoraProfile& profile : profiles) {
      if (!files.IsValidFile(GTavrixNameGenerator::GetSeasonDBPath(profile.GetSeason()))) continue;
      const int32_t leagueId = CTavrixSeasonVisit::ReadTeamLeagueId(profile.GetSeason(), profile.GetTeamId());
      if (leagueId != 0) ids += platform::Format("%d,", leagueId);
    }
  }
  // Each entry ends in a comma, so "0,77," becomes "0,77". The initial "0," guarantees a comma to
  // drop even without profiles.
  ids.pop_back();
  m_strIds = ids;
}
