// The team editor's roster formats: the format box, Export and Import
// through the definitions of the program folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QComboBox>
#include <QPushButton>

#include "engine/admin/teams/ui/DlgTeamCfg.h"
#include "engine/admin/teams/ui/tests/AdminDialogFixture.h"
#include "engine/interchange/formats/testing/RosterDefinitions.h"
#include "engine/interchange/formats/testing/ScriptedFormatChooser.h"
#include "engine/interchange/testing/ScriptedImportChooser.h"
#include "platform/ui/FileDialog.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ChooseComboEntry;
using admin_ui_testing::ClickRow;
using admin_ui_testing::Find;
using admin_ui_testing::RowOf;
using Dlg = CTavrixDlgTeamCfg;

// Replaces the file dialog with one that records each request and returns m_answer, so Export and
// Import run without a user. Tests set m_answer before the click and look in m_asked at what the
// editor requested.
class DlgTeamCfgFormatsTest : public admin_ui_testing::AdminDialogTest {
 protected:
  DlgTeamCfgFormatsTest() : m_hawks(AddTeam("HAWK")) {
    AddPlayer(m_hawks.m_ulTmID, "12", "Smith", "Ann");
    // The definition must be in the working folder before a dialog is opened, as the format box is
    // filled from the definitions found there.
    WriteDefinition("separated.ffr", roster_definitions::kSeparatedDefinition);
    m_previous = platform::InstallFileDialog([this](const platform::SFileDialog& request) {
      m_asked.push_back(request);
      // The answer is read at each call, so a test can change it between two clicks.
      return m_answer;
    });
    // Drops whatever the setup prompted, so the tests can compare the whole list of texts.
    m_prompt->Clear();
  }
  // The installed function holds a pointer to this fixture, so the former one has to be put back
  // before the fixture is gone.
  ~DlgTeamCfgFormatsTest() override { platform::InstallFileDialog(m_previous); }

  static void WriteDefinition(const std::string& name, const std::string& text) {
    // Binary mode keeps the line ends as given, and the temporary stream closes the file at the
    // end of the statement, before anything reads it.
    std::ofstream(fs::current_path() / name, std::ios::binary) << text;
  }
  static void Open(Dlg& dialog) {
    dialog.OnInitDialog();
    dialog.show();
  }
  static void Click(QWidget& dialog, int id) { QTest::mouseClick(Find<QPushButton>(dialog, id), Qt::LeftButton); }
  static std::vector<QString> FormatNames(Dlg& dialog) {
    std::vector<QString> names;
    auto* box = Find<QComboBox>(dialog, Dlg::kFormats);
    for (int row = 0; row < box->count(); ++row) names.push_back(box->itemText(row));
    return names;
  }
  std::string RosterFile(const std::string& name, const std::string& text) const {
    const fs::path path = m_root.Path() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }

  CTavrixDBTeamRec m_hawks;
  std::vector<platform::SFileDialog> m_asked;
  std::optional<std::string> m_answer;
  platform::FileDialogRunner m_previous;
};

TEST_F(DlgTeamCfgFormatsTest, ExportWritesTheChosenDefinitionsLayout) {
  Dlg dialog(nullptr, kSeason, TTmID(m_hawks.m_ulTmID));
  Open(dialog);
  // The built-in format comes first, then the definitions by name.
  EXPECT_EQ(FormatNames(dialog), (std::vector<QString>{"Tavrix", "Separated"}));
  ChooseComboEntry(Find<QComboBox>(dialog, Dlg::kFormats), "Separated");
  testing_support::SaveScreenshot(dialog, "DlgTeamCfgFormatsTest.ExportWritesTheChosenDefinitionsLayout");
  m_answer = (m_root.Path() / "hawks.csv").string();
  Click(dialog, Dlg::kExport);
  ASSERT_EQ(m_asked.size(), 1u);
  EXPECT_FALSE(m_asked[0].m_bOpen);
  EXPECT_EQ(m_asked[0].m_sDefaultExt, "csv");
  // Only the start and the last letter of the proposed name are checked; what lies between is left
  // open.
  EXPECT_EQ(m_asked[0].m_sFileName.substr(0, 4), "HAWK");
  EXPECT_EQ(m_asked[0].m_sFileName.back(), 'M');
  EXPECT_EQ(m_asked[0].m_sFilter, "Roster Files (*.csv)|*.csv|All Files (*.*)|*.*||");
  std::ifstream written(*m_answer, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
  // Each row has five fields, each ended by a bar. Row 12 is the jersey, "Ann Smith", an empty
  // position, then a blank each for year and hometown. The team totals form a row of their own.
  EXPECT_EQ(text, "TM|Team Totals|| | |\r\n12|Ann Smith|| | |\r\n") << "a position not in the value table is empty";
  EXPECT_TRUE(m_prompt->Texts().empty());

  // The folder does not exist, so the file cannot be opened. The successful export before it
  // prompted nothing, so the three texts all belong to this failure.
  m_answer = (m_root.Path() / "no folder" / "hawks.csv").string();
  Click(dialog, Dlg::kExport);
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{"Export Error: File could not be opened!",
                                                         "Error in WriteFile: Section 1", "Export Failed"}));
}

TEST_F(DlgTeamCfgFormatsTest, ImportThroughTheOneDefinitionAsksTheTeam) {
  CTavrixScriptedImportChooser chooser;
  // The answers are used in order: the first question is settled with the existing team, the
  // second by adding a player.
  chooser.Answer(eResolveImportSelect, m_hawks.m_ulTmID);
  chooser.Answer(eResolveImportAddNew);
  // Two players follow each other without a line break. Every fifth bar ends a player: 7 to Huron
  // is the first, 12 to Pierre the second.
  m_answer = RosterFile("hawks.csv", "7|Bea Birch|Keeper|SO|Huron|12|Ann Smith|Forward|SR|Pierre|");
  Dlg dialog(nullptr, kSeason);
  Open(dialog);
  Click(dialog, Dlg::kImport);
  ASSERT_EQ(m_asked.size(), 1u);
  EXPECT_EQ(m_asked[0].m_sFilter,
            "Tavrix Roster Files (*.ros)|*.ros|Separated Roster Files (*.csv)|*.csv|"
            "All Roster Files (*.ros; *.csv; )|*.ros; *.csv; |All Files (*.*)|*.*||");
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Team Successfully Imported!"});
  // Jersey 7 is new to the team and raises a question; jersey 12, Ann Smith, is already there from
  // the fixture and raises none.
  ASSERT_EQ(chooser.m_calls.size(), 2u) << "the team and the one-digit jersey";
  EXPECT_EQ(chooser.m_calls[0].m_sItem, "hawks.csv\nhawks.csv\nhawk");
  // The definition's value table turns "Keeper" into GK; joined with the year SO this reads GKSO.
  EXPECT_EQ(QueryOne("SELECT POSITION || YEAR FROM ROSTERS WHERE LASTNAME = 'Birch'"), "GKSO");
  EXPECT_GE(RowOf(Find<QListWidget>(dialog, Dlg::kTeamList), "HAWK City"), 0);
  testing_support::SaveScreenshot(dialog, "DlgTeamCfgFormatsTest.ImportThroughTheOneDefinitionAsksTheTeam");
}

TEST_F(DlgTeamCfgFormatsTest, ThreeFormatsAskWhichOneAndTheBuiltInAloneFails) {
  WriteDefinition("fixed.ffr", roster_definitions::kFixedDefinition);
  CTavrixScriptedImportChooser teams;
  CTavrixScriptedFormatChooser formats;
  // The first import uses up the cancellation, the second the answer 0, so both outcomes are
  // tested on one dialog and one file.
  formats.Answer(ITavrixFormatChooser::kCancelled);
  formats.Answer(0);  // "Fixed", the first after the built-in format in name order
  teams.Answer(eResolveImportSelect, m_hawks.m_ulTmID);
  teams.Answer(eResolveImportAddNew);
  // The row is laid out by width: 4 characters for jersey and dash, 24 for the name (7 and 17
  // blanks), 4 for the year, 20 for the hometown (6 and 14 blanks), 52 in all.
  m_answer = RosterFile("hawks.csv", "40 -" + std::string("Cy Cole") + std::string(17, ' ') + "  SR" + "Pierre" +
                                         std::string(14, ' '));
  Dlg dialog(nullptr, kSeason);
  Open(dialog);
  EXPECT_EQ(FormatNames(dialog), (std::vector<QString>{"Tavrix", "Fixed", "Separated"}));
  Click(dialog, Dlg::kImport);
  EXPECT_TRUE(m_prompt->Texts().empty()) << "a cancelled choice ends the import silently";
  ASSERT_EQ(formats.m_aOffered.size(), 1u);
  EXPECT_EQ(formats.m_aOffered[0].m_aNames, (platform::StringArray{"Fixed", "Separated"}));
  // The preselection counts within the offered names, without the built-in format, so 1 means
  // "Separated". The extension only suggests it: the answer 0 still reads the file as "Fixed".
  EXPECT_EQ(formats.m_aOffered[0].m_nPreselected, 1) << "the extension csv is the separated format's";
  Click(dialog, Dlg::kImport);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Team Successfully Imported!"});
  EXPECT_EQ(QueryOne("SELECT YEAR || HOMETOWN FROM ROSTERS WHERE LASTNAME = 'Cole'"), "SRPierre");

  // With both definitions removed, a newly opened dialog has just the built-in format left. The
  // earlier dialog is not reused, since its format box was filled before.
  fs::remove(fs::current_path() / "fixed.ffr");
  fs::remove(fs::current_path() / "separated.ffr");
  m_prompt->Clear();
  Dlg alone(nullptr, kSeason);
  Open(alone);
  EXPECT_EQ(FormatNames(alone), std::vector<QString>{"Tavrix"});
  Click(alone, Dlg::kImport);
  // m_answer still names the fixed-width file, which the built-in format cannot read, so the
  // import reports a failure.
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Team Import FAILED!!!"}) << "a file that is not native";
}

}  // namespace
