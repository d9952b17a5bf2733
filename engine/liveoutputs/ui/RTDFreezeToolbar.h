// The one-button toolbar that freezes and releases all live output to the
// interface program and the shot-chart generator. Its button shows image 0
// while output runs and image 1 while it is frozen.
#pragma once

#include <QIcon>
#include <QToolBar>

class QAction;

class CTavrixRTDFreezeToolbar : public QToolBar {
 public:
  static constexpr int kToolbarId = 5159;
  static constexpr int kFreezeCommand = 46011;
  static constexpr int kButtonWidth = 132;
  static constexpr int kButtonHeight = 23;
  static constexpr int kImageWidth = 125;
  static constexpr int kImageHeight = 17;

  explicit CTavrixRTDFreezeToolbar(QWidget* parent = nullptr);

  // The button (command 46011) with the image of the flag in force.
  void InitButtons();
  // Freezes or releases live output and shows the state on the button.
  void ToggleFreeze();
  QAction* GetFreezeAction() const { return m_pFreeze; }
  // Image 0 (running) or 1 (frozen), 125 x 17 pixels.
  static QPixmap ButtonImage(int index);

 private:
  void ShowState();

  QAction* m_pFreeze = nullptr;
};
