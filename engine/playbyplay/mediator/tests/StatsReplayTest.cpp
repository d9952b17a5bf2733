// Replaying a game's statistics from its document, one node per step, and
// the mediator's rebuild around it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MediatorFixture.h"
#include "engine/database/records/DBBase.h"
#include "engine/playbyplay/mediator/StatsReplay.h"
#include "engine/playbyplay/mediator/testing/FileSaves.h"

namespace mediator_testing {
namespace {

using Strings = std::vector<std::string>;

// A play that notes, for each application of its statistics, the open
// period and whether a rebuild is running.
struct CNotingPlay : CTavrixSegment {
  CNotingPlay(uint32_t team, Strings& log) : CTavrixSegment(TTmID(team), TPlayTuple(1, 1)), m_log(log) {}
  // Withdrawals (n of 0 or less) pass through unnoted, and the base call still does the counting,
  // so GetStatsSet answers for these plays as for ordinary ones.
  int SetStats(int n) override {
    if (n > 0)
      m_log.push_back("period " + std::to_string(GTavrixActiveCompClient::GetOpenPeriod()) +
                      (ITavrixDBBase::GetRebuildFlag() ? " rebuilding" : ""));
    return CTavrixSegment::SetStats(n);
  }
  Strings& m_log;
};

// Supplies a small game whose plays write down how they were applied, so a test can tell a replay
// from mere leftovers of entry.
class StatsReplayTest : public MediatorTest {
 protected:
  // The runner is set through a static call and outlives the fixture, so one installed by a test
  // must be taken out again or the next test's rebuild would run it.
  ~StatsReplayTest() override { CTavrixStatsReplay::SetRunner(nullptr); }

  // Period 1 with a play, period 2 with a play; every node applied as live
  // entry left it.
  void AddGame() {
    // Each round adds a period, an event and a play; with the root that makes 1 + 2 * 3 = 7 nodes.
    for (int32_t number = 1; number <= 2; ++number) {
      CTavrixEvent* event = NewEvent(NewPeriod(number), kEventStartOfPlay);
      auto* play = new CNotingPlay(kHome, m_log);
      m_editor.Link(play, event->GetIndex(), 0);
    }
    // Every node is applied before the test begins, so a replay that skipped nodes already applied
    // would leave the log empty.
    for (IQelLibEditableObject* node = Root(); node; node = node->GetNextObject())
      static_cast<ITavrixEditableObject*>(node)->SetStats(1);
    // Drops the notes made by the loop above; what a test reads later comes from the replay alone.
    m_log.clear();
  }
  bool AllApplied() {
    // One node with a count of 0 is enough to fail the walk, the root included.
    for (IQelLibEditableObject* node = Root(); node; node = node->GetNextObject())
      if (!static_cast<ITavrixEditableObject*>(node)->GetStatsSet()) return false;
    return true;
  }

  // Shared by reference with both plays, so the entries stand in the order in which the plays were
  // applied.
  Strings m_log;
};

TEST_F(StatsReplayTest, ADocumentWithOnlyItsRootFinishesAfterOneStep) {
  CTavrixStatsReplay replay(&m_document, &m_mediator);
  // The root counts as a step of its own, so even a document without periods is not finished at
  // the start.
  EXPECT_EQ(replay.NumberOfSteps(), 1);
  EXPECT_FALSE(replay.IsFinished());
  // Step tells whether more nodes remain: false here means that the root was the last one, not
  // that nothing was done.
  EXPECT_FALSE(replay.Step());
  EXPECT_TRUE(replay.IsFinished());
  EXPECT_EQ(replay.GetCurrentText(), "Visitors at Home Town");
  EXPECT_EQ(Root()->GetStatsSet(), 1);
  EXPECT_EQ(m_mediator.m_nCleared, 1);
}

TEST_F(StatsReplayTest, EachStepReplaysOneNodeInDocumentOrderAfterOneClearing) {
  AddGame();
  CTavrixStatsReplay replay(&m_document, &m_mediator);
  // One root, two periods, two events and two plays.
  EXPECT_EQ(replay.NumberOfSteps(), 7);
  Strings texts;
  int steps = 0;
  // The step that returns false has also replayed a node, so its text is collected before the loop
  // ends; stopping first would lose the seventh.
  for (bool more = true; more; ++steps) {
    more = replay.Step();
    texts.push_back(replay.GetCurrentText());
  }
  EXPECT_EQ(steps, 7);
  EXPECT_EQ(texts, (Strings{"Visitors at Home Town", "A Period", "Start of a play", "A Play", "A Period",
                            "Start of a play", "A Play"}));
  // Applied again although live entry had applied them: each play once more.
  EXPECT_EQ(m_log, (Strings{"period 1", "period 2"}));
  EXPECT_TRUE(AllApplied());
  EXPECT_TRUE(replay.IsFinished());
  // A step past the end returns false and, as the count below shows, does not clear the rows a
  // second time.
  EXPECT_FALSE(replay.Step());
  EXPECT_EQ(m_mediator.m_nCleared, 1);
}

TEST_F(StatsReplayTest, AnEventWithoutPlaysIsSteppedOverWithoutItsStatistics) {
  AddGame();
  // Added to the last period, the event is the eighth and last node in document order, which is
  // why its text is the current one after Go.
  CTavrixEvent* empty = NewEvent(Root()->GetTailPeriod(), kEventStartOfPlay);
  CTavrixStatsReplay replay(&m_document, &m_mediator);
  EXPECT_EQ(replay.NumberOfSteps(), 8);
  replay.Go();
  EXPECT_EQ(replay.GetCurrentText(), "Start of a play");
  EXPECT_EQ(empty->GetStatsSet(), 0);
  EXPECT_EQ(m_log, (Strings{"period 1", "period 2"}));
  // Applying the skipped event by hand takes it out of the question, so that AllApplied speaks for
  // the other seven nodes.
  empty->SetStats(1);
  EXPECT_TRUE(AllApplied()) << "every other node is applied";
}

TEST_F(StatsReplayTest, AReplayWithoutMediatorClearsNothing) {
  AddGame();
  // With a null mediator there is nobody to ask for the clearing, yet both plays are still
  // applied.
  CTavrixStatsReplay replay(&m_document, nullptr);
  replay.Go();
  EXPECT_TRUE(replay.IsFinished());
  EXPECT_EQ(m_log.size(), 2u);
  EXPECT_EQ(m_mediator.m_nCleared, 0);
}

TEST_F(StatsReplayTest, RebuildCompPostsOneChangeMessageAndLeavesTheRebuildSwitchCleared) {
  AddGame();
  // The expectation has to stand before the rebuild, and it is set after AddGame so that only the
  // rebuild's refresh is counted.
  EXPECT_CALL(m_editor, UpdateEditor()).Times(1);
  m_mediator.RebuildComp(1);
  EXPECT_EQ(m_mediator.m_nCleared, 1);
  // The suffix shows that the rebuild flag was on while each play was applied; the check below
  // shows it off again afterwards.
  EXPECT_EQ(m_log, (Strings{"period 1 rebuilding", "period 2 rebuilding"}));
  EXPECT_TRUE(AllApplied());
  EXPECT_EQ(ITavrixDBBase::GetRebuildFlag(), 0);
  ASSERT_EQ(m_prompt->m_posted.size(), 1u);
  EXPECT_EQ(m_prompt->m_posted[0].message, 0x87D0u);
  EXPECT_EQ(m_prompt->m_posted[0].wParam, 2048u);
  EXPECT_EQ(m_prompt->m_posted[0].lParam, 2048);
  // The state is restored from the rebuilt document.
  EXPECT_EQ(m_mediator.GetCurrentSegment(), UTavrixDocIterator(&m_document).GetLastSegment());
  EXPECT_EQ(m_bar.m_pLastStarted, m_mediator.GetCurrentSegment());
}

TEST_F(StatsReplayTest, RebuildCompHandsTheReplayToTheInstalledRunner) {
  // The runner captures nothing, so it hands its arguments to the test through these static
  // variables.
  static CTavrixPbpDoc* document;
  static int automatic;
  static CTavrixPlaybyPlayMediator* mediator;
  // Statics keep their values between runs in one process. The -1 also differs from the 0 passed
  // below, so an uncalled runner cannot look like a called one.
  document = nullptr, automatic = -1, mediator = nullptr;
  CTavrixStatsReplay::SetRunner([](CTavrixPbpDoc* d, int a, CTavrixPlaybyPlayMediator* m) {
    document = d, automatic = a, mediator = m;
    return true;
  });
  AddGame();
  m_mediator.RebuildComp(0);
  EXPECT_EQ(document, &m_document);
  EXPECT_EQ(automatic, 0);
  EXPECT_EQ(mediator, &m_mediator);
  EXPECT_TRUE(m_log.empty());  // the runner replayed nothing
  // The change message is posted by the rebuild itself, whether or not the runner replayed a node.
  EXPECT_EQ(m_prompt->m_posted.size(), 1u);
}

TEST_F(StatsReplayTest, RebuildCompSavesTheDocumentOnceAfterTheReplay) {
  AddGame();
  // The replay changes a play in memory only, as crediting a new row's id
  // during a rebuild does.
  static CTavrixSegment* changed;
  // The last segment is the play of period 2; the runner reaches it through the static because it
  // has no captures.
  changed = UTavrixDocIterator(&m_document).GetLastSegment();
  CTavrixStatsReplay::SetRunner([](CTavrixPbpDoc* document, int, CTavrixPlaybyPlayMediator* mediator) {
    CTavrixStatsReplay(document, mediator).Go();
    // Made after Go has finished, so the change is in the file only if the save comes after the
    // whole runner.
    changed->SetPlayer(1, TPlrID(77));
    return true;
  });
  CFileSaves saves(PbpPath());
  m_mediator.RebuildComp(1);
  EXPECT_EQ(saves.Count(), 1);
  // Reading the file into a second document proves that the change was written and is not just
  // held in memory.
  CTavrixPbpDoc saved(0);
  saved.OnOpenDocument(PbpPath());
  const CTavrixSegment* play = UTavrixDocIterator(&saved).GetLastSegment();
  ASSERT_TRUE(play);
  EXPECT_EQ(play->GetPlayer(1).GetValue(), 77u);
}

TEST_F(StatsReplayTest, RebuildCompLeavesAFileItDidNotChange) {
  AddGame();
  // Saving first gives the file the document's present contents, so the rebuild has a file to
  // compare with.
  m_document.OnSaveDocument(PbpPath());
  const std::string digest = m_document.GetFileDigest();
  CFileSaves saves(PbpPath());
  m_mediator.RebuildComp(1);
  EXPECT_EQ(saves.Count(), 0);
  // The replay changed applied counts but not the contents that are saved, so the digest is still
  // that of the first save.
  EXPECT_EQ(m_document.DigestOfContents(), digest);
}

}  // namespace
}  // namespace mediator_testing
