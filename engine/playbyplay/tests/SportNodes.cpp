#include "SportNodes.h"

VX_IMPLEMENT_SERIAL(CTestSportSegment, CTavrixSegment, platform::VERSIONABLE_SCHEMA | 2);

bool CTestSportSegment::operator==(const CTavrixSegment& other) const {
  const auto* sport = dynamic_cast<const CTestSportSegment*>(&other);
  return CTavrixSegment::operator==(other) && sport && sport->m_nNote == m_nNote;
}

void CTestSportSegment::SerializeHeader(platform::CArchive& archive) {
  archive.SerializeClass(VX_RUNTIME_CLASS(CTavrixSegment));
  CTavrixSegment::SerializeHeader(archive);
}

void CTestSportSegment::SerializeFields(platform::CArchive& archive) {
  CTavrixSegment::SerializeFields(archive);
  if (archive.IsStoring())
    archive << m_nNote;
  else
    archive >> m_nNote;
}
