// "Import As" over the roster formats the definition files of the current
// folder give: sorted names, the preselection by extension, and the index
// the caller gets back.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/interchange/formats/FFFactory.h"
#include "engine/interchange/ui/DlgFFSelect.h"
#include "platform/ui/PromptRecorder.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

using testing_support::OnNextModal;

// The factory reads definition files from the current folder, so the fixture makes a temporary
// folder current and each test writes its own formats there. Installing the dialog as the format
// chooser lets the tests go through AskFormat, as an importing caller does.
class DlgFFSelectTest : public ::testing::Test {
 protected:
  DlgFFSelectTest() : m_previous(fs::current_path()) {
    testing_support::TestApplication();
    fs::current_path(m_folder.Path());
    CTavrixDlgFFSelect::Install();
  }
  ~DlgFFSelectTest() override {
    // The chooser is global, so it is removed again for the tests that follow.
    ITavrixFormatChooser::Install(nullptr);
    // Members are destroyed after this body, so the process has left the temporary folder before
    // m_folder goes.
    fs::current_path(m_previous);
  }

  // A roster definition file of the folder with that name and extension.
  void Define(const std::string& file, const std::string& name, const std::string& extension) {
    testing_support::WriteFile(m_folder.Path() / file, "[FILE FORMAT]\nname=" + name + "\next=" + extension + "\n");
  }
  // The folder's roster formats offered for a file of that extension; the
  // dialog is driven by `action` and its answer returned.
  int Ask(const std::string& extension, const std::function<void(QWidget*)>& action) {
    // The formats are read anew on each call, so Define has to come first.
    CTavrixFFFactory factory;
    CTavrixFFList formats;
    factory.AllNewFileFormatsRos(formats);
    OnNextModal(action);
    // The answer counts the names offered, which leave out the factory's built-in first format:
    // answer 1 is the third format of the list.
    return ITavrixFormatChooser::AskFormat(STavrixFormatChoice::FromFormats(formats, extension));
  }
  static QListWidget* List(QWidget* dialog) { return dialog->findChild<QListWidget*>("6259"); }
  static std::vector<std::string> Rows(QWidget* dialog) {
    std::vector<std::string> rows;
    for (int row = 0; row < List(dialog)->count(); ++row) rows.push_back(List(dialog)->item(row)->text().toStdString());
    return rows;
  }
  static std::string Selected(QWidget* dialog) { return List(dialog)->currentItem()->text().toStdString(); }

  testing_support::TempFolder m_folder;
  fs::path m_previous;
  platform::ScopedPromptRecorder m_prompt;
};

TEST_F(DlgFFSelectTest, NamesAreSortedAndTheChosenNameKeepsItsPlace) {
  Define("a.ffr", "Zeta", "csv");
  Define("b.ffr", "Alpha", "dat");
  // Zeta is read first and has index 0, Alpha has 1. Sorting changes the rows shown but not these
  // indexes, so the preselected first name sits in the second row.
  const int chosen = Ask("xyz", [](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Import As");
    EXPECT_EQ(Rows(dialog), (std::vector<std::string>{"Alpha", "Zeta"}));
    EXPECT_EQ(Selected(dialog), "Zeta") << "no extension matches: the first name";
    EXPECT_EQ(dialog->findChild<QLabel*>("6262")->text(), "Zeta");
    QListWidget* list = List(dialog);
    // A single click selects and updates the label; it takes button 6260 to choose.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(dialog->findChild<QLabel*>("6262")->text(), "Alpha");
    testing_support::SaveScreenshot(*dialog, "DlgFFSelectTest.ImportAs");
    QTest::mouseClick(dialog->findChild<QPushButton*>("6260"), Qt::LeftButton);
  });
  EXPECT_EQ(chosen, 1) << "Alpha is the second name: the caller imports with its third format";
  EXPECT_TRUE(m_prompt->Texts().empty());
}

// "TXT" matches "txt" whatever the case. Two formats have that extension, index 0 and index 2, and
// the later one is preselected.
TEST_F(DlgFFSelectTest, TheExtensionPreselectsItsLastFormat) {
  Define("a.ffr", "First Text", "txt");
  Define("b.ffr", "Comma", "csv");
  Define("c.ffr", "Second Text", "txt");
  std::string preselected;
  // A double click chooses.
  const int chosen = Ask("TXT", [&](QWidget* dialog) {
    preselected = Selected(dialog);
    QListWidget* list = List(dialog);
    // Sorted, the rows are Comma, First Text, Second Text, so row 0 is the format of index 1.
    const QPoint first = list->visualItemRect(list->item(0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first);
  });
  EXPECT_EQ(preselected, "Second Text");
  EXPECT_EQ(chosen, 1) << "Comma, listed first, is the second name";
  // Escape cancels.
  EXPECT_EQ(Ask("csv", [&](QWidget* dialog) {
              preselected = Selected(dialog);
              QTest::keyClick(dialog, Qt::Key_Escape);
            }),
            ITavrixFormatChooser::kCancelled);
  EXPECT_EQ(preselected, "Comma");
}

TEST_F(DlgFFSelectTest, TheBuiltInFormatAloneLeavesNothingToImport) {
  // Both start with values the test would reject, so an action that never ran could not pass for
  // an empty, disabled dialog.
  bool importEnabled = true;
  int rows = -1;
  const int chosen = Ask("ros", [&](QWidget* dialog) {
    rows = List(dialog)->count();
    auto* import = dialog->findChild<QPushButton*>("6260");
    importEnabled = import->isEnabled();
    testing_support::SaveScreenshot(*dialog, "DlgFFSelectTest.NothingToImport");
    // Return must not import while there is nothing to choose. The dialog may stay open after it,
    // and the modal loop would then not end, so the next step cancels if it is still visible.
    QTest::keyClick(dialog, Qt::Key_Return);
    if (dialog->isVisible()) QTest::mouseClick(dialog->findChild<QPushButton*>("6261"), Qt::LeftButton);
  });
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"No Additional File Formats Are Available"});
  EXPECT_EQ(rows, 0);
  EXPECT_FALSE(importEnabled);
  EXPECT_EQ(chosen, ITavrixFormatChooser::kCancelled);
}

}  // namespace
