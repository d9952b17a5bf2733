#include "engine/playbyplay/search/TavrixEntryMode.h"

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/playbyplay/search/ViewModeWindow.h"
#include "platform/ui/Prompt.h"

int UTavrixEntryMode::CheckViewMode(eEntryMode mode) {
  CTavrixApp* app = GTavrixAppClient::GetApp();
  const auto* window = app ? dynamic_cast<const ITavrixViewModeWindow*>(app->GetMainWnd()) : nullptr;
  return window && window->GetViewMode() == mode;
}

int UTavrixEntryMode::ChangeEntryMode(eEntryMode mode, uint32_t /*competition*/) {
  if (CheckViewMode(mode)) {
    if (GTavrixActiveCompClient::IsCompFinished())
      platform::ShowMessage(
          "This competition has been finished!\nTo edit stats, select the Finished option under the Game Control "
          "menu.",
          {}, platform::MB_OK);
    return 0;
  }
  const platform::MessageAnswer answer = platform::ShowMessage(
      "WARNING!!!\nBy editing this stat, the entry mode for this competition will be changed.  You cannot switch "
      "back to the original entry mode.\nAre you sure you wish to continue?",
      {}, platform::MB_YESNO | platform::MB_ICONERROR | platform::MB_DEFBUTTON2);
  if (answer != platform::IDYES) return 1;
  return TCompID(GTavrixActiveCompClient::GetOpenCompIDValue()).ChangeEntryMode(mode) ? 1 : 0;
}
