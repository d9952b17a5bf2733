/*
 * Settles the entry mode first and the finished state second, talking to the user through message
 * boxes.
 */
#include "engine/shell/viewmodels/ViewEditRule.h"

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/compstats/CompetitionWrites.h"
#include "platform/ui/Prompt.h"

int IsViewEditable(eEntryMode viewMode) {
  CTavrixDBActiveComp& game = *GTavrixActiveCompClient::GetActiveComp();
  if (viewMode != game.GetEntryMode()) {
    // No is the default button, so pressing Enter by itself does not change the mode.
    const int answer = platform::ShowMessage(
        "WARNING!!!\nBy editing this stat, the entry mode for this competition will be changed.  "
        "You cannot switch back to the original entry mode.\nAre you sure you wish to continue?",
        {}, platform::MB_YESNO | platform::MB_ICONERROR | platform::MB_DEFBUTTON2);
    if (answer != platform::IDYES) return 0;
    // A changed mode is the view's own: the finished test no longer applies.
    if (competition_writes::ChangeEntryMode(game.GetOpenCompID(), viewMode)) return 1;
  }
  // Reached when the modes agree, and also when the user said Yes but ChangeEntryMode returned 0.
  if (game.IsCompFinished()) {
    platform::ShowMessage(
        "This competition has been finished!\nTo edit stats, select the Finished option under the "
        "Game Control menu.",
        {}, platform::MB_OK);
    return 0;
  }
  return 1;
}
