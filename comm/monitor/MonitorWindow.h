// The monitor window as the port sees it: the port makes one over a model
// when asked to show its monitor and destroys it when the monitor goes off
// or the port closes. The program with windows installs the maker (after
// its application object exists); without one no monitor can be shown.
#pragma once

#include <functional>
#include <memory>
#include <string>

class CVxCommMonitorModel;

class IVxCommMonitorWindow {
 public:
  virtual ~IVxCommMonitorWindow() = default;
  // Shows and raises the window.
  virtual void Show() = 0;
  // The window is shown and was not cancelled by its user.
  virtual bool IsVisible() const = 0;
  virtual void SetTitle(const std::string& title) = 0;
  // Moves the window to the place saved under its title.
  virtual void RestoreLocation() = 0;
};

using MonitorWindowMaker = std::function<std::unique_ptr<IVxCommMonitorWindow>(std::shared_ptr<CVxCommMonitorModel>)>;

// Returns the maker it replaces.
MonitorWindowMaker InstallMonitorWindowMaker(MonitorWindowMaker maker);
// Null when no maker is installed.
std::unique_ptr<IVxCommMonitorWindow> MakeMonitorWindow(std::shared_ptr<CVxCommMonitorModel> model);
