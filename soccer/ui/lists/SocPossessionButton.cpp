/*
 * Switches the active team through the mediator, if there is one, and then the button's own team;
 * the two are separate states that must start out equal.
 */
#include "soccer/ui/lists/SocPossessionButton.h"

#include "engine/foundation/types/ActiveTeam.h"
#include "soccer/sport/mediator/SocPlaybyPlayMediator.h"
#include "soccer/ui/lists/SocLiveEntry.h"

void CVXSocPossessionButton::OnClicked() {
  if (CVXSocPlaybyPlayMediator* mediator = UVXSocLiveEntry::Mediator())
    mediator->SetActiveTeam(GActiveTeam::GetActiveTMID() == GActiveTeam::GetHomeTMID() ? GActiveTeam::GetVisitorTMID()
                                                                                       : GActiveTeam::GetHomeTMID());
  ToggleTeam();
}
