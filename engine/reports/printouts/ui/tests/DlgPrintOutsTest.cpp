// The print-outs dialog's report collections and its GO, driven through the
// list, the collection buttons and the right-click menu, with the settings
// read back from the profile.
#include <gtest/gtest.h>

#include <QLabel>

#include "engine/reports/printouts/ui/tests/PrintOutsTestDialog.h"
#include "platform/settings/AppProfile.h"

namespace {

using printouts_testing::CTestPrintOuts;
using platform::AppProfile;
namespace fs = std::filesystem;

constexpr const char* kScratch = " -- Scratch -- ";
// The controls are found by object name, and these names are the control numbers written as text.
const char* const kAdd = "5402";
const char* const kDelete = "5403";
const char* const kPrevious = "5404";
const char* const kNext = "5405";
const char* const kSave = "5406";

class DlgPrintOutsTest : public printouts_testing::PrintOutsDialogTest {
 protected:
  // Entry 0 of this list is the season report of CTestPrintOuts, so checking it puts "300" among
  // the stored report IDs.
  static QListWidget* SeasonReports(const QWidget& dialog) {
    return testing_support::FindControl<QListWidget>(dialog, "6085");
  }
  // Selects the scratch entry first, so each collection is added from the same starting selection.
  // The answer is queued before the click because the name prompt comes up, and is answered, while
  // the click is still being handled.
  void AddCollection(CTestPrintOuts& dialog, const std::string& name) {
    SelectRows(dialog, {0});
    m_prompt->AnswerText(name);
    Click(dialog, kAdd);
  }
};

// Follows one collection from the name prompt through the profile to a second dialog. Adding it
// writes its folder and its name at once, while its checked reports are expected in the profile
// after Save.
TEST_F(DlgPrintOutsTest, ACollectionIsAddedSavedAndShownWhenTheDialogOpensAgain) {
  // Has to come before the collection is added: this path is what the new collection receives as
  // its "Target Folder".
  m_settings.SetAppPath("/srv/tavrix/");
  RunDialog(
      [&](CTestPrintOuts& dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Printouts");
        QListWidget* list = Collections(dialog);
        EXPECT_EQ(Texts(*list), std::vector<std::string>{kScratch});
        EXPECT_EQ(SelectedTexts(*list), std::vector<std::string>{kScratch});
        AddCollection(dialog, "Weekly");
        EXPECT_EQ(m_prompt->m_questions.back().caption, "New Collection of Reports");
        EXPECT_EQ(m_prompt->m_questions.back().prompt, "Enter name for new collection:");
        EXPECT_EQ(m_prompt->m_questions.back().text, "a new collection");
        EXPECT_EQ(AppProfile::GetString("PoCollections\\Weekly", "Target Folder", ""), "/srv/tavrix/");
        EXPECT_EQ(AppProfile::GetString("PoCollections", "PoCollections", ""), "Weekly");
        // AddCollection had selected the scratch entry, so this shows that a successful add moves
        // the selection to the new name.
        EXPECT_EQ(SelectedTexts(*list), std::vector<std::string>{"Weekly"});
        // Its folder is shown on the Other page.
        EXPECT_EQ(testing_support::FindControl<QLabel>(dialog, "6213")->text().toStdString(), "/srv/tavrix/");

        SeasonReports(dialog)->item(0)->setCheckState(Qt::Checked);
        Click(dialog, kSave);
        EXPECT_EQ(AppProfile::GetString("PoCollections\\Weekly", "Selected Report IDs", ""), "300");
        // The default "none" tells a value that was written as zero from one that was never
        // written.
        EXPECT_EQ(AppProfile::GetString("PoCollections\\Weekly", "Competition Type", "none"), "0.000000");
        EXPECT_EQ(AppProfile::GetString("PoCollections", "Current", ""), "Weekly");
      },
      "DlgPrintOutsTest.Collections");
  // The second dialog selects the scratch entry although "Current" says "Weekly", yet the season
  // report is still checked. The list selection and the restored check marks are therefore
  // separate things.
  RunDialog([&](CTestPrintOuts& dialog) {
    EXPECT_EQ(SelectedTexts(*Collections(dialog)), std::vector<std::string>{kScratch});
    EXPECT_EQ(SeasonReports(dialog)->item(0)->checkState(), Qt::Checked);
  });
  // Name questions are kept in m_questions and do not appear in Texts(), so this stays empty even
  // though a name was asked for.
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{});
}

// Collects each message in order and compares the whole list at the end, so an extra or a missing
// prompt fails as well. "Weekly" is the one name accepted and leaves no message.
TEST_F(DlgPrintOutsTest, TheScratchEntryAndWrongSelectionsAreRefusedWithTheirMessages) {
  RunDialog([&](CTestPrintOuts& dialog) {
    Click(dialog, kSave);
    // The Yes is needed even for the scratch entry: the question comes first and the refusal only
    // after it.
    m_prompt->Answer(platform::IDYES);
    Click(dialog, kDelete);
    AddCollection(dialog, "a,b");
    AddCollection(dialog, "Weekly");
    // Differs from the stored "Weekly" in case alone and is refused, so names are compared without
    // regard to case.
    AddCollection(dialog, "weekly");
    EXPECT_EQ(Texts(*Collections(dialog)), (std::vector<std::string>{kScratch, "Weekly"}));
    SelectRows(dialog, {0, 1});
    // With two rows selected, and then with none, the refusal comes without the question before
    // it. That is why no answer is queued for these calls.
    dialog.DeleteSelectedCollection();
    Collections(dialog)->clearSelection();
    dialog.DeleteSelectedCollection();
    dialog.SaveSelectedCollection(1, 0);
    // Deleting a stored one, after the question.
    SelectRows(dialog, {1});
    // After No the entry is still there and still selected, so the second click on Delete asks
    // about the same collection. After Yes it is gone and nothing is selected in its place.
    m_prompt->Answer(platform::IDNO);
    Click(dialog, kDelete);
    m_prompt->Answer(platform::IDYES);
    Click(dialog, kDelete);
    EXPECT_EQ(Texts(*Collections(dialog)), std::vector<std::string>{kScratch});
    EXPECT_TRUE(SelectedTexts(*Collections(dialog)).empty());
  });
  const std::string question = "Please Verify.\nDo you want to DELETE the current collection of reports?";
  EXPECT_EQ(m_prompt->Texts(),
            (std::vector<std::string>{
                "Can not save the default/scratch report collection.\nSave Failed!!!", question,
                "Can not delete the default/scratch report collection.\nDelete Failed!!!",
                "A collection's name cannot be empty,\n contian only spaces, or have any commas!",
                "A report collection with this name already exists.\nPlease choose a unique name.\nAdd New Collection "
                "Failed!!!",
                "When Deleting only one collection can be selected.",
                "No collection of reports currently selected.\nDelete Failed!!!",
                "No collection of reports currently selected.\nSave Failed!!!", question, question}));
  // An empty string and not "none": deleting the last collection leaves the key in place with no
  // names in it.
  EXPECT_EQ(AppProfile::GetString("PoCollections", "PoCollections", "none"), "");
}

// The rows passed to ChooseFromMenu depend on the list's sorted order, which changes as names are
// added and renamed. Each step below relies on the order left by the one before it.
TEST_F(DlgPrintOutsTest, TheMenuSavesAsRenamesAndStepsThroughTheList) {
  RunDialog(
      [&](CTestPrintOuts& dialog) {
        AddCollection(dialog, "Weekly");
        SeasonReports(dialog)->item(0)->setCheckState(Qt::Checked);
        Click(dialog, kSave);
        QListWidget* list = Collections(dialog);

        // Save As refuses what Add New refuses, and a name taken.
        m_prompt->AnswerText("a,b");
        // Row 1 is "Weekly" here. The returned texts fix the order of the menu's commands, with
        // "-" standing for the separator.
        EXPECT_EQ(ChooseFromMenu(dialog, 1, "Save As"),
                  (std::vector<std::string>{"Rename", "Save As", "-", "Add New", "Save", "Delete"}));
        m_prompt->AnswerText("WEEKLY");
        ChooseFromMenu(dialog, 1, "Save As");
        m_prompt->AnswerText("Monthly");
        ChooseFromMenu(dialog, 1, "Save As");
        EXPECT_EQ(m_prompt->m_questions.back().caption, "New Report Collection");
        EXPECT_EQ(m_prompt->m_questions.back().prompt, "Enter new name for collection:");
        EXPECT_EQ(m_prompt->m_questions.back().text, "Weekly");
        // The new name sorts ahead of "Weekly" and so takes row 1. The Rename below, again on row
        // 1, therefore acts on "Monthly".
        EXPECT_EQ(Texts(*list), (std::vector<std::string>{kScratch, "Monthly", "Weekly"}));
        EXPECT_EQ(SelectedTexts(*list), std::vector<std::string>{"Monthly"});
        // Save As carries the settings along: 300 was saved under "Weekly" and is now found under
        // "Monthly" too.
        EXPECT_EQ(AppProfile::GetString("PoCollections\\Monthly", "Selected Report IDs", ""), "300");

        m_prompt->AnswerText("Quarterly");
        ChooseFromMenu(dialog, 1, "Rename");
        EXPECT_EQ(m_prompt->m_questions.back().caption, "Rename Report Collection");
        EXPECT_EQ(Texts(*list), (std::vector<std::string>{kScratch, "Quarterly", "Weekly"}));
        // The profile keeps the order in which names were added, and a renamed collection keeps
        // its place there, while the list on screen is sorted.
        EXPECT_EQ(AppProfile::GetString("PoCollections", "PoCollections", ""), "Weekly,Quarterly");

        // Previous and next stay at the ends.
        SelectRows(dialog, {0});
        Click(dialog, kPrevious);
        EXPECT_EQ(SelectedTexts(*list), std::vector<std::string>{kScratch});
        // Three steps from row 0 in a list of three: rows 1 and 2, and then row 2 again because
        // there is no wrap to the start.
        Click(dialog, kNext);
        Click(dialog, kNext);
        Click(dialog, kNext);
        EXPECT_EQ(SelectedTexts(*list), std::vector<std::string>{"Weekly"});
        Click(dialog, kPrevious);
        EXPECT_EQ(SelectedTexts(*list), std::vector<std::string>{"Quarterly"});

        // The scratch entry renamed becomes a stored collection and leaves the list.
        m_prompt->AnswerText("From Scratch");
        ChooseFromMenu(dialog, 0, "Rename");
        EXPECT_EQ(Texts(*list), (std::vector<std::string>{"From Scratch", "Quarterly", "Weekly"}));
        // Delete from the menu asks by name.
        m_prompt->Answer(platform::IDYES);
        ChooseFromMenu(dialog, 0, "Delete");
        EXPECT_EQ(Texts(*list), (std::vector<std::string>{"Quarterly", "Weekly"}));
      },
      "DlgPrintOutsTest.Menu");
  EXPECT_EQ(m_prompt->Texts(),
            (std::vector<std::string>{
                "A collection's name cannot be empty,\n contian only spaces, or have any commas!",
                "A report collection with this name already exists.\nPlease choose a unique name.",
                "Please Verify.\nDo you want to delete the Report Collection named From Scratch?"}));
  // "From Scratch" has come and gone, and the names stored before it keep their order.
  EXPECT_EQ(AppProfile::GetString("PoCollections", "PoCollections", ""), "Weekly,Quarterly");
}

// Sets up two collections directly in the settings, then runs GO twice: with the scratch entry and
// both collections selected, and then with one collection alone.
TEST_F(DlgPrintOutsTest, GoRunsEachSelectedCollectionIntoItsOwnFolderAndSkipsTheScratchEntry) {
  const uint32_t game = AddGame().GetAutoNumber();
  // Stores what a run needs under the collection's name. Several setters take a pointer or a
  // modifiable argument, hence the named locals. The bare kSeason is the season's name, while
  // CTestPrintOuts::kSeason is the report number 300.
  const auto collection = [&](const std::string& name, const fs::path& folder) {
    CVxRegistry::IdArray ids = {CTestPrintOuts::kSeason};
    m_settings.PoSetRepIdArray(ids, name);
    std::string target = folder.string();
    fs::create_directories(folder);
    m_settings.PoSetTargetFolder(target, name);
    const uint32_t group = 1, rule = 6;
    m_settings.PoSetSelReportGroup(&group, name);
    m_settings.PoSetSelSeason(kSeason, name);
    m_settings.PoSetSelTeam(&m_home, name);
    m_settings.PoSetSelCompType(&rule, name);
    m_settings.PoSetSelCompIdArray({game}, name);
  };
  collection("First", m_root.Path() / "first");
  collection("Second", m_root.Path() / "second");
  // The settings above are stored per name, and this list of names is what makes the two
  // collections appear. It has to be written before RunDialog, which constructs the dialog.
  CVxRegistry::PoSetCollectionNamesIni({"First", "Second"});
  RunDialog(
      [&](CTestPrintOuts& dialog) {
        // Row 0 is the scratch entry, rows 1 and 2 are "First" and "Second".
        SelectRows(dialog, {0, 1, 2});
        // During the run only Abort acts: Escape does not close the dialog.
        bool onlyAbort = true;
        // DoReport calls this before it writes each report, so the checks happen in the middle of
        // the run. Button "2" is the one RunDialog closes the dialog with, and it has to be
        // disabled; "6091" is Abort. The &= keeps a failure from an earlier report.
        dialog.m_onReport = [&] {
          QTest::keyClick(&dialog, Qt::Key_Escape);
          onlyAbort &= dialog.isVisible() && !testing_support::FindControl<QPushButton>(dialog, "2")->isEnabled() &&
                       testing_support::FindControl<QPushButton>(dialog, "6091")->isEnabled();
        };
        Click(dialog, "1");
        dialog.m_onReport = nullptr;
        EXPECT_TRUE(onlyAbort);
        EXPECT_TRUE(dialog.isVisible());
        // Three entries were selected, but the scratch one is skipped, which leaves one report for
        // each stored collection.
        EXPECT_EQ(dialog.m_reports.size(), 2u);
        // The name is made of report, team and game. The game is 0 because a season report is not
        // an in-game report.
        EXPECT_TRUE(fs::exists(m_root.Path() / "first" / platform::Format("300_%u_0.html", m_home)));
        EXPECT_TRUE(fs::exists(m_root.Path() / "second" / platform::Format("300_%u_0.html", m_home)));
        EXPECT_EQ(testing_support::FindControl<QLabel>(dialog, "6411")->text().toStdString(), " ");

        // One stored collection: its tabs are saved into it before the run.
        SelectRows(dialog, {1});
        // Checks the in-game report, number 100, on the tabs only, without clicking Save. GO has
        // to store it itself, which turns "300" into "300,100".
        testing_support::FindControl<QListWidget>(dialog, "6084")->item(0)->setCheckState(Qt::Checked);
        Click(dialog, "1");
        EXPECT_EQ(AppProfile::GetString("PoCollections\\First", "Selected Report IDs", ""), "300,100");
        // Reports run in the stored order, so the last one is the in-game report, and its name
        // carries the real game number.
        EXPECT_EQ(dialog.m_reports.back(), platform::Format("100_%u_%u", m_home, game));
      },
      "DlgPrintOutsTest.Go");
  // One message for two runs: the second had no scratch entry selected.
  EXPECT_EQ(m_prompt->Texts(),
            std::vector<std::string>{
                "Can not have SCRATCH collection selected when generating multiple reports.\nSkipping SCRATCH "
                "collection."});
}

}  // namespace
