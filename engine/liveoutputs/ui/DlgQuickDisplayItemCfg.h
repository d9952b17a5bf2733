// The dialog that configures one quick-display item: caption, the sequence
// to play and how, the display port, the request format and its parameters.
// Thin over CTavrixQdItemCfgCtrl.
#pragma once

#include <QDialog>

#include "engine/liveoutputs/QuickDisplayItemCfgCtrl.h"
#include "engine/liveoutputs/ui/QtDialogControls.h"

class CTavrixDlgQuickDisplayItemCfg : public QDialog {
 public:
  static constexpr int IDD = 5120;

  explicit CTavrixDlgQuickDisplayItemCfg(QWidget* parent = nullptr);

  // Each runs the dialog: IDOK or IDCANCEL.
  int DoModalNew();
  int DoModalEdit(const CTavrixQuickDisplayItem& item);
  // The edited item, valid after OK.
  CTavrixQuickDisplayItem GetItem() const { return m_ctrl.GetItem(); }

  void accept() override;
  void reject() override;

 private:
  int DoModal();

  CTavrixQtDialogControls m_controls{*this};
  CTavrixQdItemCfgCtrl m_ctrl{m_controls};
};
