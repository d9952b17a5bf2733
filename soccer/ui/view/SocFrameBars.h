// What the soccer entry views ask of the main window about its
// game-in-progress bar: the bar itself, whether it shows, showing or hiding
// it. The main window implements it; a view reaches it through its window.
#pragma once

class CVXSocDlgBarGameInProgress;

class IVXSocFrameBars {
 public:
  virtual ~IVXSocFrameBars() = default;
  // Null while the window has none.
  virtual CVXSocDlgBarGameInProgress* GetGameInProgressBar() const = 0;
  virtual bool IsGameInProgressBarShown() const = 0;
  virtual void ShowGameInProgressBar(bool show) = 0;
};
