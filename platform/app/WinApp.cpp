/*
 * Carries a program from its start arguments to its main window. ParseCommandLine feeds the stored
 * arguments to a CCommandLineInfo, and ProcessShellCommand acts on the result. SetCommandLine and
 * SetMainWindowFactory must therefore come before the step that uses what they store.
 */
#include "platform/app/WinApp.h"

#include "platform/settings/AppProfile.h"
#include "platform/sys/ProgramFolder.h"

namespace platform {

CWinApp::CWinApp(std::string title)
    : m_strAppTitle(std::move(title)), m_strModuleFileName(GetProgramFile().string()) {
  AppProfile::SetAppName(m_strAppTitle);
}

CWinApp::~CWinApp() = default;

int CWinApp::InitInstance() { return 1; }

int CWinApp::ExitInstance() { return 0; }

void CWinApp::SetProfileIniPath(const std::filesystem::path& iniFile) {
  AppProfile::SetIniPath(iniFile);
}

void CWinApp::SetRegistryKey(const std::string& company) { AppProfile::SetRegistryKey(company); }

void CWinApp::SetCommandLine(std::vector<std::string> arguments) {
  m_arguments = std::move(arguments);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) const {
  for (size_t i = 0; i < m_arguments.size(); ++i) {
    const std::string& argument = m_arguments[i];
    bool isFlag = !argument.empty() && (argument[0] == '/' || argument[0] == '-');
    const char* param = argument.c_str() + (isFlag ? 1 : 0);
    // With no arguments this never runs, so info keeps the shell command it came with.
    info.ParseParam(param, isFlag ? 1 : 0, i + 1 == m_arguments.size() ? 1 : 0);
  }
}

int CWinApp::ProcessShellCommand(const CCommandLineInfo& info) {
  if (info.m_nShellCommand == CCommandLineInfo::FileNothing) return 1;
  // The factory runs only while there is no window, so a later command reuses the first one.
  if (!m_pMainWnd && m_mainWindowFactory) m_pMainWnd = m_mainWindowFactory();
  if (!m_pMainWnd) return 0;
  if (info.m_nShellCommand == CCommandLineInfo::FileOpen)
    return m_pMainWnd->OpenDocumentFile(info.m_strFileName) ? 1 : 0;
  return 1;
}

void CWinApp::SetMainWindowFactory(MainWindowFactory factory) {
  m_mainWindowFactory = std::move(factory);
}

}  // namespace platform
