/*
 * Turns the choices made in a box-score view into calls on the active game client, keeping no
 * state of its own, so each call acts on the game that is open at that moment.
 */
#include "soccer/sport/boxscore/SocBoxScoreGame.h"

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/competitions/CompetitionStatus.h"
#include "soccer/sport/game/PeriodNumbersNum.h"

std::vector<std::string> UVXSocBoxScoreGame::PeriodNames(int overtimes) {
  std::vector<std::string> names;
  const int periods = CVXSocPeriodNumbersNum::RegularPeriods() + overtimes;
  for (int period = 1; period <= periods; ++period) names.push_back(CVXSocPeriodNumbersNum(period).GetPeriodName());
  return names;
}

void UVXSocBoxScoreGame::SelectPeriod(int index) {
  // Entries count from 0 and periods from 1: entry 2 opens period 3.
  if (index >= 0) GTavrixActiveCompClient::SetOpenPeriod(index + 1);
}

bool UVXSocBoxScoreGame::IsEntryView(eEntryMode viewMode) { return GTavrixActiveCompClient::GetEntryMode() == viewMode; }

bool UVXSocBoxScoreGame::ToggleFinished() {
  // Read before the status is set, because the new status is the opposite of this one.
  const bool finish = !GTavrixActiveCompClient::IsCompFinished();
  GTavrixActiveCompClient::SetStatusAndSaveRecord(finish ? CS_COMPLETE : CS_INCOMPLETE);
  return finish;
}
