/*
 * Checks the application object without a real user interface. A recording parser shows which
 * arguments ParseCommandLine hands over, and a fake window made by the installed factory shows
 * what ProcessShellCommand asks of it. The last test covers the title, the executable's name and
 * the base results.
 */
#include "platform/app/WinApp.h"

#include <gtest/gtest.h>

namespace {

using platform::CCommandLineInfo;
using platform::CWinApp;

// Records every argument the parser is handed.
class CRecordingInfo : public CCommandLineInfo {
 public:
  void ParseParam(const char* param, int isFlag, int isLast) override {
    m_calls.push_back(std::string(param) + (isFlag ? " flag" : "") + (isLast ? " last" : ""));
    // Passing the call on keeps the base parsing at work, so a test can check the file name and
    // shell command too.
    CCommandLineInfo::ParseParam(param, isFlag, isLast);
  }
  std::vector<std::string> m_calls;
};

class CFakeWindow : public platform::IMainWindow {
 public:
  explicit CFakeWindow(bool opens) : m_bOpens(opens) {}
  void ShowWindow(int) override {}
  void UpdateWindow() override {}
  bool SetIconFromFile(const std::filesystem::path&) override { return false; }
  bool SetClipboardText(const std::string&) override { return true; }
  bool OpenWithShell(const std::filesystem::path&) override { return true; }
  bool OpenDocumentFile(const std::filesystem::path& file) override {
    m_opened = file;
    return m_bOpens;
  }
  bool m_bOpens;
  std::filesystem::path m_opened;
};

// Four arguments, two of them switches: "game.pbp" becomes the file, "second" is ignored as a
// name, but as the last argument it is the one that turns FileNew into FileOpen.
TEST(WinAppTest, ParseCommandLineStripsSwitchCharactersAndMarksTheLast) {
  CWinApp app("Tavrix Soccer");
  app.SetCommandLine({"/wb", "-x", "game.pbp", "second"});
  CRecordingInfo info;
  app.ParseCommandLine(info);
  EXPECT_EQ(info.m_calls,
            (std::vector<std::string>{"wb flag", "x flag", "game.pbp", "second last"}));
  EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileOpen);
  EXPECT_EQ(info.m_strFileName, "game.pbp");

  // A last argument that is a switch leaves the file name empty, so the command stays FileNew.
  CRecordingInfo onlySwitches;
  app.SetCommandLine({"/wb"});
  app.ParseCommandLine(onlySwitches);
  EXPECT_EQ(onlySwitches.m_nShellCommand, CCommandLineInfo::FileNew);
  EXPECT_TRUE(onlySwitches.m_strFileName.empty());
}

TEST(WinAppTest, ProcessShellCommandMakesTheMainWindowAndOpensTheFile) {
  CWinApp app("Tavrix Soccer");
  CCommandLineInfo info;
  EXPECT_EQ(app.ProcessShellCommand(info), 0);  // no factory, no window
  EXPECT_EQ(app.GetMainWnd(), nullptr);

  bool opens = true;
  // The lambda reads opens when the window is made, and the window keeps its own copy in m_bOpens.
  app.SetMainWindowFactory([&] { return std::make_unique<CFakeWindow>(opens); });
  EXPECT_EQ(app.ProcessShellCommand(info), 1);
  ASSERT_NE(app.GetMainWnd(), nullptr);

  info.m_nShellCommand = CCommandLineInfo::FileOpen;
  info.m_strFileName = "game.pbp";
  EXPECT_EQ(app.ProcessShellCommand(info), 1);
  EXPECT_EQ(static_cast<CFakeWindow*>(app.GetMainWnd())->m_opened, "game.pbp");

  // A second application is needed because the first keeps its window and would not call its
  // factory again.
  CWinApp failing("Tavrix Soccer");
  opens = false;
  failing.SetMainWindowFactory([&] { return std::make_unique<CFakeWindow>(opens); });
  EXPECT_EQ(failing.ProcessShellCommand(info), 0);
}

TEST(WinAppTest, TitleAndModuleFileName) {
  CWinApp app("Tavrix Soccer");
  EXPECT_EQ(app.GetAppTitle(), "Tavrix Soccer");
  // Holds only while the test executable is built under this name.
  EXPECT_EQ(std::filesystem::path(app.GetModuleFileName()).filename(), "vx_app_tests");
  EXPECT_EQ(app.InitInstance(), 1);
  EXPECT_EQ(app.ExitInstance(), 0);
}

}  // namespace
