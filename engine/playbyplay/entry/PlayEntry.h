// What the play entry bar does with a play, without its window: it builds
// the play from the cells and hands it to the live-entry mediator, changes a
// shown stored play in edit mode with an undo step, searches for plays in
// find mode, and runs the game clock that feeds the game-in-progress bar, the
// time cell and the webcast. The bar implements the view (its cells, buttons
// and timer) and forwards its commands here.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/foundation/types/PlayTuple.h"
#include "engine/foundation/types/Time.h"

class CTavrixPlaybyPlayMediator;
class CTavrixSegment;
class TPlrIDArray;
class UQelLibObjectDocumentSearch;

class ITavrixPlayEntryView {
 public:
  virtual ~ITavrixPlayEntryView() = default;
  // The sport's new, empty play.
  virtual CTavrixSegment* NewSegment() = 0;
  // Fills the play from the cells (a new one for null): FALSE when a number
  // could not be resolved. The bar's own form calls AssemblePlay; a sport
  // adds its fields.
  virtual int GetData(CTavrixSegment** play) = 0;
  virtual void StartNextPlay(const CTavrixSegment* last) = 0;
  // Shows a stored play in the cells: the bar's own form calls ShowPlay; a
  // sport adds its fields.
  virtual int ShowSegment(CTavrixSegment* play) = 0;
  // The players of the player cells in order: false when a number could not
  // be resolved.
  virtual bool ReadPlayers(TPlrIDArray& players) = 0;
  virtual void ShowPlayers(const TPlrIDArray& players) = 0;
  // Empties the player cells (not while a play is being edited).
  virtual void ClearPlayers() = 0;
  virtual TPlayTuple GetPlayPair() const = 0;
  // Shows what the play's (play, sub-play) pair shows and requires.
  virtual void ShowPlayState(const CTavrixSegment& play) = 0;
  // Find mode begins: no play chosen, no button checked.
  virtual void ClearPlayChoice() = 0;
  virtual TPlayTuple GetCoordinates() const = 0;
  virtual void SetCoordinates(const TPlayTuple& point) = 0;
  virtual void ClearCoordinates() = 0;
  // The cells and buttons take (or leave) edit or find mode.
  virtual void ShowEditMode(int edit) = 0;
  virtual void ShowFindMode(int find) = 0;
  // The command buttons as the modes now stand.
  virtual void ShowCommandButtons() = 0;
  virtual void CheckPlayFinished() = 0;
  virtual void SetEnterEnabled(bool enabled) = 0;
  virtual void SetFocus() = 0;
  // The clock's timer ticks once a second while it runs.
  virtual void RunClockTimer(bool run) = 0;
  // The clock shown in the active time cell.
  virtual void ShowClockInCell(const std::string& text) = 0;
};

class CTavrixPlayEntry {
 public:
  static constexpr uint32_t kClockTimerId = 5401;
  enum : uint32_t { kClockToggle = 100, kClockStart = 0, kClockStop = 1 };

  explicit CTavrixPlayEntry(ITavrixPlayEntryView& view);
  ~CTavrixPlayEntry();
  CTavrixPlayEntry(const CTavrixPlayEntry&) = delete;
  CTavrixPlayEntry& operator=(const CTavrixPlayEntry&) = delete;

  // The bar's part of the play: players, (play, sub-play) pair and field
  // point; FALSE when a number could not be resolved, the new play then
  // deleted outside edit and find mode.
  int AssemblePlay(CTavrixSegment** play);
  // Enter: a new play to the mediator, or the edited play changed.
  void Enter();
  // The shown stored play takes the cells' values, with an undo step: FALSE
  // when a number could not be resolved.
  int Change();
  void Cancel();
  void SetEditMode(int edit, int restore);
  // Shows a stored play for editing (edit mode begins at the first one).
  void ShowPlay(CTavrixSegment* play);
  int InEditMode() const { return m_bEditMode; }
  // The play being edited or the one searched for; null otherwise.
  CTavrixSegment* GetDisplayedPlay() const;

  // Find mode: the cells describe the play searched for.
  void SetFindMode(int find);
  int GetFindMode() const { return m_bFindMode; }
  bool IsSearching() const { return m_pSearch != nullptr; }
  // The next play like the described one; FALSE (and find mode left) when
  // there is none.
  int Find();
  void ChangeAndFind();
  void ChangeAndLeaveFind();

  // The clock: started, stopped or toggled; one tick of its timer; the
  // automatic timing's seconds.
  void TimeStartStop(uint32_t code);
  void OnTimer(uint32_t id);
  int OnTimerMessagePseudo(uint32_t seconds);
  // Holds the time cell at the moment of the key (until the next Enter).
  void ToggleCapture();
  void UpdateClockDisplays();
  void SetClockText(const std::string& text) { m_tmClock = TTime(text, 0); }
  TTime GetClock() const { return m_tmClock; }
  // Reads whether the clock is timed automatically.
  void UpdateInterfaceMode();
  int ShouldGIPTimeBeEditable() const;
  void SetGIPTimeEditable();
  void UpdateWebCastStatus();
  int GetCountDownDirection() const { return m_bCountDown; }
  void SetCountDownDirection(int down) { m_bCountDown = down; }
  int IsClockRunning() const { return m_bClockRunning; }
  int IsClockCaptured() const { return m_bClockCaptured; }
  uint32_t GetTimerID() const { return m_nTimerID; }

 private:
  static CTavrixPlaybyPlayMediator* Mediator();
  void DeleteFindObject();
  void SendWebCastOption(const std::string& name, const std::string& value, bool pdaToo) const;

  ITavrixPlayEntryView& m_view;
  int m_bEditMode = 0;
  int m_bFindMode = 0;
  int m_bEnterEditOnShow = 1;
  CTavrixSegment* m_pEditedObject = nullptr;  // not owned
  CTavrixSegment* m_pFindObject = nullptr;    // owned unless linked into the document
  std::unique_ptr<UQelLibObjectDocumentSearch> m_pSearch;

  TTime m_tmClock{0};
  int m_bCountDown = 1;
  int m_bClockCaptured = 0;
  int m_bAutomaticTiming = 0;
  int m_bClockRunning = 0;
  uint32_t m_nTimerID = 0;
};
