/*
 * Carries out the two commands that move a game on: starting the next period and finishing the
 * game. Both ask the scorer first and hand a new object to the mediator, and a refusal at either
 * step returns 0 before the later steps run. The clock arithmetic comes from UVXSocPeriodClock,
 * using the season's rules read at the time of the command.
 */
#include "soccer/sport/periods/SocPeriodCommands.h"

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/foundation/tree/PlayEntryBar.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "engine/playbyplay/mediator/GameInProgressBar.h"
#include "engine/playbyplay/mediator/LineScore.h"
#include "platform/ui/Prompt.h"
#include "soccer/sport/game/SocPeriod.h"
#include "soccer/sport/mediator/SocPlaybyPlayMediator.h"
#include "soccer/sport/periods/SocPeriodClock.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/SocSegment.h"
#include "soccer/sport/tables/SocCompRec.h"

bool CVXSocPeriodCommands::IsEntryInEditMode() {
  const ITavrixPlayEntryBar* bar = CTavrixPlaybyPlayMediator::GetDialog();
  return bar && bar->GetEditMode();
}

// StartNextPeriod does not repeat these checks, so callers ask here first. The limit of 3 makes
// period 4, the second overtime, the last one.
bool CVXSocPeriodCommands::CanStartNextPeriod() const {
  return !IsEntryInEditMode() && GTavrixActiveCompClient::GetOpenPeriod() <= 3 &&
         !GTavrixActiveCompClient::IsCompFinished() && m_mediator.IsPeriodInProgress();
}

int CVXSocPeriodCommands::StartNextPeriod() {
  const int period = GTavrixActiveCompClient::GetOpenPeriod();
  if (period < 0) return 0;
  if (platform::ShowMessage(UVXSocPeriodClock::NextPeriodQuestion(period), {}, platform::MB_YESNO) !=
      platform::IDYES)
    return 0;
  const int next = UVXSocPeriodClock::NextPeriodNumber(period);
  // Comes before the writes below, so a period that was not added leaves NUMPERIODS and the shown
  // clocks as they were.
  if (!m_mediator.AddPeriod(new CVXSocPeriod(next))) return 0;

  if (next >= 3) {
    // NUMPERIODS counts the overtimes.
    CVXSocCompRec competition(GTavrixActiveCompClient::GetOpenCompIDValue());
    // The record is read before the one field is changed and written back. Period 3 stores 1,
    // period 4 stores 2.
    competition.GetRecord();
    competition.SetNumPeriods(next - 2);
    competition.SetRecord();
    if (ITavrixLineScore* lineScore = m_mediator.GetGameScore()) lineScore->UpdateStatsList();
  }
  const std::string clock =
      TTime(UVXSocPeriodClock::StartClock(next, UVXSocPeriodClock::SRules::OfSeason())).GetFormattedTime(':');
  m_mediator.UpdateGIPGameTime(clock);
  m_mediator.RefreshField();
  m_mediator.SetEntryClockText(clock);
  return 1;
}

bool CVXSocPeriodCommands::CanFinishGame() const {
  return !GTavrixActiveCompClient::IsCompFinished() && m_mediator.HaveStarters();
}

int CVXSocPeriodCommands::GameFinished() {
  if (IsEntryInEditMode()) {
    platform::ShowMessage("Please get out of EDIT mode before setting the Game Finished statistics!");
    return 0;
  }
  if (platform::ShowMessage("Are you sure you want to end the game?", {}, platform::MB_YESNO) != platform::IDYES)
    return 0;
  const int period = GTavrixActiveCompClient::GetOpenPeriod();
  // The full length of the period is the end time unless the scorer is asked for another, for
  // example 5400 in period 2 of 45-minute halves.
  int32_t endTime = UVXSocPeriodClock::DefaultEndTime(period, UVXSocPeriodClock::SRules::OfSeason());
  if (!AskGameEndTime(period, endTime)) return 0;
  if (!m_mediator.AddSegment(
          new CVXSocSegment(GActiveTeam::GetActiveTMID(), SOC_PLAY_END_OF_COMPETITION, SOC_SUB_NONE, endTime)))
    return 0;
  // Runs only after the End of Competition play has been added.
  m_windows.RunGoalieDecision();
  return 1;
}

// Leaves endTime untouched when no question is needed, so the caller's default stands.
bool CVXSocPeriodCommands::AskGameEndTime(int period, int32_t& endTime) {
  const ITavrixGameInProgressBar* bar = m_mediator.GetGIPDialog();
  const TTime clock(bar ? bar->GetClockText() : std::string(), 0);
  if (!UVXSocPeriodClock::AsksForEndTime(period, clock.GetTotalSeconds())) return true;
  const UVXSocPeriodClock::SRules rules = UVXSocPeriodClock::SRules::OfSeason();
  // The prompt edits this text in place, so after a refusal it opens again with what the scorer
  // typed.
  std::string text = clock.GetFormattedTime(':');
  while (m_windows.AskEndTime(text)) {
    const UVXSocPeriodClock::SEndTime checked = UVXSocPeriodClock::CheckEndTime(text, period, rules);
    if (checked.m_bAccepted) {
      endTime = checked.m_nStored;
      return true;
    }
    platform::ShowMessage(checked.m_sError, {}, platform::MB_OK | platform::MB_ICONERROR);
  }
  return false;
}
