/*
 * Runs the folder picker against a temporary tree and checks the result codes, the stored path,
 * the root limit and the working directory. Since DoModal blocks, each modal test registers a
 * callback beforehand that plays the user: it looks at the controls by name, may change the
 * selection or the disk, and presses a button. The root and working-directory tests need no modal
 * run.
 */
#include "engine/foundation/ui/FolderDialog.h"

#include <gtest/gtest.h>

#include <QFileSystemModel>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

#include "platform/ui/Prompt.h"
#include "platform/ui/PromptRecorder.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::OnNextModal;
using testing_support::TempFolder;
using testing_support::TestApplication;

class FolderDialogTest : public ::testing::Test {
 protected:
  // The application object must exist before a test creates a dialog. Folder "b" lies inside "a",
  // so a test can select a deeper folder than the one it opened on.
  FolderDialogTest() {
    TestApplication();
    std::filesystem::create_directories(m_folder / "a" / "b");
  }
  // The selection is read back from the tree's own model, not from the dialog, so it shows what a
  // user would see.
  static std::string Current(QWidget* dialog) {
    auto* tree = dialog->findChild<QTreeView*>("folderTree");
    return static_cast<QFileSystemModel*>(tree->model())->filePath(tree->currentIndex()).toStdString();
  }
  static void Press(QWidget* dialog, const char* button) {
    dialog->findChild<QPushButton*>(button)->click();
  }
  std::string Path(const std::string& relative) const { return (m_folder / relative).string(); }
  TempFolder m_folder;
  platform::ScopedPromptRecorder m_prompt;  // an attended prompt: dialogs are shown
};

TEST_F(FolderDialogTest, ReturnsTheChosenFolderAndNothingOnceCancelled) {
  CFolderDialog dialog("Export files to...", Path("a"), nullptr,
                       CFolderDialog::BIF_RETURNONLYFSDIRS | CFolderDialog::BIF_STATUSTEXT);
  EXPECT_EQ(dialog.GetFolderPath(), "");
  OnNextModal([&](QWidget* modal) {
    EXPECT_EQ(modal->findChild<QLabel*>("title")->text(), "Export files to...");
    EXPECT_EQ(Current(modal), Path("a")) << "opens on the initial folder";
    EXPECT_EQ(modal->findChild<QLabel*>("status")->text().toStdString(), Path("a"));
    // Called while DoModal is still running; the status line follows because the dialog was
    // created with BIF_STATUSTEXT.
    dialog.SetSelection(Path("a/b"));
    EXPECT_EQ(modal->findChild<QLabel*>("status")->text().toStdString(), Path("a/b"));
    dialog.SetOKText("Choose");
    EXPECT_EQ(modal->findChild<QPushButton*>("okButton")->text(), "Choose");
    Press(modal, "okButton");
  });
  EXPECT_EQ(dialog.DoModal(), platform::IDOK);
  EXPECT_EQ(dialog.GetFolderPath(), Path("a/b"));

  // A second run on the same dialog shows that cancelling clears the path kept from the first.
  OnNextModal([&](QWidget* modal) { Press(modal, "cancelButton"); });
  EXPECT_EQ(dialog.DoModal(), platform::IDCANCEL);
  EXPECT_EQ(dialog.GetFolderPath(), "");
}

TEST_F(FolderDialogTest, AChosenFolderThatIsGoneGivesMinusOne) {
  std::filesystem::create_directories(m_folder / "gone");
  CFolderDialog dialog("", Path("gone"));
  OnNextModal([&](QWidget* modal) {
    EXPECT_EQ(modal->windowTitle(), "Browse For Folder");
    // The folder vanishes after it was selected but before OK is pressed, so only a check made on
    // acceptance can notice it.
    std::filesystem::remove(m_folder / "gone");
    Press(modal, "okButton");
  });
  EXPECT_EQ(dialog.DoModal(), -1);
  EXPECT_EQ(dialog.GetFolderPath(), "");
}

TEST_F(FolderDialogTest, RootFolderLimitsTheTree) {
  CFolderDialog dialog;
  std::string root;
  EXPECT_EQ(dialog.GetRootFolder(root), 0);
  EXPECT_EQ(dialog.SetRootFolder(Path("missing")), 0);
  ASSERT_EQ(dialog.SetRootFolder(Path("a")), 1);
  EXPECT_EQ(dialog.GetRootFolder(root), 1);
  EXPECT_EQ(root, Path("a"));
  auto* tree = dialog.findChild<QTreeView*>("folderTree");
  EXPECT_EQ(static_cast<QFileSystemModel*>(tree->model())->filePath(tree->rootIndex()).toStdString(),
            Path("a"));
  // An empty path lifts the limit and counts as success; an invalid root index makes the view show
  // the model from its top.
  EXPECT_EQ(dialog.SetRootFolder(""), 1);
  EXPECT_EQ(dialog.GetRootFolder(root), 0);
  EXPECT_FALSE(tree->rootIndex().isValid());
}

TEST_F(FolderDialogTest, DestroyingTheDialogReturnsToTheWorkingDirectoryOfItsConstruction) {
  const std::filesystem::path before = std::filesystem::current_path();
  {
    // The inner block ends the dialog's life before the check, because the destructor is what
    // restores the directory.
    CFolderDialog dialog;
    std::filesystem::current_path(m_folder.Path());
  }
  EXPECT_EQ(std::filesystem::current_path(), before);
}

}  // namespace
