// What core code needs of the program's main window. The user-interface
// program implements it with its real window; core code never sees a widget.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Show commands, with the Windows numbers.
enum EShowCommand : int {
  SW_HIDE = 0,
  SW_SHOWNORMAL = 1,
  SW_SHOWMINIMIZED = 2,
  SW_SHOWMAXIMIZED = 3,
  SW_SHOW = 5,
  SW_SHOWMINNOACTIVE = 7,
};

class IMainWindow {
 public:
  virtual ~IMainWindow() = default;

  virtual void ShowWindow(int showCommand) = 0;
  virtual void UpdateWindow() = 0;
  // Makes the first icon of the file the window's icon; false when the file
  // gives none (the window keeps its icon).
  virtual bool SetIconFromFile(const std::filesystem::path& iconFile) = 0;
  // Replaces the clipboard's content by the plain text; false when refused.
  virtual bool SetClipboardText(const std::string& text) = 0;
  // Opens the file with the program the desktop associates with it.
  virtual bool OpenWithShell(const std::filesystem::path& file) = 0;
  // Prints the file with the program the desktop associates with it; false
  // when the window offers no printing.
  virtual bool PrintWithShell(const std::filesystem::path&) { return false; }
  // Opens a document file in the window; false when it cannot be opened.
  virtual bool OpenDocumentFile(const std::filesystem::path& file) = 0;
};

}  // namespace platform
