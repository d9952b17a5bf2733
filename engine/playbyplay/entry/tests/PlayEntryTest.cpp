// The play entry without its window: plays built from an in-memory bar and
// entered through the least sport's mediator, edit and find modes, and the
// game clock feeding the game-in-progress bar, the time cell and the webcast.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/database/activecomp/WebCastClient.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/tree/UndoableObjectAction.h"
#include "engine/foundation/tree/testing/RecordingWebCast.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "engine/foundation/types/PlrIDArray.h"
#include "engine/playbyplay/DocIterator.h"
#include "engine/playbyplay/Event.h"
#include "engine/playbyplay/Period.h"
#include "engine/playbyplay/Segment.h"
#include "engine/playbyplay/editor/PbpTreeCtrl.h"
#include "engine/playbyplay/editor/testing/MemoryTreeItems.h"
#include "engine/playbyplay/editor/testing/RecordingOpenGame.h"
#include "engine/playbyplay/editor/testing/TestMediator.h"
#include "engine/playbyplay/entry/PlayEntry.h"
#include "engine/playbyplay/mediator/GameInProgressBar.h"
#include "platform/settings/AppProfile.h"

namespace {

constexpr uint32_t kHome = CRecordingOpenGame::kHome;

// The bar's cells and buttons in memory: the players and the (play,
// sub-play) pair the test sets, what the entry shows kept in a log.
class CMemoryEntryView : public ITavrixPlayEntryView {
 public:
  // The caller takes over the new play, which starts with the home team and an empty pair.
  CTavrixSegment* NewSegment() override { return new CTavrixSegment(TTmID(kHome), TPlayTuple()); }
  // Control goes from the entry to the view and back to the entry: this sport adds no fields, so
  // AssemblePlay's result is passed on as it is.
  int GetData(CTavrixSegment** play) override { return m_entry.AssemblePlay(play); }
  void StartNextPlay(const CTavrixSegment* last) override {
    m_log.push_back(last ? "start next" : "start first");
    // The pair is reset here, so a test has to set it again before the next Enter or Find.
    m_pair = TPlayTuple();
  }
  int ShowSegment(CTavrixSegment* play) override {
    m_entry.ShowPlay(play);
    return 1;
  }
  bool ReadPlayers(TPlrIDArray& players) override {
    for (uint32_t player : m_players) {
      // Players ahead of the unresolved one have already been added, so the array is incomplete
      // when false is returned.
      if (player == kUnresolved) return false;
      players.Add(TPlrID(player));
    }
    return true;
  }
  void ShowPlayers(const TPlrIDArray& players) override {
    m_players.clear();
    for (int i = 0; i < players.GetSize(); ++i) m_players.push_back(players.GetAt(i).GetValue());
  }
  void ClearPlayers() override {
    // Editing keeps the players, but find mode empties them even if edit mode is on as well.
    if (m_entry.InEditMode() && !m_entry.GetFindMode()) return;
    m_players.clear();
  }
  TPlayTuple GetPlayPair() const override { return m_pair; }
  void ShowPlayState(const CTavrixSegment& play) override { m_pair = play.GetPlayTuple(); }
  void ClearPlayChoice() override { m_pair = TPlayTuple(); }
  TPlayTuple GetCoordinates() const override { return m_point; }
  void SetCoordinates(const TPlayTuple& point) override { m_point = point; }
  void ClearCoordinates() override { m_point = TPlayTuple(); }
  void ShowEditMode(int edit) override { m_log.push_back(edit ? "edit cells" : "entry cells"); }
  void ShowFindMode(int find) override { m_log.push_back(find ? "find cells" : "no find cells"); }
  // The log records whether a search existed at the moment of the call, so a test can tell when
  // the buttons were refreshed.
  void ShowCommandButtons() override { m_log.push_back(m_entry.IsSearching() ? "buttons searching" : "buttons"); }
  void CheckPlayFinished() override {}
  void SetEnterEnabled(bool enabled) override { m_bEnterEnabled = enabled; }
  void SetFocus() override {}
  void RunClockTimer(bool run) override { m_bTimer = run; }
  void ShowClockInCell(const std::string& text) override { m_sCell = text; }

  static constexpr uint32_t kUnresolved = 0xFFFFFFFFu;
  // Built before the members declared below it and destroyed after them, so the entry may not use
  // those cells in its constructor or destructor.
  CTavrixPlayEntry m_entry{*this};
  std::vector<uint32_t> m_players;
  TPlayTuple m_pair, m_point;
  std::vector<std::string> m_log;
  bool m_bEnterEnabled = false;
  bool m_bTimer = false;
  std::string m_sCell;
};

class CRecordingGipBar : public ITavrixGameInProgressBar {
 public:
  // The flag starts as true, so a false seen by a test must come from a call.
  void EnableClock(int enable) override { m_bClockEnabled = enable; }
  void SetClockText(const std::string& text) override { m_sClock = text; }
  std::string GetClockText() const override { return m_sClock; }
  void SetWebCastStatus(int status, int) override { m_nWebCast = status; }
  bool m_bClockEnabled = true;
  std::string m_sClock;
  int m_nWebCast = -1;
};

class PlayEntryTest : public ::testing::Test, public CRecordingOpenGame {
 protected:
  PlayEntryTest() {
    // Keeps the settings file inside the test's own folder; the destructor takes the path back.
    platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
    GActiveTeam::m_tmidActive = TTmID(kHome);
    GTavrixWebCast::SetPbpClients(&m_webCast, nullptr);
    m_mediator.SetGIPDialog(&m_gip);
    m_document.OnSaveDocument(PbpPath());
    m_mediator.Initialize();
    m_mediator.AddPeriod(new CTavrixPeriod(1));
  }
  ~PlayEntryTest() override {
    // The client pointer is static and m_webCast is a member, so the pointer must be cleared here,
    // before the member is destroyed.
    GTavrixWebCast::SetPbpClients(nullptr, nullptr);
    GActiveTeam::m_tmidActive = TTmID();
    platform::AppProfile::SetIniPath({});
  }

  // The mediator refuses plays while there is no event, so tests that store one call this first. A
  // failed ASSERT leaves only this helper, not the test that called it.
  void StartEvent() { ASSERT_EQ(m_mediator.AddEvent(new CTavrixEvent(kEventStartOfPlay, TTmID(kHome))), 1); }
  CTavrixSegment* LastPlay() { return UTavrixDocIterator(&m_document).GetLastSegment(); }
  // Enters the pair with the players at the field point.
  CTavrixSegment* Enter(TPlayTuple pair, std::vector<uint32_t> players, TPlayTuple point = {}) {
    m_view.m_pair = pair;
    m_view.m_players = std::move(players);
    m_view.m_point = point;
    m_entry.Enter();
    // Read from the document, not from the entry: after a refused play this is the earlier last
    // play, or null when there is none.
    return LastPlay();
  }

  CRecordingWebCast m_webCast;
  CRecordingGipBar m_gip;
  CTestMediator m_mediator;
  CTavrixMemoryTreeItems m_items;
  CTavrixPbpTreeCtrl m_editor{m_items};
  CMemoryEntryView m_view;
  CTavrixPlayEntry& m_entry = m_view.m_entry;
};

TEST_F(PlayEntryTest, EnterBuildsThePlayAndHandsItToTheMediator) {
  StartEvent();
  // Cell order becomes player index: 11 is stored as player 0 and 22 as player 1.
  CTavrixSegment* play = Enter(TPlayTuple(7, 8), {11, 22}, TPlayTuple(30, 40));
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->GetPlayTuple(), TPlayTuple(7, 8));
  EXPECT_EQ(play->GetPlayer(0), TPlrID(11));
  EXPECT_EQ(play->GetPlayer(1), TPlrID(22));
  EXPECT_EQ(play->GetCoordinates(), TPlayTuple(30, 40));
  EXPECT_TRUE(m_view.m_players.empty());
  // The whole log is compared, so entering a new play must switch neither edit nor find cells.
  EXPECT_EQ(m_view.m_log, std::vector<std::string>{"start next"});
  EXPECT_EQ(m_view.m_point, TPlayTuple());  // the field point is used once
}

TEST_F(PlayEntryTest, ARefusedOrUnresolvedPlayIsNotStored) {
  Enter(TPlayTuple(7, 8), {11});  // no event yet: the mediator refuses
  EXPECT_EQ(LastPlay(), nullptr);
  // A refusal still empties the player cells, but no next play is started, which is why the log
  // stays empty.
  EXPECT_TRUE(m_view.m_players.empty());
  EXPECT_TRUE(m_view.m_log.empty());

  StartEvent();
  // An unresolved number differs from a refusal: the play never reaches the mediator and both
  // player cells keep their content.
  Enter(TPlayTuple(7, 8), {11, CMemoryEntryView::kUnresolved});
  EXPECT_EQ(LastPlay(), nullptr);
  EXPECT_EQ(m_view.m_players.size(), 2u);  // the entry is kept for the scorer to mend
  CTavrixSegment* kept = nullptr;
  // The view still holds the unresolved player, so assembling from a null pointer fails again and
  // must leave the pointer null.
  EXPECT_EQ(m_entry.AssemblePlay(&kept), 0);
  EXPECT_EQ(kept, nullptr);  // the new play is deleted outside edit and find mode
}

TEST_F(PlayEntryTest, EditingAStoredPlayChangesItWithOneUndoStep) {
  StartEvent();
  CTavrixSegment* play = Enter(TPlayTuple(7, 8), {11, 22});
  // Drops the "start next" of the first entry, so that the log compared at the end holds only the
  // edit steps.
  m_view.m_log.clear();
  m_view.ShowSegment(play);
  EXPECT_TRUE(m_entry.InEditMode());
  EXPECT_EQ(m_entry.GetDisplayedPlay(), play);
  EXPECT_EQ(m_view.m_players, (std::vector<uint32_t>{11, 22}));
  EXPECT_EQ(m_view.m_pair, TPlayTuple(7, 8));
  EXPECT_TRUE(m_view.m_bEnterEnabled);

  // Enter with untouched cells only ends the editing: neither an undo action nor a change notice
  // may appear.
  m_entry.Enter();  // nothing changed: no undo step
  EXPECT_EQ(m_mediator.PeekAction(), nullptr);
  EXPECT_TRUE(m_mediator.m_changed.empty());
  EXPECT_FALSE(m_entry.InEditMode());

  // Set on the play directly because the view has no cell for it; the value 12 must survive a
  // change that rewrites pair and players.
  play->SetPlayMinutes(12);
  m_view.ShowSegment(play);
  m_view.m_pair = TPlayTuple(5, 8);
  m_view.m_players = {13, 22};
  m_entry.Enter();
  EXPECT_EQ(play->GetPlayTuple(), TPlayTuple(5, 8));
  EXPECT_EQ(play->GetPlayer(0), TPlrID(13));
  EXPECT_EQ(play->GetPlayMinutes(), 12);  // the time of day it was entered stays
  ASSERT_NE(m_mediator.PeekAction(), nullptr);
  EXPECT_EQ(m_mediator.PeekAction()->GetObject(), play);
  // The pair and one player both changed, yet the mediator is told once.
  EXPECT_EQ(m_mediator.m_changed, std::vector<ITavrixEditableObject*>{play});
  // Two rounds of showing and entering, each switching the cells to edit and back; no "start next"
  // appears, since Enter on an edited play does not begin a new one.
  EXPECT_EQ(m_view.m_log, (std::vector<std::string>{"edit cells", "entry cells", "edit cells", "entry cells"}));
}

TEST_F(PlayEntryTest, FindModeShowsEachMatchThenSaysThereIsNone) {
  StartEvent();
  CTavrixSegment* first = Enter(TPlayTuple(7, 8), {11});
  // Has the same player as the other two, so only its pair can keep it out of the search.
  Enter(TPlayTuple(5, 0), {11});
  CTavrixSegment* second = Enter(TPlayTuple(7, 9), {11});
  m_view.m_log.clear();
  m_entry.SetFindMode(1);
  EXPECT_EQ(m_view.m_log, (std::vector<std::string>{"start first", "buttons"}));
  // Set after SetFindMode, whose StartNextPlay call empties the pair. Sub-play 0 stands for any,
  // so (7, 0) describes both (7, 8) and (7, 9) but not (5, 0).
  m_view.m_pair = TPlayTuple(7, 0);
  m_view.m_players = {11};
  ASSERT_EQ(m_entry.Find(), 1);
  EXPECT_EQ(m_entry.GetDisplayedPlay(), first);
  EXPECT_EQ(m_editor.GetSelectedObject(), first);
  EXPECT_EQ(m_view.m_log.back(), "buttons searching");
  // The search goes on behind the first match and passes over the (5, 0) play.
  ASSERT_EQ(m_entry.Find(), 1);
  EXPECT_EQ(m_entry.GetDisplayedPlay(), second);
  // With no match left, Find tells the user, leaves find mode and drops the search.
  EXPECT_EQ(m_entry.Find(), 0);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Can't find specified play"});
  EXPECT_FALSE(m_entry.GetFindMode());
  EXPECT_FALSE(m_entry.IsSearching());
}

TEST_F(PlayEntryTest, TheClockCountsDownToZeroOrUpAndFeedsItsDisplays) {
  m_entry.SetClockText("00:01");
  m_entry.TimeStartStop(CTavrixPlayEntry::kClockToggle);
  EXPECT_TRUE(m_view.m_bTimer);
  EXPECT_FALSE(m_gip.m_bClockEnabled);  // not while the clock runs
  // One second is left, so this tick takes 00:01 to 00:00.
  m_entry.OnTimer(CTavrixPlayEntry::kClockTimerId);
  EXPECT_EQ(m_gip.m_sClock, "00:00");
  EXPECT_EQ(m_view.m_sCell, "00:00");
  // After this tick the clock is stopped and its timer is off; the time stays at 00:00 instead of
  // going below zero.
  m_entry.OnTimer(CTavrixPlayEntry::kClockTimerId);
  EXPECT_FALSE(m_entry.IsClockRunning());
  EXPECT_FALSE(m_view.m_bTimer);
  EXPECT_TRUE(m_gip.m_bClockEnabled);
  // The webcast hears of the start before any time and gets the time again after the stop, so
  // 00:00 is sent twice. The starting 00:01 is not sent.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"running", "T"}, {"PlayClock", "00:00"}, {"running", "F"}, {"PlayClock", "00:00"}};
  EXPECT_EQ(m_webCast.m_options, expected);

  m_entry.SetCountDownDirection(0);
  m_entry.SetClockText("09:59");
  m_entry.TimeStartStop(CTavrixPlayEntry::kClockStart);
  m_entry.OnTimer(0);  // not the clock's timer
  m_entry.OnTimer(CTavrixPlayEntry::kClockTimerId);
  // One tick up from 09:59 carries into the minutes; had the tick with id 0 counted too, the cell
  // would show 10:01.
  EXPECT_EQ(m_view.m_sCell, "10:00");
}

TEST_F(PlayEntryTest, ACapturedTimeCellKeepsItsValueUntilEnter) {
  StartEvent();
  m_entry.SetClockText("05:00");
  m_entry.TimeStartStop(CTavrixPlayEntry::kClockStart);
  m_entry.ToggleCapture();
  m_entry.OnTimer(CTavrixPlayEntry::kClockTimerId);
  EXPECT_EQ(m_view.m_sCell, "");
  // Holding the cell does not hold the clock: the bar still moves from 05:00 to 04:59.
  EXPECT_EQ(m_gip.m_sClock, "04:59");
  Enter(TPlayTuple(7, 8), {11});
  EXPECT_FALSE(m_entry.IsClockCaptured());
  m_entry.OnTimer(CTavrixPlayEntry::kClockTimerId);
  // The cell takes up the running time, two ticks below 05:00, and does not resume from the moment
  // of capture.
  EXPECT_EQ(m_view.m_sCell, "04:58");
}

TEST_F(PlayEntryTest, AutomaticTimingMovesOnlyByTheInterfaceProgram) {
  CVxRegistry().SetAutomaticTiming(1);
  // The entry learns of the new setting through this call, so each write to the registry is
  // followed by it.
  m_entry.UpdateInterfaceMode();
  EXPECT_FALSE(m_gip.m_bClockEnabled);
  // With automatic timing a start request is ignored: neither the running flag nor the timer is
  // set.
  m_entry.TimeStartStop(CTavrixPlayEntry::kClockStart);
  EXPECT_FALSE(m_entry.IsClockRunning());
  EXPECT_FALSE(m_view.m_bTimer);
  m_entry.OnTimerMessagePseudo(754);
  // 754 seconds are 12 * 60 + 34.
  EXPECT_EQ(m_view.m_sCell, "12:34");

  CVxRegistry().SetAutomaticTiming(0);
  m_entry.UpdateInterfaceMode();
  EXPECT_TRUE(m_gip.m_bClockEnabled);
  // Had these 100 seconds been taken, the cell would show 01:40.
  m_entry.OnTimerMessagePseudo(100);  // ignored without automatic timing
  EXPECT_EQ(m_view.m_sCell, "12:34");
}

}  // namespace
