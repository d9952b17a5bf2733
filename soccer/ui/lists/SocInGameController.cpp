/*
 * Ties the shared in-game list to the live game: the mediator's position decides who keeps goal,
 * and a goalkeeper's substitution moves image 1 to the incoming player.
 */
#include "soccer/ui/lists/SocInGameController.h"

#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/SocSegment.h"
#include "soccer/ui/lists/SocLiveEntry.h"

int CVXSocInGameController::IsGoalie(const TPlrID& player) const {
  return UVXSocLiveEntry::IsGoalkeeper(player) ? 1 : 0;
}

void CVXSocInGameController::MarkGoalie(const CVXSocSegment* play) {
  // No list, a null play or a substitution at another position leaves the rows alone.
  if (!m_pList || !play || !play->IsNormalSub() || play->GetSubPlayType() != SOC_SUB_POS_GOALKEEPER) return;
  if (const int row = FindRow(play->GetSubIn()); row >= 0) m_pList->SetRowImage(row, 1);
}
