// The engine's file dialog gives the working directory back whatever the
// user does in it, and asks with the caller's filter, extension and flags.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/interchange/DlgFile.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Prompt.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Runs the engine's file dialog against a scripted runner that changes the working directory, as a
// browsing user would, and then returns a path or nothing. The constructor starts each test in
// "program", and the runner moves to "elsewhere". The runner also copies the request into
// m_request, so the test can check what was asked after the dialog object is gone.
class DlgFileTest : public ::testing::Test {
 protected:
  DlgFileTest() : m_previous(fs::current_path()) {
    fs::create_directories(m_folder.Path() / "program");
    fs::create_directories(m_folder.Path() / "elsewhere");
    fs::current_path(m_folder.Path() / "program");
  }
  ~DlgFileTest() override {
    platform::InstallFileDialog(m_previousRunner);
    // Leaves the temporary tree before m_folder is destroyed, as members are destroyed after this
    // body has run.
    fs::current_path(m_previous);
  }

  // The dialog as the user browses: to the folder "elsewhere", then the answer.
  void BrowseElsewhereAnd(std::optional<std::string> answer) {
    m_previousRunner = platform::InstallFileDialog([this, answer](const platform::SFileDialog& request) {
      m_request = request;
      fs::current_path(m_folder.Path() / "elsewhere");
      return answer;
    });
  }

  testing_support::TempFolder m_folder;
  fs::path m_previous;
  platform::FileDialogRunner m_previousRunner;
  platform::SFileDialog m_request;
};

TEST_F(DlgFileTest, TheWorkingDirectoryComesBackChosenOrCancelled) {
  const fs::path program = fs::current_path();
  // An empty optional plays the cancelled dialog: IDCANCEL and an empty path name are expected.
  for (const std::optional<std::string>& answer :
       {std::optional<std::string>("/tmp/game.xml"), std::optional<std::string>()}) {
    BrowseElsewhereAnd(answer);
    {
      // The inner block ends the dialog's life before the directory is checked again, because the
      // directory comes back on destruction and not when DoModal() returns.
      CTavrixDlgFile dialog(0, "xml", "SO1.xml", platform::OFN_OVERWRITEPROMPT, "XML Files (*.xml)|*.xml||");
      EXPECT_EQ(dialog.DoModal(), answer ? platform::IDOK : platform::IDCANCEL);
      EXPECT_EQ(dialog.GetPathName(), answer.value_or(""));
      EXPECT_NE(fs::current_path(), program) << "the browsing moved it while the dialog lived";
    }
    EXPECT_EQ(fs::current_path(), program);
    EXPECT_FALSE(m_request.m_bOpen);
    EXPECT_EQ(m_request.m_sDefaultExt, "xml");
    EXPECT_EQ(m_request.m_sFileName, "SO1.xml");
    EXPECT_EQ(m_request.m_sFilter, "XML Files (*.xml)|*.xml||");
    EXPECT_EQ(m_request.m_ulFlags, platform::OFN_OVERWRITEPROMPT);
  }
}

}  // namespace
