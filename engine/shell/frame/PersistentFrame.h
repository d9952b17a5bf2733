// The main window that remembers its placement (normal rectangle, minimised,
// maximised) and the layout of its bars in the application's profile: read
// at its first activation, written when the window goes.
#pragma once

#include <QMainWindow>

#include "engine/shell/frame/core/WindowPlacement.h"

class CPersistentFrame : public QMainWindow {
 public:
  // Shows the window with the show command; the first call replaces the
  // command by the stored placement's and restores the bars' layout.
  virtual void ActivateFrame(int showCommand);

  // The placement as the window has it now.
  STavrixWindowPlacement GetWindowPlacement() const;
  // Writes the placement and the bars' layout to the profile; the first call
  // alone writes (the window's destruction calls it too).
  void OnDestroy();

 protected:
  CPersistentFrame();
  ~CPersistentFrame() override;

  // Puts the bars back as the profile last stored them (nothing when it has none).
  void LoadBarState();

 private:
  void ApplyPlacement(const STavrixWindowPlacement& placement);
  void Show(int showCommand, bool restoreToMaximized);

  int m_bFirstTime = 1;
  bool m_bDestroyed = false;
};
