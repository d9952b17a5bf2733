// The folder chooser: the engine's file dialog for folders. It lists the
// sub-folders of the folder it shows (a double click enters one, ".." goes
// up) and "Select" returns the folder shown, not a sub-folder picked in the
// list.
#pragma once

#include <string>

#include "engine/interchange/ui/DlgFile.h"

class CTavrixDlgFolder : public CTavrixDlgFile {
 public:
  // `result` receives the chosen folder on Select and is left as it was on
  // Cancel; the caller keeps it alive while the dialog runs.
  explicit CTavrixDlgFolder(std::string* result, QWidget* parent = nullptr);

  // The folder shown first; the current directory when none is set.
  void SetDefaultDirectory(const std::string& folder) { SetInitialDir(folder); }
  // The title shown instead of "Choose folder".
  void SetWindowTitle(const std::string& title) { m_sWindowTitle = title; }
  int DoModal() override;

 private:
  std::string m_sWindowTitle;
  std::string* m_pResult;
};
