/*
 * Adds to the open game the steps that go beyond it: recounting a statistic before closing, the
 * questions after a game is finished, and bringing the general season database in line with the
 * game's season. They act on the one static mActiveComp, and they check that a game is open before
 * reading or saving its competition.
 */
#include "engine/database/activecomp/ActiveCompClient.h"

#include <memory>

#include "engine/database/activecomp/WebCastClient.h"
#include "engine/database/records/DBRecordFactoryClient.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

// Constructed during static initialisation, before main runs. The constructor is private, and this
// class has access as a friend.
CTavrixDBActiveComp GTavrixActiveCompClient::mActiveComp;

namespace {

bool AskYesNo(const std::string& question) {
  // An answer other than Yes counts as no.
  return platform::ShowMessage(question, {}, platform::MB_YESNO) == platform::IDYES;
}

}  // namespace

void GTavrixActiveCompClient::CloseCompetition() {
  // Comes first because it needs the competition id and entry mode, which closing clears.
  UpdatePlayedStat();
  mActiveComp.CloseCompetition();
}

int GTavrixActiveCompClient::UpdatePlayedStat() {
  // Modes above EM_BOX_BY_PERIOD have nothing to recount here, which counts as success.
  if (mActiveComp.GetEntryMode() > EM_BOX_BY_PERIOD || !mActiveComp.IsCompOpen()) return 1;
  std::unique_ptr<CTavrixDBCompRec> competition(GTavrixDBRecordFactoryClient::NewCompetitionRecord());
  if (!competition) return 0;
  competition->SetAutoNumber(mActiveComp.GetOpenCompIDValue());
  return competition->UpdatePlayedStat();
}

int GTavrixActiveCompClient::SetStatusAndSaveRecord(uint8_t status) {
  if (!mActiveComp.IsCompOpen()) return 0;
  // Reads the stored record again, so that saving the status does not write back outdated fields.
  mActiveComp.GetRecord();
  const int result = mActiveComp.SetStatusAndSaveRecord(status);
  // A silent rebuild stops here, before the first prompt can appear.
  if (m_bRebuildSilently || status != CS_COMPLETE) return result;

  CTavrixApp* app = GTavrixAppClient::GetApp();
  const eEntryMode mode = mActiveComp.GetEntryMode();
  if ((mode == EM_FULL_PLAY_BY_PLAY || mode == EM_PLAY_BY_PLAY) &&
      platform::EqualsNoCase(GTavrixNameGenerator::GetSportAbbrev(), "VXBB") && mActiveComp.IsCompFinished() &&
      AskYesNo("Would you like to analyze the PBP for Line up Reports?")) {
    if (app) app->GroupAnalyzeOpenPBP(mActiveComp.GetDocument());
    platform::ShowMessage("Game has been analyzed.", {}, platform::MB_OK);
  }
  if (AskYesNo("Do you wish to update the team win/loss records or duration?") && app)
    app->DoDlgGameFull(1, mActiveComp.GetOpenSeason(), mActiveComp.GetOpenCompIDValue(), nullptr);
  GTavrixWebCast::ShouldDoFinalUpdateCompOver();
  return result;
}

int GTavrixActiveCompClient::SynchronizeOpenSeasonDatabases() {
  if (!mActiveComp.IsCompOpen() || mActiveComp.GetOpenSeason() == GTavrixSeasonDBClient::GetOpenSeasonName())
    return 0;
  GTavrixSeasonDBClient::OpenSeason(mActiveComp.GetOpenSeason(), GTavrixNameGenerator::GetCommonTavrixAppPath());
  return 1;
}
