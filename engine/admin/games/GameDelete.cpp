// Deleting games: the row with its statistics first, then its play-by-play
// file, so a failed delete never leaves a game without its file.
#include <filesystem>
#include <system_error>

#include "engine/admin/games/GameFull.h"
#include "engine/database/compstats/CompetitionWrites.h"
#include "engine/database/teams/IdLookups.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/WaitCursor.h"

namespace {

// The game and then its play-by-play file; a missing file is no error.
int DeleteWithPbpFile(uint32_t compId) {
  if (!competition_writes::Delete(TCompID(compId))) return 0;
  std::error_code error;
  std::filesystem::remove(GTavrixNameGenerator::GetPbpFilePath(compId), error);
  if (error && error != std::errc::no_such_file_or_directory)
    platform::ShowMessage("There was an error trying to remove the Play by Play file");
  return 1;
}

}  // namespace

int CTavrixGameFull::DeleteGame(uint32_t compId) {
  if (!id_lookups::CanDelete(TCompID(compId), 1)) return 0;
  if (platform::ShowMessage("Are you sure you wish to delete this competition?", {},
                            platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2) !=
      platform::IDYES)
    return 0;
  return DeleteWithPbpFile(compId);
}

int CTavrixGameFull::DeleteAllGames(const std::vector<uint32_t>& compIds) {
  if (platform::ShowMessage("Are you sure you wish to DELETE ALL competitions?\n\nThis action can not be undone.", {},
                            platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2) !=
      platform::IDYES)
    return -1;
  platform::CWaitCursor wait;
  int deleted = 0;
  for (const uint32_t compId : compIds) {
    if (id_lookups::CanDelete(TCompID(compId), 1)) deleted += DeleteWithPbpFile(compId);
  }
  return deleted;
}
