/*
 * Passes new plays, events and periods to the editor and then reads the last play, event and
 * period back from the document, so that the tree decides what is current. An event or period left
 * outside the tree by the one-argument adds is deleted and forgotten. RebuildComp replays the
 * document in one transaction and ends in RestoreState, which derives starters, open period and
 * active team from the tree. Editor and entry bar are looked up again in each call and may be
 * null.
 */
#include "engine/playbyplay/mediator/PlaybyPlayMediator.h"

#include <exception>
#include <memory>
#include <string>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/activecomp/PlayWrites.h"
#include "engine/database/activecomp/WebCastClient.h"
#include "engine/database/compstats/CompetitionWrites.h"
#include "engine/database/records/ChangeCodes.h"
#include "engine/database/records/DBBase.h"
#include "engine/foundation/tree/ActiveCompDocument.h"
#include "engine/foundation/tree/EditorClient.h"
#include "engine/foundation/tree/PbpEditor.h"
#include "engine/foundation/tree/PlayDialogClient.h"
#include "engine/foundation/tree/PlayEntryBar.h"
#include "engine/foundation/tree/UndoableObjectAction.h"
#include "engine/foundation/tree/WebCastPbpClient.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "engine/foundation/types/CompID.h"
#include "engine/playbyplay/DocIterator.h"
#include "engine/playbyplay/PbpDoc.h"
#include "engine/playbyplay/PbpGameData.h"
#include "engine/playbyplay/Period.h"
#include "engine/playbyplay/Segment.h"
#include "engine/playbyplay/mediator/EntryWrites.h"
#include "engine/playbyplay/mediator/GameInProgressBar.h"
#include "engine/playbyplay/mediator/LineScore.h"
#include "engine/playbyplay/mediator/PbpView.h"
#include "engine/playbyplay/mediator/PlayContents.h"
#include "engine/playbyplay/mediator/StatsReplay.h"
#include "platform/ui/Prompt.h"

namespace {

const char* const kNotDeleted = "The deletion was not made";
const char* const kStatsRebuiltFromFile =
    "The statistics of this game were rebuilt from its play-by-play file, because its last entry was interrupted.";

// A rebuild that asks the user nothing, for its scope.
class CSilentRebuild {
 public:
  // The earlier setting is kept, not assumed to be 0, so that leaving a nested scope does not end
  // the silence of an outer one.
  CSilentRebuild() : m_bWasSilent(GTavrixActiveCompClient::GetSilentRebuild()) {
    GTavrixActiveCompClient::SetSilentRebuild(1);
  }
  ~CSilentRebuild() { GTavrixActiveCompClient::SetSilentRebuild(m_bWasSilent); }
  CSilentRebuild(const CSilentRebuild&) = delete;
  CSilentRebuild& operator=(const CSilentRebuild&) = delete;

 private:
  int m_bWasSilent;
};

// Null for a null object and also for a parent of another class; the editor is then given no
// parent.
ITavrixEditableObject* ParentOf(const IQelLibEditableObject* object) {
  return object ? dynamic_cast<ITavrixEditableObject*>(object->GetParent()) : nullptr;
}

IQelLibEditableObject* DocumentRoot() {
  CTavrixPbpDoc* document = CTavrixPlaybyPlayMediator::GetDocument();
  return document ? document->GetRoot() : nullptr;
}

}  // namespace

CTavrixPlaybyPlayMediator::CTavrixPlaybyPlayMediator()
    : m_registration(TInstalled<CTavrixPlaybyPlayMediator>::Install(this)) {}

CTavrixPlaybyPlayMediator::~CTavrixPlaybyPlayMediator() {
  // Ended by hand: left to the member's own destructor, the registration would outlast this body,
  // and the mediator could still be found with its snapshots already deleted.
  m_registration.Reset();
  delete m_pUndo;
}

ITavrixPbpEditor* CTavrixPlaybyPlayMediator::GetEditor() { return GTavrixEditorClient::GetEditor(); }

ITavrixPlayEntryBar* CTavrixPlaybyPlayMediator::GetDialog() { return GTavrixPlayDialogClient::GetDialog(); }

CTavrixPbpDoc* CTavrixPlaybyPlayMediator::GetDocument() {
  // Null when no document is active and also when the active one is not a play-by-play document.
  return dynamic_cast<CTavrixPbpDoc*>(ITavrixActiveCompDocument::GetActiveDocument());
}

int CTavrixPlaybyPlayMediator::GetEditFlag() {
  ITavrixPlayEntryBar* bar = GetDialog();
  return bar ? bar->GetEditMode() : 0;
}

// A line-up is linked before the game state is read, any other event only afterwards, so that for
// the latter GetLastEvent still answers its predecessor.
int CTavrixPlaybyPlayMediator::AddEvent(CTavrixEvent* event) {
  ITavrixPbpEditor* editor = GetEditor();
  const bool lineup = event->IsStartingLineup();
  int result = 0;
  // The line-up is remembered before the editor is asked; when it is refused, DropRefused clears
  // the pointer before the event is deleted.
  if (lineup) {
    (event->GetEventType() == kEventVisitorStarters ? m_pVisitorStarters : m_pHomeStarters) = event;
    // The period is reached through the current event. Without one there is no first event to go
    // in front of, and the line-up is added to m_pCurrentPeriod.
    auto* period = m_pCurrentEvent ? dynamic_cast<CTavrixPeriod*>(m_pCurrentEvent->GetParent()) : nullptr;
    if (editor) result = AddLineupEvent(*editor, event, period ? period->GetHeadEvent() : nullptr, m_pCurrentPeriod);
  }

  // The new event starts from the state the game's last event leaves.
  if (std::unique_ptr<ITavrixGIPRec> gip = event->GetNewGIPRec()) {
    if (CTavrixEvent* last = UTavrixDocIterator(GetDocument()).GetLastEvent()) last->GetNextGIP(*gip);
    event->SetGIPRec(*gip);
  }

  if (!lineup && editor) result = editor->AddEvent(event, nullptr, nullptr);
  // The missing parent, not the result, decides about deletion: an event that is linked although
  // the editor answered 0 stays and becomes current. Without an editor the event is kept unlinked,
  // becomes current too, and the answer is 0.
  if (editor && !event->GetParent()) {
    DropRefused(event);
    return 0;
  }

  // A line-up put in front must not become current while later events exist: L added to a period
  // with A and B gives L, A, B, and B is current.
  auto* period = lineup ? dynamic_cast<CTavrixPeriod*>(event->GetParent()) : nullptr;
  m_pCurrentEvent = period ? period->GetTailEvent() : event;
  return result;
}

// Two line-ups entered late into a period with A and B show the cases: L1 is inserted before A,
// giving L1, A, B; then L1 is the first event and a line-up, so L2 is added behind it, giving L1,
// L2, A, B.
int CTavrixPlaybyPlayMediator::AddLineupEvent(ITavrixPbpEditor& editor, CTavrixEvent* event, CTavrixEvent* first,
                                              CTavrixPeriod* period) {
  if (!first) return editor.AddEvent(event, nullptr, period);
  if (first->IsStartingLineup()) return editor.AddEvent(event, first, nullptr);
  return editor.InsertObject(event, first);
}

// The parent is taken from `after`, so a null `after` passes no parent either. Unlike the
// one-argument form, this one deletes nothing itself when the editor answers 0. The pointers are
// read again in both cases, since the event may now be the last.
int CTavrixPlaybyPlayMediator::AddEvent(CTavrixEvent* event, CTavrixEvent* after) {
  ITavrixPbpEditor* editor = GetEditor();
  if (!editor) return 0;
  const int result = editor->AddEvent(event, after, ParentOf(after));
  ResetPointers();
  return result;
}

// The period is made current before the editor call, so a refusal has to go through DropRefused,
// which reads the pointers again and leaves none on the deleted period. A refusal needs both a 0
// and a missing parent; without an editor the answer is 1.
int CTavrixPlaybyPlayMediator::AddPeriod(CTavrixPeriod* period) {
  m_pCurrentPeriod = period;
  ITavrixPbpEditor* editor = GetEditor();
  if (editor && !editor->AddObject(period, DocumentRoot(), nullptr) && !period->GetParent()) {
    DropRefused(period);
    return 0;
  }
  return 1;
}

int CTavrixPlaybyPlayMediator::AddPeriod(CTavrixPeriod* period, CTavrixPeriod* after) {
  ITavrixPbpEditor* editor = GetEditor();
  if (!editor) return 0;
  const int result = editor->AddObject(period, DocumentRoot(), after);
  ResetPointers();
  return result;
}

int CTavrixPlaybyPlayMediator::AddSegment(CTavrixSegment* segment, CTavrixSegment* after) {
  ITavrixPbpEditor* editor = GetEditor();
  if (!editor) return 0;
  const int result = editor->AddSegment(segment, after, ParentOf(after));
  ResetPointers();
  return result;
}

int CTavrixPlaybyPlayMediator::ClearCompTables() {
  return competition_writes::DeleteStats(GTavrixActiveCompClient::GetActiveComp()->GetOpenCompID());
}

int CTavrixPlaybyPlayMediator::DeleteObject(ITavrixEditableObject* object) {
  ITavrixPbpEditor* editor = GetEditor();
  if (!object || !editor) return 0;
  // A deletion whose file or statistics cannot be saved is undone whole:
  // the object and its statistics come back.
  CTavrixEntryWrites writes(*this, kNotDeleted);
  // Has to come before the deletion, because what the editor takes out can only be put back from
  // copies made while it was still there.
  writes.KeepGame();
  const int deleted = editor->DeleteObject(object, 1);
  // Also after a refusal: the editor answers 0 when it deleted the game's
  // last play, which must not stay current.
  ResetPointers();
  // The file is checked before Commit, while the statistics can still be rolled back together with
  // the deletion.
  if (GetDocument() && GetDocument()->WriteFailed()) return writes.Abandon();
  // Reached after a refused deletion too: its writes are committed, and the caller still gets 0
  // below.
  if (!writes.Commit()) return 0;
  return deleted ? 1 : 0;
}

void CTavrixPlaybyPlayMediator::UpdateStatus(ITavrixEditableObject*) {}

void CTavrixPlaybyPlayMediator::EnablePlayEntry(int enable) {
  if (ITavrixPlayEntryBar* bar = GetDialog()) bar->EnablePlayEntry(enable);
}

void CTavrixPlaybyPlayMediator::Initialize() {
  // The view keeps its mediator from game to game: nothing of the game
  // shown before may stay current.
  ResetPointers();
  ResetStarterEvents();
  const TTmID home = GActiveTeam::GetHomeTMID();
  ITavrixPlayEntryBar* bar = GetDialog();
  if (bar) {
    const ITavrixPbpGameData& game = ITavrixPbpGameData::Get();
    bar->SetTeamNames(game.GetTeamAbbr(home), game.GetTeamAbbr(GActiveTeam::GetVisitorTMID()));
  }
  // Comes before the state is restored, so that what follows sees the document and statistics as
  // the rebuild left them.
  RebuildInterruptedEntry();
  CTavrixPbpDoc* document = GetDocument();
  if (!document || !document->GetRoot()->GetHeadChild()) {
    if (bar) bar->StartNextPlay(nullptr);
    // With the global team set first, SetActiveTeam sees no change and skips the refresh of the
    // bar's players, but still tells view and line score and gives the bar the focus.
    GActiveTeam::SetActiveTMID(home);
    SetActiveTeam(home);
  } else {
    RestoreState();
  }
  UpdateEditor();
}

// Neither this nor the two inserts below reset the current pointers: what goes in front of an
// existing object does not become the last one.
int CTavrixPlaybyPlayMediator::InsertEvent(CTavrixEvent* event, CTavrixEvent* before) {
  ITavrixPbpEditor* editor = GetEditor();
  return editor ? editor->InsertObject(event, before) : 0;
}

int CTavrixPlaybyPlayMediator::InsertPeriod(CTavrixPeriod* period, CTavrixPeriod* before) {
  ITavrixPbpEditor* editor = GetEditor();
  return editor ? editor->InsertObject(period, before) : 0;
}

int CTavrixPlaybyPlayMediator::InsertSegment(CTavrixSegment* segment, CTavrixSegment* before) {
  ITavrixPbpEditor* editor = GetEditor();
  return editor ? editor->InsertObject(segment, before) : 0;
}

void CTavrixPlaybyPlayMediator::RebuildInterruptedEntry() {
  CTavrixDBActiveComp* game = GTavrixActiveCompClient::GetActiveComp();
  if (!game->TakeFileAheadOfStats()) return;
  {
    // The inner block ends the silence before the message below is shown.
    CSilentRebuild silent;
    RebuildComp(1);
  }
  // A rebuild whose commit failed said so, and the next opening tries again.
  if (game->IsFileRecordedWithStats()) platform::ShowMessage(kStatsRebuiltFromFile, {}, platform::MB_OK);
}

void CTavrixPlaybyPlayMediator::RebuildComp(int automatic) {
  // Read before the rebuilding scope opens; inside it the flag no longer tells an outermost
  // rebuild from a nested one.
  const bool outermost = !ITavrixDBBase::GetRebuildFlag();
  // Copied before the replay, which overwrites the row ids held in the plays.
  CTavrixPlayContents plays(GetDocument());
  int kept = 0;
  std::string digest;
  std::exception_ptr failure;
  {
    ITavrixDBBase::CRebuildingScope rebuilding;
    {
      // The transaction is closed with this block, so plays, editor and pointers are restored only
      // once the writes are committed or rolled back.
      CTavrixPlayWrites writes(CTavrixPlayWrites::ERowWrites::kOncePerRow);
      try {
        if (CTavrixStatsReplay::Run(GetDocument(), automatic, this)) {
          RebuildSportStats();
          // Recorded before Commit, so that the digest is kept or rolled back together with the
          // statistics it belongs to. A nested rebuild leaves it empty.
          if (outermost) digest = RecordRebuiltFileDigest();
          kept = writes.Commit();
        } else {
          writes.Rollback();
        }
      } catch (...) {
        // Held back instead of passing through, so that the plays, the editor and the current
        // state are put right before the caller sees the exception.
        failure = std::current_exception();
        writes.Rollback();
      }
    }
    // `kept` is still 0 after an unfinished replay, an exception and a failed commit, so one test
    // covers all three. It must precede RestoreState, which reads the plays.
    if (!kept) plays.PutBack();
    UpdateEditor();
    RestoreState();
    RefreshAfterRebuild();
    platform::PostToMainWindow(ITavrixDBBase::kChangeMessage, kChangeStatRecord, kChangeStatRecord);
  }
  if (failure) std::rethrow_exception(failure);
  // Stands outside the rebuilding scope because SaveRebuiltDocument returns at once while the flag
  // is up. After a nested rebuild the outer scope still holds the flag, so nothing is saved here.
  if (kept) SaveRebuiltDocument(digest);
}

std::string CTavrixPlaybyPlayMediator::RecordRebuiltFileDigest() {
  CTavrixPbpDoc* document = GetDocument();
  if (!document) return {};
  // Taken after the replay and the sport's part. A change to the document between here and the
  // save would leave the recorded digest different from that of the file.
  std::string digest = document->DigestOfContents();
  ITavrixPbpGameData::Get().RecordFileDigest(digest);
  return digest;
}

void CTavrixPlaybyPlayMediator::SaveRebuiltDocument(const std::string& digest) {
  if (ITavrixDBBase::GetRebuildFlag()) return;
  CTavrixPbpDoc* document = GetDocument();
  // Without a digest there is nothing to compare, and the document is saved.
  if (!document || (!digest.empty() && digest == document->GetFileDigest())) return;
  document->SaveDocument();
}

void CTavrixPlaybyPlayMediator::RestoreState() {
  // Cleared first, because SetOpenPeriod does not tell the webcast the period while an object is
  // selected.
  SetSelectedObject(nullptr);
  ResetPointers();
  ResetStarterEvents();
  if (m_pCurrentEvent) {
    // The line-ups are those of the last period; without an event in it both stay null, and
    // AddStarter makes a new one when needed.
    if (CTavrixEvent* first = m_pCurrentPeriod ? m_pCurrentPeriod->GetHeadEvent() : nullptr) {
      m_pHomeStarters = first->GetStartersEvent(GActiveTeam::GetHomeTMID());
      m_pVisitorStarters = first->GetStartersEvent(GActiveTeam::GetVisitorTMID());
    }
    SetOpenPeriod(m_pCurrentEvent->GetPeriodNum());
    if (m_pCurrentSegment) {
      // The team is set before the bar starts the next play, so that the bar finds it already
      // active.
      SetActiveTeam(m_pCurrentSegment->GetNextActiveTeam());
      if (ITavrixPlayEntryBar* bar = GetDialog()) bar->StartNextPlay(m_pCurrentSegment);
    }
  } else {
    // A game with periods but no event opens its last period; one without periods opens 1, the
    // lowest number that is accepted.
    SetOpenPeriod(m_pCurrentPeriod ? m_pCurrentPeriod->GetPeriodNum() : 1);
  }
}

int CTavrixPlaybyPlayMediator::SelectLastPlay() {
  ITavrixPbpEditor* editor = GetEditor();
  return editor ? editor->SelectLastObject() : 0;
}

// Only a real change refreshes the bar's players. View and line score are told even when the team
// is already active, since they may not show it yet.
void CTavrixPlaybyPlayMediator::SetActiveTeam(const TTmID& team) {
  ITavrixPlayEntryBar* bar = GetDialog();
  if (GActiveTeam::GetActiveTMID() != team) {
    GActiveTeam::SetActiveTMID(team);
    if (bar) bar->RefreshPlayers();
  }
  if (GetView()) GetView()->SetActiveTeam(team);
  if (m_pLineScore) m_pLineScore->SetActiveTeam(team);
  if (bar) bar->SetFocus();
}

int CTavrixPlaybyPlayMediator::DeleteLastPlay(int) { return 0; }

int CTavrixPlaybyPlayMediator::EditLastPlay() {
  // Asks the registered mediator, not this object, so without a registration the answer is 0.
  CTavrixPlaybyPlayMediator* mediator = GTavrixPlaybyPlayMediatorClient::GetMediator();
  return mediator ? mediator->SelectLastPlay() : 0;
}

int CTavrixPlaybyPlayMediator::ShowObject(ITavrixEditableObject* object) {
  if (!object) return 0;
  auto* play = dynamic_cast<CTavrixSegment*>(object->GetFirstChildLeaf());
  if (!play) return 0;
  // A refused period ends the call with 1, and neither the active team nor the bar is changed.
  if (!SetOpenPeriod(play->GetPeriodNum())) return 1;
  SetActiveTeam(play->GetTMID());
  ITavrixPlayEntryBar* bar = GetDialog();
  return bar ? bar->ShowObject(play) : 0;
}

void CTavrixPlaybyPlayMediator::ShowPlayer(const TPlrID& player) {
  if (ITavrixPlayEntryBar* bar = GetDialog()) {
    bar->ShowPlayer(player);
    // Checked after the player is set, since he may be what completes the play.
    bar->CheckPlayFinished();
    bar->SetFocus();
  }
}

void CTavrixPlaybyPlayMediator::ToggleActiveTeam() {
  SetActiveTeam(GActiveTeam::GetCompetitor(GActiveTeam::GetActiveTMID()));
}

void CTavrixPlaybyPlayMediator::SetPEDCoordinates(const TPlayTuple& point) {
  if (ITavrixPlayEntryBar* bar = GetDialog()) bar->SetCoordinates(point);
}

int CTavrixPlaybyPlayMediator::AddStarter(CTavrixSegment* segment) {
  const TTmID team = segment->GetTMID();
  CTavrixEvent* starters = GetStartersEvent(team);
  if (!starters) {
    const bool home = team == GActiveTeam::GetHomeTMID();
    // AddEvent files the line-up under home or visitor by its event type, which is why the type is
    // chosen by team here and the pointer is read again below.
    AddEvent(NewSubsEvent(home ? kEventHomeStarters : kEventVisitorStarters, team));
    // None when the event could not be added.
    starters = GetStartersEvent(team);
  }
  ITavrixPbpEditor* editor = GetEditor();
  if (!editor || !editor->AddSegment(segment, nullptr, starters)) {
    DiscardPlay(segment);
    return 0;
  }
  // Applied only after the editor took the play, so DiscardPlay above has no statistics to take
  // back.
  segment->SetStats(1);
  m_pCurrentSegment = segment;
  return 1;
}

int CTavrixPlaybyPlayMediator::AddSub(CTavrixSegment* segment) {
  CTavrixEvent* made = nullptr;
  ITavrixPbpEditor* editor = GetEditor();
  if (!m_pCurrentEvent || !m_pCurrentEvent->CanAcceptSub()) {
    made = NewSubsEvent(kEventSubstitutions, segment->GetTMID());
    // Without an editor AddEvent answers 0 for an event it has kept, so 0 counts as a failure only
    // with one. That case runs on to the clean-up below. After a real failure `made` may already
    // be deleted and is not touched again.
    if (!AddEvent(made) && editor) {
      // Not in the tree (then deleted) or not saved: no play goes after it.
      DiscardPlay(segment);
      return 0;
    }
  }
  if (editor && editor->AddSegment(segment, nullptr, nullptr)) {
    segment->SetStats(1);
    m_pCurrentSegment = segment;
    return 1;
  }
  DiscardPlay(segment);
  // The current event is then the one made above.
  CTavrixEvent* current = m_pCurrentEvent;
  // Removes only an event made by this call that is still empty; one that was there before, or
  // already holds a substitution, stays.
  if (made && current && current->CanAcceptSub() && current->NumberOfSegments() == 0) {
    if (!current->GetParent())
      delete current;  // never linked: no editor took it
    else if (editor)
      editor->DeleteObject(current, 0);
    // m_pCurrentEvent still names the event just removed.
    ResetPointers();
  }
  return 0;
}

void CTavrixPlaybyPlayMediator::DiscardPlay(CTavrixSegment* segment) {
  // A play the editor linked but could not save is taken out of its event
  // again, so that the document never refers to a deleted play.
  if (IQelLibEditableObject* event = segment->GetParent())
    event->DeleteObject(segment);
  else
    delete segment;
}

// The order matters: ForgetStarters walks the object's subtree and needs it alive, while the
// pointers are read again once it is gone.
void CTavrixPlaybyPlayMediator::DropRefused(ITavrixEditableObject* object) {
  ForgetStarters(object);
  delete object;
  ResetPointers();
}

CTavrixEvent* CTavrixPlaybyPlayMediator::NewSubsEvent(eEventClass eventClass, const TTmID& team) {
  return new CTavrixEvent(eventClass, team);
}

// A null object fails all three casts and gives 0.
int CTavrixPlaybyPlayMediator::AddObject(ITavrixEditableObject* object) {
  if (auto* segment = dynamic_cast<CTavrixSegment*>(object)) return AddSegment(segment);
  if (auto* event = dynamic_cast<CTavrixEvent*>(object)) return AddEvent(event);
  if (auto* period = dynamic_cast<CTavrixPeriod*>(object)) return AddPeriod(period);
  return 0;
}

void CTavrixPlaybyPlayMediator::PushAction(IQelLibUndoableObjectAction* action) {
  m_pUndo = IQelLibUndoableObjectAction::PushAction(m_pUndo, action);
}

// The older records are detached before the newest is handed out, so deleting it does not take
// them along: from C, B, A the caller gets C, and B, A remain.
IQelLibUndoableObjectAction* CTavrixPlaybyPlayMediator::PopAction() {
  IQelLibUndoableObjectAction* newest = m_pUndo;
  if (newest) m_pUndo = newest->DetachPrevious();
  return newest;
}

// The three pointers own nothing; after a deletion they may dangle until they are read again here.
void CTavrixPlaybyPlayMediator::ResetPointers() {
  UTavrixDocIterator iterator(GetDocument());
  m_pCurrentSegment = iterator.GetLastSegment();
  m_pCurrentEvent = iterator.GetLastEvent();
  m_pCurrentPeriod = iterator.GetLastPeriod();
}

int CTavrixPlaybyPlayMediator::SetOpenPeriod(int period) {
  const int set = GTavrixActiveCompClient::SetOpenPeriod(period);
  if (m_pLineScore) m_pLineScore->RedrawBackground();
  ITavrixPbpEditor* editor = GetEditor();
  // While a stored play is edited or selected, its period is opened just to show it. Looking at a
  // play of period 1 during period 3 opens 1 here but leaves the webcast at 3.
  if (GetEditFlag() || (editor && editor->GetSelectedObject())) return set;
  // The webcast learns only a period the game took.
  ITavrixWebCastPbpClient* webCast = GTavrixWebCast::GetPbpClient();
  if (set && webCast) webCast->SetOption("CurPeriod", std::to_string(period));
  return set;
}

void CTavrixPlaybyPlayMediator::UpdateEditor() {
  if (ITavrixPbpEditor* editor = GetEditor()) editor->UpdateEditor();
}

// Any team other than the home team is taken for the visitor, here and in the two starters methods
// below.
ITavrixInGameList* CTavrixPlaybyPlayMediator::GetInGameList(const TTmID& team) const {
  return team == GActiveTeam::GetHomeTMID() ? m_pHomeInGame : m_pVisitorInGame;
}

void CTavrixPlaybyPlayMediator::SetInGameLists(ITavrixInGameList* home, ITavrixInGameList* visitor) {
  m_pHomeInGame = home;
  m_pVisitorInGame = visitor;
}

CTavrixEvent* CTavrixPlaybyPlayMediator::GetStartersEvent(const TTmID& team) const {
  return team == GActiveTeam::GetHomeTMID() ? m_pHomeStarters : m_pVisitorStarters;
}

void CTavrixPlaybyPlayMediator::SetStartersEvent(CTavrixEvent* event) {
  (event->GetTeamid() == GActiveTeam::GetHomeTMID() ? m_pHomeStarters : m_pVisitorStarters) = event;
}

// Compares the whole subtree, so that deleting a period also forgets the line-ups inside it. A
// null object changes nothing.
void CTavrixPlaybyPlayMediator::ForgetStarters(const IQelLibEditableObject* object) {
  for (const IQelLibEditableObject* node = object; node; node = object->NextInSubtree(node))
    for (CTavrixEvent** starters : {&m_pHomeStarters, &m_pVisitorStarters})
      if (*starters == node) *starters = nullptr;
}

void CTavrixPlaybyPlayMediator::ResetStarterEvents() {
  m_pHomeStarters = nullptr;
  m_pVisitorStarters = nullptr;
}

void CTavrixPlaybyPlayMediator::SetGIPTimeEditable(int editable) {
  if (m_pGIPBar) m_pGIPBar->EnableClock(editable);
}

void CTavrixPlaybyPlayMediator::UpdateGIPGameTime(const std::string& text) {
  if (m_pGIPBar) m_pGIPBar->SetClockText(text);
}

void CTavrixPlaybyPlayMediator::UpdateGIPWebCastStatus(int status, int flag) {
  if (m_pGIPBar) m_pGIPBar->SetWebCastStatus(status, flag);
}

void CTavrixPlaybyPlayMediator::SetSelectedObject(ITavrixEditableObject* object) {
  if (ITavrixPbpEditor* editor = GetEditor()) editor->SetSelectedObject(object);
}

void CTavrixPlaybyPlayMediator::OnKeyDown(uint32_t key, uint32_t repeatCount, uint32_t flags) {
  // The test is a range, 37 to 40: key 38 (up) reaches the editor, 41 is dropped.
  if (!IsArrowKey(key)) return;
  if (ITavrixPbpEditor* editor = GetEditor()) editor->OnKeyDown(key, repeatCount, flags);
}
