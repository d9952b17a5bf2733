/*
 * Makes the test play serializable, and unequal to plays that lack its type or its note.
 */
#include "SportNodes.h"

VX_IMPLEMENT_SERIAL(CTestSportSegment, CTavrixSegment, platform::VERSIONABLE_SCHEMA | 2);

bool CTestSportSegment::operator==(const CTavrixSegment& other) const {
  const auto* sport = dynamic_cast<const CTestSportSegment*>(&other);
  return CTavrixSegment::operator==(other) && sport && sport->m_nNote == m_nNote;
}
