// The play-by-play document and its file, byte for byte, with the older
// forms it still reads and the damaged files it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/playbyplay/testing/GameDataDouble.h"
#include "SportNodes.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/opengame/testing/ScopedOpenGameRoles.h"
#include "engine/playbyplay/Competition.h"
#include "engine/playbyplay/Event.h"
#include "engine/playbyplay/PbpDoc.h"
#include "engine/playbyplay/Period.h"
#include "engine/playbyplay/Segment.h"
#include "platform/archive/AtomicFile.h"
#include "platform/error/Exception.h"
#include "tests/support/ArchiveBytes.h"
#include "tests/support/SmallStack.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::CArchiveException;
using testing_support::ArchiveBytes;

constexpr const char* kSeason = "Fall 2024";

class PbpFile : public ::testing::Test {
 protected:
  void SetUp() override {
    GTavrixNameGenerator::SetSportAbbrev("VXSOC");
    // The document builds its path from the current season, so the source has to be in place
    // before any save.
    GTavrixNameGenerator::SetSeasonSources([] { return std::string(kSeason); }, nullptr);
    // The folder is made here, but no game file: several tests rely on the file being missing
    // until they create it.
    fs::create_directories(GTavrixNameGenerator::GetSeasonPath(kSeason));
    m_data.m_nOpenCompID = 412;
  }
  // The sources are static and would outlive the test.
  void TearDown() override { GTavrixNameGenerator::SetSeasonSources(nullptr, nullptr); }

  // Repeats the abbreviation from SetUp; game 412 gives VXSOC412.pbp. The two must change
  // together.
  static fs::path PbpPath(uint32_t id) {
    return GTavrixNameGenerator::GetSeasonPath(kSeason) / ("VXSOC" + std::to_string(id) + ".pbp");
  }
  // A fresh document read from the bytes.
  std::unique_ptr<CTavrixPbpDoc> Open(const std::vector<uint8_t>& bytes) {
    fs::path file = m_root.Path() / "open.pbp";
    platform::ReplaceFileBytes(file, bytes);
    // A document made with an argument does not register with the open game, so reading a file
    // leaves the registered document alone. Errors from the read pass on to the caller.
    auto doc = std::make_unique<CTavrixPbpDoc>(0);
    doc->OnOpenDocument(file);
    return doc;
  }

  // Declared before the game data, so the folder exists before it and is removed after it.
  testing_support::ScopedDataRoot m_root;
  CGameDataDouble m_data;
};

// Same shape, and each node of the same class with the same content and
// statistics flag.
void ExpectSameTree(IQelLibEditableObject* expected, IQelLibEditableObject* actual) {
  IQelLibEditableObject* want = expected;
  IQelLibEditableObject* got = actual;
  // The walk is a flat loop over both trees and so also works for very long chains. It goes on
  // while either side has a node, so a tree that ends early fails and is not taken as equal.
  for (int i = 0; want || got; ++i, want = want->GetNextObject(), got = got->GetNextObject()) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(want && got);
    // The static casts below rely on both nodes having the same class, so a mismatch has to stop
    // the comparison here.
    ASSERT_EQ(want->GetRuntimeClass(), got->GetRuntimeClass());
    // A flat walk alone cannot tell a child from a sibling, so the counts are compared at each
    // node as well.
    EXPECT_EQ(want->NumberOfObjects(0), got->NumberOfObjects(0));
    EXPECT_EQ(dynamic_cast<ITavrixEditableObject&>(*want).GetStatsSet(),
              dynamic_cast<ITavrixEditableObject&>(*got).GetStatsSet());
    if (auto* game = dynamic_cast<CTavrixCompetition*>(want)) {
      EXPECT_EQ(game->GetCOMPID(), static_cast<CTavrixCompetition*>(got)->GetCOMPID());
    } else if (auto* period = dynamic_cast<CTavrixPeriod*>(want)) {
      EXPECT_EQ(period->GetPeriodNum(), static_cast<CTavrixPeriod*>(got)->GetPeriodNum());
    } else if (auto* event = dynamic_cast<CTavrixEvent*>(want)) {
      EXPECT_TRUE(*event == *static_cast<CTavrixEvent*>(got));
    } else if (auto* play = dynamic_cast<CTavrixSegment*>(want)) {
      EXPECT_TRUE(*play == *static_cast<CTavrixSegment*>(got));
    }
    if (got->GetNext()) {
      // The links back are checked only in the tree under test, since a forward walk would not
      // notice a wrong one.
      EXPECT_EQ(got->GetNext()->GetPrev(), got);
    }
    if (got->GetHeadChild()) {
      EXPECT_EQ(got->GetHeadChild()->GetParent(), got);
    }
  }
}

// The caller gets a play that nobody owns yet and has to add it to an event. The ids fill the
// slots in order, zeros included, and the last pair is used as x and y.
CTavrixSegment* NewPlay(std::vector<uint32_t> players, TPlayTuple play, TPlayTuple point) {
  TPlrIDArray ids;
  for (uint32_t id : players) ids.Add(TPlrID(id));
  auto* segment = new CTavrixSegment(&ids, play);
  segment->SetCoordinates(point.GetX(), point.GetY());
  return segment;
}

// The file of a game whose root was made with id 0 while game 412 is open:
// period 1, a start of play of team 8, a saved shot by player 11 at (100,
// 200) with its statistics applied, then a goal by player 12.
std::vector<uint8_t> GoldenGame() {
  // The numbers at the line ends are the archive's running indexes. A class takes one when it
  // first appears and an object takes one after its class, so later records can refer back by
  // number, as Class(4) does.
  ArchiveBytes b;
  b.NewClass("IQelLibEditableObjectDocument", 120);          // 1
  b.NewClass("CTavrixCompetition", 60);                      // 2, the root 3
  b.NewClass("ITavrixEditableObject", 20);                   // 4
  // This word tells the reader where the tree goes next: 9 means a child follows, 6 a sibling and
  // 10 neither.
  b.NewClass("IQelLibEditableObject", 110).W32(9);           // 5; children, no sibling
  b.NewClass("CTavrixPeriod", 50).Class(4).Class(5).W32(9);  // 6, period 7
  b.NewClass("CTavrixEvent", 40).Class(4).Class(5).W32(9);   // 8, event 9
  b.NewClass("CTavrixSegment", 30).Class(4).Class(5);        // 10, shot 11
  b.W32(6);                                                  // a leaf with a sibling
  b.Class(10).Class(4).Class(5).W32(10);                     // goal 12, the last leaf
  // The node headers came from the top down; the fields now follow from the bottom up: goal, shot,
  // event, period, root. A reader that takes them in another order misreads the rest.
  b.W32(0);                                                  // goal: no statistics
  // The goal was made with players {12, 0}, and the empty second slot is stored too, so the length
  // survives the file.
  b.NewClass("TPlrIDArray", 8).W16(2).W32(12).W32(0);        // 13, 14
  b.NewClass("TPlayTuple", 5).W32(7).W32(8);                 // 15, 16
  b.Class(15).W32(0).W32(0);                                 // 17
  b.W32(1);                                                  // shot: statistics applied
  // The class was already introduced with the goal's players, so only its index is written.
  b.Class(13).W16(1).W32(11);                                // 18
  b.Class(15).W32(2).W32(5);                                 // 19
  b.Class(15).W32(100).W32(200);                             // 20
  b.W32(0).W32(1).W32(8);                                    // event: class 1, team 8
  b.W32(0).W32(1);                                           // period 1
  // Stored as 412 although the root was made with id 0.
  b.W32(0).W32(412);                                         // the root's id
  return b.Get();
}

TEST_F(PbpFile, GameIsSavedInTheSeasonFolderAndReadBackEqual) {
  CTavrixPbpDoc doc;
  EXPECT_EQ(m_data.m_pDocument, &doc);  // registered with the open game
  CTavrixCompetition* root = doc.GetCompetition();
  EXPECT_EQ(root->GetCOMPID(), 0u);
  auto* period = new CTavrixPeriod(1);
  auto* event = new CTavrixEvent(kEventStartOfPlay, TTmID(8));
  CTavrixSegment* shot = NewPlay({11}, TPlayTuple(2, 5), TPlayTuple(100, 200));
  shot->SetStats(1);
  // The tree takes the node in either case; the 0 only says that nothing was saved.
  EXPECT_EQ(root->AddPeriod(period, nullptr), 0);  // the file is missing: nothing written
  EXPECT_EQ(period->AddEvent(event, nullptr), 0);
  EXPECT_EQ(event->AddSegment(shot, nullptr), 0);
  EXPECT_FALSE(fs::exists(PbpPath(412)));
  EXPECT_EQ(root->GetCOMPID(), 412u);  // the file name took the open game's id

  // An empty file is enough to turn saving on, because a save looks for the file and not for its
  // content.
  testing_support::WriteFile(PbpPath(412), "");  // as a new game leaves it
  // One save writes the whole tree, so the nodes added while the file was missing are now in it
  // too.
  EXPECT_EQ(event->AddSegment(NewPlay({12, 0}, TPlayTuple(7, 8), TPlayTuple()), shot), 1);
  EXPECT_EQ(doc.GetFilePath(), PbpPath(412));
  EXPECT_EQ(platform::ReadFileBytes(PbpPath(412)), GoldenGame());
  ExpectSameTree(root, Open(GoldenGame())->GetRoot());

  EXPECT_EQ(event->DeleteSegment(shot), 1);  // later saves rewrite the file
  // The file must shrink. Writing over the start of the old file would leave its tail behind and
  // keep the length.
  EXPECT_LT(platform::ReadFileBytes(PbpPath(412)).size(), GoldenGame().size());
}

TEST_F(PbpFile, RootWithIdZeroIsStoredAndReadWithTheOpenGamesId) {
  CTavrixPbpDoc doc(0);
  // Made with an argument, the document does not register itself as the open game's.
  EXPECT_EQ(m_data.m_pDocument, nullptr);
  platform::CArchive out;
  doc.Serialize(out);
  std::vector<uint8_t> bytes = out.GetBytes();
  // The root's id is the last field in the file, four bytes with the lowest first: 0x9C is 156,
  // and 0x01 adds 256, which gives 412.
  std::vector<uint8_t> tail(bytes.end() - 4, bytes.end());
  EXPECT_EQ(tail, (std::vector<uint8_t>{0x9C, 0x01, 0, 0}));  // 412
  // Storing also changes the root in memory, so it agrees with the file afterwards.
  EXPECT_EQ(doc.GetCompetition()->GetCOMPID(), 412u);

  // A stored 0 reads as the open game's id.
  bytes.erase(bytes.end() - 4, bytes.end());
  bytes.insert(bytes.end(), 4, 0);
  // A different open game shows that the id read back comes from here and not from the bytes.
  m_data.m_nOpenCompID = 413;
  EXPECT_EQ(Open(bytes)->GetCompetition()->GetCOMPID(), 413u);
}

TEST_F(PbpFile, FirstSavePathFollowsTheRootsIdOrTheOpenGames) {
  struct Case {
    uint32_t rootId;
    // Neither 0 nor 0xFFFFFFFF names a game, so both fall back to the open game's 412, while 77 is
    // kept.
    uint32_t fileId;
  } cases[] = {{0, 412}, {0xFFFFFFFF, 412}, {77, 77}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rootId);
    CTavrixPbpDoc doc(0);
    doc.GetCompetition()->SetCOMPID(c.rootId);
    // The file has to be there beforehand, since a first save does not create it.
    testing_support::WriteFile(PbpPath(c.fileId), "");
    EXPECT_EQ(doc.GenerateFilePath(), 1);
    EXPECT_EQ(doc.GetCompetition()->GetCOMPID(), c.fileId);
    EXPECT_EQ(doc.FirstTimeSave(), 1);
    EXPECT_EQ(doc.GetFilePath(), PbpPath(c.fileId));
  }
}

TEST_F(PbpFile, DocumentLifecycle) {
  // Made by class name, as a document template does it, and so without an argument.
  std::unique_ptr<platform::CObject> made(
      platform::CRuntimeClass::FromName("CTavrixPbpDoc")->CreateObject());
  EXPECT_EQ(m_data.m_pDocument, made.get());  // the template's document registers too
  // Destroyed before the next part, so that the registered document does not outlive its use.
  made.reset();

  struct CCountingPeriod : CTavrixPeriod {
    // Counts the calls, to show that each period is refreshed exactly once.
    void RefreshGIPs() override { ++m_nRefreshed; }
    int m_nRefreshed = 0;
  };
  CTavrixPbpDoc doc(0);
  auto* first = new CCountingPeriod;
  auto* second = new CCountingPeriod;
  doc.GetRoot()->AddObject(first, nullptr);
  doc.GetRoot()->AddObject(second, first);
  first->AddObject(new CTavrixEvent(kEventEndOfPeriod, TTmID()), nullptr);
  doc.RefreshVolatileData();
  EXPECT_EQ(first->m_nRefreshed, 1);
  EXPECT_EQ(second->m_nRefreshed, 1);
  // Two periods and one event; the root is not counted.
  EXPECT_EQ(doc.NumberOfItems(), 3);

  first->SetStats(1);
  static_cast<CTavrixEvent*>(first->GetHeadChild())->SetStats(1);
  doc.ResetAllStatsSetFlags();
  EXPECT_EQ(first->GetStatsSet(), 0);
  EXPECT_EQ(static_cast<CTavrixEvent*>(first->GetHeadChild())->GetStatsSet(), 0);

  doc.GetCompetition()->SetCOMPID(9);
  // The old tree is replaced by a new root with id 0, so first and second must not be used from
  // here on.
  doc.DeleteContents();
  ASSERT_NE(doc.GetCompetition(), nullptr);
  EXPECT_EQ(doc.GetCompetition()->GetCOMPID(), 0u);
  EXPECT_EQ(doc.NumberOfItems(), 0);
}

TEST_F(PbpFile, AGoneDocumentLeavesTheGameDataItRegisteredWith) {
  // The tree asks another object for the open game's document.
  struct CNoDocument : ITavrixActiveCompDocument {
    IQelLibEditableObjectDocument* GetDocument() override { return nullptr; }
  } tree;
  // Replaces only the role the tree asks; the game data stays with m_data. It is declared after
  // the object it points to, so the role is put back before that object goes.
  CScopedOpenGameRoles otherTree(CTavrixOpenGameRoles().Add<ITavrixActiveCompDocument>(&tree));
  auto doc = std::make_unique<CTavrixPbpDoc>();
  ASSERT_EQ(m_data.m_pDocument, doc.get());
  doc.reset();
  // The document has to clear itself through the game data. The tree's own answer is null here and
  // would give it nothing to compare with.
  EXPECT_EQ(m_data.m_pDocument, nullptr);

  auto earlier = std::make_unique<CTavrixPbpDoc>();
  auto later = std::make_unique<CTavrixPbpDoc>();
  // The later document took over the registration, so the earlier one must leave it alone when it
  // goes.
  earlier.reset();
  EXPECT_EQ(m_data.m_pDocument, later.get()) << "only the document the game holds is taken away";
}

TEST_F(PbpFile, OlderFormsLoad) {
  m_data.m_nOpenCompID = 412;
  struct Case {
    const char* what;
    ArchiveBytes bytes;
    // Builds the expected tree only when the case runs; the caller takes ownership of the root.
    std::function<CTavrixCompetition*()> expected;
  };
  std::vector<Case> cases;

  // Document schema 10: the root record follows without an object tag.
  ArchiveBytes inPlace;
  // No competition class follows, so the next class to appear gets index 2 and not 4.
  inPlace.NewClass("IQelLibEditableObjectDocument", 10);                          // 1
  inPlace.NewClass("ITavrixEditableObject", 20);                                  // 2
  inPlace.NewClass("IQelLibEditableObject", 110).W32(9);                          // 3
  // The period is a leaf without a sibling, so its fields, statistics 0 and number 1, come at
  // once.
  inPlace.NewClass("CTavrixPeriod", 50).Class(2).Class(3).W32(10).W32(0).W32(1);  // 4, 5
  // The root's own fields close the record: statistics 0 and id 33.
  inPlace.W32(0).W32(33);
  cases.push_back({"document schema 10", inPlace, [] {
                     auto* game = new CTavrixCompetition(33);
                     game->AddPeriod(new CTavrixPeriod(1), nullptr);
                     return game;
                   }});

  // Competition schema 1: the tree node's reference whatever the engine
  // node's schema; periods and plays carry both references whatever it is;
  // an event of schema 1 carries neither; any statistics word but 0 is 1.
  ArchiveBytes older;
  older.NewClass("IQelLibEditableObjectDocument", 120);                   // 1
  older.NewClass("CTavrixCompetition", 1);                                // 2, 3
  older.NewClass("ITavrixEditableObject", 0);                             // 4
  older.NewClass("IQelLibEditableObject", 1).W32(9);                      // 5
  older.NewClass("CTavrixPeriod", 50).Class(4).Class(5).W32(9);           // 6, 7
  // Schema 1 goes straight to the word for the tree, without the two class references a period or
  // a play has.
  older.NewClass("CTavrixEvent", 1).W32(9);                               // 8, 9
  older.NewClass("CTavrixSegment", 30).Class(4).Class(5).W32(10);         // 10, 11
  // Any value but 0 reads as applied, which is why the expected play is made with statistics 1.
  older.W32(5);                                                           // applied
  older.NewClass("TPlrIDArray", 8).W16(1).W32(11);                        // 12, 13
  // Holds the play (2, 1) and then the coordinates (3, 4), the second naming the class by index
  // 14.
  older.NewClass("TPlayTuple", 5).W32(2).W32(1).Class(14).W32(3).W32(4);  // 14, 15, 16
  older.W32(0).W32(1).W32(8);                                             // event
  older.W32(0).W32(1);                                                    // period
  older.W32(0).W32(55);
  cases.push_back({"competition and event schema 1", older, [] {
                     auto* game = new CTavrixCompetition(55);
                     auto* period = new CTavrixPeriod(1);
                     auto* event = new CTavrixEvent(kEventStartOfPlay, TTmID(8));
                     CTavrixSegment* play = NewPlay({11}, TPlayTuple(2, 1), TPlayTuple(3, 4));
                     play->SetStats(1);
                     game->AddPeriod(period, nullptr);
                     period->AddEvent(event, nullptr);
                     event->AddSegment(play, nullptr);
                     return game;
                   }});

  // A later competition after an engine-node reference of schema 0: no
  // tree-node reference follows it; a stored id of 0 is the open game's.
  ArchiveBytes noTreeReference;
  noTreeReference.NewClass("IQelLibEditableObjectDocument", 120);  // 1
  noTreeReference.NewClass("CTavrixCompetition", 60);              // 2, 3
  noTreeReference.NewClass("ITavrixEditableObject", 0).W32(9);     // 4
  // The period still carries both references. The tree node's class has not appeared yet, so it is
  // introduced here with index 7.
  noTreeReference.NewClass("CTavrixPeriod", 50).Class(4);          // 5, 6
  noTreeReference.NewClass("IQelLibEditableObject", 110).W32(10);  // 7
  // Statistics 0 and number 2 for the period, then statistics 0 and id 0 for the root, which
  // becomes 412.
  noTreeReference.W32(0).W32(2).W32(0).W32(0);
  cases.push_back({"engine node schema 0", noTreeReference, [] {
                     auto* game = new CTavrixCompetition(412);
                     game->AddPeriod(new CTavrixPeriod(2), nullptr);
                     return game;
                   }});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Takes ownership of the tree the case builds, so it is freed after each comparison.
    std::unique_ptr<CTavrixCompetition> expected(c.expected());
    ExpectSameTree(expected.get(), Open(c.bytes.Get())->GetRoot());
  }
}

TEST_F(PbpFile, SportPlaysKeepTheirRecordAfterTheEngines) {
  CTavrixPbpDoc doc(0);
  auto* period = new CTavrixPeriod(1);
  auto* event = new CTavrixEvent(kEventSubstitutions, TTmID(8));
  // The sport's own fields lie between the engine's fields of this play and those of the event. If
  // they were read short or long, the event, the period and the root would all be misread.
  auto* play = new CTestSportSegment(CTestSportSegment::kSubstitution, -3);
  play->SetPlayer(1, TPlrID(12));
  doc.GetRoot()->AddObject(period, nullptr);
  period->AddEvent(event, nullptr);
  event->AddSegment(play, nullptr);
  platform::CArchive out;
  doc.Serialize(out);
  ExpectSameTree(doc.GetRoot(), Open(out.GetBytes())->GetRoot());
}

TEST_F(PbpFile, ChainOfFiveThousandPlaysRoundTripsWithoutDeepRecursion) {
  // The small stack makes any function that calls itself once per sibling fail, in storing,
  // loading or comparing.
  testing_support::RunOnSmallStack([this] {
    auto doc = std::make_unique<CTavrixPbpDoc>(0);
    auto* period = new CTavrixPeriod(1);
    auto* event = new CTavrixEvent(kEventStartOfPlay, TTmID(8));
    doc->GetRoot()->AddObject(period, nullptr);
    period->AddEvent(event, nullptr);
    CTavrixSegment* last = nullptr;
    for (int i = 0; i < 5000; ++i) {
      // Engine and sport plays alternate, so both kinds sit in one chain: 3 gives a sport's play
      // (3, 3), and 4 a play by player 104 at (4, -4).
      CTavrixSegment* play =
          i % 2 ? new CTestSportSegment(i % 9, i)
                : NewPlay({100u + i}, TPlayTuple(i % 14, i % 29), TPlayTuple(i, -i));
      event->AddSegment(play, last);
      last = play;
    }
    platform::CArchive out;
    doc->Serialize(out);
    auto loaded = Open(out.GetBytes());
    // The 5000 plays, their event and their period.
    EXPECT_EQ(loaded->NumberOfItems(), 5002);
    ExpectSameTree(doc->GetRoot(), loaded->GetRoot());
    // Both trees are destroyed on the small stack as well, because freeing a long chain can
    // recurse just as reading it can.
    loaded.reset();
    doc.reset();
  });
}

TEST_F(PbpFile, DamagedFilesRaiseArchiveErrorsAndLeaveTheDocumentEmpty) {
  // Valid up to the point where the play's players are due, so each case decides only what comes
  // next. The play has class index 6 and object index 7.
  auto head = [] {
    ArchiveBytes b;
    b.NewClass("IQelLibEditableObjectDocument", 120).NewClass("CTavrixCompetition", 60);
    b.NewClass("ITavrixEditableObject", 20).NewClass("IQelLibEditableObject", 110).W32(9);
    b.NewClass("CTavrixSegment", 30).Class(4).Class(5).W32(10).W32(0);  // 6, 7
    return b;
  };
  ArchiveBytes period;
  // The period stands where the root belongs. It is well formed in itself, so only its class is
  // wrong.
  period.NewClass("IQelLibEditableObjectDocument", 120).NewClass("CTavrixPeriod", 50);
  period.NewClass("ITavrixEditableObject", 20).NewClass("IQelLibEditableObject", 110);
  period.W32(10).W32(0).W32(1);
  ArchiveBytes shared;
  shared.NewClass("IQelLibEditableObjectDocument", 120).NewClass("CTavrixCompetition", 60);
  shared.NewClass("ITavrixEditableObject", 20).NewClass("IQelLibEditableObject", 110).W32(9);
  // The first play has a sibling, so the second play's fields come before its own.
  shared.NewClass("CTavrixSegment", 30).Class(4).Class(5).W32(6);          // 6, 7
  shared.Class(6).Class(4).Class(5).W32(10).W32(0);                        // 8
  shared.NewClass("TPlrIDArray", 8).W16(0);                                // 9, 10
  shared.NewClass("TPlayTuple", 5).W32(0).W32(0).Class(11).W32(0).W32(0);  // 11, 12, 13
  // Index 10 is a valid object of the right class, but it already belongs to the second play, and
  // two plays must not hold the same array.
  shared.W32(0).W16(10);  // the first play names the second play's players
  struct Case {
    const char* what;
    ArchiveBytes bytes;
    int cause;
  } cases[] = {
      {"a root that is not a competition", period, CArchiveException::badClass},
      {"a play without its players", head().W16(0), CArchiveException::badIndex},
      {"a play whose players are the play", head().W16(7), CArchiveException::badClass},
      {"players shared by two plays", shared, CArchiveException::badIndex},
      {"players of another class", head().NewClass("TPlayTuple", 5), CArchiveException::badClass},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      Open(c.bytes.Get());
      ADD_FAILURE() << "no error";
    } catch (const CArchiveException& error) {
      // The cause is checked too, so a case that fails for some other reason does not pass by
      // chance.
      EXPECT_EQ(error.m_cause, c.cause);
    }
  }

  // Every cut and every changed byte of a whole game gives a document or an
  // archive error, never anything else.
  const std::vector<uint8_t> golden = GoldenGame();
  auto openDamaged = [&](const std::vector<uint8_t>& bytes) {
    fs::path file = m_root.Path() / "damaged.pbp";
    platform::ReplaceFileBytes(file, bytes);
    CTavrixPbpDoc doc(0);
    // Gives the document something to lose, so the count of 0 after an error shows that the old
    // tree was dropped too.
    doc.GetRoot()->AddObject(new CTavrixPeriod(4), nullptr);
    try {
      doc.OnOpenDocument(file);
      return true;
    } catch (const CArchiveException&) {
      EXPECT_EQ(doc.NumberOfItems(), 0);
      // Even after an error the document has a root, so callers can go on using it.
      EXPECT_NE(doc.GetCompetition(), nullptr);
      return false;
    }
  };
  // Starts with the empty file and stops one byte short of the whole. Each cut loses something the
  // reader needs, so every one must fail.
  for (size_t size = 0; size < golden.size(); ++size)
    EXPECT_FALSE(openDamaged(std::vector<uint8_t>(golden.begin(), golden.begin() + size))) << size;
  for (size_t at = 0; at < golden.size(); ++at) {
    for (uint8_t value : {uint8_t{0x00}, uint8_t{0x7F}, uint8_t{0x80}, uint8_t{0xFF},
                          static_cast<uint8_t>(golden[at] ^ 1)}) {
      std::vector<uint8_t> bytes = golden;
      bytes[at] = value;
      // The result is not checked, because a changed byte may still be readable, as in a player
      // id. Any exception other than an archive error leaves the lambda and fails the test.
      openDamaged(bytes);
    }
  }
}

}  // namespace
