/*
 * Checks the season XML import from its refusals to the files it sets aside. The first test calls
 * the check function directly; the others drive the dialog with keys and clicks over two seasons
 * on disk. An application double records each import call and either succeeds or passes the call
 * on to the real engine. After a success the paths are stored with the season and both files are
 * renamed to .bak; after a failure neither happens.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <fstream>

#include "engine/admin/ui/DlgImportSeasonXML.h"
#include "engine/admin/ui/SeasonXmlImportChecks.h"
#include "engine/database/lists/SeasonConfig.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/seasondb/testing/SeasonFixture.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/shell/frame/testing/FrameDoubles.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

namespace fs = std::filesystem;

constexpr char kFall[] = "Fall";
constexpr char kSpring[] = "Spring";

// An application whose season XML import records its call and, when asked,
// succeeds; otherwise it answers as the engine's own.
class CImportingApp : public CTavrixApp {
 public:
  CImportingApp() : CTavrixApp("Tavrix Soccer") {}
  int ImportSeasonFilesXML(const std::string& home, const std::string& guest, const std::string& season,
                           int type) override {
    m_calls.push_back(home + "|" + guest + "|" + season + "|" + std::to_string(type));
    // The call is recorded in both cases, so a test can tell an import that failed from one that
    // was never asked for.
    return m_bImports ? 1 : CTavrixApp::ImportSeasonFilesXML(home, guest, season, type);
  }
  // Keeps the type for the test; it starts at -1, so a value of 1 proves that the dialog made the
  // call.
  void SetGameSeasonStatsType(int type) override { m_nType = type; }
  bool m_bImports = false;
  std::vector<std::string> m_calls;
  int m_nType = -1;
};

// Two seasons, "Fall" the last opened, and two season files.
class DlgImportSeasonXMLTest : public dbcore_testing::SeasonFixture {
 protected:
  DlgImportSeasonXMLTest() {
    testing_support::TestApplication();
    MakeSeason(kFall);
    MakeSeason(kSpring);
    // Makes Fall the season that the dialog selects when it opens.
    m_profile.Store("Preferences", "Last Open Season", kFall);
    std::ofstream(m_home) << "<bsgame/>";
    std::ofstream(m_guest) << "<bsgame/>";
  }

  template <typename Control>
  static Control* Find(const QWidget& dialog, int id) {
    // A missing control is reported with its id, but the null pointer is still returned.
    auto* control = dialog.findChild<Control*>(QString::number(id));
    EXPECT_NE(control, nullptr) << id;
    return control;
  }
  // Works through key events after clearing the edit, so the dialog sees typing as it would from a
  // user, and a path filled in earlier is replaced rather than extended.
  static void Type(const QWidget& dialog, int id, const std::string& text) {
    auto* edit = Find<QLineEdit>(dialog, id);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, QString::fromStdString(text));
  }
  static void Click(const QWidget& dialog, int id) { QTest::mouseClick(Find<QPushButton>(dialog, id), Qt::LeftButton); }

  CImportingApp m_app;  // before the seasons: it names the data folder
  frame_testing::ScopedProfile m_profile{m_root.Path()};
  const std::string m_home = (m_root.Path() / "home.xml").string();
  const std::string m_guest = (m_root.Path() / "guest.xml").string();
};

TEST_F(DlgImportSeasonXMLTest, RefusalsComeInTheirOrder) {
  const std::string missing = (m_root.Path() / "missing.xml").string();
  struct SCase {
    std::string m_sSeason, m_sHome, m_sGuest, m_sMessage;
  };
  // The order shows where two reasons apply. The same missing path given twice is refused for
  // being the same, not for being missing, and one file alone, home or guest, is enough.
  const SCase cases[] = {
      {"", "", "", "You must select a season to import the file into."},
      {kFall, "", "", "You must select a home or guest xml season file to import."},
      {kFall, m_home, m_home, "You must select different files for home and vistor."},
      {kFall, missing, missing, "You must select different files for home and vistor."},
      {kFall, missing, m_guest, "Home file not found"},
      {kFall, m_home, missing, "Guest file not found"},
      {kFall, "", m_guest, ""},
      {kFall, m_home, "", ""},
  };
  for (const SCase& c : cases)
    EXPECT_EQ(CheckSeasonXmlImport(c.m_sSeason, c.m_sHome, c.m_sGuest), c.m_sMessage) << c.m_sHome << c.m_sGuest;
}

// The engine's own import always fails: nothing is stored or renamed.
TEST_F(DlgImportSeasonXMLTest, TheEnginesImportFailsAndKeepsEverything) {
  CTavrixDlgImportSeasonXML dialog;
  EXPECT_EQ(Find<QComboBox>(dialog, CTavrixDlgImportSeasonXML::kSeasons)->currentText(), kFall);
  EXPECT_TRUE(Find<QRadioButton>(dialog, CTavrixDlgImportSeasonXML::kTournamentGame)->isChecked());
  Type(dialog, CTavrixDlgImportSeasonXML::kHomeFile, m_home);
  Click(dialog, platform::IDOK);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Import Season XML Files FAILED!!!"});
  // The import was really asked for, so the message above comes from its failure and not from one
  // of the checks before it.
  EXPECT_EQ(m_app.m_calls.size(), 1u);
  // The typed path is not stored, so the next dialog would not offer a file that failed.
  EXPECT_EQ(GetMLBSeasonHomeFile(kFall), "");
  EXPECT_TRUE(fs::exists(m_home));
}

TEST_F(DlgImportSeasonXMLTest, ASuccessfulImportKeepsThePathsAndSetsTheFilesAside) {
  m_app.m_bImports = true;
  // Only Spring has a stored path, so its appearance in the edit shows that choosing a season
  // loads that season's own paths.
  SetMLBSeasonHomeFile("/stored/home.xml", kSpring);
  // A backup with this name already exists, and the rename has to replace it.
  std::ofstream(m_home + ".bak") << "an earlier import";
  CTavrixDlgImportSeasonXML dialog;
  auto* seasons = Find<QComboBox>(dialog, CTavrixDlgImportSeasonXML::kSeasons);
  ASSERT_EQ(seasons->currentText(), kFall);
  // Moves down with the keyboard until the season shows. The season must lie below the current one
  // in the list, as Spring does below Fall, or the loop does not end.
  const auto choose = [&](const char* season) {
    seasons->setFocus();
    while (seasons->currentText() != season) QTest::keyClick(seasons, Qt::Key_Down);
  };
  choose(kSpring);
  // Choosing a season in the list also opens its database.
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), kSpring);
  EXPECT_EQ(Find<QLineEdit>(dialog, CTavrixDlgImportSeasonXML::kHomeFile)->text().toStdString(), "/stored/home.xml");
  Type(dialog, CTavrixDlgImportSeasonXML::kHomeFile, m_home);
  // The same season chosen again keeps what was typed.
  QMetaObject::invokeMethod(seasons, "activated", Q_ARG(int, seasons->currentIndex()));
  EXPECT_EQ(Find<QLineEdit>(dialog, CTavrixDlgImportSeasonXML::kHomeFile)->text().toStdString(), m_home);

  // Stands in for the system's file dialog: it checks the filter and extension, changes the
  // current directory and returns the guest path. It captures the test's variables by reference,
  // so the previous dialog is put back right after use.
  const auto previous =
      platform::InstallFileDialog([&](const platform::SFileDialog& asked) -> std::optional<std::string> {
        EXPECT_EQ(asked.m_sFilter, "XML Files (*.xml)|*.xml|All Files|*.*||");
        EXPECT_EQ(asked.m_sDefaultExt, "xml");
        fs::current_path(m_root.Path());  // the user browsed elsewhere
        return m_guest;
      });
  const fs::path folder = fs::current_path();
  Click(dialog, CTavrixDlgImportSeasonXML::kBrowseGuest);
  platform::InstallFileDialog(previous);
  // The browse button must restore the working directory that the file dialog changed.
  EXPECT_EQ(fs::current_path(), folder);
  Find<QRadioButton>(dialog, CTavrixDlgImportSeasonXML::kDefaultGame)->click();
  testing_support::SaveScreenshot(dialog, "DlgImportSeasonXMLTest.ASuccessfulImportKeepsThePathsAndSetsTheFilesAside");
  Click(dialog, platform::IDOK);

  // The last number is the game type: the default game chosen above gives 1, and the same number
  // goes to the application as the statistics type.
  EXPECT_EQ(m_app.m_calls, std::vector<std::string>{m_home + "|" + m_guest + "|Spring|1"});
  EXPECT_EQ(m_app.m_nType, 1);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Import Season XML Files SUCCESSFUL!!!"});
  EXPECT_EQ(GetMLBSeasonHomeFile(kSpring), m_home);
  EXPECT_EQ(GetMLBSeasonVisitorFile(kSpring), m_guest);
  EXPECT_FALSE(fs::exists(m_home));
  EXPECT_FALSE(fs::exists(m_guest));
  // The backup now holds the text of the imported file and no longer "an earlier import".
  std::ifstream kept(m_home + ".bak");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "<bsgame/>");
  EXPECT_TRUE(fs::exists(m_guest + ".bak"));
}

}  // namespace
