// The window core code shows while a long call runs: a text and a Cancel
// button. The program installs the factory of its window system; without
// one no window is shown and a call cannot be cancelled.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

class IProgressWindow {
 public:
  virtual ~IProgressWindow() = default;
  // True once the user chose Cancel.
  virtual bool Cancelled() const = 0;
};

// Makes the window shown for the life of the object it answers.
using ProgressWindowFactory = std::function<std::unique_ptr<IProgressWindow>(const std::string& text)>;

// Installs the process-wide factory (empty: none); returns the previous one.
ProgressWindowFactory InstallProgressWindowFactory(ProgressWindowFactory factory);
// The window of the installed factory; null without one.
std::unique_ptr<IProgressWindow> OpenProgressWindow(const std::string& text);

}  // namespace platform
