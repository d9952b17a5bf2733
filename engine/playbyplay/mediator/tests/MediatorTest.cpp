// The live-entry mediator: the undo chain, where new events and line-up and
// substitution plays go, the state restored when a game is shown, and what
// showing a play and opening a period tell the bar and the webcast.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MediatorFixture.h"
#include "engine/foundation/tree/UndoableEditObject.h"

namespace mediator_testing {
namespace {

using ::testing::Return;
using Strings = std::vector<std::string>;

// The event classes of the period's events, in order.
std::vector<int> Classes(const CTavrixPeriod* period) {
  std::vector<int> classes;
  // The cast is unchecked and relies on a period having only events as children. The numbers the
  // tests compare are 1 for a start of play, 5 for an end of period, 7 for substitutions, 8 for
  // the home line-up and 9 for the visitors'.
  for (auto* node = period->GetHeadChild(); node; node = node->GetNext())
    classes.push_back(static_cast<CTavrixEvent*>(node)->GetEventType());
  return classes;
}

// A play that tells when it is deleted.
struct CWatchedPlay : CTavrixSegment {
  CWatchedPlay(uint32_t team, bool& deleted) : CTavrixSegment(TTmID(team), TPlayTuple(3, 1)), m_deleted(deleted) {}
  ~CWatchedPlay() override { m_deleted = true; }
  // Refers to a flag of the test, which has to outlive the play because the destructor writes to
  // it.
  bool& m_deleted;
};

// An event that notes the game-in-progress state it hands on and takes.
struct CGipEvent : CTavrixEvent {
  CGipEvent(eEventClass eventClass, Strings& log) : CTavrixEvent(eventClass, TTmID(kHome)), m_log(log) {}
  // Neither override calls the base class, so the log shows the order of the calls while no state
  // is really handed over.
  void GetNextGIP(ITavrixGIPRec&) override { m_log.push_back("next of " + GetString()); }
  void SetGIPRec(const ITavrixGIPRec&) override { m_log.push_back("set on " + GetString()); }
  Strings& m_log;
};

TEST_F(MediatorTest, TheUndoChainKeepsTheNewestElevenEdits) {
  CTavrixSegment play(TTmID(kHome), TPlayTuple(1, 0));
  // One play is changed before each push, so edit n is recognized later by the sub play type n in
  // its snapshot.
  for (int edit = 1; edit <= 12; ++edit) {
    play.SetSubPlayType(edit);
    m_mediator.PushAction(new UQelLibUndoableEditObject(&play));
    // The count grows from 1 to 11 with the first eleven pushes and stays at 11 on the twelfth.
    EXPECT_EQ(m_mediator.PeekAction()->NumberOfActions(), std::min(edit, 11));
  }
  auto subPlay = [](const IQelLibUndoableObjectAction* action) {
    return static_cast<CTavrixSegment*>(action->GetSnapshot())->GetSubPlayType();
  };
  // The chain is linked from the newest action backwards, so the oldest is the one without a
  // previous action.
  const IQelLibUndoableObjectAction* oldest = m_mediator.PeekAction();
  while (oldest->GetPrevious()) oldest = oldest->GetPrevious();
  EXPECT_EQ(subPlay(oldest), 2);  // the first edit was dropped

  // A popped action belongs to the caller, hence the smart pointer here and the delete in the loop
  // below.
  std::unique_ptr<IQelLibUndoableObjectAction> newest(m_mediator.PopAction());
  EXPECT_EQ(subPlay(newest.get()), 12);
  // Popping cuts the action off the chain, so the remaining ten can still be reached only through
  // the mediator.
  EXPECT_EQ(newest->GetPrevious(), nullptr);
  EXPECT_EQ(subPlay(m_mediator.PeekAction()), 11);
  EXPECT_EQ(m_mediator.PeekAction()->NumberOfActions(), 10);
  for (int left = 10; left > 0; --left) delete m_mediator.PopAction();
  EXPECT_EQ(m_mediator.PopAction(), nullptr);
}

TEST_F(MediatorTest, ALineupEventGoesToTheFrontOfTheCurrentPeriodBehindALineupThere) {
  // In the first case the home line-up (8) finds the visitors' (9) at the front and goes behind
  // it, giving 9, 8, 1. In the second no line-up is there, so the visitors' goes in front of the
  // start of play.
  struct Case {
    std::vector<eEventClass> existing;
    eEventClass added;
    std::vector<int> expected;
  } cases[] = {
      {{kEventVisitorStarters, kEventStartOfPlay}, kEventHomeStarters, {9, 8, 1}},
      {{kEventStartOfPlay, kEventEndOfPeriod}, kEventVisitorStarters, {9, 1, 5}},
      {{}, kEventHomeStarters, {8}},  // nothing current: into the current period
  };
  int32_t number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.added);
    // Each case gets a period of its own at the end of the same document, so earlier cases leave
    // nothing in the period under test.
    CTavrixPeriod* period = NewPeriod(++number);
    for (eEventClass eventClass : c.existing) NewEvent(period, eventClass);
    m_mediator.SetCurrentPeriod(period);
    // Null for the period without events; the new event then has only the current period to tell
    // it where to go.
    m_mediator.SetCurrentEvent(period->GetTailEvent());

    auto* event = new CTavrixEvent(c.added, TTmID(c.added == kEventHomeStarters ? kHome : kVisitor));
    EXPECT_EQ(m_mediator.AddEvent(event), 1);
    EXPECT_EQ(Classes(period), c.expected);
    EXPECT_EQ(m_mediator.GetStartersEvent(event->GetTeamid()), event);
    // A line-up put in front does not become the current event; entry goes on at the period's end.
    // In the last case the line-up is itself the tail and therefore current.
    EXPECT_EQ(m_mediator.GetCurrentEvent(), period->GetTailEvent());
  }
}

TEST_F(MediatorTest, AnOtherEventIsAppendedWithTheStateTheLastEventLeaves) {
  Strings log;
  CTavrixPeriod* first = NewPeriod(1);
  auto* last = new CGipEvent(kEventStartOfPlay, log);
  // Linked through the editor and not through the mediator, so that nothing is logged before the
  // call under test. The handle 0 means there is no event to go behind.
  m_editor.Link(last, first->GetIndex(), 0);
  CTavrixPeriod* second = NewPeriod(2);
  // The current event lies in period 1 while period 2 is the last, so the test can tell which of
  // the two decides where the event goes.
  m_mediator.SetCurrentEvent(last);

  auto* timeout = new CGipEvent(kEventTimeOut, log);
  EXPECT_EQ(m_mediator.AddEvent(timeout), 1);
  EXPECT_EQ(timeout->GetParent(), second);  // the editor's last period
  // The order matters: the state is first asked of the event that was current and then set on the
  // new one.
  EXPECT_EQ(log, (Strings{"next of Start of a play", "set on Time out"}));
  EXPECT_EQ(m_mediator.GetCurrentEvent(), timeout);
  EXPECT_EQ(m_mediator.GetStartersEvent(TTmID(kHome)), nullptr);
}

TEST_F(MediatorTest, InitializeOnAnEmptyGameMakesTheHomeTeamActiveAndReadiesTheFirstPlay) {
  // The expectation has to stand before Initialize runs, since gmock does not count calls made
  // earlier.
  EXPECT_CALL(m_editor, UpdateEditor()).Times(1);
  m_mediator.Initialize();
  // The fixture starts with the visitors active, so this holds only if Initialize switched the
  // team.
  EXPECT_EQ(GActiveTeam::GetActiveTMID(), TTmID(kHome));
  EXPECT_EQ(m_bar.m_log, (Strings{"teams HOM VIS", "start first play", "focus"}));
  EXPECT_EQ(m_view.m_teams, std::vector<uint32_t>{kHome});
  EXPECT_EQ(m_lineScore.m_teams, std::vector<uint32_t>{kHome});
}

TEST_F(MediatorTest, InitializeOnAPlayedGameRestoresWhereEntryStopped) {
  // Period 1 has a play as well, so the test fails if the state is restored from the first play
  // found and not from the last.
  NewPlay(NewEvent(NewPeriod(1), kEventStartOfPlay));
  CTavrixPeriod* period = NewPeriod(2);
  CTavrixEvent* home = NewEvent(period, kEventHomeStarters, kHome);
  CTavrixEvent* visitor = NewEvent(period, kEventVisitorStarters, kVisitor);
  CTavrixEvent* plays = NewEvent(period, kEventStartOfPlay);
  CTavrixSegment* last = NewPlay(plays, kHome);
  // The last play is the home team's, so starting from the visitors shows that the active team is
  // taken from that play.
  GActiveTeam::m_tmidActive = TTmID(kVisitor);

  EXPECT_CALL(m_editor, SetSelectedObject(nullptr)).Times(1);
  EXPECT_CALL(m_editor, UpdateEditor()).Times(1);
  m_mediator.Initialize();
  EXPECT_EQ(m_mediator.GetCurrentSegment(), last);
  EXPECT_EQ(m_mediator.GetCurrentEvent(), plays);
  EXPECT_EQ(m_mediator.GetCurrentPeriod(), period);
  EXPECT_EQ(m_mediator.GetStartersEvent(TTmID(kHome)), home);
  EXPECT_EQ(m_mediator.GetStartersEvent(TTmID(kVisitor)), visitor);
  EXPECT_EQ(GTavrixActiveCompClient::GetOpenPeriod(), 2);
  // The whole list is compared, so the webcast must be told of the period exactly once.
  EXPECT_EQ(Options(), (std::vector<std::pair<std::string, std::string>>{{"CurPeriod", "2"}}));
  EXPECT_EQ(GActiveTeam::GetActiveTMID(), TTmID(kHome));
  // With a play in the game the bar starts the next play from it; on the empty game it starts the
  // first play.
  EXPECT_EQ(m_bar.m_log, (Strings{"teams HOM VIS", "refresh players", "focus", "start next play"}));
  EXPECT_EQ(m_bar.m_pLastStarted, last);
}

TEST_F(MediatorTest, InitializeOnAnEmptyGameForgetsTheGameShownBefore) {
  CTavrixPeriod* period = NewPeriod(1);
  m_mediator.SetStartersEvent(NewEvent(period, kEventHomeStarters, kHome));
  NewPlay(NewEvent(period, kEventStartOfPlay), kHome);
  // Gives the mediator positions in this game, so that there is something to forget.
  m_mediator.ResetPointers();
  m_document.DeleteContents();  // the next game, not started yet

  m_mediator.Initialize();
  // Emptying the document removed these nodes, so a position kept from before would point at a
  // deleted one.
  EXPECT_EQ(m_mediator.GetCurrentSegment(), nullptr);
  EXPECT_EQ(m_mediator.GetCurrentEvent(), nullptr);
  EXPECT_EQ(m_mediator.GetCurrentPeriod(), nullptr);
  EXPECT_EQ(m_mediator.GetStartersEvent(TTmID(kHome)), nullptr);
}

TEST_F(MediatorTest, RestoreStateWithoutEventsOpensTheLastPeriodOrTheFirst) {
  m_mediator.RestoreState();
  // Without any period the game opens period 1; with two empty periods it opens 2, the last one.
  EXPECT_EQ(Options().back(), (std::pair<std::string, std::string>{"CurPeriod", "1"}));
  NewPeriod(1);
  NewPeriod(2);
  m_mediator.RestoreState();
  EXPECT_EQ(GTavrixActiveCompClient::GetOpenPeriod(), 2);
  EXPECT_EQ(m_mediator.GetCurrentEvent(), nullptr);
  // Restoring the state alone leaves the entry bar untouched; the calls to the bar seen in the
  // tests above come with Initialize.
  EXPECT_TRUE(m_bar.m_log.empty());
}

TEST_F(MediatorTest, ShowObjectShowsTheFirstPlayOfTheObjectInItsPeriodAndTeam) {
  CTavrixPeriod* played = NewPeriod(1);
  CTavrixEvent* event = NewEvent(played, kEventStartOfPlay);
  CTavrixSegment* first = NewPlay(event, kVisitor);
  NewPlay(event, kHome);
  CTavrixPeriod* empty = NewPeriod(2);
  CTavrixSegment loose(TTmID(kHome), TPlayTuple(1, 1));  // in no period
  // Neither of the two periods has this number, so any change of the open period shows.
  GTavrixActiveCompClient::SetOpenPeriod(3);
  // An arbitrary answer that proves ShowObject returns what the bar returned.
  m_bar.m_nShowResult = 7;

  EXPECT_EQ(m_mediator.ShowObject(nullptr), 0);
  // A period without plays has nothing to show and answers 0, whereas the play outside any period
  // answers 1 although the bar is not called.
  EXPECT_EQ(m_mediator.ShowObject(empty), 0);
  EXPECT_EQ(m_mediator.ShowObject(&loose), 1);  // the period is refused: nothing shown
  EXPECT_EQ(m_bar.m_pShown, nullptr);
  EXPECT_EQ(GTavrixActiveCompClient::GetOpenPeriod(), 3);

  EXPECT_EQ(m_mediator.ShowObject(played), 7);
  EXPECT_EQ(m_bar.m_pShown, first);
  EXPECT_EQ(GTavrixActiveCompClient::GetOpenPeriod(), 1);
  EXPECT_EQ(GActiveTeam::GetActiveTMID(), TTmID(kVisitor));
}

TEST_F(MediatorTest, SetOpenPeriodTellsTheWebcastAPeriodTheGameTookOutsideEditing) {
  struct Case {
    // `open` is the period expected after the call. It carries over from case to case, so the
    // order counts: the two refused numbers expect the 3 that the first case opened.
    int period, editing, selected, result, open;
    bool told;
  } cases[] = {
      {3, 0, 0, 1, 3, true},
      {0, 0, 0, 0, 3, false},   // refused: the open period stays
      {-1, 0, 0, 0, 3, false},
      {2, 1, 0, 1, 2, false},   // the bar edits a stored play
      {4, 0, 1, 1, 4, false},   // the editor has a selection
  };
  // Never linked into the document; it only gives the editor something other than null to report
  // as selected.
  CTavrixPeriod selection(1);
  int redrawn = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.period);
    m_webCast.Clear();
    m_bar.m_bEditMode = c.editing;
    // Set anew for each case; gmock lets the latest ON_CALL win over the ones before it.
    ON_CALL(m_editor, GetSelectedObject()).WillByDefault(Return(c.selected ? &selection : nullptr));
    EXPECT_EQ(m_mediator.SetOpenPeriod(c.period), c.result);
    EXPECT_EQ(GTavrixActiveCompClient::GetOpenPeriod(), c.open);
    // The line score is redrawn on every call, a refused period included, so the count reaches 5
    // after the five cases.
    EXPECT_EQ(m_lineScore.m_nRedrawn, ++redrawn);
    if (c.told)
      EXPECT_EQ(Options(), (std::vector<std::pair<std::string, std::string>>{{"CurPeriod", std::to_string(c.period)}}));
    else
      EXPECT_TRUE(Options().empty());
  }
}

TEST_F(MediatorTest, AddStarterMakesEachTeamsLineupEventOnceAndAppliesThePlay) {
  CTavrixPeriod* period = NewPeriod(1);
  m_mediator.SetCurrentPeriod(period);
  // The current event is a start of play, so the line-ups have to be placed by their own rule and
  // not simply behind it.
  m_mediator.SetCurrentEvent(NewEvent(period, kEventStartOfPlay));
  auto* homeFirst = new CTavrixSegment(TTmID(kHome), TPlayTuple(8, 1));
  auto* homeSecond = new CTavrixSegment(TTmID(kHome), TPlayTuple(8, 2));
  auto* visitor = new CTavrixSegment(TTmID(kVisitor), TPlayTuple(8, 1));

  EXPECT_EQ(m_mediator.AddStarter(homeFirst), 1);
  EXPECT_EQ(m_mediator.AddStarter(homeSecond), 1);
  EXPECT_EQ(m_mediator.AddStarter(visitor), 1);
  // The home team was entered first here, so 8 stands in front of 9. The second home play adds no
  // event, because its team already has one.
  EXPECT_EQ(Classes(period), (std::vector<int>{8, 9, 1}));
  auto* homeStarters = static_cast<CTavrixEvent*>(period->GetHeadEvent());
  EXPECT_EQ(homeStarters->NumberOfSegments(), 2);
  EXPECT_EQ(homeSecond->GetParent(), homeStarters);
  EXPECT_EQ(visitor->GetParent(), m_mediator.GetStartersEvent(TTmID(kVisitor)));
  EXPECT_TRUE(homeFirst->GetStatsSet() && homeSecond->GetStatsSet() && visitor->GetStatsSet());
  // The current play follows each line-up play entered, here the visitors' as the last.
  EXPECT_EQ(m_mediator.GetCurrentSegment(), visitor);
}

TEST_F(MediatorTest, AddSubOpensASubstitutionsEventOnlyWhenTheCurrentOneTakesNone) {
  CTavrixPeriod* period = NewPeriod(1);
  // A start of play takes no substitutions, so the first one has to open an event of its own
  // behind it.
  m_mediator.SetCurrentEvent(NewEvent(period, kEventStartOfPlay));
  auto* first = new CTavrixSegment(TTmID(kVisitor), TPlayTuple(6, 1));
  auto* second = new CTavrixSegment(TTmID(kHome), TPlayTuple(6, 1));

  EXPECT_EQ(m_mediator.AddSub(first), 1);
  EXPECT_EQ(m_mediator.AddSub(second), 1);
  EXPECT_EQ(Classes(period), (std::vector<int>{1, 7}));
  auto* subs = static_cast<CTavrixEvent*>(period->GetTailEvent());
  // The event keeps the team of the substitution that opened it, even though the second one is the
  // home team's and goes into the same event.
  EXPECT_EQ(subs->GetTeamid(), TTmID(kVisitor));
  EXPECT_EQ(subs->NumberOfSegments(), 2);
  EXPECT_TRUE(first->GetStatsSet() && second->GetStatsSet());
  EXPECT_EQ(m_mediator.GetCurrentSegment(), second);
}

TEST_F(MediatorTest, APlayTheEditorRefusedIsDeletedWithTheSubstitutionsEventMadeForIt) {
  struct Case {
    const char* name;
    bool starter;
    bool linkedBeforeRefusing;  // linked, then the document could not be saved
  } cases[] = {{"starter", true, false}, {"starter linked", true, true},
               {"sub", false, false}, {"sub linked", false, true}};
  int32_t number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTavrixPeriod* period = NewPeriod(++number);
    CTavrixEvent* plays = NewEvent(period, kEventStartOfPlay);
    // Linked after the plays event, so it is the period's last event and its play the last play of
    // the document.
    CTavrixEvent* starters = NewEvent(period, kEventHomeStarters);
    CTavrixSegment* starter = NewPlay(starters);
    m_mediator.SetStartersEvent(starters);
    m_mediator.SetCurrentEvent(plays);
    bool deleted = false;
    auto* play = new CWatchedPlay(kHome, deleted);
    // Each turn expects its own play, so the expectations are checked and cleared at the end of
    // the turn; the default actions of the editor stay in place.
    EXPECT_CALL(m_editor, AddSegment(play, An<uint32_t>(), An<uint32_t>()))
        .WillOnce([&](ITavrixEditableObject* segment, uint32_t after, uint32_t parent) {
          // A parent of 0 means the last event. For a substitution that is the event the mediator
          // has just made for it, so the refused play may already hang there.
          if (c.linkedBeforeRefusing) m_editor.Link(segment, parent ? parent : period->GetTailEvent()->GetIndex(), after);
          return 0;
        });
    // No action is given, so the editor's default runs and really takes the event out of the
    // period, which the class list below relies on.
    if (!c.starter) EXPECT_CALL(m_editor, DeleteObject(An<ITavrixEditableObject*>(), 0)).Times(1);

    EXPECT_EQ(c.starter ? m_mediator.AddStarter(play) : m_mediator.AddSub(play), 0);
    // The mediator owns the play from the moment it is handed over, so it has to delete it even
    // when the add fails.
    EXPECT_TRUE(deleted);
    EXPECT_EQ(Classes(period), (std::vector<int>{1, 8}));  // no substitutions event left
    EXPECT_EQ(plays->NumberOfSegments(), 0);
    EXPECT_EQ(starters->GetHeadSegment(), starter);
    // A starter that was linked before the refusal must be out of the line-up again, or it would
    // still follow the first play.
    EXPECT_EQ(starter->GetNext(), nullptr);
    // A refused starter leaves the current event alone. After a refused substitution the position
    // is the last event left, the line-up with its play.
    EXPECT_EQ(m_mediator.GetCurrentEvent(), c.starter ? plays : starters);
    EXPECT_EQ(m_mediator.GetCurrentSegment(), c.starter ? nullptr : starter);
    ::testing::Mock::VerifyAndClearExpectations(&m_editor);
  }
}

TEST_F(MediatorTest, DeletingTheGamesLastPlayLeavesNoCurrentPlay) {
  CTavrixEvent* event = NewEvent(NewPeriod(1), kEventStartOfPlay);
  CTavrixSegment* play = NewPlay(event);
  m_mediator.ResetPointers();
  // The editor answers 0 once no play is left to select.
  EXPECT_CALL(m_editor, DeleteObject(play, 1)).WillOnce([&](ITavrixEditableObject* object, int) {
    // Stands in for the editor, which unlinks the play before it answers.
    event->DeleteObject(object);
    return 0;
  });
  EXPECT_EQ(m_mediator.DeleteObject(play), 0);
  EXPECT_EQ(m_mediator.GetCurrentSegment(), nullptr);
  // The event stays current although it has lost its only play.
  EXPECT_EQ(m_mediator.GetCurrentEvent(), event);
  EXPECT_EQ(m_mediator.DeleteObject(nullptr), 0);
}

TEST_F(MediatorTest, TheActiveTeamRefreshesThePlayersOnlyWhenItChanges) {
  // The visitors are active at the start, so the toggle makes the home team active and refreshes
  // the players. Setting the home team again brings only the focus, while the view is told both
  // times.
  m_mediator.ToggleActiveTeam();
  m_mediator.SetActiveTeam(TTmID(kHome));
  EXPECT_EQ(GActiveTeam::GetActiveTMID(), TTmID(kHome));
  EXPECT_EQ(m_bar.m_log, (Strings{"refresh players", "focus", "focus"}));
  EXPECT_EQ(m_view.m_teams, (std::vector<uint32_t>{kHome, kHome}));
}

TEST_F(MediatorTest, OnlyArrowKeysGoToTheEditor) {
  EXPECT_CALL(m_editor, OnKeyDown(37, 1, 0));
  EXPECT_CALL(m_editor, OnKeyDown(40, 2, 0));
  // 36 and 41 lie just outside the arrow keys 37 to 40. Since calls are expected on this method,
  // gmock reports a key that matches neither expectation as a failure.
  for (uint32_t key : {36u, 37u, 41u, 13u}) m_mediator.OnKeyDown(key, 1, 0);
  m_mediator.OnKeyDown(40, 2, 0);
}

TEST_F(MediatorTest, AddObjectHandsEachKindToItsAdd) {
  CTavrixPeriod* period = new CTavrixPeriod(1);
  EXPECT_EQ(m_mediator.AddObject(period), 1);
  EXPECT_EQ(m_mediator.GetCurrentPeriod(), period);
  auto* event = new CTavrixEvent(kEventStartOfPlay, TTmID(kHome));
  EXPECT_EQ(m_mediator.AddObject(event), 1);
  auto* play = new CTavrixSegment(TTmID(kHome), TPlayTuple(1, 1));
  EXPECT_EQ(m_mediator.AddObject(play), 1);
  EXPECT_EQ(play->GetParent(), event);
  EXPECT_EQ(event->GetParent(), period);
  // A competition is neither a period, an event nor a play, so it is refused. It lives on the
  // stack and must not be taken over by the document.
  CTavrixCompetition other;
  EXPECT_EQ(m_mediator.AddObject(&other), 0);
}

TEST_F(MediatorTest, TheMediatorRegistersItselfWhileItExists) {
  EXPECT_EQ(GTavrixPlaybyPlayMediatorClient::GetMediator(), &m_mediator);
  {
    CTestMediator second;
    // The mediator made last serves; when it goes at the end of this block, the one before takes
    // its place again.
    EXPECT_EQ(GTavrixPlaybyPlayMediatorClient::GetMediator(), &second);
  }
  EXPECT_EQ(GTavrixPlaybyPlayMediatorClient::GetMediator(), &m_mediator) << "the one before serves again";
}

}  // namespace
}  // namespace mediator_testing
