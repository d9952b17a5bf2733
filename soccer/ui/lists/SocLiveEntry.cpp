/*
 * Answers the soccer lists' questions about the game being entered, reading the engine's current
 * mediator, view and entry bar afresh on each call. Each of these may be absent, and the answers
 * then fall back to null, false, a zero clock or no action.
 */
#include "soccer/ui/lists/SocLiveEntry.h"

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/activecomp/PlaybyPlayMediatorClient.h"
#include "engine/foundation/tree/PlayDialogClient.h"
#include "engine/foundation/tree/PlayEntryBar.h"
#include "platform/text/Text.h"
#include "soccer/sport/mediator/SocMediatorPanes.h"
#include "soccer/sport/mediator/SocPlaybyPlayMediator.h"
#include "soccer/sport/play/SocClock.h"

CVXSocPlaybyPlayMediator* UVXSocLiveEntry::Mediator() {
  // The cast gives null both without a mediator and with one that is not soccer's.
  return dynamic_cast<CVXSocPlaybyPlayMediator*>(GTavrixPlaybyPlayMediatorClient::GetMediator());
}

bool UVXSocLiveEntry::IsGoalkeeper(const TPlrID& player) {
  const CVXSocPlaybyPlayMediator* mediator = Mediator();
  return mediator && platform::EqualsNoCase(mediator->GetPlayerPosition(player), "G");
}

void UVXSocLiveEntry::SelectTeam(const TTmID& team) {
  if (auto* view = dynamic_cast<IVXSocPbpView*>(CTavrixPlaybyPlayMediator::GetView())) view->SelectTeam(team);
}

TTime UVXSocLiveEntry::EntryClock() {
  const ITavrixPlayEntryBar* bar = GTavrixPlayDialogClient::GetDialog();
  TTime clock = bar ? bar->GetMainPEDTimeClock() : TTime(0);
  // Plays store elapsed time, so a clock that counts down is converted from its shown value first.
  if (!UVXSocClock::CountsUp()) UVXSocClock::ConvertClockTime(clock, UVXSocClock::kShownToStored, 0);
  return clock;
}

bool UVXSocLiveEntry::EntryIdle() {
  const ITavrixPlayEntryBar* bar = GTavrixPlayDialogClient::GetDialog();
  // Without an entry bar nothing is being edited, so only a finished game makes the answer false.
  return !(bar && bar->GetEditMode()) && !GTavrixActiveCompClient::IsCompFinished();
}
