// The team editor's Import and Export ask for their files through the
// engine's file dialog: the working directory, where the program finds its
// format definitions, is the same afterwards however the user browsed.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <optional>

#include "engine/admin/teams/ui/DlgTeamCfg.h"
#include "engine/admin/teams/ui/tests/AdminDialogFixture.h"
#include "platform/settings/AppProfile.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace fs = std::filesystem;

namespace {

using admin_ui_testing::ClickRow;
using admin_ui_testing::Find;
using Dlg = CTavrixDlgTeamCfg;

// Adds one team to S1 and a folder called "elsewhere" that stands for the place the user browses
// to.
class TeamFileDialogTest : public admin_ui_testing::AdminDialogTest {
 protected:
  TeamFileDialogTest() {
    MakeSeason("S1");
    OpenSeason("S1");
    m_hawks = AddTeam("HAWK");
    platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
    fs::create_directories(m_root.Path() / "elsewhere");
  }
  ~TeamFileDialogTest() override { platform::AppProfile::SetIniPath({}); }

  CTavrixDBTeamRec m_hawks;
};

TEST_F(TeamFileDialogTest, TheWorkingDirectoryIsKeptChosenOrCancelled) {
  // Remembered before any dialog is opened; it is the directory that must be current after each
  // click.
  const fs::path program = fs::current_path();
  Dlg dialog(nullptr, "S1");
  dialog.OnInitDialog();
  dialog.show();
  std::vector<platform::SFileDialog> asked;
  std::optional<std::string> answer;
  const platform::FileDialogRunner previous = platform::InstallFileDialog([&](const platform::SFileDialog& request) {
    asked.push_back(request);
    // Imitates a file dialog that changes the working directory while the user browses, and does
    // so on a cancelled choice too.
    fs::current_path(m_root.Path() / "elsewhere");
    return answer;
  });
  // The check sits in the helper so that it follows all four requests: import cancelled, import
  // chosen, export cancelled and export chosen.
  const auto click = [&](int id) {
    QTest::mouseClick(Find<QPushButton>(dialog, id), Qt::LeftButton);
    EXPECT_EQ(fs::current_path(), program) << id;
  };
  click(Dlg::kImport);
  // This file does not exist, so the directory must be restored even when the import fails.
  answer = (m_root.Path() / "elsewhere" / "none.ros").string();
  click(Dlg::kImport);
  // Export is disabled until a team is selected.
  ClickRow(Find<QListWidget>(dialog, Dlg::kTeamList), 0);
  answer.reset();
  click(Dlg::kExport);
  answer = (m_root.Path() / "elsewhere" / "hawks.ros").string();
  click(Dlg::kExport);
  platform::InstallFileDialog(previous);
  ASSERT_EQ(asked.size(), 4u);
  // An import must name an existing file. The export, first asked for at index 2, drops that
  // condition and has the user confirm an overwrite instead.
  EXPECT_EQ(asked[0].m_ulFlags, platform::OFN_LONGNAMES | platform::OFN_FILEMUSTEXIST | platform::OFN_HIDEREADONLY);
  EXPECT_FALSE(asked[2].m_bOpen);
  EXPECT_EQ(asked[2].m_ulFlags, platform::OFN_LONGNAMES | platform::OFN_HIDEREADONLY | platform::OFN_OVERWRITEPROMPT);
  EXPECT_TRUE(fs::exists(m_root.Path() / "elsewhere" / "hawks.ros")) << "the export went where the user chose";
  testing_support::SaveScreenshot(dialog, "TeamFileDialogTest.TheWorkingDirectoryIsKeptChosenOrCancelled");
}

}  // namespace
