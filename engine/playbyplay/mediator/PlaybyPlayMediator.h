// The live-entry mediator of the open game: it takes new and changed plays
// from the play entry bar, puts them into the document through the
// play-by-play editor, keeps the current period, event and play, sets the
// open period and the active team, restores that state when a game is
// shown, keeps a short chain of edit snapshots and rebuilds the game's
// statistics from the document. The sport derives the real mediator, which
// decides where a new play goes and reacts to changed objects.
//
// One mediator exists while a play-by-play view is open; it registers
// itself in GTavrixPlaybyPlayMediatorClient. It reaches the entry bar and
// the editor through their clients and the panes it is given (bar, lists,
// line score, view) through small interfaces; every pane may be missing.
#pragma once

#include <cstdint>
#include <string>

#include "engine/database/activecomp/PlaybyPlayMediatorClient.h"
#include "engine/foundation/types/PlayTuple.h"
#include "engine/foundation/types/PlrID.h"
#include "engine/foundation/types/TmID.h"
#include "engine/playbyplay/Event.h"

class CTavrixPbpDoc;
class CTavrixPeriod;
class CTavrixSegment;
class IQelLibEditableObject;
class IQelLibUndoableObjectAction;
class ITavrixEditableObject;
class ITavrixGameInProgressBar;
class ITavrixInGameList;
class ITavrixLineScore;
class ITavrixPbpEditor;
class ITavrixPbpView;
class ITavrixPlayEntryBar;

class CTavrixPlaybyPlayMediator {
 public:
  // Virtual keys the editor moves with.
  enum : uint32_t { kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40 };
  static bool IsArrowKey(uint32_t key) { return key >= kKeyLeft && key <= kKeyDown; }

  // Registers the mediator; no panes, nothing current, no snapshots.
  CTavrixPlaybyPlayMediator();
  CTavrixPlaybyPlayMediator(const CTavrixPlaybyPlayMediator&) = delete;
  CTavrixPlaybyPlayMediator& operator=(const CTavrixPlaybyPlayMediator&) = delete;
  // Unregisters the mediator and deletes the snapshots.
  virtual ~CTavrixPlaybyPlayMediator();

  // Appends an event to the game: a starting line-up goes to the front of
  // the current period (behind a line-up already there). An event the
  // editor does not take into the tree is deleted: 0.
  virtual int AddEvent(CTavrixEvent* event);
  virtual int AddEvent(CTavrixEvent* event, CTavrixEvent* after);
  // Makes the period the last and current one: 1, or 0 when the editor did
  // not take it into the tree (then it is deleted).
  virtual int AddPeriod(CTavrixPeriod* period);
  virtual int AddPeriod(CTavrixPeriod* period, CTavrixPeriod* after);
  virtual int AddSegment(CTavrixSegment* segment, CTavrixSegment* after);
  // Stores a newly entered play: the sport decides where it goes.
  virtual int AddSegment(CTavrixSegment* segment) = 0;
  // Deletes every statistic of the open game.
  virtual int ClearCompTables();
  // Deletes the object through the editor, selecting the play that follows.
  virtual int DeleteObject(ITavrixEditableObject* object);
  // The editor calls it when the mouse rests on an object; nothing here.
  virtual void UpdateStatus(ITavrixEditableObject* object);
  virtual void EnablePlayEntry(int enable);
  // Prepares the entry of a game shown in the view. A game opened with a
  // play-by-play file ahead of its statistics (its last entry was cut off)
  // has them rebuilt silently first, and the user is told once.
  virtual void Initialize();
  virtual int InsertEvent(CTavrixEvent* event, CTavrixEvent* before);
  virtual int InsertPeriod(CTavrixPeriod* period, CTavrixPeriod* before);
  virtual int InsertSegment(CTavrixSegment* segment, CTavrixSegment* before);
  // The sport's reaction to an object that was edited or lost a child.
  virtual void OnObjectChanged(ITavrixEditableObject* object) = 0;
  // Replays the game's statistics from the document (the replay runner's
  // dialog, at once with `automatic`), then the sport's part, in one
  // transaction; one change message, then one save of the document once the
  // writes are committed. A replay left unfinished, one that raised (raised
  // again after the change message) and a failed commit keep nothing: the
  // writes are rolled back, the plays get their contents back and the file
  // is not saved (it would name rows rolled back).
  virtual void RebuildComp(int automatic);
  // Current positions, starters, open period and active team from the document.
  virtual void RestoreState();
  virtual int SelectLastPlay();
  virtual void SetActiveTeam(const TTmID& team);
  // Nothing: 0.
  virtual int DeleteLastPlay(int flag);
  virtual int EditLastPlay();
  // Shows the object's first play in the entry bar (its period opened, its
  // team active): the bar's result; 0 without a play.
  virtual int ShowObject(ITavrixEditableObject* object);
  virtual void ShowPlayer(const TPlrID& player);
  virtual void ToggleActiveTeam();
  virtual void SetPEDCoordinates(const TPlayTuple& point);
  // Adds a starting-line-up play to its team's starters event (made when
  // missing) and applies its statistics; the play is deleted on failure.
  virtual int AddStarter(CTavrixSegment* segment);
  // Adds a substitution to the last event (a new substitutions event when
  // the current one takes none); the play is deleted on failure.
  virtual int AddSub(CTavrixSegment* segment);
  // A new event of the class for the team; the sport gives its own class.
  virtual CTavrixEvent* NewSubsEvent(eEventClass eventClass, const TTmID& team);

  // A play, event or period through the one-argument add; else 0.
  int AddObject(ITavrixEditableObject* object);
  void ObjectChanged(ITavrixEditableObject* object) { OnObjectChanged(object); }

  // The snapshot chain of edits: at most eleven records, the newest first.
  void PushAction(IQelLibUndoableObjectAction* action);
  // The newest record, unlinked (the caller owns it); null when empty.
  IQelLibUndoableObjectAction* PopAction();
  IQelLibUndoableObjectAction* PeekAction() const { return m_pUndo; }

  // Current play, event and period become the document's last ones.
  void ResetPointers();
  // The open game's open period (refused below 1): 1 when set.
  int SetOpenPeriod(int period);
  void UpdateEditor();

  ITavrixInGameList* GetInGameList(const TTmID& team) const;
  void SetInGameLists(ITavrixInGameList* home, ITavrixInGameList* visitor);
  CTavrixEvent* GetStartersEvent(const TTmID& team) const;
  // Kept as the home or the visitor starters by the event's team.
  void SetStartersEvent(CTavrixEvent* event);
  void ResetStarterEvents();
  // Drops a kept line-up that is the object or lies below it; the editor
  // calls it before it deletes the object.
  void ForgetStarters(const IQelLibEditableObject* object);

  void SetGIPDialog(ITavrixGameInProgressBar* bar) { m_pGIPBar = bar; }
  ITavrixGameInProgressBar* GetGIPDialog() const { return m_pGIPBar; }
  void SetGameScore(ITavrixLineScore* lineScore) { m_pLineScore = lineScore; }
  ITavrixLineScore* GetGameScore() const { return m_pLineScore; }
  void SetGIPTimeEditable(int editable);
  void UpdateGIPGameTime(const std::string& text);
  void UpdateGIPWebCastStatus(int status, int flag);
  void SetSelectedObject(ITavrixEditableObject* object);

  CTavrixEvent* GetCurrentEvent() const { return m_pCurrentEvent; }
  CTavrixPeriod* GetCurrentPeriod() const { return m_pCurrentPeriod; }
  CTavrixSegment* GetCurrentSegment() const { return m_pCurrentSegment; }
  void SetCurrentEvent(CTavrixEvent* event) { m_pCurrentEvent = event; }
  void SetCurrentPeriod(CTavrixPeriod* period) { m_pCurrentPeriod = period; }
  void SetCurrentSegment(CTavrixSegment* segment) { m_pCurrentSegment = segment; }
  // The play entry bar; null when none is registered.
  static ITavrixPlayEntryBar* GetDialog();
  // The open game's document.
  static CTavrixPbpDoc* GetDocument();
  // The entry bar is editing a stored play.
  static int GetEditFlag();
  // The arrow keys go to the editor; other keys are ignored.
  void OnKeyDown(uint32_t key, uint32_t repeatCount, uint32_t flags);

  // The sport's play-by-play view, told the active team (may be null).
  using ViewRegistration = TInstalled<ITavrixPbpView>::CRegistration;
  static ITavrixPbpView* GetView() { return TInstalled<ITavrixPbpView>::Get(); }
  // Serves the view (null: none) until the registration ends.
  [[nodiscard]] static ViewRegistration InstallView(ITavrixPbpView* view) {
    return TInstalled<ITavrixPbpView>::Install(view);
  }

 protected:
  static ITavrixPbpEditor* GetEditor();
  // Puts a line-up event in front of `first`, a period's first event (behind
  // it when it is a line-up itself), or without one at the end of `period`
  // (the last period when null): the editor's result.
  static int AddLineupEvent(ITavrixPbpEditor& editor, CTavrixEvent* event, CTavrixEvent* first,
                            CTavrixPeriod* period);
  // The sport's statistics of a finished replay, in the rebuild's
  // transaction; nothing here.
  virtual void RebuildSportStats() {}
  // After a rebuild has restored the state, before its change message;
  // nothing here.
  virtual void RefreshAfterRebuild() {}

 private:
  // Saves the document after a rebuild's writes are committed. The replayed
  // plays do not save the ids of the rows they write: an id of a row that a
  // rollback takes back could later name another row. Nothing inside an
  // outer rebuild, which saves after its own commit. A file that already
  // holds the bytes of `digest` (the rebuild changed nothing in it) is left
  // as it is.
  static void SaveRebuiltDocument(const std::string& digest);
  // Records, in the rebuild's transaction, the digest of the file that the
  // save after its commit writes (see SaveRebuiltDocument), and returns it;
  // the outermost rebuild alone calls it.
  static std::string RecordRebuiltFileDigest();
  // Deletes a play that could not be added, unlinking it first when needed.
  static void DiscardPlay(CTavrixSegment* segment);
  // The silent rebuild of a game whose file is ahead of its statistics.
  void RebuildInterruptedEntry();
  // Deletes an event or a period the editor did not take into the tree (a
  // save that failed takes it out again); the current positions are reset.
  void DropRefused(ITavrixEditableObject* object);

  IQelLibUndoableObjectAction* m_pUndo = nullptr;  // owned, with the older chain
  ITavrixGameInProgressBar* m_pGIPBar = nullptr;
  ITavrixInGameList* m_pVisitorInGame = nullptr;
  ITavrixInGameList* m_pHomeInGame = nullptr;
  CTavrixEvent* m_pHomeStarters = nullptr;
  CTavrixEvent* m_pVisitorStarters = nullptr;
  ITavrixLineScore* m_pLineScore = nullptr;
  CTavrixSegment* m_pCurrentSegment = nullptr;
  CTavrixEvent* m_pCurrentEvent = nullptr;
  CTavrixPeriod* m_pCurrentPeriod = nullptr;

  TInstalled<CTavrixPlaybyPlayMediator>::CRegistration m_registration;
};
