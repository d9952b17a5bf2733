// The base of every view the main frame shows in its client area: the
// welcome page and the sport's game views. A view is made for one entry mode
// by the view factory and keeps it; the virtual operations are the ones the
// frame and the live-entry parts call, each doing nothing here.
#pragma once

#include <QWidget>
#include <cstdint>

#include "engine/database/activecomp/WindowMsg.h"
#include "engine/foundation/types/EntryMode.h"
#include "engine/foundation/types/TmID.h"
#include "engine/playbyplay/lists/EditableView.h"
#include "engine/ui/controls/TeamViewMode.h"

class CTavrixPbpDoc;
class QRect;

class CTavrixView : public QWidget, public ITavrixEditableView {
 public:
  // The message (an event of this type, a CTavrixListMessage) that makes the
  // view lay itself out again through OnRecalc.
  static constexpr int kRecalcMessage = 0x8200;

  // A view laid out from the dialog template; reads "Show Both Teams".
  explicit CTavrixView(int dialogId);
  // A view without a template.
  CTavrixView();

  // Makes the view a child of `parent` at `rect` with the control id, on the
  // open game's document (null when none). 1 on success.
  virtual int Create(QWidget* parent, const QRect& rect, int controlId, CTavrixPbpDoc* document);
  // The first showing of a new view.
  virtual void OnInitialUpdate() {}

  // A key the view is handed; the base lets it go.
  virtual void OnKeyDown(uint32_t key, uint32_t repeatCount, uint32_t flags);
  virtual void OnClose();
  // Commits the cell being edited.
  virtual void GetLastEdit();
  // Lays out the view's lists and bars; the frame calls it after each of its
  // own layouts, with 0 and 330.
  virtual intptr_t OnRecalc(uintptr_t wParam, intptr_t lParam);
  // Every change message the frame takes.
  virtual void RelayEvent(const MSG* message);
  // Reloads everything the view shows.
  void UpdateView() override;
  virtual void UpdateViewTeamControls(uint32_t teamId);
  virtual void UpdateViewPlayerControls(uint32_t playerId);
  virtual void SetActiveTeam(const TTmID& team);

  eEntryMode GetViewMode() const { return m_eViewMode; }
  // Reads "Show Both Teams" again: both teams side by side when it is set.
  eTeamViewMode GetTeamViewMode();
  // Whether the view may change the open game now (it may ask first).
  int IsEditable() const override;

  int GetDialogId() const { return m_nDialogId; }
  int GetControlId() const { return m_nControlId; }
  CTavrixPbpDoc* GetDocument() const { return m_pDocument; }

 protected:
  bool event(QEvent* event) override;

  // TRUE until the derived view's first activation, which clears it and runs
  // its one-time set-up.
  int m_bFirstActivation = 0;
  eEntryMode m_eViewMode = EM_BOX_GAME_TOTALS;
  eTeamViewMode m_eTeamViewMode = kTeamViewSingle;

 private:
  friend class CTavrixViewFactory;
  void SetViewMode(eEntryMode mode) { m_eViewMode = mode; }

  int m_nDialogId = 0;
  int m_nControlId = 0;
  CTavrixPbpDoc* m_pDocument = nullptr;  // not owned
};
