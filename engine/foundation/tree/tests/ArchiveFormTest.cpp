// The play-by-play file form of the tree, byte for byte, and its older forms.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestNodes.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/archive/AtomicFile.h"
#include "platform/error/Exception.h"
#include "tests/support/ArchiveBytes.h"
#include "tests/support/SmallStack.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::CArchive;
using platform::CArchiveException;
using testing_support::ArchiveBytes;

class PbpFile : public ::testing::Test {
 protected:
  void SetUp() override {
    GTavrixNameGenerator::SetSportAbbrev("VXSOC");
    m_doc.m_folder = m_root.Path();
    ITavrixEditableObject::SetDocument(&m_doc);
  }
  void TearDown() override { ITavrixEditableObject::SetDocument(nullptr); }

  std::filesystem::path PbpPath(uint32_t id) const {
    return GTavrixNameGenerator::GetPbpFilePath(id, m_root.Path());
  }
  // Opens bytes as a play-by-play file into a fresh document.
  std::unique_ptr<CTestPbpDoc> Open(const std::vector<uint8_t>& bytes) {
    std::filesystem::path file = m_root.Path() / "open.pbp";
    platform::ReplaceFileBytes(file, bytes);
    auto doc = std::make_unique<CTestPbpDoc>();
    doc->OnOpenDocument(file);
    return doc;
  }

  testing_support::ScopedDataRoot m_root;
  CTestPbpDoc m_doc;
};

// Competition 5; period 1 with a shot event (two plays, the first with its
// statistics applied) and an end-of-period event; period 2 with the end of
// the game.
void BuildGame(CTestCompetition* root) {
  root->m_nCompID = 5;
  auto* p1 = new CTestPeriod(1);
  auto* p2 = new CTestPeriod(2);
  auto* e1 = new CTestEvent(1, 7);
  auto* e2 = new CTestEvent(5, 0);
  auto* e3 = new CTestEvent(6, 0);
  auto* s1 = new CTestSegment(3, 1, 11);
  auto* s2 = new CTestSegment(4, 2, 12);
  root->AddObject(p1, nullptr);
  root->AddObject(p2, p1);
  p1->AddObject(e1, nullptr);
  p1->AddObject(e2, e1);
  e1->AddObject(s1, nullptr);
  e1->AddObject(s2, s1);
  p2->AddObject(e3, nullptr);
  s1->SetStats(1);
}

// The file of BuildGame's tree. Every node starts with the engine node's
// class references (tags 4 and 5) and its link flags.
std::vector<uint8_t> GoldenGame() {
  ArchiveBytes b;
  b.NewClass("IQelLibEditableObjectDocument", 120);           // 1
  b.NewClass("CTestCompetition", 60);                       // 2, object 3
  b.NewClass("ITavrixEditableObject", 20);                    // 4
  b.NewClass("IQelLibEditableObject", 110);                   // 5
  b.W32(9);                                                   // children, no sibling
  b.NewClass("CTestPeriod", 50).Class(4).Class(5).W32(5);   // 6, period 1 = 7
  b.NewClass("CTestEvent", 40).Class(4).Class(5).W32(5);    // 8, event 1 = 9
  b.NewClass("CTestSegment", 30).Class(4).Class(5).W32(6);  // 10, play 1 = 11
  b.Class(10).Class(4).Class(5).W32(10);                      // play 2 = 12, last of its chain
  b.W32(0);                                                   // play 2: statistics not applied
  b.NewClass("TPlrIDArray", 8).W16(1).W32(12);                // 13, 14
  b.NewClass("TPlayTuple", 5).W32(4).W32(2);                  // 15, 16
  b.Class(15).W32(40).W32(20);                                // 17
  b.W32(1);                                                   // play 1: statistics applied
  b.Class(13).W16(1).W32(11);                                 // 18
  b.Class(15).W32(3).W32(1);                                  // 19
  b.Class(15).W32(30).W32(10);                                // 20
  b.Class(8).Class(4).Class(5).W32(10).W32(0).W32(5).W32(0);  // event 2 = 21
  b.W32(0).W32(1).W32(7);                                     // event 1's fields
  b.Class(6).Class(4).Class(5).W32(9);                        // period 2 = 22
  b.Class(8).Class(4).Class(5).W32(10).W32(0).W32(6).W32(0);  // event 3 = 23
  b.W32(0).W32(2);                                            // period 2's fields
  b.W32(0).W32(1);                                            // period 1's fields
  b.W32(0).W32(5);                                            // the competition's fields
  return b.Get();
}

TEST_F(PbpFile, SaveWritesTheGoldenFormAndReloadsEqual) {
  CTestCompetition* root = m_doc.Competition();
  BuildGame(root);
  ASSERT_FALSE(std::filesystem::exists(PbpPath(5)));  // the adds could not save yet
  testing_support::WriteFile(PbpPath(5), "");
  ASSERT_EQ(root->Save(), 1);
  EXPECT_EQ(m_doc.GetFilePath(), PbpPath(5));
  EXPECT_EQ(platform::ReadFileBytes(PbpPath(5)), GoldenGame());

  auto loaded = Open(GoldenGame());
  ExpectSameTree(root, loaded->GetRoot());
}

TEST_F(PbpFile, StoringClearsTheDirtyFlagAndAnyStatisticsWordSetsTheFlag) {
  struct CDirtyPeriod : CTestPeriod {
    void MakeDirty() { SetStatsDirty(1); }
  } period;
  period.MakeDirty();
  CArchive out;
  out.WriteObject(&period);
  EXPECT_EQ(period.GetStatsDirty(), 0);

  ArchiveBytes b;
  b.NewClass("CTestPeriod", 50).NewClass("ITavrixEditableObject", 20);
  b.NewClass("IQelLibEditableObject", 110).W32(10).W32(7).W32(3);
  CArchive in(b.Get());
  std::unique_ptr<CTestPeriod> read(
      static_cast<CTestPeriod*>(in.ReadObject(VX_RUNTIME_CLASS(CTestPeriod))));
  EXPECT_EQ(read->GetStatsSet(), 1);
  EXPECT_EQ(read->m_nPeriod, 3);
}

TEST_F(PbpFile, OldFormsLoad) {
  // Document schema 10: the root reads its part in place, without a tag; an
  // engine-node class reference of schema 0 has no tree-node reference after it.
  ArchiveBytes inPlace;
  inPlace.NewClass("IQelLibEditableObjectDocument", 10);                 // 1
  inPlace.NewClass("ITavrixEditableObject", 0).W32(9);                   // 2
  inPlace.NewClass("CTestPeriod", 50).Class(2).W32(10).W32(0).W32(1);  // 3, 4
  inPlace.W32(0).W32(9);
  CTestCompetition expectedInPlace(9);
  expectedInPlace.AddObject(new CTestPeriod(1), nullptr);

  // A competition of schema 1 reads the older node form: the tree node's
  // class reference whatever the schema before it; an event of schema 1 has
  // no engine-node class reference; any statistics word but 0 counts as 1.
  ArchiveBytes older;
  older.NewClass("IQelLibEditableObjectDocument", 120);                     // 1
  older.NewClass("CTestCompetition", 1);                                  // 2, 3
  older.NewClass("ITavrixEditableObject", 0);                               // 4
  older.NewClass("IQelLibEditableObject", 1).W32(9);                        // 5
  older.NewClass("CTestEvent", 1).Class(5).W32(10).W32(7).W32(1).W32(7);  // 6, 7
  older.W32(0).W32(9);
  CTestCompetition expectedOlder(9);
  auto* event = new CTestEvent(1, 7);
  event->SetStats(1);
  expectedOlder.AddObject(event, nullptr);

  ExpectSameTree(&expectedInPlace, Open(inPlace.Get())->GetRoot());
  ExpectSameTree(&expectedOlder, Open(older.Get())->GetRoot());
}

TEST_F(PbpFile, BadFilesRaiseArchiveErrorsAndLeaveTheDocumentEmpty) {
  auto head = [] {
    ArchiveBytes b;
    b.NewClass("IQelLibEditableObjectDocument", 120).NewClass("CTestCompetition", 60);
    b.NewClass("ITavrixEditableObject", 20).NewClass("IQelLibEditableObject", 110).W32(9);
    return b;
  };
  struct Case {
    const char* what;
    ArchiveBytes bytes;
    int cause;
  } cases[] = {
      {"a child that is not an editable object", head().NewClass("TPlayTuple", 5),
       CArchiveException::badClass},
      {"the competition as its own child", head().W16(3), CArchiveException::badIndex},
      {"a file that ends inside the tree",
       head().NewClass("CTestPeriod", 50).Class(4).Class(5).W32(6), CArchiveException::endOfFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::path file = m_root.Path() / "bad.pbp";
    platform::ReplaceFileBytes(file, c.bytes.Get());
    CTestPbpDoc doc;
    doc.GetRoot()->AddObject(new CTestPeriod(4), nullptr);
    try {
      doc.OnOpenDocument(file);
      ADD_FAILURE() << "no error";
    } catch (const CArchiveException& error) {
      EXPECT_EQ(error.m_cause, c.cause);
    }
    EXPECT_EQ(doc.IsEmpty(), 1);
  }
}

TEST_F(PbpFile, OlderNodeFormCannotBeWritten) {
  CTestCompetition competition;
  CArchive out;
  try {
    competition.DeSerializeNAIAFormat(out);
    ADD_FAILURE() << "no error";
  } catch (const CArchiveException& error) {
    EXPECT_EQ(error.m_cause, CArchiveException::writeOnly);
  }
}

TEST_F(PbpFile, LongChainOfPlaysSavesLoadsAndDiesWithoutDeepRecursion) {
  testing_support::RunOnSmallStack([this] {
    CTestCompetition* root = m_doc.Competition();
    root->m_nCompID = 8;
    auto* period = new CTestPeriod(1);
    root->AddObject(period, nullptr);
    auto* event = new CTestEvent(1, 7);
    period->AddObject(event, nullptr);
    IQelLibEditableObject* last = nullptr;
    for (int i = 0; i < 5000; ++i) {
      auto* play = new CTestSegment(i % 9 + 1, i % 3, 100 + i);
      event->AddObject(play, last);
      last = play;
    }
    testing_support::WriteFile(PbpPath(8), "");
    ASSERT_EQ(root->Save(), 1);

    auto loaded = Open(platform::ReadFileBytes(PbpPath(8)));
    EXPECT_EQ(loaded->NumberOfItems(), 5002);
    ExpectSameTree(root, loaded->GetRoot());
    std::unique_ptr<IQelLibEditableObject> clone(event->DeepClone());
    EXPECT_EQ(clone->NumberOfObjects(0), 5000);
    loaded.reset();
    m_doc.DeleteContents();
  }, 512 * 1024);
}

}  // namespace
