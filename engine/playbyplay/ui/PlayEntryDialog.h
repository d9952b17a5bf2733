// The engine's play entry bar: the Enter, Cancel, Find, Change/Find and
// Change buttons, the sport's play buttons and ring of entry cells, and the
// game clock's timer. It runs the entry state machine (event kind, the
// chosen (play, sub-play) pair, what that shows and requires, when Enter is
// available) and is the view of the Qt-free play entry (CTavrixPlayEntry),
// which builds and enters plays, edits and finds stored ones and runs the
// clock.
//
// A plain widget that the sport's view holds; the sport derives it, builds
// its buttons and cells in Initialize and says how a play begins and what
// the next one is. Its keyboard table filters the keys of the bar and of
// every control on it.
#pragma once

#include <QPushButton>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "engine/foundation/tree/PlayDialogClient.h"
#include "engine/foundation/tree/PlayEntryBar.h"
#include "engine/playbyplay/entry/PlayEntry.h"
#include "engine/playbyplay/ui/PlayEntryButtonSet.h"
#include "engine/playbyplay/ui/PlayEntryEdit.h"
#include "engine/ui/buttons/ButtonST.h"

class CTavrixPlayEntryEdit;
class CTavrixPlayEntryPlayer;
class CTavrixPlayEntryTime;
class CTavrixPbpDoc;

class CTavrixPlayEntryDialog : public QWidget, public ITavrixPlayEntryBar, protected ITavrixPlayEntryView {
 public:
  static constexpr uint32_t kClockTimerId = CTavrixPlayEntry::kClockTimerId;
  enum : uint32_t {
    kClockToggle = CTavrixPlayEntry::kClockToggle,
    kClockStart = CTavrixPlayEntry::kClockStart,
    kClockStop = CTavrixPlayEntry::kClockStop
  };

  // With `registerBar` the bar becomes the process's play entry bar.
  explicit CTavrixPlayEntryDialog(QWidget* parent = nullptr, bool registerBar = true);
  ~CTavrixPlayEntryDialog() override;

  // The registered bar; null when none is a CTavrixPlayEntryDialog.
  static CTavrixPlayEntryDialog* GetBar();

  // The sport's part.
  void StartNextPlay(const CTavrixSegment* last) override = 0;
  CTavrixSegment* NewSegment() override = 0;
  // Builds the sport's items; the engine's part puts every control on the
  // bar under the keyboard table.
  virtual void Initialize();
  void SetUpPlayEntryButtons() override {}

  virtual void CalculateLayout();
  void CheckPlayFinished() override;
  // TRUE while something required is missing.
  virtual int CheckRequired() const;
  void EnablePlayEntry(int enable) override;
  void RefreshPlayers() override;
  void SetEditMode(int edit, int restore) override;
  void SetFocus() override;
  virtual void SetFocusWindow(CTavrixPlayEntryEdit* cell);
  void SetTeamNames(const std::string& first, const std::string& second) override;
  virtual void SetTeamPossession(const TTmID&) {}
  int ShowObject(CTavrixSegment* play) override { return ShowSegment(play); }
  void ShowPlayer(const TPlrID& player) override;
  int ShowSegment(CTavrixSegment* play) override;
  void SwitchState(const TPlayTuple& tuple) override { SwitchState(tuple.GetPlay(), tuple.GetSubPlay()); }
  virtual int SwitchState(const CTavrixSegment* play);
  virtual int SwitchState(int32_t play, int32_t subPlay);
  int SwitchState(int kind) override;
  virtual void TabNextWindow();
  virtual void TabPrevWindow();
  virtual void UpdatePEDGameTime(const std::string& text);
  TPlayTuple GetCoordinates() const override { return m_tupCoordinates; }
  void SetCoordinates(const TPlayTuple& point) override { m_tupCoordinates = point; }
  void SetCoordinates(const QPoint& point) { m_tupCoordinates = TPlayTuple(point.x(), point.y()); }
  void SetCoordinates(int32_t x, int32_t y) { m_tupCoordinates = TPlayTuple(x, y); }
  void ClearCoordinates() override { m_tupCoordinates.Zero(); }
  void ClearPlayers() override;
  // Fills a play from the cells (a new one for null): FALSE when a number
  // could not be resolved, the new play then deleted outside edit and find mode.
  int GetData(CTavrixSegment** play) override;
  virtual void OnCancel();
  virtual void OnChange();
  virtual void OnChangeFind();
  virtual void OnEnter();
  virtual void OnFind();

  int GetEditMode() const override { return m_entry.InEditMode(); }
  int InEditMode() const { return m_entry.InEditMode(); }
  int GetFindMode() const { return m_entry.GetFindMode(); }
  int GetEntryState() const { return m_nEntryState; }
  TPlayTuple GetPlayPair() const override { return TPlayTuple(m_nPlay, m_nSubPlay); }
  int Change() { return m_entry.Change(); }
  int Find() { return m_entry.Find(); }
  void SetFindMode(int find) { m_entry.SetFindMode(find); }

  // The clock: started, stopped or toggled; one tick of its timer.
  void TimeStartStop(uint32_t code) override { m_entry.TimeStartStop(code); }
  void OnTimer(uint32_t id) { m_entry.OnTimer(id); }
  int OnTimerMessagePseudo(uint32_t seconds) override { return m_entry.OnTimerMessagePseudo(seconds); }
  void ToggleCapturePEDClock() { m_entry.ToggleCapture(); }
  void UpdateAllTimeEditCells() { m_entry.UpdateClockDisplays(); }
  void UpdateInterfaceMode() override { m_entry.UpdateInterfaceMode(); }
  void UpdateWebCastStatus() override { m_entry.UpdateWebCastStatus(); }
  void SetGIPTime(const std::string& text) override { m_entry.SetClockText(text); }
  TTime GetMainPEDTimeClock() const override { return m_entry.GetClock(); }
  void SetMainClockText(const std::string& text) override { UpdatePEDGameTime(text); }
  void SetGIPTimeEditable() { m_entry.SetGIPTimeEditable(); }
  int ShouldGIPTimeBeEditable() const { return m_entry.ShouldGIPTimeBeEditable(); }
  void SetActiveTimeEdit(CTavrixPlayEntryTime* cell) { m_pActiveTimeEdit = cell; }
  int GetCountDownDirection() const { return m_entry.GetCountDownDirection(); }
  void SetCountDownDirection(int down) { m_entry.SetCountDownDirection(down); }
  int IsClockRunning() const { return m_entry.IsClockRunning(); }
  int IsClockCaptured() const { return m_entry.IsClockCaptured(); }
  uint32_t GetTimerID() const { return m_entry.GetTimerID(); }
  const QTimer& GetClockTimer() const { return m_timer; }
  static void SetClearFlag(int clear) { m_bClearOnOther = clear; }
  static int GetClearFlag() { return m_bClearOnOther; }
  CTavrixSegment* GetDisplayedPlay() const { return m_entry.GetDisplayedPlay(); }
  static CTavrixPbpDoc* GetDocument();
  int Undo() { return 0; }

  CTavrixButtonST& GetEnterButton() { return m_btnEnter; }
  CTavrixButtonST& GetCancelButton() { return m_btnCancel; }
  const std::vector<QRect>& GetRowRects() const { return m_arrRowRects; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // The keyboard table: TRUE when the key was handled.
  bool PreTranslateKey(const QKeyEvent& key);
  // Every cell of the ring once, starting with the current cell.
  template <typename Action>
  void ForEachCell(Action action) const;
  void ShowFindButtons();

  // The play entry's view.
  bool ReadPlayers(TPlrIDArray& players) override;
  void ShowPlayers(const TPlrIDArray& players) override;
  void ShowPlayState(const CTavrixSegment& play) override;
  void ClearPlayChoice() override;
  void ShowEditMode(int edit) override;
  void ShowFindMode(int find) override;
  void ShowCommandButtons() override;
  void SetEnterEnabled(bool enabled) override { m_btnEnter.setEnabled(enabled); }
  void RunClockTimer(bool run) override;
  void ShowClockInCell(const std::string& text) override { UpdatePEDGameTime(text); }

  std::string m_sTeamName1, m_sTeamName2;
  int m_nEntryState = 0;
  int32_t m_nPlay = 0, m_nSubPlay = 0;
  CTavrixButtonST m_btnEnter, m_btnCancel;
  QPushButton m_btnFind, m_btnChangeFind, m_btnChange;
  CTavrixPlayEntryEdit* m_pFocusEdit = nullptr;       // not owned
  CTavrixPlayEntryTime* m_pActiveTimeEdit = nullptr;  // not owned
  CTavrixPlayEntryButtonSet m_btnSet;
  std::vector<CTavrixPlayEntryPlayer*> m_arrPlayers;  // not owned
  TTime m_tmClock{0};
  int m_bEntryEnabled = 1;
  std::vector<QRect> m_arrRowRects;
  int m_nRows = 6;
  int m_nRowSpacing = 1;
  TPlayTuple m_tupCoordinates;
  CTavrixPlayEntry m_entry{*this};

  static inline int m_bClearOnOther = 0;

 private:
  QTimer m_timer;
  GTavrixPlayDialogClient::Registration m_registration;
};

template <typename Action>
void CTavrixPlayEntryDialog::ForEachCell(Action action) const {
  CTavrixPlayEntryEdit* cell = m_pFocusEdit;
  if (!cell) return;
  do {
    action(cell);
    cell = cell->GetNextEdit();
  } while (cell && cell != m_pFocusEdit);
}
