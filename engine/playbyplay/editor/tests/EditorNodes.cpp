#include "EditorNodes.h"

VX_IMPLEMENT_SERIAL(CEditorTestPeriod, CTavrixPeriod, platform::VERSIONABLE_SCHEMA | 1);
VX_IMPLEMENT_SERIAL(CEditorTestEvent, CTavrixEvent, platform::VERSIONABLE_SCHEMA | 1);
VX_IMPLEMENT_SERIAL(CEditorTestPlay, CTavrixSegment, platform::VERSIONABLE_SCHEMA | 1);

void CEditorTestPeriod::SerializeHeader(platform::CArchive& archive) {
  archive.SerializeClass(VX_RUNTIME_CLASS(CTavrixPeriod));
  CTavrixPeriod::SerializeHeader(archive);
}

void CEditorTestEvent::SerializeHeader(platform::CArchive& archive) {
  archive.SerializeClass(VX_RUNTIME_CLASS(CTavrixEvent));
  CTavrixEvent::SerializeHeader(archive);
}

void CEditorTestEvent::SerializeFields(platform::CArchive& archive) {
  CTavrixEvent::SerializeFields(archive);
  if (archive.IsStoring())
    archive << m_nNumber;
  else
    archive >> m_nNumber;
}

void CEditorTestPlay::SerializeHeader(platform::CArchive& archive) {
  archive.SerializeClass(VX_RUNTIME_CLASS(CTavrixSegment));
  CTavrixSegment::SerializeHeader(archive);
}

void CEditorTestPlay::SerializeFields(platform::CArchive& archive) {
  CTavrixSegment::SerializeFields(archive);
  if (archive.IsStoring())
    archive << m_nNumber << m_nTeam;
  else
    archive >> m_nNumber >> m_nTeam;
}
