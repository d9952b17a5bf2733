/*
 * Guards a statistic edit that would change the open game's entry mode. The mode in view is
 * compared first; only a different one leads to the question, and only a Yes to the write in the
 * database.
 */
#include "engine/playbyplay/search/TavrixEntryMode.h"

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/compstats/CompetitionWrites.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/playbyplay/search/ViewModeWindow.h"
#include "platform/ui/Prompt.h"

int UTavrixEntryMode::GetViewMode() {
  CTavrixApp* app = GTavrixAppClient::GetApp();
  // A missing app, a missing window and a window without this interface all end as null, and so as
  // -1.
  const auto* window = app ? dynamic_cast<const ITavrixViewModeWindow*>(app->GetMainWnd()) : nullptr;
  return window ? window->GetViewMode() : -1;
}

int UTavrixEntryMode::CheckViewMode(eEntryMode mode) { return GetViewMode() == mode; }

bool UTavrixEntryMode::AskChangeEntryMode() {
  // The second button is the default, so pressing Enter by habit answers No.
  return platform::ShowMessage(kChangeQuestion, {},
                               platform::MB_YESNO | platform::MB_ICONERROR | platform::MB_DEFBUTTON2) ==
         platform::IDYES;
}

int UTavrixEntryMode::ChangeEntryMode(eEntryMode mode, uint32_t /*competition*/) {
  if (CheckViewMode(mode)) {
    if (GTavrixActiveCompClient::IsCompFinished()) platform::ShowMessage(kFinishedMessage, {}, platform::MB_OK);
    return 0;
  }
  if (!AskChangeEntryMode()) return 1;
  return competition_writes::ChangeEntryMode(TCompID(GTavrixActiveCompClient::GetOpenCompIDValue()), mode) ? 1 : 0;
}
