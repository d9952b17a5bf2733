// The Quick Display dialog: the open game's two teams with their players, the
// entry fields of a value chosen at sending time, the grid of items and the
// interface program's configuration status. Thin over CTavrixQuickDisplayCtrl.
#pragma once

#include <QDialog>
#include <QList>
#include <QPixmap>

#include "engine/liveoutputs/QuickDisplayCtrl.h"
#include "engine/liveoutputs/ui/QtDialogControls.h"
#include "engine/ui/dialogs/DialogHeader.h"

class CTavrixListCtrlQuickDisplay;

class CTavrixDlgQuickDisplay : public QDialog {
 public:
  static constexpr int IDD = 5119;

  // Asks the interface program for its configuration, lays out the dialog,
  // then fills the team lists and reads the configuration and the items.
  explicit CTavrixDlgQuickDisplay(QWidget* parent = nullptr);

  // Enter never closes the dialog.
  void accept() override {}
  CTavrixListCtrlQuickDisplay* GetGrid() const { return m_pGrid; }

 private:
  CTavrixQtDialogControls m_controls{*this};
  CTavrixQuickDisplayCtrl m_ctrl{&m_controls};
  CTavrixListCtrlQuickDisplay* m_pGrid;
  CQLDialogHeader m_banner;
  QList<QPixmap> m_images;
};
