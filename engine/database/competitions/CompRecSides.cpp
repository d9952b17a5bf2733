// The game dialog's record operations: swapping the sides of a game and
// keeping the stored values the dialog does not edit.
#include <utility>

#include "engine/database/competitions/CompRec.h"

void CTavrixDBCompRec::SwapSides() {
  std::swap(m_dwH_TMID, m_dwV_TMID);
  std::swap(m_strHomeRecord, m_strVisitorRecord);
  if (m_nForfeit == FFT_HOME) {
    m_nForfeit = FFT_VISITOR;
  } else if (m_nForfeit == FFT_VISITOR) {
    m_nForfeit = FFT_HOME;
  }
}

void CTavrixDBCompRec::KeepUneditedValues(const CTavrixDBCompRec& stored) {
  m_byStatus = stored.m_byStatus;
  m_dwLeagueID = stored.m_dwLeagueID;
  m_strCSTVCompID = stored.m_strCSTVCompID;
  m_nOE = stored.m_nOE;
  m_nOC = stored.m_nOC;
  m_nOFT = stored.m_nOFT;
}
