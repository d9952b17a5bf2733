/*
 * Runs the entry of plays: it assembles a play from the view, then adds it to the game, writes it
 * into the play being edited or searches for its like. Edit mode and find mode are separate flags
 * that decide which of these happens and who owns an unfinished play. ShowPlay sets the play that
 * Change later overwrites, and leaving edit mode prepares the next ShowPlay to enter it again. A
 * play clock runs alongside, and its changes go to the progress bar, the view's time cell and the
 * webcasts. The mediator, the bar and the webcast clients may each be absent, so they are tested
 * before use.
 */
#include "engine/playbyplay/entry/PlayEntry.h"

#include "engine/database/activecomp/WebCastClient.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/tree/CriteriaSimilar.h"
#include "engine/foundation/tree/EditorClient.h"
#include "engine/foundation/tree/PbpEditor.h"
#include "engine/foundation/tree/UndoableEditObject.h"
#include "engine/foundation/tree/WebCastPbpClient.h"
#include "engine/foundation/types/PlrIDArray.h"
#include "engine/playbyplay/DocIterator.h"
#include "engine/playbyplay/PbpDoc.h"
#include "engine/playbyplay/Segment.h"
#include "engine/playbyplay/mediator/GameInProgressBar.h"
#include "engine/playbyplay/mediator/PlaybyPlayMediator.h"
#include "engine/playbyplay/search/ObjectDocumentSearch.h"
#include "platform/ui/Prompt.h"

namespace {

// Null when there is no mediator or it has no dialog; the callers then skip the bar.
ITavrixGameInProgressBar* GameInProgressBar() {
  CTavrixPlaybyPlayMediator* mediator = GTavrixPlaybyPlayMediatorClient::GetMediator();
  return mediator ? mediator->GetGIPDialog() : nullptr;
}

}  // namespace

CTavrixPlayEntry::CTavrixPlayEntry(ITavrixPlayEntryView& view) : m_view(view) {}

CTavrixPlayEntry::~CTavrixPlayEntry() { DeleteFindObject(); }

CTavrixPlaybyPlayMediator* CTavrixPlayEntry::Mediator() { return GTavrixPlaybyPlayMediatorClient::GetMediator(); }

// Fills the caller's play, or a new one if the pointer is null. When the players can't be read it
// returns 0. Outside edit and find mode the play is then deleted and the pointer nulled, even if
// the caller supplied it; in those modes the unfinished play stays with the caller, who must
// dispose of it.
int CTavrixPlayEntry::AssemblePlay(CTavrixSegment** play) {
  if (!play) return 0;
  if (!*play) *play = m_view.NewSegment();
  TPlrIDArray players;
  if (!m_view.ReadPlayers(players)) {
    if (!m_bEditMode && !m_bFindMode) {
      delete *play;
      *play = nullptr;
    }
    return 0;
  }
  const TPlayTuple pair = m_view.GetPlayPair();
  const TPlayTuple point = m_view.GetCoordinates();
  (*play)->SetPlridArray(players);
  (*play)->SetPlayType(pair.GetPlay());
  (*play)->SetSubPlayType(pair.GetSubPlay());
  (*play)->SetCoordinates(point.GetX(), point.GetY());
  if (m_bFindMode) m_view.ShowFindMode(1);
  return 1;
}

void CTavrixPlayEntry::Enter() {
  m_bClockCaptured = 0;
  if (m_bEditMode) {
    Change();
    SetEditMode(0, 1);
  } else {
    CTavrixSegment* play = nullptr;
    if (m_view.GetData(&play)) {
      // An entered play belongs to the mediator, taken or not.
      CTavrixPlaybyPlayMediator* mediator = Mediator();
      // Holds the play only when there is no mediator to take it, and deletes it at the end of
      // this block.
      std::unique_ptr<CTavrixSegment> unentered(mediator ? nullptr : play);
      if (mediator && mediator->AddSegment(play)) {
        m_view.ClearPlayers();
        CTavrixPbpDoc* document = CTavrixPlaybyPlayMediator::GetDocument();
        // The next play starts from the last one in the document, or from nothing without a
        // document.
        m_view.StartNextPlay(document ? UTavrixDocIterator(document).GetLastSegment() : nullptr);
      } else {
        m_view.ClearPlayers();
        if (mediator) mediator->RestoreState();
      }
      m_view.CheckPlayFinished();
    }
  }
  if (m_bFindMode) SetFindMode(0);
  m_view.ClearCoordinates();
  m_view.SetFocus();
}

// Returns 0 if the view's data is incomplete and 1 otherwise, even when nothing differed. The
// assembled play is a temporary that is deleted on each path; the edited play keeps its identity
// and takes over the values.
int CTavrixPlayEntry::Change() {
  CTavrixSegment* assembled = nullptr;
  const int complete = m_view.GetData(&assembled);
  const std::unique_ptr<CTavrixSegment> changed(assembled);
  if (!complete) return 0;
  if (m_pEditedObject && *changed != *m_pEditedObject) {
    // The time is carried over from the edited play, because AcceptChanges takes its values from
    // the assembled one and AssemblePlay sets no time.
    changed->SetPlayHours(m_pEditedObject->GetPlayHours());
    changed->SetPlayMinutes(m_pEditedObject->GetPlayMinutes());
    changed->SetPlaySeconds(m_pEditedObject->GetPlaySeconds());
    CTavrixPlaybyPlayMediator* mediator = Mediator();
    // Pushed before AcceptChanges, while the play still holds its old values.
    if (mediator) mediator->PushAction(new UQelLibUndoableEditObject(m_pEditedObject));
    m_pEditedObject->AcceptChanges(*changed);
    if (mediator) mediator->OnObjectChanged(m_pEditedObject);
  }
  return 1;
}

void CTavrixPlayEntry::SetEditMode(int edit, int restore) {
  if (edit) {
    m_bEditMode = 1;
    m_view.ShowEditMode(1);
    return;
  }
  // Makes the next ShowPlay enter edit mode again. While editing goes on the flag is 0, and
  // showing another play just replaces the one being edited.
  m_bEnterEditOnShow = 1;
  m_bEditMode = 0;
  m_view.ShowEditMode(0);
  // Must follow the change of m_bEditMode, which ShouldGIPTimeBeEditable reads.
  SetGIPTimeEditable();
  m_view.ClearPlayers();
  if (restore)
    if (CTavrixPlaybyPlayMediator* mediator = Mediator()) mediator->RestoreState();
}

// The play must not be null. It is kept as the target of Change but not owned.
void CTavrixPlayEntry::ShowPlay(CTavrixSegment* play) {
  m_pEditedObject = play;
  if (m_bEnterEditOnShow) {
    m_bEnterEditOnShow = 0;
    SetEditMode(1, 1);
  }
  m_view.ShowPlayState(*play);
  m_view.SetCoordinates(play->GetCoordinates());
  TPlrIDArray players;
  play->GetPlridArray(players);
  m_view.ShowPlayers(players);
  m_view.SetEnterEnabled(!play->IsNullPlay());
}

void CTavrixPlayEntry::Cancel() {
  SetEditMode(0, 1);
  if (m_bFindMode) SetFindMode(0);
  m_view.ClearCoordinates();
}

// Edit mode wins when both modes are on, as when a found play is being changed.
CTavrixSegment* CTavrixPlayEntry::GetDisplayedPlay() const {
  return m_bEditMode ? m_pEditedObject : m_bFindMode ? m_pFindObject : nullptr;
}

void CTavrixPlayEntry::DeleteFindObject() {
  // A play with a parent belongs to the game tree and must not be deleted here.
  if (m_pFindObject && !m_pFindObject->GetParent()) delete m_pFindObject;
  m_pFindObject = nullptr;
}

void CTavrixPlayEntry::SetFindMode(int find) {
  // Compares as yes or no, so a repeated request does not clear the entry or restore the
  // mediator's state a second time.
  if ((m_bFindMode != 0) == (find != 0)) return;
  m_bFindMode = find;
  if (find) {
    m_view.ClearPlayers();
    m_view.StartNextPlay(nullptr);
    m_view.ClearPlayChoice();
  } else {
    // Without a kept search, the next Find reads the view again and starts anew.
    m_pSearch.reset();
    m_view.ShowFindMode(0);
    if (CTavrixPlaybyPlayMediator* mediator = Mediator()) mediator->RestoreState();
  }
  m_view.ShowCommandButtons();
}

// The first call takes the view's play as the pattern and starts a search; later calls continue it
// until find mode is left. Returns 1 with the play shown, or 0 after a message and the end of find
// mode.
int CTavrixPlayEntry::Find() {
  IQelLibEditableObject* found = nullptr;
  if (m_pSearch) {
    found = m_pSearch->FindNext();
  } else {
    DeleteFindObject();
    // The result is not checked: in find mode AssemblePlay leaves an incomplete play in place, and
    // it can still serve as the pattern.
    m_view.GetData(&m_pFindObject);
    m_pSearch = std::make_unique<UQelLibObjectDocumentSearch>(CTavrixPlaybyPlayMediator::GetDocument());
    m_pSearch->StartAt(nullptr);
    const UQelLibCriteriaSimilar similar(1);
    if (m_pFindObject) found = m_pSearch->Find(m_pFindObject, &similar);
  }
  // Null and a found object that is not a play both fail the cast and end in the message below.
  if (auto* play = dynamic_cast<CTavrixSegment*>(found)) {
    m_view.ShowSegment(play);
    if (GTavrixEditorClient::GetEditor()) GTavrixEditorClient::GetEditor()->SetSelectedObject(play);
    m_view.ShowCommandButtons();
    return 1;
  }
  platform::ShowMessage("Can't find specified play", {}, platform::MB_OK);
  SetFindMode(0);
  return 0;
}

void CTavrixPlayEntry::ChangeAndFind() {
  // The result is ignored, so an incomplete edit is not written but the search goes on.
  Change();
  Find();
}

void CTavrixPlayEntry::ChangeAndLeaveFind() {
  Change();
  SetFindMode(0);
}

void CTavrixPlayEntry::SendWebCastOption(const std::string& name, const std::string& value, bool pdaToo) const {
  if (ITavrixWebCastPbpClient* webCast = GTavrixWebCast::GetPbpClient()) webCast->SetOption(name, value);
  if (!pdaToo) return;
  if (ITavrixWebCastPbpClient* pda = GTavrixWebCast::GetPdaPbpClient()) pda->SetOption(name, value);
}

void CTavrixPlayEntry::TimeStartStop(uint32_t code) {
  if (m_bAutomaticTiming) {
    m_bClockRunning = 0;
    return;
  }
  // A toggle reverses the present state; of the other codes kClockStart starts and the rest stop.
  // Asking for the state the clock is already in leaves the timer alone but still sends the
  // option.
  const bool start = code == kClockToggle ? !m_bClockRunning : code == kClockStart;
  if (start && !m_bClockRunning) {
    m_view.RunClockTimer(true);
    m_nTimerID = kClockTimerId;
    m_bClockRunning = 1;
  } else if (!start && m_bClockRunning) {
    m_view.RunClockTimer(false);
    m_nTimerID = 0;
    m_bClockRunning = 0;
  }
  SendWebCastOption("running", m_bClockRunning ? "T" : "F", false);
  SetGIPTimeEditable();
}

void CTavrixPlayEntry::OnTimer(uint32_t id) {
  // Id 0 is turned away because m_nTimerID is 0 while no timer runs.
  if (id == 0 || id != m_nTimerID) return;
  if (m_bAutomaticTiming) {
    TimeStartStop(kClockToggle);
  } else if (m_bCountDown) {
    // Tested before counting, so the clock shows zero for one tick before it stops: from 1 the
    // first tick gives 0 and the second stops it.
    if (m_tmClock.GetTotalSeconds() <= 0) {
      TimeStartStop(kClockStop);
      m_tmClock = TTime(0);
    } else {
      --m_tmClock;
    }
  } else {
    ++m_tmClock;
  }
  UpdateClockDisplays();
}

// Takes a time given from outside, and only under automatic timing. An unchanged time is not sent
// on to the displays; the result is 1 in either case.
int CTavrixPlayEntry::OnTimerMessagePseudo(uint32_t seconds) {
  if (m_bAutomaticTiming && TTime(static_cast<int32_t>(seconds)) != m_tmClock) {
    m_tmClock = TTime(static_cast<int32_t>(seconds));
    UpdateClockDisplays();
  }
  return 1;
}

void CTavrixPlayEntry::UpdateClockDisplays() {
  const std::string text = m_tmClock.GetFormattedTime(':');
  if (ITavrixGameInProgressBar* bar = GameInProgressBar()) bar->SetClockText(text);
  // Editing or a captured clock freezes just the cell; the bar and the webcasts still get the
  // running time.
  if (!m_bEditMode && !m_bClockCaptured) m_view.ShowClockInCell(text);
  SendWebCastOption("PlayClock", text, true);
}

void CTavrixPlayEntry::ToggleCapture() {
  if (m_bEditMode) return;
  m_bClockCaptured = !m_bClockCaptured;
  // On release the cell catches up with the time that ran on during the capture.
  if (!m_bClockCaptured) m_view.ShowClockInCell(m_tmClock.GetFormattedTime(':'));
}

void CTavrixPlayEntry::UpdateInterfaceMode() {
  int automatic = 0;
  // A setting that can't be read counts as manual timing, whatever the call left in the variable.
  if (!CVxRegistry().GetAutomaticTiming(&automatic)) automatic = 0;
  m_bAutomaticTiming = automatic;
  SetGIPTimeEditable();
}

int CTavrixPlayEntry::ShouldGIPTimeBeEditable() const {
  return !m_bEditMode && !m_bAutomaticTiming && !m_bClockRunning;
}

void CTavrixPlayEntry::SetGIPTimeEditable() {
  if (ITavrixGameInProgressBar* bar = GameInProgressBar()) bar->EnableClock(ShouldGIPTimeBeEditable());
}

void CTavrixPlayEntry::UpdateWebCastStatus() {
  ITavrixWebCastPbpClient* webCast = GTavrixWebCast::GetPbpClient();
  // 0 for a missing or disabled webcast, 1 for an enabled one that is not running, 2 for a running
  // one.
  const int status = !webCast || !webCast->GetEnabled() ? 0 : 1 + (webCast->IsRunning() ? 1 : 0);
  if (ITavrixGameInProgressBar* bar = GameInProgressBar()) bar->SetWebCastStatus(status, 1);
}
