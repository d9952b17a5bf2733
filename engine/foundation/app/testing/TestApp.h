// A CTavrixApp whose protected start-up steps the tests call one by one, and a
// main window that records what the start-up asks of it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/app/TavrixMainWindow.h"

namespace app_testing {

class CRecordingMainWindow : public ITavrixMainWindow {
 public:
  void ShowWindow(int showCommand) override {
    m_calls.push_back("show " + std::to_string(showCommand));
  }
  void UpdateWindow() override { m_calls.push_back("update"); }
  bool SetIconFromFile(const std::filesystem::path& iconFile) override {
    m_calls.push_back("icon " + iconFile.string());
    return true;
  }
  bool SetClipboardText(const std::string& text) override {
    m_clipboard = text;
    return m_bClipboardAccepts;
  }
  bool OpenWithShell(const std::filesystem::path& file) override {
    m_calls.push_back("open " + file.string());
    return true;
  }
  bool PrintWithShell(const std::filesystem::path& file) override {
    m_calls.push_back("print " + file.string());
    return true;
  }
  bool OpenDocumentFile(const std::filesystem::path&) override { return false; }
  void SetConfigureInterfaceCheck() override { m_calls.push_back("interface check"); }

  std::vector<std::string> m_calls;
  std::string m_clipboard;
  bool m_bClipboardAccepts = true;
};

class CTestApp : public CTavrixApp {
 public:
  explicit CTestApp(std::string title = "Tavrix Soccer") : CTavrixApp(std::move(title)) {}

  // Makes a recording main window, as the shell command does.
  CRecordingMainWindow& MakeMainWindow() {
    SetMainWindowFactory([] { return std::make_unique<CRecordingMainWindow>(); });
    ProcessShellCommand(platform::CCommandLineInfo());
    return *static_cast<CRecordingMainWindow*>(GetMainWnd());
  }

  using CTavrixApp::LoadWhiteBrandingIni;
  using CTavrixApp::MoveFiles;
  using CTavrixApp::MoveIni;
  using CTavrixApp::MoveSeasonDb;
  using CTavrixApp::SetupIniWrite;
  using CTavrixApp::ViewHelpPdf;
  using platform::CWinApp::SetModuleFileName;
};

// Makes `folder` the working folder for the life of the object.
class ScopedCurrentFolder {
 public:
  explicit ScopedCurrentFolder(const std::filesystem::path& folder)
      : m_previous(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~ScopedCurrentFolder() { std::filesystem::current_path(m_previous); }
  ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
  ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

 private:
  std::filesystem::path m_previous;
};

}  // namespace app_testing
