// The engine's file dialog keeps the working directory whatever the user
// does; the folder chooser returns the folder it shows.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/interchange/ui/DlgFile.h"
#include "engine/interchange/ui/DlgFolder.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/PromptRecorder.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

using testing_support::OnNextModal;

// Starts each test in the folder "program", with "elsewhere" beside it to browse to, so that a
// working directory left behind by a dialog shows up as a different path.
class DlgFileTest : public ::testing::Test {
 protected:
  DlgFileTest() : m_previous(fs::current_path()) {
    testing_support::TestApplication();
    fs::create_directories(m_folder.Path() / "program");
    fs::create_directories(m_folder.Path() / "elsewhere" / "games" / "old");
    fs::current_path(m_folder.Path() / "program");
  }
  ~DlgFileTest() override {
    platform::InstallFileDialog(m_previousRunner);
    fs::current_path(m_previous);
  }

  // The dialog as the user browses: to the folder "elsewhere", then the answer.
  void BrowseElsewhereAnd(std::optional<std::string> answer) {
    m_previousRunner = platform::InstallFileDialog([this, answer](const platform::SFileDialog& request) {
      // Takes the place of the platform's dialog: it keeps the request for later checks, moves the
      // working directory as browsing can, and returns the scripted answer. An empty optional is a
      // cancel.
      m_request = request;
      fs::current_path(m_folder.Path() / "elsewhere");
      return answer;
    });
  }
  static QPushButton* Button(QWidget* dialog, const char* id) { return dialog->findChild<QPushButton*>(id); }

  testing_support::TempFolder m_folder;
  fs::path m_previous;
  platform::ScopedPromptRecorder m_prompt;
  platform::FileDialogRunner m_previousRunner;
  platform::SFileDialog m_request;
};

TEST_F(DlgFileTest, TheWorkingDirectoryComesBackChosenOrCancelled) {
  const fs::path program = fs::current_path();
  // The same checks run for a chosen file and then for a cancel, since the directory has to come
  // back either way.
  for (const std::optional<std::string>& answer :
       {std::optional<std::string>("/tmp/game.xml"), std::optional<std::string>()}) {
    BrowseElsewhereAnd(answer);
    {
      // The dialog has a scope of its own because the directory comes back when the object is
      // destroyed, not when DoModal returns. The checks inside the block see it moved, the one
      // after the block sees it restored.
      CTavrixDlgFile dialog(0, "xml", "SO1.xml", platform::OFN_OVERWRITEPROMPT, "XML Files (*.xml)|*.xml||");
      EXPECT_EQ(dialog.DoModal(), answer ? platform::IDOK : platform::IDCANCEL);
      // A cancelled dialog has an empty path, not the proposed name SO1.xml.
      EXPECT_EQ(dialog.GetPathName(), answer.value_or(""));
      EXPECT_NE(fs::current_path(), program) << "the browsing moved it while the dialog lived";
    }
    EXPECT_EQ(fs::current_path(), program);
    // A first argument of 0 asks for a save dialog; the extension, name, filter and flags reach
    // the platform's request unchanged.
    EXPECT_FALSE(m_request.m_bOpen);
    EXPECT_EQ(m_request.m_sDefaultExt, "xml");
    EXPECT_EQ(m_request.m_sFileName, "SO1.xml");
    EXPECT_EQ(m_request.m_sFilter, "XML Files (*.xml)|*.xml||");
    EXPECT_EQ(m_request.m_ulFlags, platform::OFN_OVERWRITEPROMPT);
  }
}

TEST_F(DlgFileTest, TheFolderChooserReturnsTheFolderShown) {
  const fs::path program = fs::current_path();
  const std::string elsewhere = (m_folder.Path() / "elsewhere").string();
  // A value that is no folder, so that a result which was not written would be noticed.
  std::string result = "unchanged";
  {
    CTavrixDlgFolder folder(&result);
    folder.SetDefaultDirectory(elsewhere);
    // Queued before DoModal, which blocks until the action has pressed a button.
    OnNextModal([&](QWidget* dialog) {
      EXPECT_EQ(dialog->windowTitle(), "Choose folder");
      QPushButton* select = Button(dialog, "1");
      QPushButton* cancel = Button(dialog, "2");
      ASSERT_TRUE(select && cancel);
      EXPECT_EQ(select->text(), "Select");
      // Compares the edges: Select has to end before Cancel begins, on the same top line.
      EXPECT_LT(select->geometry().right(), cancel->geometry().left()) << "Select sits left of Cancel";
      EXPECT_EQ(select->geometry().top(), cancel->geometry().top());
      auto* list = dialog->findChild<QListWidget*>("1120");
      // Into "games", then "old" picked in the list but not entered.
      const auto enter = [list](const QString& name) {
        const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        const QPoint point = list->visualItemRect(items.front()).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, point);
      };
      enter("games");
      const QList<QListWidgetItem*> old = list->findItems("old", Qt::MatchExactly);
      ASSERT_EQ(old.size(), 1);
      // One click marks "old" without entering it, so the folder shown stays "games".
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(old.front()).center());
      testing_support::SaveScreenshot(*dialog, "DlgFileTest.FolderChooser");
      QTest::mouseClick(select, Qt::LeftButton);
    });
    EXPECT_EQ(folder.DoModal(), platform::IDOK);
  }
  // The answer is the folder shown, elsewhere/games; the marked "old" is not added to it.
  EXPECT_EQ(result, (m_folder.Path() / "elsewhere" / "games").string());
  // Browsing two folders away did not move the working directory.
  EXPECT_EQ(fs::current_path(), program);

  // This chooser writes to the same string, which still holds the folder from the first part, so
  // the cancel below can be seen to leave it alone.
  CTavrixDlgFolder titled(&result);
  titled.SetWindowTitle("Export file to...");
  OnNextModal([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Export file to...");
    EXPECT_EQ(dialog->findChild<QLabel*>("FolderShown")->text().toStdString(), program.string())
        << "without a default the current directory is shown";
    QTest::mouseClick(Button(dialog, "2"), Qt::LeftButton);
  });
  EXPECT_EQ(titled.DoModal(), platform::IDCANCEL);
  EXPECT_EQ(result, (m_folder.Path() / "elsewhere" / "games").string()) << "a cancel keeps the result";
}

}  // namespace
