// The application object of a program: its title, its command line, its
// profile (where the settings live) and its main window. A program derives
// its own application from it and runs InitInstance once at start.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/CommandLineInfo.h"
#include "platform/app/MainWindow.h"

namespace platform {

class CWinApp {
 public:
  // Makes the program's main window; the user-interface program installs it.
  using MainWindowFactory = std::function<std::unique_ptr<IMainWindow>()>;

  // The title is also the application's name.
  explicit CWinApp(std::string title);
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  // 1 when the program may run on; the base does nothing.
  virtual int InitInstance();
  // The program's exit code; the base gives 0.
  virtual int ExitInstance();

  const std::string& GetAppTitle() const { return m_strAppTitle; }
  // The full path of the running executable.
  const std::string& GetModuleFileName() const { return m_strModuleFileName; }

  // The arguments after the program's own name.
  void SetCommandLine(std::vector<std::string> arguments);
  // Hands each argument to the parser; a leading "/" or "-" marks a switch.
  void ParseCommandLine(CCommandLineInfo& info) const;
  // FileNew makes the main window; FileOpen makes it and opens the file in
  // it. 0 when that fails.
  int ProcessShellCommand(const CCommandLineInfo& info);

  void SetMainWindowFactory(MainWindowFactory factory);
  // Null until the shell command has made the main window.
  IMainWindow* GetMainWnd() const { return m_pMainWnd.get(); }

 protected:
  // Points the profile at the INI file.
  void SetProfileIniPath(const std::filesystem::path& iniFile);
  // Puts the profile on the company's registry key; an empty company puts it
  // back on the INI file.
  void SetRegistryKey(const std::string& company);
  // Test seam: the executable whose folder counts as the program folder.
  void SetModuleFileName(std::string fileName) { m_strModuleFileName = std::move(fileName); }

 private:
  std::string m_strAppTitle;
  std::string m_strModuleFileName;
  std::vector<std::string> m_arguments;
  MainWindowFactory m_mainWindowFactory;
  std::unique_ptr<IMainWindow> m_pMainWnd;
};

}  // namespace platform
