// The quick-display toolbar: a first button that nothing handles (46010),
// then one text button per item marked "Show on toolbar", at most 20,
// commands 1 to 20; pressing one sends its item without the dialog.
#pragma once

#include <QPixmap>
#include <QToolBar>
#include <string>
#include <vector>

#include "engine/liveoutputs/QuickDisplayToolbarCtrl.h"

class QAction;

class CTavrixQuickDisplayToolbar : public QToolBar {
 public:
  static constexpr int kToolbarId = 5142;
  static constexpr int kImageWidth = 60;
  static constexpr int kImageHeight = 14;

  explicit CTavrixQuickDisplayToolbar(QWidget* parent = nullptr);

  // Rebuilds the buttons from "QuickDisplay.ini".
  void LoadQuickDisplayButtons();
  // Sends the item of button `command` (1 to 20); others do nothing.
  void SendQuickDisplayMessage(uint32_t command);
  // The button image of an item's name: 60 x 14, magenta showing through.
  static QPixmap ButtonImage(const std::string& name);
  QAction* GetFirstAction() const { return m_pFirst; }
  // The quick-display buttons, button k at index k - 1.
  const std::vector<QAction*>& GetButtons() const { return m_buttons; }

 private:
  void ClearButtonsFromToolbar();
  void AddQuickDisplayButton(const CTavrixQuickDisplayItem& item);

  CTavrixQuickDisplayToolbarCtrl m_ctrl;
  QAction* m_pFirst = nullptr;
  std::vector<QAction*> m_buttons;
};
