// Saving the document: the first save to an existing file only, and failed
// saves reported to the user and to the caller.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "TestNodes.h"
#include "platform/archive/AtomicFile.h"
#include "platform/error/Exception.h"
#include "platform/ui/PromptRecorder.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A document whose first-save path is a search pattern in a folder.
class CPatternDoc : public CTestPbpDoc {
 public:
  // Returns 1 whether or not a file matches; the search during the save decides that.
  int GenerateFilePath() override {
    SetFirstSavePath(m_folder / m_pattern);
    return 1;
  }
  // The hook runs after the base class has written, so it can read the finished file; a write that
  // throws skips it.
  void OnSaveDocument(const fs::path& file) override {
    CTestPbpDoc::OnSaveDocument(file);
    if (m_onSaved) m_onSaved(file);
  }
  std::string m_pattern;
  std::function<void(const fs::path&)> m_onSaved;  // after each write
};

// The bytes the document writes.
std::vector<uint8_t> Stored(IQelLibEditableObjectDocument& doc) {
  // Stores into memory, leaving the document's file alone.
  platform::CArchive out;
  doc.Serialize(out);
  return out.GetBytes();
}

// A plain name finds its file among others and in any letter case. "VXSOC?.pbp" finds both files 5
// and 6, and "VXSOC5*" finds 5 and 55, so neither writes. A folder of the right name does not
// count as a file.
TEST(FirstSave, WritesOnlyWhenExactlyOneFileIsFound) {
  struct Case {
    const char* pattern;
    std::vector<std::string> files;
    std::vector<std::string> folders;
    int expected;
    const char* written;  // the file that receives the document, or null
  } cases[] = {
      {"VXSOC5.pbp", {}, {}, 0, nullptr},
      {"VXSOC5.pbp", {"VXSOC5.pbp", "VXSOC6.pbp"}, {}, 1, "VXSOC5.pbp"},
      {"vxsoc5.PBP", {"VXSOC5.pbp"}, {}, 1, "VXSOC5.pbp"},
      {"VXSOC?.pbp", {"VXSOC5.pbp", "VXSOC6.pbp"}, {}, 0, nullptr},
      {"VXSOC5*", {"VXSOC5.pbp", "VXSOC55.pbp"}, {}, 0, nullptr},
      {"VXSOC5.pbp", {}, {"VXSOC5.pbp"}, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    testing_support::TempFolder folder;
    // The files start empty, so a size above 0 later shows which one was written.
    for (const std::string& name : c.files) testing_support::WriteFile(folder / name, "");
    for (const std::string& name : c.folders) fs::create_directory(folder / name);
    CPatternDoc doc;
    doc.m_folder = folder.Path();
    doc.m_pattern = c.pattern;
    doc.Competition()->m_nCompID = 5;

    EXPECT_EQ(doc.SaveDocument(), c.expected);
    for (const std::string& name : c.files) {
      bool receives = c.written && name == c.written;
      EXPECT_EQ(fs::file_size(folder / name) > 0, receives) << name;
    }
    if (c.written) {
      EXPECT_EQ(doc.GetFilePath(), folder / c.written);
      EXPECT_EQ(platform::ReadFileBytes(folder / c.written), Stored(doc));
    } else {
      // A first save that found nothing leaves no path behind.
      EXPECT_TRUE(doc.GetFilePath().empty());
    }
  }
}

TEST(FirstSave, StartsAgainAfterDeleteContents) {
  testing_support::TempFolder folder;
  CPatternDoc doc;
  doc.m_folder = folder.Path();
  doc.m_pattern = "game.pbp";
  testing_support::WriteFile(folder / "game.pbp", "");
  ASSERT_EQ(doc.SaveDocument(), 1);
  // Only the first save needs an existing file; after it the path is known.
  fs::remove(folder / "game.pbp");
  ASSERT_EQ(doc.SaveDocument(), 1);  // later saves create the file
  EXPECT_TRUE(fs::exists(folder / "game.pbp"));

  // Dropping the contents drops the path too, so the next save searches again, now with the new
  // pattern.
  doc.DeleteContents();
  EXPECT_TRUE(doc.GetFilePath().empty());
  doc.m_pattern = "other.pbp";
  EXPECT_EQ(doc.SaveDocument(), 0);  // a first save again, and nothing found
}

TEST(FirstSave, BasePathIsATemporaryNameInTheWorkingFolder) {
  IQelLibEditableObjectDocument doc;
  doc.SetRoot(new CTestCompetition);
  EXPECT_EQ(doc.SaveDocument(), 0);  // no such file exists
  // A local subclass calls GenerateFilePath and reads the path it set, without saving.
  struct CPathDoc : IQelLibEditableObjectDocument {
    fs::path Path() {
      GenerateFilePath();
      return GetFirstSavePath();
    }
  } pathDoc;
  fs::path path = pathDoc.Path();
  EXPECT_EQ(path.parent_path(), fs::current_path());
  EXPECT_TRUE(std::regex_match(path.filename().string(), std::regex("QelTemp[0-9]+\\.qel")));
}

// A document that has already been saved once, in a folder of its own below the temporary one.
// Removing that folder makes the next write fail, which differs from a first save that finds no
// file.
class FailedSave : public ::testing::Test {
 protected:
  void SetUp() override {
    m_folder = m_temp / "season";
    fs::create_directory(m_folder);
    m_doc.m_folder = m_folder;
    m_doc.m_pattern = "game.pbp";
    testing_support::WriteFile(m_folder / "game.pbp", "");
    // Must succeed here: it fixes the path that the later failing saves write to.
    ASSERT_EQ(m_doc.SaveDocument(), 1);
    // From here on, changes made on the tree's nodes save this document.
    ITavrixEditableObject::SetDocument(&m_doc);
  }
  // The document is a member of the fixture, so the nodes must let go of it before it is
  // destroyed.
  void TearDown() override { ITavrixEditableObject::SetDocument(nullptr); }

  // The error text a write to the file raises now.
  static std::string WriteError(const fs::path& file) {
    // Makes a real write, so the expected text is the one the system gives at this moment. Where
    // the write succeeds the result is empty and the file has been emptied, hence the callers
    // check the text first.
    try {
      platform::ReplaceFileBytes(file, {});
    } catch (const platform::CFileException& error) {
      return error.GetErrorMessage();
    }
    return {};
  }

  testing_support::TempFolder m_temp;
  fs::path m_folder;
  CPatternDoc m_doc;
  platform::ScopedPromptRecorder m_prompt;
};

TEST_F(FailedSave, ShowsTheErrorAndIsPassedOnThroughTheTree) {
  CTestCompetition* root = m_doc.Competition();
  auto* kept = new CTestPeriod(1);
  ASSERT_EQ(root->AddObject(kept, nullptr), 1);
  fs::remove_all(m_folder);
  // Taken after the folder is gone, since the text depends on the state of the disk.
  std::string expected = WriteError(m_folder / "game.pbp");
  ASSERT_FALSE(expected.empty());

  EXPECT_EQ(m_doc.SaveDocument(), 0);
  EXPECT_EQ(m_doc.WriteFailed(), 1);
  ASSERT_EQ(m_prompt->m_boxes.size(), 1u);
  EXPECT_EQ(m_prompt->m_boxes[0].text, expected);
  EXPECT_EQ(m_prompt->m_boxes[0].buttons, platform::MB_OK);
  EXPECT_EQ(root->Save(), 0);
  EXPECT_EQ(root->SaveFailed(), 1);

  // A change whose save fails is taken back: the tree stays as the file
  // that was kept, and a chain that was linked is detached again, whole.
  auto* chain = new CTestPeriod(2);
  // Periods 2 and 3 are linked by hand into a chain that has no parent yet.
  auto* second = new CTestPeriod(3);
  chain->SetNext(second);
  second->SetPrev(chain);
  const struct {
    const char* name;
    std::function<int()> link;
  } links[] = {
      {"added last", [&] { return root->AddObject(chain, nullptr); }},
      {"added after", [&] { return root->AddObject(chain, kept); }},
      {"appended", [&] { return root->Append(chain); }},
      {"prepended", [&] { return root->Prepend(second); }},
  };
  // All four ways use the same chain, so each must give it back as it was for the next one. The
  // last one passes the second period rather than the head, and still both must come back.
  for (const auto& c : links) {
    EXPECT_EQ(c.link(), 0) << c.name;
    EXPECT_EQ(root->GetHeadChild(), kept) << c.name;
    EXPECT_EQ(kept->GetPrev(), nullptr) << c.name;
    EXPECT_EQ(kept->GetNext(), nullptr) << c.name;
    for (IQelLibEditableObject* node : {static_cast<IQelLibEditableObject*>(chain), static_cast<IQelLibEditableObject*>(second)})
      EXPECT_EQ(node->GetParent(), nullptr) << c.name;
    EXPECT_EQ(chain->GetPrev(), nullptr) << c.name;
    EXPECT_EQ(chain->GetNext(), second) << c.name;
    EXPECT_EQ(second->GetPrev(), chain) << c.name;
    EXPECT_EQ(second->GetNext(), nullptr) << c.name;
  }
  // The period held 1, was given 9 and must hold 1 again after the failed save.
  EXPECT_EQ(kept->AcceptChanges(CTestPeriod(9)), 0);
  EXPECT_EQ(kept->m_nPeriod, 1) << "the content is put back";
  // One box for SaveDocument, one for root->Save, four for the links and one for AcceptChanges:
  // seven.
  EXPECT_EQ(m_prompt->m_boxes.size(), 7u);

  fs::create_directory(m_folder);  // the disk is back
  // The same chain now goes in whole: periods 2 and 3 join the kept one, which makes three.
  EXPECT_EQ(root->Append(chain), 1);
  EXPECT_EQ(root->SaveFailed(), 0);
  EXPECT_EQ(root->NumberOfObjects(0), 3);
  EXPECT_EQ(root->DeleteObject(kept), 1);
}

TEST_F(FailedSave, NothingToWriteToIsNoFailedWrite) {
  CTestPbpDoc unsaved;  // its first save finds no file
  ITavrixEditableObject::SetDocument(&unsaved);
  CTestCompetition* root = unsaved.Competition();
  auto* period = new CTestPeriod(1);
  // The 0 only says that nothing reached a disk; SaveFailed tells this apart from a failed write,
  // and the link is not taken back.
  EXPECT_EQ(root->AddObject(period, nullptr), 0);
  EXPECT_EQ(root->SaveFailed(), 0);
  EXPECT_EQ(root->GetHeadChild(), period) << "linked, though on no disk";
}

TEST_F(FailedSave, LongErrorTextIsCutTo255Characters) {
  // Two names of 200 characters make a long path while each stays below the usual limit of 255 for
  // a single name.
  fs::path deep = m_folder / std::string(200, 'd') / std::string(200, 'e');
  fs::create_directories(deep);
  CPatternDoc doc;
  doc.m_folder = deep;
  doc.m_pattern = "game.pbp";
  testing_support::WriteFile(deep / "game.pbp", "");
  ASSERT_EQ(doc.SaveDocument(), 1);
  fs::remove_all(deep);
  std::string expected = WriteError(deep / "game.pbp");
  // Without this check a shorter text would pass and the cut would go untested.
  ASSERT_GT(expected.size(), 255u);

  EXPECT_EQ(doc.SaveDocument(), 0);
  ASSERT_EQ(m_prompt->m_boxes.size(), 1u);
  EXPECT_EQ(m_prompt->m_boxes[0].text, expected.substr(0, 255));
}

// A game of two periods of three events of four plays, saved to its file;
// every write is compared, as it is made, with a whole store.
class PartialSave : public FailedSave {
 protected:
  void SetUp() override {
    // Set before the base SetUp, so that its first save is compared too.
    m_doc.m_onSaved = [this](const fs::path& file) {
      m_differences += platform::ReadFileBytes(file) != Stored(m_doc);
    };
    FailedSave::SetUp();
    for (int32_t number = 1; number <= 2; ++number) {
      auto* period = new CTestPeriod(number);
      for (int32_t group = 1; group <= 3; ++group) {
        auto* event = new CTestEvent(group, 7);
        for (uint32_t player = 1; player <= 4; ++player) event->Append(new CTestSegment(1, group, player));
        period->Append(event);
      }
      m_doc.Competition()->Append(period);
    }
    // Starts the test from a file that matches the finished tree.
    ASSERT_EQ(m_doc.SaveDocument(), 1);
    // The call returns the former setting, which TearDown puts back for other tests.
    m_checked = IQelLibEditableObjectDocument::CheckPartialStores(false);
  }
  void TearDown() override {
    IQelLibEditableObjectDocument::CheckPartialStores(m_checked);
    // m_differences is destroyed before m_doc, which belongs to the base class, so no hook that
    // uses it may remain.
    m_doc.m_onSaved = nullptr;
    FailedSave::TearDown();
  }
  // Numbers count from 1 in the current order of the children, not by the period's own number; the
  // cast relies on the tree's fixed levels.
  CTestPeriod* Period(int number) { return static_cast<CTestPeriod*>(Nth(m_doc.Competition(), number)); }
  CTestEvent* Event(int period, int number) { return static_cast<CTestEvent*>(Nth(Period(period), number)); }
  CTestSegment* Play(int period, int event, int number) {
    return static_cast<CTestSegment*>(Nth(Event(period, event), number));
  }
  // For number 3 the loop steps twice, to the third child; with too few children the result is
  // null.
  static IQelLibEditableObject* Nth(IQelLibEditableObject* parent, int number) {
    IQelLibEditableObject* child = parent->GetHeadChild();
    while (child && --number > 0) child = child->GetNext();
    return child;
  }
  int m_differences = 0;
  bool m_checked = false;
};

// Every change, in turn on one game: each write holds the bytes of a whole
// store, and only a change that moved or took objects out of
// the tree, or that was not reported with its place, is stored whole.
TEST_F(PartialSave, EveryChangeWritesTheBytesOfAWholeStore) {
  // The rows build on each other, so their order matters. After the period added first, for
  // instance, Period(2) is the one that was Period(1) before.
  const struct {
    const char* name;
    std::function<int()> change;
    int partial;
  } changes[] = {
      {"a play added last", [&] { return Event(2, 3)->AddObject(new CTestSegment(2, 1, 9), nullptr); }, 1},
      {"its flag set, then a play after it",
       [&] {
         // The fifth play exists only because the row above added it to an event of four. Its new
         // flag must reach the file along with the play added after it.
         Play(2, 3, 5)->SetStats(1);
         return Event(2, 3)->AddObject(new CTestSegment(2, 2, 9), nullptr);
       },
       1},
      {"a play inserted in the first period",
       [&] { return Event(1, 2)->AddObject(new CTestSegment(3, 1, 8), Play(1, 2, 1)); }, 1},
      {"a play first in its event", [&] { return Event(1, 1)->Prepend(new CTestSegment(3, 2, 8)); }, 1},
      {"a play edited", [&] { return Play(1, 3, 2)->AcceptChanges(CTestSegment(4, 4, 4)); }, 1},
      {"a period edited", [&] { return Period(1)->AcceptChanges(CTestPeriod(5)); }, 1},
      {"an event appended", [&] { return Period(1)->Append(new CTestEvent(4, 8)); }, 1},
      {"a play deleted", [&] { return Event(1, 2)->DeleteObject(Play(1, 2, 3)); }, 0},
      {"a play added after the deletion", [&] { return Event(2, 1)->AddObject(new CTestSegment(2, 3, 9), nullptr); }, 1},
      {"a field changed and the document saved",
       [&] {
         // Assigned straight to the field, so no tree method reports the change, and the save must
         // be a whole one.
         Play(1, 1, 1)->m_play = TPlayTuple(6, 6);
         return m_doc.SaveDocument();
       },
       0},
      {"a period added first", [&] { return m_doc.Competition()->Prepend(new CTestPeriod(0)); }, 0},
      {"the first play of the next period edited", [&] { return Play(2, 1, 1)->AcceptChanges(CTestSegment(7, 7, 7)); }, 1},
  };
  for (const auto& c : changes) {
    // Stops at the first change that fails, since later rows need its result.
    ASSERT_EQ(c.change(), 1) << c.name;
    // The count runs over all writes since SetUp, so it must still be 0 after each row.
    EXPECT_EQ(m_differences, 0) << c.name;
    EXPECT_EQ(m_doc.LastSaveWasPartial(), c.partial) << c.name;
  }
}

// Relies on no document being set, which the fixtures' TearDown restores.
TEST(Document, NoDocumentMeansNothingIsOnDisk) {
  CTestPeriod period;
  EXPECT_EQ(period.Save(), 0);
}

}  // namespace
