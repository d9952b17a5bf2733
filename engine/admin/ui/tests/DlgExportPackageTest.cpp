// The export package over the open game: its refusals, the game file and the
// XML file under the prefix, the formats offered, and the choices kept.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/admin/ui/DlgExportPackage.h"
#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/interchange/ImportExportFile.h"
#include "engine/interchange/ui/testing/TestCompetitionFormats.h"
#include "engine/liveoutputs/WebCastClients.h"
#include "engine/liveoutputs/testing/ScriptedWebCast.h"
#include "platform/settings/AppProfile.h"
#include "platform/text/Text.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

using Dlg = CTavrixDlgExportPackage;

// Each test opens a game with OpenGame, builds the dialog, calls OnInitDialog by hand and then
// works the controls through the helpers below. Messages collect in m_prompt, in order, and are
// compared as one list at the end.
class DlgExportPackageTest : public activecomp_testing::ActiveCompTest {
 protected:
  DlgExportPackageTest() {
    testing_support::TestApplication();
    // Points the profile at a file in the temporary folder, so the stored export choices start
    // empty and stay out of the user's own settings. The destructor clears the path again, because
    // it is shared by the whole process.
    platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
    m_app.SetFactoryPtr(std::make_shared<CTavrixTestCompetitionFactory>());
    m_component.Object().m_sXmlDoc = "<?xml version=\"1.0\"?>\n<sogame><venue home=\"H\"/></sogame>\n";
    // The closing slash lets the tests append a file name directly, as in m_folder + "PkgXml.xml".
    m_folder = m_exports.Path().string() + "/";
  }
  ~DlgExportPackageTest() override { platform::AppProfile::SetIniPath({}); }

  // A play-by-play game gets its play file before it is opened. The ASSERT leaves only this helper
  // when opening fails; the calling test runs on.
  void OpenGame(uint8_t entryMode) {
    const uint32_t compId = AddGame(CS_COMPLETE, entryMode).GetAutoNumber();
    if (entryMode == EM_PLAY_BY_PLAY) WritePbpFile(compId, 1);
    ASSERT_EQ(Game()->OpenComp(kSeason, compId, 1), 1);
  }
  static void Click(QWidget& dialog, int id) {
    QTest::mouseClick(dialog.findChild<QPushButton*>(QString::number(id)), Qt::LeftButton);
  }
  static void Check(QWidget& dialog, int id, bool on) {
    auto* box = dialog.findChild<QCheckBox*>(QString::number(id));
    // Clicks only when the state differs, so the call sets a state rather than toggling it. The
    // point near the left edge hits the box itself; the middle of a wide check box can lie outside
    // the part that reacts.
    if (box->isChecked() != on) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
  }
  static std::vector<std::string> Formats(QWidget& dialog) {
    auto* combo = dialog.findChild<QComboBox*>(QString::number(Dlg::IDC_FORMATS));
    std::vector<std::string> texts;
    for (int i = 0; i < combo->count(); ++i) texts.push_back(combo->itemText(i).toStdString());
    return texts;
  }
  static void ChooseFormat(QWidget& dialog, const char* text) {
    auto* combo = dialog.findChild<QComboBox*>(QString::number(Dlg::IDC_FORMATS));
    combo->setCurrentIndex(combo->findText(text));
  }
  void SetLocation(QWidget& dialog, const std::string& folder) {
    dialog.findChild<QLineEdit*>(QString::number(Dlg::IDC_LOCATION))->setText(QString::fromStdString(folder));
  }
  static void Retype(QWidget& dialog, const QString& prefix) {
    auto* edit = dialog.findChild<QLineEdit*>(QString::number(Dlg::IDC_PREFIX));
    // Clears and types with key events, so the edit sends the signals of a user's typing, which
    // setText would not do in full.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, prefix);
  }

  // The component is declared before the clients, so it exists when they are built and outlives
  // them when the fixture is destroyed.
  CScopedWebCastComponent m_component;
  std::optional<CTavrixWebCastClients> m_clients{std::in_place};
  testing_support::TempFolder m_exports;
  std::string m_folder;
};

// Each click on button 1 yields one message, so the eight clicks match the eight texts in order.
// Between clicks one or two choices change, which moves the dialog on to its next refusal.
TEST_F(DlgExportPackageTest, EachRefusalInTurnThenTheFilesUnderThePrefix) {
  OpenGame(EM_BOX_GAME_TOTALS);
  // A file named exactly like the prefix stands in the export folder before the export. Its text
  // must still be "mine" at the end, so checking the name may neither truncate nor remove it.
  testing_support::WriteFile(m_exports.Path() / "Pkg", "mine");
  m_prompt->Clear();
  Dlg dialog;
  dialog.OnInitDialog();
  dialog.show();
  EXPECT_EQ(Formats(dialog), std::vector<std::string>{"Tavrix (*.txt)"}) << "Tavrix Pbp only for play by play";
  Check(dialog, Dlg::IDC_REPORTS, true);
  Click(dialog, 1);
  Check(dialog, Dlg::IDC_REPORTS, false);
  // No format has been chosen yet, so turning on the game file alone leads to the refusal about
  // the file type.
  Check(dialog, Dlg::IDC_GAME_FILE, true);
  Click(dialog, 1);
  Check(dialog, Dlg::IDC_GAME_FILE, false);
  Click(dialog, 1);
  Check(dialog, Dlg::IDC_XML, true);
  Click(dialog, 1);
  // A folder that does not exist gives the message on the path and filename, while the empty
  // location before it had a message of its own.
  SetLocation(dialog, "/no/such/folder/");
  Click(dialog, 1);
  SetLocation(dialog, m_folder);
  // Two blanks count as no filename, although the edit is not empty.
  Retype(dialog, "  ");
  Click(dialog, 1);
  Retype(dialog, "Pkg");
  Click(dialog, 1);  // XML alone
  Check(dialog, Dlg::IDC_XML, false);
  Check(dialog, Dlg::IDC_GAME_FILE, true);
  ChooseFormat(dialog, "Tavrix (*.txt)");
  Click(dialog, 1);
  testing_support::SaveScreenshot(dialog, "DlgExportPackageTest.Exported");
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{
                                   "Please select at least one report to export.",
                                   "Please select a game file type to export.",
                                   "There must be at least one option enabled to export.",
                                   "Please select the location to export.",
                                   "Invalid path and filename combination.",
                                   "Please enter a filename.",
                                   "Successfully exported!",
                                   "Successfully exported!",
                               }));
  EXPECT_TRUE(fs::exists(m_folder + "PkgXml.xml"));
  CTavrixImportExportFile file;
  EXPECT_EQ(file.IsTavrixFile(m_folder + "PkgGameFile.txt"), kTavrixFileCompetition);
  EXPECT_EQ(testing_support::ReadFile(m_exports.Path() / "Pkg"), "mine") << "the name check leaves the file";
}

// The first dialog exports and thereby stores its choices; the second, built afterwards, must show
// them. The inner blocks destroy each dialog before the next step.
TEST_F(DlgExportPackageTest, TheChoicesComeBackAndAFileNotWrittenIsAFailure) {
  OpenGame(EM_PLAY_BY_PLAY);
  {
    Dlg dialog;
    dialog.OnInitDialog();
    EXPECT_EQ(Formats(dialog), (std::vector<std::string>{"Tavrix (*.txt)", "Tavrix Pbp (*.pbx)"}));
    Check(dialog, Dlg::IDC_GAME_FILE, true);
    ChooseFormat(dialog, "Tavrix (*.txt)");
    Check(dialog, Dlg::IDC_XML, true);
    SetLocation(dialog, m_folder);
    Retype(dialog, "Game1");
    Click(dialog, 1);
  }
  {
    Dlg dialog;
    dialog.OnInitDialog();
    EXPECT_TRUE(dialog.findChild<QCheckBox*>(QString::number(Dlg::IDC_GAME_FILE))->isChecked());
    EXPECT_TRUE(dialog.findChild<QComboBox*>(QString::number(Dlg::IDC_FORMATS))->isEnabled());
    EXPECT_EQ(dialog.findChild<QComboBox*>(QString::number(Dlg::IDC_FORMATS))->currentText(), "Tavrix (*.txt)");
    EXPECT_TRUE(dialog.findChild<QCheckBox*>(QString::number(Dlg::IDC_XML))->isChecked());
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QString::number(Dlg::IDC_LOCATION))->text().toStdString(), m_folder);
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QString::number(Dlg::IDC_PREFIX))->text(), "Game1");
    Check(dialog, Dlg::IDC_XML, false);
    // The second export asks for the other format and fails. The message names the whole path,
    // made of folder, prefix, "GameFile" and the extension of the chosen format:
    // Game1GameFile.pbx.
    ChooseFormat(dialog, "Tavrix Pbp (*.pbx)");
    Click(dialog, 1);
  }
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{"Successfully exported!",
                                                         "Export File FAILED!!!\n" + m_folder + "Game1GameFile.pbx"}));
  // The registry keeps the format's name without its file pattern. It still holds "Tavrix" from
  // the first dialog, though the second had "Tavrix Pbp" chosen when it failed.
  std::string format;
  CVxRegistry().GetExportPackageSelectedFileFormat(format);
  EXPECT_EQ(format, "Tavrix") << "a failed export stores nothing";
}

// A prefix names files in the chosen folder: one that leads out of it, or
// into a folder of its own, is refused and nothing is written anywhere.
TEST_F(DlgExportPackageTest, APrefixThatLeavesTheFolderIsRefused) {
  OpenGame(EM_BOX_GAME_TOTALS);
  // The folder exists, so the refusal of "sub/inner_" cannot come from a missing directory.
  fs::create_directories(m_exports.Path() / "sub");
  // Two dots in a row are refused even inside a plain name such as "a..b", and so are both kinds
  // of slash. A single dot is accepted, as in "Game.1_".
  const struct {
    const char* prefix;
    bool exported;
  } cases[] = {
      {"../../escaped_", false}, {"../escaped_", false}, {"..", false},       {"sub/inner_", false},
      {"sub\\inner_", false},    {"/tmp/escaped_", false}, {"a..b", false},   {"Game.1_", true},
      {"Fall 2026 ", true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.prefix);
    m_prompt->Clear();
    Dlg dialog;
    dialog.OnInitDialog();
    // A successful case stores its choices and the next dialog starts with them, so every pass
    // sets all three boxes instead of relying on defaults.
    Check(dialog, Dlg::IDC_REPORTS, false);
    Check(dialog, Dlg::IDC_GAME_FILE, false);
    Check(dialog, Dlg::IDC_XML, true);
    SetLocation(dialog, m_folder);
    Retype(dialog, test.prefix);
    Click(dialog, 1);
    // The dialog trims the prefix, so "Fall 2026 " gives "Fall 2026Xml.xml". For a refused prefix
    // this is the joined path where a plain concatenation would have written.
    const std::string written = m_folder + platform::Trim(test.prefix) + "Xml.xml";
    EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{test.exported ? "Successfully exported!"
                                                                        : "Invalid path and filename combination."});
    EXPECT_EQ(fs::exists(written), test.exported) << written;
  }
}

}  // namespace
