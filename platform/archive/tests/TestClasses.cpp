/*
 * Gives the archive tests' classes their serial registration and field order: each Serialize must
 * read in the order it writes.
 */
#include "TestClasses.h"

namespace platform::testing {

VX_IMPLEMENT_SERIAL(CTestPoint, CObject, VERSIONABLE_SCHEMA | 2);
VX_IMPLEMENT_SERIAL(CTestFixed, CObject, 1);
VX_IMPLEMENT_SERIAL(CTestNode, CObject, VERSIONABLE_SCHEMA | 1);
VX_IMPLEMENT_SERIAL(CTestAbstract, CObject, VERSIONABLE_SCHEMA | 1);

void CTestPoint::Serialize(CArchive& archive) {
  if (archive.IsStoring()) {
    archive << m_x << m_y;
  } else {
    m_loadedSchema = archive.GetObjectSchema();
    archive >> m_x >> m_y;
  }
}

void CTestFixed::Serialize(CArchive& archive) {
  if (archive.IsStoring())
    archive << m_value;
  else
    archive >> m_value;
}

// Each child is written by its own Serialize, so a chain nests. Reading replaces m_child and
// deletes the child held before.
void CTestNode::Serialize(CArchive& archive) {
  if (archive.IsStoring())
    archive.WriteObject(m_child.get());
  else
    m_child.reset(static_cast<CTestNode*>(archive.ReadObject(VX_RUNTIME_CLASS(CTestNode))));
}

}  // namespace platform::testing
