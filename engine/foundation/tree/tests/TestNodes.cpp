/*
 * Gives the test nodes their archive layout, and supplies a document and the helpers that compare
 * two trees. A node's header and fields go through the same functions for writing and reading, so
 * the order of the calls is the format, with the fields of ITavrixEditableObject ahead of the
 * node's own. CTestPbpDoc makes its root when first asked and names its file after that root's id.
 * DocumentOrder flattens a subtree into a list, and ExpectSameTree walks two such lists side by
 * side.
 */
#include "TestNodes.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/foundation/naming/NameGenerator.h"

using platform::CArchive;

// The 60 is repeated in CTestCompetition::SerializeHeader as the schema used while storing; change
// both together.
VX_IMPLEMENT_SERIAL(CTestCompetition, ITavrixEditableObject, platform::VERSIONABLE_SCHEMA | 60);
VX_IMPLEMENT_SERIAL(CTestPeriod, ITavrixEditableObject, platform::VERSIONABLE_SCHEMA | 50);
VX_IMPLEMENT_SERIAL(CTestEvent, ITavrixEditableObject, platform::VERSIONABLE_SCHEMA | 40);
VX_IMPLEMENT_SERIAL(CTestSegment, ITavrixEditableObject, platform::VERSIONABLE_SCHEMA | 30);

namespace {

template <class T>
void SerializeValue(CArchive& archive, T& value) {
  if (archive.IsStoring())
    archive << value;
  else
    archive >> value;
}

// A value object written as an object reference.
template <class T>
void SerializeReference(CArchive& archive, T& value) {
  if (archive.IsStoring()) {
    archive.WriteObject(&value);
  } else {
    // The object read is a temporary: its content is copied into value and the pointer frees it on
    // return.
    std::unique_ptr<T> read(static_cast<T*>(archive.ReadObject(VX_RUNTIME_CLASS(T))));
    // A failed ASSERT leaves this helper only. The value keeps its old content and the caller goes
    // on with its next field.
    ASSERT_TRUE(read);
    value = *read;
  }
}

}  // namespace

void CTestCompetition::SerializeHeader(CArchive& archive) {
  // The archive is asked for a schema only when loading. Storing uses 60 and so takes the newer
  // branch below.
  uint32_t schema = archive.IsLoading() ? archive.GetObjectSchema() : 60;
  archive.SerializeClass(VX_RUNTIME_CLASS(ITavrixEditableObject));
  if (schema <= 1)
    DeSerializeNAIAFormat(archive);
  else
    ITavrixEditableObject::SerializeHeader(archive);
}

void CTestCompetition::SerializeFields(CArchive& archive) {
  ITavrixEditableObject::SerializeFields(archive);
  SerializeValue(archive, m_nCompID);
}

void CTestPeriod::SerializeHeader(CArchive& archive) {
  archive.SerializeClass(VX_RUNTIME_CLASS(ITavrixEditableObject));
  ITavrixEditableObject::SerializeHeader(archive);
}

void CTestPeriod::SerializeFields(CArchive& archive) {
  ITavrixEditableObject::SerializeFields(archive);
  SerializeValue(archive, m_nPeriod);
}

void CTestEvent::SerializeHeader(CArchive& archive) {
  // Schema 1 and below has no base class reference here, so reading one would eat into the header
  // that follows. Schema 2 reads it, and storing writes it without asking for a schema.
  if (archive.IsStoring() || archive.GetObjectSchema() > 1)
    archive.SerializeClass(VX_RUNTIME_CLASS(ITavrixEditableObject));
  ITavrixEditableObject::SerializeHeader(archive);
}

void CTestEvent::SerializeFields(CArchive& archive) {
  ITavrixEditableObject::SerializeFields(archive);
  SerializeValue(archive, m_nClass);
  SerializeValue(archive, m_nTeam);
}

CTestSegment::CTestSegment(int32_t play, int32_t subPlay, uint32_t player)
    : m_play(play, subPlay), m_coords(play * 10, subPlay * 10) {
  m_players.Add(TPlrID(player));
}

void CTestSegment::CopyFrom(const CTestSegment& other) {
  m_players = other.m_players;
  m_play = other.m_play;
  m_coords = other.m_coords;
}

bool CTestSegment::SameAs(const CTestSegment& other) const {
  return m_players == other.m_players && m_play == other.m_play && m_coords == other.m_coords;
}

void CTestSegment::SerializeHeader(CArchive& archive) {
  archive.SerializeClass(VX_RUNTIME_CLASS(ITavrixEditableObject));
  ITavrixEditableObject::SerializeHeader(archive);
}

void CTestSegment::SerializeFields(CArchive& archive) {
  ITavrixEditableObject::SerializeFields(archive);
  SerializeReference(archive, m_players);
  SerializeReference(archive, m_play);
  SerializeReference(archive, m_coords);
}

IQelLibEditableObject* CTestPbpDoc::GetRoot() {
  // The base class is named in both calls because a plain GetRoot() would call this override again
  // without end.
  if (!IQelLibEditableObjectDocument::GetRoot()) SetRoot(new CTestCompetition);
  return IQelLibEditableObjectDocument::GetRoot();
}

void CTestPbpDoc::Serialize(CArchive& archive) {
  archive.SerializeClass(VX_RUNTIME_CLASS(IQelLibEditableObjectDocument));
  IQelLibEditableObjectDocument::Serialize(archive);
}

int CTestPbpDoc::GenerateFilePath() {
  // Competition() makes a root if there is none, in which case the path is built from id 0.
  SetFirstSavePath(GTavrixNameGenerator::GetPbpFilePath(Competition()->m_nCompID, m_folder));
  return 1;
}

namespace {

// Climbs the parent links, counting the object itself as within. A null object gives false, which
// also ends the walk below at the end of the tree.
bool Within(const IQelLibEditableObject* object, const IQelLibEditableObject* root) {
  for (; object; object = object->GetParent())
    if (object == root) return true;
  return false;
}

}  // namespace

std::vector<const IQelLibEditableObject*> DocumentOrder(const IQelLibEditableObject* root) {
  std::vector<const IQelLibEditableObject*> order;
  // GetNextObject runs on past the subtree, so the parent check has to stop it. For an event with
  // two plays, the node after the second play is the event's sibling, whose parents do not include
  // the event.
  for (const IQelLibEditableObject* object = root; Within(object, root);
       object = object->GetNextObject())
    order.push_back(object);
  return order;
}

void ExpectSameTree(const IQelLibEditableObject* expected, const IQelLibEditableObject* actual) {
  std::vector<const IQelLibEditableObject*> want = DocumentOrder(expected);
  std::vector<const IQelLibEditableObject*> got = DocumentOrder(actual);
  // Must stop the function on a mismatch, since the loop indexes both lists by the size of the
  // first.
  ASSERT_EQ(want.size(), got.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(*want[i] == *got[i]);
    // Document order alone does not fix the shape: a chain a, b, c and a node a with children b
    // and c give the same list. Here a has 1 direct child in the chain and 2 in the other.
    EXPECT_EQ(want[i]->NumberOfObjects(0), got[i]->NumberOfObjects(0));
    EXPECT_EQ(want[i]->NumberInList(), got[i]->NumberInList());
    EXPECT_EQ(dynamic_cast<const ITavrixEditableObject&>(*want[i]).GetStatsSet(),
              dynamic_cast<const ITavrixEditableObject&>(*got[i]).GetStatsSet());
    // Back and parent links are not used to find siblings, so a wrong one could go unnoticed
    // above; they are checked on the actual tree.
    if (got[i]->GetNext()) {
      EXPECT_EQ(got[i]->GetNext()->GetPrev(), got[i]);
    }
    if (got[i]->GetHeadChild()) {
      EXPECT_EQ(got[i]->GetHeadChild()->GetParent(), got[i]);
    }
  }
}
