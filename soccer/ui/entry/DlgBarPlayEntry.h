// The soccer play entry bar: the keypad of 38 play buttons in seven sets,
// the six entry cells (the player in possession with the possession button,
// the player going out, assist or blocker, second assist, clock,
// description), the eight- or nine-row layout, the soccer rules of what a
// play takes, the count-down clock, and the bar's side of the quick-entry
// menus that a click on the field opens (CVXSocFieldMenus). An Enter makes a
// CVXSocSegment for the mediator.
#pragma once

#include <QPoint>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/foundation/types/Time.h"
#include "engine/playbyplay/ui/PlayEntryButton.h"
#include "engine/playbyplay/ui/PlayEntryButtonSet.h"
#include "engine/playbyplay/ui/PlayEntryDialog.h"
#include "engine/playbyplay/ui/PlayEntryPlrPossession.h"
#include "engine/playbyplay/ui/PlayEntryStatic.h"
#include "engine/playbyplay/ui/PlayEntryTime.h"
#include "soccer/sport/field/FieldEntryBar.h"
#include "soccer/sport/field/FieldMenus.h"
#include "soccer/ui/lists/SocPossessionButton.h"

class CVXSocDlgBarPlayEntry : public CTavrixPlayEntryDialog,
                              public IVXSocFieldEntryBar,
                              private IVXSocFieldMenuBar {
 public:
  // Field regions a click reports.
  static constexpr int kRegionShot = ::kRegionShot, kRegionBlockedShot = ::kRegionBlockedShot,
                       kRegionCornerKick = ::kRegionCornerKick, kRegionGoal = ::kRegionGoal,
                       kRegionPenaltyKick = ::kRegionPenaltyKick;
  // Event kinds of the keypad.
  enum { kKindPlays = 1, kKindSubstitutions = 2, kKindLineups = 3 };
  static constexpr int kKeypadSize = 38;
  static constexpr const char* kNoGoalies =
      "No Goalies Found!  Please enter the starting goalies before entering stats.\nPlease click the Subs button.";

  explicit CVXSocDlgBarPlayEntry(QWidget* parent = nullptr, bool registerBar = true);
  ~CVXSocDlgBarPlayEntry() override;

  void Initialize() override;
  void SetUpPlayEntryButtons() override;
  void CalculateLayout() override;
  int ShowSegment(CTavrixSegment* play) override;
  void StartNextPlay(const CTavrixSegment* last) override;
  using CTavrixPlayEntryDialog::SwitchState;
  int SwitchState(const CTavrixSegment* play) override;
  int SwitchState(int32_t play, int32_t subPlay) override;
  int SwitchState(int kind) override;
  int GetData(CTavrixSegment** play) override;
  CTavrixSegment* NewSegment() override;
  void OnEnter() override;
  void OnCancel() override;

  // Lays the bar out in 9 rows (the last one empty) or 8.
  void ArrangeControls(int nineRows);
  // A click on the field: the play's point and the play of the region.
  void SetFieldPoint(int region, int32_t x, int32_t y) override;
  // The quick-entry menus after a field click (screen coordinates).
  void ShowFieldMenu(int region, int mouseFlags, int screenX, int screenY) override;
  // Between the stored elapsed time and the count-down display
  // (UVXSocClock::eDirection); a period below 1 means the open period.
  static void ConvertClockTime(TTime& time, int direction, int period);
  void ShowActiveTeam() override;
  // No play is half entered: the cursor is on the player in possession.
  int IsAtStartState() const { return m_pFocusEdit == &m_edtPossession; }

  // The keypad button of the control number; null for another number.
  CTavrixPlayEntryButton* GetButton(int control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct SKeypadKey;
  static const SKeypadKey kKeypad[kKeypadSize];
  static const int kBarWideOrder[kKeypadSize];

  CTavrixPlayEntryButton& Button(int control);
  void BuildKeypad();
  void BuildCells();
  void BuildButtonSets();
  // Puts the team's pseudo-player into the cell.
  static void PutTeamPlayer(CTavrixPlayEntryPlayer& cell);
  void RunSubstitutionDialog();

  // The field menus' side of the bar (FieldPopups.cpp).
  int64_t TrackMenu(const VXSocMenuItems& items) override;
  void ClickButton(int control) override;
  int32_t GetPlay() const override { return m_nPlay; }
  void SetPlayPoint(int32_t x, int32_t y) override { SetCoordinates(x, y); }
  void FocusCell(eCell cell) override;
  void PutPlayer(eCell cell, uint32_t player) override;
  uint32_t GetResolvedPlayer(eCell cell) const override;
  void FinishMenus(bool enter) override;
  const CTavrixPlayEntryPlayer& MenuCell(eCell cell) const;
  CTavrixPlayEntryPlayer& MenuCell(eCell cell);

  std::array<CTavrixPlayEntryButton, kKeypadSize> m_keypad;
  CTavrixPlayEntryButtonSet m_setPlayTypes, m_setShotResults, m_setGoalKinds, m_setPenaltyKickResults, m_setCards,
      m_setTimeouts, m_setPositions;
  CTavrixPlayEntryPlrPossession m_edtPossession;
  CTavrixPlayEntryPlayer m_edtPlayerOut, m_edtAssist, m_edtAssist2;
  CTavrixPlayEntryTime m_edtClock;
  CTavrixPlayEntryEdit m_edtDescription;
  CVXSocPossessionButton m_btnPossession;
  CTavrixPlayEntryStatic m_lblPossession, m_lblPlayerOut, m_lblAssist, m_lblAssist2, m_lblClock, m_lblDescription;
  CTavrixPlayEntryStatic m_lblPossessionName, m_lblPlayerOutName, m_lblAssistName, m_lblAssist2Name;

  int m_bNineRows = 0;
  QPoint m_ptPopup;
  int m_bUsePopups = 1;
  CVXSocFieldMenus m_fieldMenus{*this};
  int m_bDescriptionTyping = 0;
};
