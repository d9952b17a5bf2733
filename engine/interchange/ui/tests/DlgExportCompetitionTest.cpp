// Export Competition: the export file's name and folder, the lists it opens
// with, and an export through its formats, driven by clicks.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/database/factory/EngineRecordFactory.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/files/Trash.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/ui/FolderDialog.h"
#include "engine/interchange/ImportExportFile.h"
#include "engine/interchange/ui/testing/TestCompetitionFormats.h"
#include "engine/interchange/testing/InterchangeSeason.h"
#include "engine/interchange/ui/DlgExportCompetition.h"
#include "platform/settings/AppProfile.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

using interchange_testing::kGameId;
using interchange_testing::kOtherGameId;
using testing_support::OnNextModal;

// A game of 9 March 2012, or without a date.
CTavrixDBCompRec Game(uint32_t id, bool dated, uint8_t entryMode = 0) {
  CTavrixDBCompRec game;
  game.SetAutoNumber(id);
  platform::COleDateTime date(2012, 3, 9, 0, 0, 0);
  // With the null status the file name gets -1 for month, day and year, the year padded to four
  // characters: "-1", "-1", "-001".
  if (!dated) date.SetStatus(platform::COleDateTime::null);
  game.SetDate(date);
  game.SetEntryMode(entryMode);
  return game;
}

// The women flag becomes the letter after the team code in the file name: 1 gives W, 0 gives M.
CTavrixDBTeamRec Team(const std::string& code, int women) {
  CTavrixDBTeamRec team;
  team.m_sTeamCode = code;
  team.m_bGender = women;
  return team;
}

// A name is sport code, month, day, year, team code, W or M, and game number, then the extension:
// SO 03 09 2012 RIV W 123 .txt. Spaces, dots and slashes drop out of the team code, so " ../R I/V
// " becomes RIV. A code with nothing left becomes x, and so does a missing team, which also counts
// as M.
TEST(ExportCompetitionNameTest, TheNameCarriesSportDateTeamAndGame) {
  const CTavrixDBTeamRec riv = Team("RIV", 1), blank = Team("  ", 0), dotted = Team(" ../R I/V ", 0),
                         slashes = Team("///", 1);
  // The first three rows differ in flag, entry mode and extension. The first format gives .txt
  // with an empty extension; for "pbx", entry mode 10 keeps the .txt and appends .pbx, while mode
  // 2 has .pbx alone.
  const struct {
    CTavrixDBCompRec game;
    const CTavrixDBTeamRec* team;
    bool first;
    const char* extension;
    const char* name;
  } cases[] = {
      {Game(123, true), &riv, true, "", "SO03092012RIVW123.txt"},
      {Game(123, true, 10), &riv, false, "pbx", "SO03092012RIVW123.txt.pbx"},
      {Game(123, true, 2), &riv, false, "pbx", "SO03092012RIVW123.pbx"},
      {Game(123, true), &riv, false, "xml", "SO03092012RIVW123.xml"},
      {Game(5, false), &riv, true, "", "SO-1-1-001RIVW5.txt"},
      {Game(7, true), &blank, true, "", "SO03092012xM7.txt"},
      {Game(7, true), nullptr, true, "", "SO03092012xM7.txt"},
      {Game(7, true), &dotted, true, "", "SO03092012RIVM7.txt"},
      {Game(7, true), &slashes, true, "", "SO03092012xW7.txt"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CTavrixExportCompetition::BuildFileName("SO", c.game, c.team, c.first, c.extension), c.name) << c.name;
}

TEST(ExportCompetitionNameTest, AGameIsHomeOrAwayByItsLocation) {
  CTavrixDBCompRec game = Game(1, true);
  game.SetHomeTMID(4);
  game.SetVisitorTMID(9);
  // Team 4 is stored as home and team 9 as visitor. Location 0 keeps those roles, 2 swaps them so
  // that team 9 counts as home, and 1 makes the game neutral, neither home nor away.
  const struct {
    int32_t location;
    uint32_t team;
    bool home, away, neutral;
  } cases[] = {{0, 4, true, false, false}, {0, 9, false, true, false}, {2, 9, true, false, false},
               {2, 4, false, true, false}, {1, 4, false, false, true}};
  for (const auto& c : cases) {
    game.SetLocation(c.location);
    EXPECT_EQ(CTavrixExportCompetition::FilterSelects(CTavrixExportCompetition::kHome, game, c.team), c.home);
    EXPECT_EQ(CTavrixExportCompetition::FilterSelects(CTavrixExportCompetition::kAway, game, c.team), c.away);
    EXPECT_EQ(CTavrixExportCompetition::FilterSelects(CTavrixExportCompetition::kNeutral, game, c.team), c.neutral);
  }
}

// Adds to the season fixture an application with the test formats, an ini file below the fixture's
// root and a temporary export folder, so that the dialog's settings and files stay inside the
// test.
class DlgExportCompetitionTest : public interchange_testing::InterchangeSeasonTest {
 protected:
  DlgExportCompetitionTest() : m_app(GTavrixNameGenerator::GetAppName()) {
    testing_support::TestApplication();
    platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
    GTavrixNameGenerator::SetSportCode("SO");
    m_app.SetFactoryPtr(std::make_shared<CTavrixTestCompetitionFactory>());
    m_appInstalled = GTavrixAppClient::Install(&m_app);
    fs::create_directories(m_exports.Path() / "chosen");
    // The folder is stored without a trailing separator; the first test checks that the path shown
    // still has exactly one.
    std::string folder = m_exports.Path().string();
    CVxRegistry().SetExportCompFolder(folder);
    CVxRegistry().SetLastOpenSeason(interchange_testing::kSeason);
    // Drops whatever setup prompted, because the tests compare the whole list of texts.
    m_prompt->Clear();
  }
  // An empty path ends the use of this test's ini file, which lies in a folder of the fixture.
  ~DlgExportCompetitionTest() override { platform::AppProfile::SetIniPath({}); }

  // Opens the dialog as the frame does and runs `action` on it.
  void Run(const std::function<void(QWidget*)>& action) {
    // The action must be queued before DoModal, which does not return until the dialog closes. The
    // action therefore has to close the dialog itself, here by a click on "1" as its last step.
    OnNextModal(action);
    // Neither a season nor a team is passed, so what the dialog opens with is its own choice.
    CTavrixDlgExportCompetition dialog(nullptr, {}, TTmID());
    dialog.DoModal();
  }
  static std::vector<std::string> Texts(const QComboBox* combo) {
    std::vector<std::string> texts;
    for (int i = 0; i < combo->count(); ++i) texts.push_back(combo->itemText(i).toStdString());
    return texts;
  }
  // Label 6196 shows the full path the export would write.
  static std::string Path(QWidget* dialog) { return dialog->findChild<QLabel*>("6196")->text().toStdString(); }
  static void Click(QWidget* dialog, const char* id) {
    QTest::mouseClick(dialog->findChild<QPushButton*>(id), Qt::LeftButton);
  }
  static void ChooseFormat(QWidget* dialog, const char* text) {
    auto* formats = dialog->findChild<QComboBox*>("6265");
    // QComboBox emits activated for a user's choice but not for setCurrentIndex, so the signal is
    // sent by hand; without it a dialog listening for the user's pick would not notice the new
    // format.
    formats->setCurrentIndex(formats->findText(text));
    emit formats->activated(formats->currentIndex());
  }

  CTavrixDBEngineRecordFactory m_records;
  CTavrixApp m_app;
  // Declared after m_app and so destroyed before it: the registration ends while the application
  // it was made from still exists.
  GTavrixAppClient::Registration m_appInstalled;
  testing_support::TempFolder m_exports;
};

TEST_F(DlgExportCompetitionTest, OpensOnTheLatestGameAndExportsItInTheChosenFormat) {
  const std::string folder = m_exports.Path().string() + "/";
  // Game 18 of 12 September 2012, team code EF01, men: SO 09122012 EF01 M 18.
  const std::string native = folder + "SO09122012EF01M18.txt";
  Run([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Export Competition");
    // The entries are sorted by name, not in the factory's order, which begins with Tavrix.
    EXPECT_EQ(Texts(dialog->findChild<QComboBox*>("6265")),
              (std::vector<std::string>{"MaxPreps (*.txt)", "SC XML (*.xml)", "Tavrix (*.txt)", "Tavrix Pbp (*.pbx)"}));
    EXPECT_EQ(dialog->findChild<QComboBox*>("6184")->currentText(), "Interchange");
    EXPECT_EQ(dialog->findChild<QComboBox*>("6185")->currentText(), "Eastfield");
    auto* games = dialog->findChild<QListWidget*>("6186");
    ASSERT_EQ(games->count(), 2);
    ASSERT_EQ(games->selectedItems().size(), 1);
    EXPECT_EQ(games->selectedItems().front()->data(Qt::UserRole).toUInt(), kOtherGameId) << "the latest game";
    EXPECT_EQ(Path(dialog), native) << "one separator after the folder";
    testing_support::SaveScreenshot(*dialog, "DlgExportCompetitionTest.Opened");

    // Another format changes just the extension; the game's part of the name stays.
    ChooseFormat(dialog, "Tavrix Pbp (*.pbx)");
    EXPECT_EQ(Path(dialog), folder + "SO09122012EF01M18.pbx");
    ChooseFormat(dialog, "Tavrix (*.txt)");
    // The first row is the earlier game, 17 of 5 September. The click goes to the viewport because
    // visualItemRect answers in viewport coordinates.
    QTest::mouseClick(games->viewport(), Qt::LeftButton, {}, games->visualItemRect(games->item(0)).center());
    EXPECT_EQ(Path(dialog), folder + "SO09052012EF01M17.txt");
    // Button 6194 exports and leaves the dialog open; "1" closes it.
    Click(dialog, "6194");
    Click(dialog, "1");
  });
  const std::string written = folder + "SO09052012EF01M17.txt";
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Successfully Exported File!\n" + written});
  CTavrixImportExportFile file;
  // Reading the file back shows that a native competition file was written, not merely that
  // success was reported.
  EXPECT_EQ(file.IsTavrixFile(written), kTavrixFileCompetition);
}

TEST_F(DlgExportCompetitionTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
  const std::string target = m_exports.Path().string() + "/SO09122012EF01M18.txt";
  testing_support::WriteFile(target, "older");
  // The answer has to be in place before the click, since the question is asked and answered
  // within it.
  m_prompt->Answer(platform::IDNO);
  Run([&](QWidget* dialog) {
    Click(dialog, "6194");
    // Checked between the two clicks, because the second one replaces the file.
    EXPECT_EQ(testing_support::ReadFile(target), "older") << "No leaves it";
    m_prompt->Answer(platform::IDYES);
    Click(dialog, "6194");
    ChooseFormat(dialog, "SC XML (*.xml)");
    Click(dialog, "6194");
    Click(dialog, "1");
  });
  const std::string question = "Export File already exists!!!\nOverwrite current file?";
  // The first two clicks each ask, and just the second goes on to export. The third asks nothing,
  // as no .xml file of that name exists, and its format fails.
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{question, question, "Successfully Exported File!\n" + target,
                                                         "Export File FAILED!!!"}));
  CTavrixImportExportFile file;
  EXPECT_EQ(file.IsTavrixFile(target), kTavrixFileCompetition);
  const fs::path trashed = CTavrixTrash::GetTrashFolder() / "files" / "SO09122012EF01M18.txt";
  EXPECT_EQ(testing_support::ReadFile(trashed), "older") << "the older file went to the trash";
}

TEST_F(DlgExportCompetitionTest, TheDirectoryButtonStoresTheFolderChosen) {
  const std::string chosen = (m_exports.Path() / "chosen").string();
  std::string shown;
  Run([&](QWidget* dialog) {
    // Queued before the click on 6195, which opens the folder dialog and returns once that is
    // closed. This inner action runs while the outer dialog is still open.
    OnNextModal([&](QWidget* folders) {
      EXPECT_EQ(folders->windowTitle(), "Export file to...");
      // The cast relies on the next modal window being a CFolderDialog.
      static_cast<CFolderDialog*>(folders)->SetSelection(chosen);
      testing_support::SaveScreenshot(*folders, "DlgExportCompetitionTest.Directory");
      QTest::mouseClick(folders->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    });
    Click(dialog, "6195");
    // Copied while the dialog exists; after Run returns there is no label left to read.
    shown = Path(dialog);
    Click(dialog, "1");
  });
  std::string stored;
  CVxRegistry().GetExportCompFolder(stored);
  // The chosen folder is stored with a trailing separator, though it was selected without one.
  EXPECT_EQ(stored, chosen + "/");
  EXPECT_EQ(shown, chosen + "/SO09122012EF01M18.txt");
}

}  // namespace
