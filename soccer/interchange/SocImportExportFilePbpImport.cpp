// The play-by-play part of a packed competition file: the exporting season's
// document, rewritten to this season's ids and saved as the imported game's
// play-by-play file.
#include <filesystem>
#include <system_error>

#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/tree/EditableObject.h"
#include "engine/playbyplay/Competition.h"
#include "engine/playbyplay/DocIterator.h"
#include "engine/playbyplay/PbpDoc.h"
#include "platform/archive/AtomicFile.h"
#include "platform/error/Exception.h"
#include "platform/ui/WaitCursor.h"
#include "soccer/interchange/SocImportExportFile.h"
#include "soccer/sport/game/SocEvent.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/SocSegment.h"

namespace fs = std::filesystem;

namespace {

bool IsMapped(uint32_t id) { return id != 0 && id != 0xFFFFFFFFu; }

}  // namespace

int CVXSocImportExportFile::ImportTavrixSerializedPlayByPlay() {
  platform::CWaitCursor wait;
  if (m_aCompIds.empty()) return 0;
  const uint32_t compId = m_aCompIds.front();
  CTavrixPbpDoc document(0);
  try {
    document.OnOpenDocument(GTavrixNameGenerator::GetCommonTavrixAppPath() / kPbpStreamFileName);
  } catch (const platform::CException&) {
    return 0;
  }
  RewritePlayByPlayIds(document, compId);

  // The first save writes only into an existing file; one already there is
  // replaced whole, one made for the save goes again when the save fails.
  const fs::path file = GTavrixNameGenerator::GetPbpFilePath(compId);
  std::error_code error;
  const bool made = !fs::exists(file, error);
  if (made) platform::ReplaceFileBytes(file, {});
  const int saved = document.SaveDocument();
  if (!saved && made) fs::remove(file, error);
  return saved;
}

void CVXSocImportExportFile::RewritePlayByPlayIds(CTavrixPbpDoc& document, uint32_t compId) {
  const TTmID firstTeam(m_aImportTeams.front()->m_nDatabaseId);
  TTmID currentTeam;
  UTavrixDocIterator walk(&document);
  for (IQelLibEditableObject* node = walk.GetCurrent(); node; node = walk.NextObject()) {
    if (auto* event = dynamic_cast<CVXSocEvent*>(node)) {
      const uint32_t team = m_sections.GetMasterValueFromImportValue("TEAMS", "TMID", event->GetTeamid().GetValue());
      event->SetTeamid(IsMapped(team) ? TTmID(team) : firstTeam);
      currentTeam = event->GetTeamid();
    } else if (auto* play = dynamic_cast<CVXSocSegment*>(node)) {
      TPlrIDArray players;
      if (!play->GetPlridArray(players)) continue;
      // A card keeps the CARDS row of the exporting season in slot 1, a goal
      // its GOALS row: neither row is this season's, so both links go; the
      // rebuild of the game writes its own rows.
      const bool card = play->GetPlayType() == SOC_PLAY_CARD;
      play->SetGoalID(0);
      for (int slot = 0; slot < players.GetSize(); ++slot) {
        if (card && slot == 1) {
          play->SetPlayer(slot, TPlrID());
          continue;
        }
        const uint32_t id = players.GetAt(slot).GetValue();
        if (id == 0) continue;
        const uint32_t mapped = m_sections.GetMasterValueFromImportValue("ROSTERS", "PLRID", id);
        const TTmID& team = currentTeam.IsValid() ? currentTeam : firstTeam;
        play->SetPlayer(slot, IsMapped(mapped) ? TPlrID(mapped) : team.GetTeamPlayer());
      }
    } else if (auto* competition = dynamic_cast<CTavrixCompetition*>(node)) {
      competition->SetCOMPID(compId);
    }
  }
  // The imported game's statistics are not in this season until it is
  // rebuilt: no play counts as applied.
  document.ResetAllStatsSetFlags();
}
