// The goalkeeper columns belong to a side: a swap exchanges them, and the
// game dialog keeps them as stored.
#include <utility>

#include "soccer/sport/tables/SocCompRec.h"

void CVXSocCompRec::SwapSides() {
  CTavrixDBCompStatsRec::SwapSides();
  std::swap(m_dwHomeGoalieID, m_dwGuestGoalieID);
  std::swap(m_sHomeGoalieRecord, m_sGuestGoalieRecord);
  if (m_sGoalieDecision == "H") {
    m_sGoalieDecision = "V";
  } else if (m_sGoalieDecision == "V") {
    m_sGoalieDecision = "H";
  }
}

void CVXSocCompRec::KeepUneditedValues(const CTavrixDBCompRec& stored) {
  CTavrixDBCompStatsRec::KeepUneditedValues(stored);
  const auto* soccer = dynamic_cast<const CVXSocCompRec*>(&stored);
  if (!soccer) return;
  m_dwHomeGoalieID = soccer->m_dwHomeGoalieID;
  m_dwGuestGoalieID = soccer->m_dwGuestGoalieID;
  m_sHomeGoalieRecord = soccer->m_sHomeGoalieRecord;
  m_sGuestGoalieRecord = soccer->m_sGuestGoalieRecord;
  m_sGoalieDecision = soccer->m_sGoalieDecision;
}
