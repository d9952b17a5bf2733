/*
 * Checks the season-to-date export dialog: the file name it builds from the chosen season, team or
 * conference and format, and the call it then makes on the application. The fixture prepares two
 * seasons and a registry that names the last open season and the export folder, so a new dialog
 * starts with a complete choice. The tests click the controls, read the path label, and compare
 * the recorded calls at the end. An application double takes the exports, so no real export file
 * is built.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "engine/admin/ui/DlgExportSeasonToDate.h"
#include "engine/admin/ui/tests/FindWidget.h"
#include "engine/database/conferences/Conference.h"
#include "engine/database/seasondb/testing/SeasonFixture.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/settings/AppProfile.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace {

using admin_ui_testing::Click;
using admin_ui_testing::Find;
using testing_support::SaveScreenshot;
using Texts = std::vector<std::string>;

// Records the exports the dialog asks for and writes each file.
class CExportingApp : public CTavrixApp {
 public:
  CExportingApp() : CTavrixApp("Tavrix Soccer") {}
  // Records path, team id, format and the quiet flag as one line of text. It also creates the
  // file, so the test can look for it on disk afterwards.
  int ExportTavrixTeamSeasonToDateFile(const std::filesystem::path& path, TTmID team, int format, int quiet) override {
    m_calls.push_back(platform::Format("team %s %u %d %d", path.c_str(), team.GetValue(), format, quiet));
    testing_support::WriteFile(path, "team");
    return 1;
  }
  // Records the call and reports success without creating a file.
  int ExportTavrixConfSeasonToDateFile(const std::filesystem::path& path, uint32_t id, int format) override {
    m_calls.push_back(platform::Format("conference %s %u %d", path.c_str(), id, format));
    return 1;
  }
  Texts m_calls;
};

// "Spring" the last open season, with a coded team, a team without a code
// and a conference; "Fall" without teams.
class DlgExportSeasonToDateTest : public dbcore_testing::SeasonFixture {
 protected:
  DlgExportSeasonToDateTest() {
    testing_support::TestApplication();
    // The registry values set further down go to this file in the temporary folder; the destructor
    // resets the path for later tests.
    platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
    GTavrixNameGenerator::SetSportCode("SO");
    MakeSeason("Fall");
    MakeSeason("Spring");
    // Team 1 has gender 0, which appears as the M in "1234M". Team 2 has a code of one blank,
    // which must count as no code.
    RunSql(SeasonFile("Spring"),
           "INSERT INTO TEAMS (TMID, TMACTIVE, LOCATION, TEAMCODE, COLLEGEID, GENDER) VALUES "
           "(1, -1, 'Avondale', '1234', 0, 0), (2, -1, 'Brookfield', ' ', 0, -1);");
    CTavrixConference conference;
    conference.Set(1, "Spring");
    conference.SetConfName("North");
    conference.SetTeamIdArray({1, 2});
    conference.ConferenceSet();
    CVxRegistry registry;
    // Written in lower case while the season is "Spring": the dialog must find its entry
    // regardless of case.
    registry.SetLastOpenSeason("spring");
    std::string folder = m_root.Path().string();
    registry.SetExportCompFolder(folder);
  }
  ~DlgExportSeasonToDateTest() override { platform::AppProfile::SetIniPath({}); }

  std::string Path(const char* name) const { return (m_root.Path() / name).string(); }

  CExportingApp m_app;
};

TEST_F(DlgExportSeasonToDateTest, BuildsTheFileNameAndExportsThroughTheApplication) {
  CTavrixDlgExportSeasonToDate dialog;
  dialog.show();
  QLabel* path = Find<QLabel>(&dialog, "6395");
  QPushButton* exportButton = Find<QPushButton>(&dialog, "6401");
  QRadioButton* text = Find<QRadioButton>(&dialog, "6589");
  QRadioButton* xml = Find<QRadioButton>(&dialog, "6590");
  EXPECT_EQ(Find<QComboBox>(&dialog, "6398")->currentText(), "Spring");
  EXPECT_EQ(Find<QComboBox>(&dialog, "6399")->currentText(), "Avondale");
  // The name joins the sport code SO, "SST_", the team code 1234, the gender letter and the
  // extension of the chosen format. The folder comes from the registry.
  EXPECT_EQ(path->text().toStdString(), Path("SOSST_1234M.TXT"));
  EXPECT_TRUE(exportButton->isEnabled());
  SaveScreenshot(dialog, "DlgExportSeasonToDateTest.BuildsTheFileNameAndExportsThroughTheApplication");

  Click(&dialog, "6590");
  EXPECT_EQ(path->text().toStdString(), Path("SOSST_1234M.XML"));
  Click(&dialog, "6401");
  // Conference mode: text only.
  Click(&dialog, "6397");
  EXPECT_FALSE(xml->isEnabled());
  EXPECT_TRUE(text->isChecked());
  EXPECT_FALSE(Find<QComboBox>(&dialog, "6399")->isEnabled());
  // In conference mode the conference's name takes the place of team code and gender letter. The
  // extension falls back to TXT because XML was switched off with the mode.
  EXPECT_EQ(path->text().toStdString(), Path("SOCST_North.TXT"));
  Click(&dialog, "6401");
  // School mode again: NCAA XML offered, text kept.
  Click(&dialog, "6396");
  EXPECT_TRUE(xml->isEnabled());
  EXPECT_TRUE(text->isChecked());
  EXPECT_EQ(path->text().toStdString(), Path("SOSST_1234M.TXT"));
  Click(&dialog, "6401");

  // The numbers of a team line are team id, format and quiet: "1 1 0" is team 1 as XML, "1 0 0"
  // the same team as text. A conference line ends with its id and format.
  EXPECT_EQ(m_app.m_calls,
            (Texts{"team " + Path("SOSST_1234M.XML") + " 1 1 0", "conference " + Path("SOCST_North.TXT") + " 1 0",
                   "team " + Path("SOSST_1234M.TXT") + " 1 0 0"}));
  EXPECT_TRUE(std::filesystem::exists(Path("SOSST_1234M.TXT")));
  EXPECT_TRUE(m_prompt->Texts().empty());
}

TEST_F(DlgExportSeasonToDateTest, ATeamWithoutCodeCannotBeExported) {
  CTavrixDlgExportSeasonToDate dialog;
  dialog.show();
  QComboBox* teams = Find<QComboBox>(&dialog, "6399");
  teams->setCurrentIndex(teams->findText("Brookfield"));
  // Setting the index from code does not send activated, the signal of a user's choice, so the
  // test sends it itself. The same holds for the seasons below.
  emit teams->activated(teams->currentIndex());
  EXPECT_EQ(Find<QLabel>(&dialog, "6395")->text(), "Need Team Code before exporting.  Go To Configure Teams and fix.");
  EXPECT_FALSE(Find<QPushButton>(&dialog, "6401")->isEnabled());
  SaveScreenshot(dialog, "DlgExportSeasonToDateTest.ATeamWithoutCodeCannotBeExported");

  // A season without teams builds no name.
  QComboBox* seasons = Find<QComboBox>(&dialog, "6398");
  seasons->setCurrentIndex(seasons->findText("Fall"));
  emit seasons->activated(seasons->currentIndex());
  EXPECT_EQ(teams->count(), 0);
  EXPECT_FALSE(Find<QPushButton>(&dialog, "6401")->isEnabled());
  EXPECT_TRUE(m_app.m_calls.empty());
}

}  // namespace
