// The engine's base of the game-in-progress bar: the webcast status icon
// with its tip, and the keys that hand the keyboard back to the play entry
// bar. The sport's bar adds the clock field and its counters.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <array>

#include "engine/playbyplay/mediator/GameInProgressBar.h"

class CTavrixDlgBarGameInProgress : public QWidget, public ITavrixGameInProgressBar {
 public:
  enum eWebCastStatus : int { kUnknown = -1, kNotAvailable = 0, kStopped = 1, kRunning = 2 };

  explicit CTavrixDlgBarGameInProgress(QWidget* parent = nullptr);

  // Shows the status's icon and tip (once per change of status).
  void SetWebCastStatus(int status, int redraw) override;
  virtual int GetWebCastStatus() const { return m_eWebCastStatus; }
  virtual void UpdateImage() const;
  // The label that shows the icon; ignored once one is set.
  virtual void SetWebCastImageWindowControl(QLabel* control);

 protected:
  // Tab, Enter and Esc return the keyboard to the entry bar.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void childEvent(QChildEvent* event) override;

 private:
  std::array<QPixmap, 3> m_imgWebCast;
  QLabel* m_pWebCastImage = nullptr;  // not owned
  int m_eWebCastStatus = kUnknown;
};
