/*
 * Runs the Seasons page, the New and Edit Season dialogs and the tournaments page against real
 * season databases in temporary folders. The fixture makes three seasons, two of which differ only
 * in case, and the helpers select rows and list entries with mouse and keys so that the pages
 * receive the signals of a user. A modal dialog blocks the click that opens it, so its steps are
 * handed to OnNextModal before that click. Results are then read from three places: the controls,
 * the collected prompts and the databases or files.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "engine/admin/ui/DlgEditSeason.h"
#include "engine/admin/ui/DlgEditTournament.h"
#include "engine/admin/ui/DlgTournaments.h"
#include "engine/admin/ui/PPSeasons.h"
#include "engine/admin/ui/tests/FindWidget.h"
#include "engine/database/lists/SeasonConfig.h"
#include "engine/database/rules/Rules.h"
#include "engine/database/rules/RulesClient.h"
#include "engine/database/rules/ui/DlgSelectRules.h"
#include "engine/database/seasondb/testing/SeasonFixture.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/opengame/testing/OpenGameSeasonDouble.h"
#include "engine/foundation/types/ListEntry.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace dbcore_testing {
namespace {

using Texts = std::vector<std::string>;
using testing_support::OnNextModal;
using testing_support::SaveScreenshot;

// Two rules files get this same text, so the season dialogs must decide between files with equal
// content.
constexpr char kRules[] = "; Rules Files for Tavrix Soccer\nRULES\n[RULES]\nNumberOfPeriods=2\n";

// The soccer entry modes.
class CEntryModesApp : public CTavrixApp {
 public:
  CEntryModesApp() : CTavrixApp("Tavrix Soccer") {}
  int ListEntryModes(ListEntries& entries) override {
    entries.clear();
    // Each mode's number is its index in kModes, so mode 2 is "Play-by-play: Simple mode" here and
    // in the list of names below.
    for (uint32_t mode = 0; mode < kModes.size(); ++mode) entries.push_back({kModes[mode], mode});
    return 1;
  }
  int LoadEntryModeStrings(platform::StringArray& names) override {
    names = kModes;
    return 1;
  }
  const Texts kModes = {"Box score: Game Totals", "Box score: Period by Period", "Play-by-play: Simple mode"};
};

using admin_ui_testing::Click;
using admin_ui_testing::Find;

// The match is exact and respects case, which keeps "Fall" and "FALL" apart. The click goes to the
// middle of the row, so the page has to be shown before this is called.
void SelectRow(QWidget* parent, const char* list, const std::string& text) {
  QListWidget* widget = Find<QListWidget>(parent, list);
  const QList<QListWidgetItem*> items = widget->findItems(QString::fromStdString(text), Qt::MatchExactly);
  ASSERT_EQ(items.size(), 1) << text;
  QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, widget->visualItemRect(items[0]).center());
}

// Home goes to the first entry and Down is pressed once per step, so index 2 takes two presses.
// Keys make the box send its activated signal, which setting the index from code would not.
void Choose(QWidget* parent, const char* combo, const std::string& text) {
  QComboBox* widget = Find<QComboBox>(parent, combo);
  const int index = widget->findText(QString::fromStdString(text));
  ASSERT_GE(index, 0) << text;
  widget->setFocus();
  QTest::keyClick(widget, Qt::Key_Home);
  for (int step = 0; step < index; ++step) QTest::keyClick(widget, Qt::Key_Down);
}

// "Fall" is the open game's season; "FALL" another season; "Spring" has
// three games and the play-by-play entry mode.
class SeasonPagesTest : public SeasonFixture {
 protected:
  // The two names that differ only in case need a file system that keeps them apart. Spring gets
  // three empty games for the question before deleting, and entry mode 2.
  SeasonPagesTest() {
    testing_support::TestApplication();
    testing_support::WriteFile(m_program.Path() / "xRULES.ini", kRules);
    testing_support::WriteFile(m_program.Path() / "xRULES_HS.ini", kRules);
    MakeSeason("Fall");
    MakeSeason("FALL");
    MakeSeason("Spring");
    RunSql(SeasonFile("Spring"), "INSERT INTO COMPETITIONS (COMPID) VALUES (1), (2), (3);");
    SetDefaultEntryMode(2, "Spring");
  }

  bool Enabled(QWidget* page, const char* button) { return Find<QPushButton>(page, button)->isEnabled(); }
  // Returns the enabled ones among Edit, Delete and Update, in that order, so one comparison
  // covers all three buttons.
  Texts SeasonButtons(QWidget* page) {
    Texts enabled;
    for (const char* button : {"6006", "6007", "6179"})
      if (Enabled(page, button)) enabled.push_back(button);
    return enabled;
  }

  CEntryModesApp m_app;
};

TEST_F(SeasonPagesTest, TheSeasonsPageEnablesBySelectionAndDeletes) {
  OpenSeason("Fall");
  // Passed to the page as the season of the open game, which is what decides about Delete below;
  // the database opened above is a separate state.
  CTavrixPPSeasons page("Fall");
  page.resize(420, 280);
  page.show();
  QListWidget* list = Find<QListWidget>(&page, "6008");
  EXPECT_EQ(list->count(), 3);
  EXPECT_EQ(SeasonButtons(&page), Texts{});
  EXPECT_EQ(Find<QLabel>(&page, "6010")->text(), "No season selected");
  EXPECT_EQ(Find<QPushButton>(&page, "6179")->toolTip().toStdString(),
            "Checks to see if there are new fields to be added to the season database.\n"
            "This may be needed to open older season files with new versions of the software.");

  SelectRow(&page, "6008", "Spring");
  EXPECT_EQ(SeasonButtons(&page), (Texts{"6006", "6007", "6179"}));
  EXPECT_EQ(Find<QLabel>(&page, "6010")->text(), "Play-by-play: Simple mode");
  // Fall was opened at the start, so the selection itself must have closed it.
  EXPECT_FALSE(GTavrixSeasonDBClient::IsSeasonOpen()) << "so the selected season's files can change";
  SaveScreenshot(page, "SeasonPagesTest.TheSeasonsPageEnablesBySelectionAndDeletes");

  // Delete is missing for the open game's season, while Edit and Update stay available.
  SelectRow(&page, "6008", "Fall");
  EXPECT_EQ(SeasonButtons(&page), (Texts{"6006", "6179"}));
  // This season differs from the open game's only in case. Delete is offered for it, but the click
  // is refused with a message, and the buttons go off until another selection.
  SelectRow(&page, "6008", "FALL");
  EXPECT_EQ(SeasonButtons(&page), (Texts{"6006", "6007", "6179"}));
  Click(&page, "6007");
  EXPECT_EQ(m_prompt->Texts(), Texts{"Can Not Delete the Currently Open Season!"});
  EXPECT_EQ(SeasonButtons(&page), Texts{});

  m_prompt->Clear();
  SelectRow(&page, "6008", "Spring");
  // The answer is set before the click, because the question is asked and answered while the click
  // is being handled. The text shows the name in capitals and the count of the three games.
  m_prompt->Answer(platform::IDNO);
  Click(&page, "6007");
  EXPECT_EQ(m_prompt->Texts(), Texts{"Delete the season database named SPRING ?\nThere are 3 games in this season."});
  EXPECT_TRUE(fs::exists(SeasonFile("Spring")));
  EXPECT_EQ(SeasonButtons(&page), Texts{}) << "until the next selection";
  // Going through another row makes the click on Spring a change of selection even if its row was
  // still selected; the page enables its buttons on such a change.
  SelectRow(&page, "6008", "FALL");
  SelectRow(&page, "6008", "Spring");
  m_prompt->Answer(platform::IDYES);
  Click(&page, "6007");
  // The whole season folder is gone, not just the database in it, and the list was filled again
  // with the two seasons left.
  EXPECT_FALSE(fs::exists(GTavrixNameGenerator::GetSeasonPath("Spring")));
  EXPECT_EQ(list->count(), 2);
  EXPECT_EQ(SeasonButtons(&page), Texts{});
  EXPECT_EQ(Find<QLabel>(&page, "6010")->text(), "No season selected");
}

TEST_F(SeasonPagesTest, UpdateCleansThePseudoPlayersThenBringsTheSchema) {
  RunSql(SeasonFile("Spring"),
         "INSERT INTO TEAMS (TMID, ABBREV) VALUES (1, 'HOM');"
         "INSERT INTO ROSTERS (PLRID, TMID, NUMBER, LASTNAME) VALUES (10, 1, 'TM', 'Team'), (11, 1, 'TM', 'Team');");
  // The empty name means that no game is open.
  CTavrixPPSeasons page("");
  page.show();
  SelectRow(&page, "6008", "Spring");
  Click(&page, "6179");
  EXPECT_EQ(m_prompt->Texts(), Texts{"Successfully updated the database fields."});
  // Team 1 had two players numbered TM, ids 10 and 11; the update leaves one of them.
  EXPECT_EQ(Column(SeasonFile("Spring"), "SELECT count(*) FROM ROSTERS WHERE NUMBER = 'TM'"), Texts{"1"});
  EXPECT_FALSE(Enabled(&page, "6179"));

  // A database error is shown; the season stays as it was.
  RunSql(SeasonFile("FALL"), "DROP TABLE PERIODS; CREATE TABLE PERIODS (Q LONG);");
  m_prompt->Clear();
  SelectRow(&page, "6008", "FALL");
  Click(&page, "6179");
  // The one-column PERIODS table makes the update fail. Exactly one message appears, with no
  // success text after it, and the table still has its single column.
  ASSERT_EQ(m_prompt->Texts().size(), 1u);
  EXPECT_NE(m_prompt->Texts()[0].find("Dao Exception"), std::string::npos) << m_prompt->Texts()[0];
  EXPECT_EQ(Column(SeasonFile("FALL"), "SELECT count(*) FROM pragma_table_info('PERIODS')"), Texts{"1"});
}

TEST_F(SeasonPagesTest, NewSeasonChecksItsChoicesThenMakesTheSeason) {
  CTavrixPPSeasons page("");
  page.show();
  // Set inside the dialog's steps and tested afterwards, so the test also fails if the dialog
  // never opened.
  bool checked = false;
  std::string profileSeason;
  // The title, then the gender, are refused in turn while the dialog stays open; the fourth click
  // on OK makes the season.
  OnNextModal([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "New Season");
    EXPECT_EQ(Find<QComboBox>(dialog, "6001")->currentIndex(), -1);
    EXPECT_EQ(Find<QComboBox>(dialog, "6001")->count(), 3);
    EXPECT_EQ(Find<QComboBox>(dialog, "6108")->currentIndex(), -1);
    // A new season has no teams yet, so there is nothing to choose a default team from.
    EXPECT_FALSE(Find<QComboBox>(dialog, "6109")->isEnabled());
    EXPECT_FALSE(Find<QCheckBox>(dialog, "6816")->isVisible());
    QLineEdit* title = Find<QLineEdit>(dialog, "6009");
    title->clear();
    QTest::keyClicks(title, "   ");
    Click(dialog, "1");
    // The check box 6816 belongs to the rules of xRULES_HS.ini: it appears with that file and goes
    // away with the other.
    Choose(dialog, "6106", "xRULES_HS.ini");
    EXPECT_TRUE(Find<QCheckBox>(dialog, "6816")->isVisible());
    Choose(dialog, "6106", "xRULES.ini");
    EXPECT_FALSE(Find<QCheckBox>(dialog, "6816")->isVisible());
    title->clear();
    QTest::keyClicks(title, "a/b");
    Click(dialog, "1");
    title->clear();
    // The blanks around the name are trimmed, so the season is called "Fall 2025". The name now
    // passes and the missing gender is the next refusal.
    QTest::keyClicks(title, "  Fall 2025 ");
    Click(dialog, "1");
    EXPECT_TRUE(dialog->isVisible());
    Choose(dialog, "6108", "Male");
    SaveScreenshot(*dialog, "SeasonPagesTest.NewSeason");
    // Registered inside the first dialog's steps, because the profile dialog opens during the last
    // click on OK, after the question has been answered with yes.
    OnNextModal([&](QWidget* profile) {
      profileSeason = profile->findChild<QLabel*>("season")->text().toStdString();
      SaveScreenshot(*profile, "SeasonPagesTest.NewSeasonProfile");
    });
    m_prompt->Answer(platform::IDYES);
    Click(dialog, "1");
    checked = !dialog->isVisible();
  });
  Click(&page, "6005");
  EXPECT_TRUE(checked);
  std::string reason;
  // Asks the name check for its own text, so the test does not depend on the wording of the
  // refusal of "a/b".
  GTavrixNameGenerator::IsValidSeasonName("a/b", &reason);
  EXPECT_EQ(m_prompt->Texts(), (Texts{"Please enter in a season name!", reason, "Please choose a default gender!",
                                      "Would you like to setup up your Ventora profile now?"}));
  EXPECT_EQ(profileSeason, "Season: Fall 2025");
  EXPECT_EQ(Find<QListWidget>(&page, "6008")->findItems("Fall 2025", Qt::MatchExactly).size(), 1);
  // Male is stored as 0; the edit test below starts from 1, shown as Female.
  EXPECT_EQ(GetDefaultGender("Fall 2025"), 0);
}

TEST_F(SeasonPagesTest, EditSeasonShowsTheSavedChoicesAndRenames) {
  RunSql(SeasonFile("Spring"),
         "INSERT INTO TEAMS (TMID, TMACTIVE, LOCATION, GENDER, LEAGUEID) VALUES (1, -1, 'Home', -1, 5),"
         " (2, -1, 'Away', -1, 7), (3, 0, 'Gone', -1, 0);");
  // This text equals both xRULES.ini and xRULES_HS.ini, so the dialog has two candidates and must
  // settle on one.
  testing_support::WriteFile(GTavrixNameGenerator::GetRulesIniSeasonPath("Spring"), kRules);
  SetDefaultGender(1, "Spring");
  SetDefaultTeam(2, "Spring");
  // The flag starts at 1 so that the test can see the dialog store 0 at the end.
  SetIsSdhsaaSeason(1, "Spring");
  CTavrixPPSeasons page("");
  page.show();
  SelectRow(&page, "6008", "Spring");
  bool closed = false;
  OnNextModal([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Edit Season");
    EXPECT_EQ(Find<QComboBox>(dialog, "6001")->currentText(), "Play-by-play: Simple mode");
    EXPECT_EQ(Find<QComboBox>(dialog, "6108")->currentText(), "Female");
    QComboBox* teams = Find<QComboBox>(dialog, "6109");
    // Team 3 has TMACTIVE 0 and is left out, which leaves two of the three teams.
    EXPECT_EQ(teams->count(), 2) << "active teams only";
    EXPECT_EQ(teams->currentText(), "Away");
    EXPECT_EQ(Find<QComboBox>(dialog, "6106")->currentText(), "xRULES.ini") << "the first equal rules file";
    // The stored flag is loaded into the box even though the box does not apply to the selected
    // xRULES.ini.
    EXPECT_TRUE(Find<QCheckBox>(dialog, "6816")->isChecked());
    SaveScreenshot(*dialog, "SeasonPagesTest.EditSeason");
    QLineEdit* title = Find<QLineEdit>(dialog, "6009");
    title->clear();
    // Only the case of the name changes. That must count as a rename and not as a clash with an
    // existing season.
    QTest::keyClicks(title, "spring");
    Choose(dialog, "6108", "Male");
    Click(dialog, "1");
    closed = !dialog->isVisible();
  });
  Click(&page, "6006");
  EXPECT_TRUE(closed);
  EXPECT_EQ(m_prompt->Texts(), Texts{});
  EXPECT_TRUE(fs::exists(SeasonFile("spring")));
  EXPECT_FALSE(fs::exists(GTavrixNameGenerator::GetSeasonPath("Spring")));
  // Changing the gender to Male sets GENDER to 0 and clears LEAGUEID in every team row, including
  // the inactive team 3.
  EXPECT_EQ(Rows(SeasonFile("spring"), "SELECT TMID, GENDER, LEAGUEID FROM TEAMS ORDER BY TMID"),
            (Texts{"1|0|0", "2|0|0", "3|0|0"}));
  EXPECT_EQ(GetDefaultGender("spring"), 0);
  // The default team survives both the rename and the change of gender.
  EXPECT_EQ(GetDefaultTeam("spring"), 2);
  EXPECT_EQ(GetIsSdhsaaSeason("spring"), 0) << "the box is hidden for these rules";
}

TEST_F(SeasonPagesTest, EditSeasonOfOwnRulesOffersCustomAndKeepsTheOpenGamesTitle) {
  testing_support::WriteFile(GTavrixNameGenerator::GetRulesIniSeasonPath("Fall"),
                             "; Rules Files for Tavrix Soccer\nOWN\n[RULES]\nNumberOfPeriods=4\n");
  CTavrixDlgEditSeason dialog(1, "Fall", "Fall");
  QComboBox* rules = Find<QComboBox>(&dialog, "6106");
  // The season's rules match neither of the two program files, so "Custom.ini" is added as a third
  // entry and selected.
  EXPECT_EQ(rules->count(), 3);
  EXPECT_EQ(rules->currentText(), "Custom.ini");
  EXPECT_FALSE(Find<QLineEdit>(&dialog, "6009")->isEnabled());
}

TEST_F(SeasonPagesTest, AFailedRenameKeepsTheDialogAndTheSeason) {
  RunSql(SeasonFile("Spring"), "INSERT INTO TEAMS (TMID, ABBREV) VALUES (1, 'HOM');");
  testing_support::WriteFile(GTavrixNameGenerator::GetRulesIniSeasonPath("Spring"), kRules);
  SetDefaultGender(0, "Spring");
  // A folder of the new name with something in it cannot be replaced.
  testing_support::WriteFile(GTavrixNameGenerator::GetSeasonPath("spring") / "note.txt", "x");
  // The first argument 1 asks for the edit mode, and the empty last one says that no game is open,
  // so the title can be changed.
  CTavrixDlgEditSeason dialog(1, "Spring", "");
  dialog.show();
  QLineEdit* title = Find<QLineEdit>(&dialog, "6009");
  title->clear();
  QTest::keyClicks(title, "spring");
  Click(&dialog, "1");
  EXPECT_TRUE(dialog.isVisible());
  // The message carries the system's error number; ENOTEMPTY is what renaming a folder onto a
  // non-empty one gives.
  EXPECT_EQ(m_prompt->Texts(), Texts{platform::Format("The file could not be renamed. OS Error number %d", ENOTEMPTY)});
  // The obstructing folder "spring" holds just a note and no season, so it is not listed.
  EXPECT_EQ(CTavrixSeasonsPage::ListSeasons(), (Texts{"Fall", "FALL", "Spring"}));
  EXPECT_EQ(Column(SeasonFile("Spring"), "SELECT ABBREV FROM TEAMS"), Texts{"HOM"});
  // The season has to be closed for its folder to be renamed, so a failure must open it again.
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), "Spring") << "open again under its old name";

  // With the obstacle gone a second click on OK succeeds in the same dialog, because the typed
  // name was kept after the failure.
  fs::remove_all(GTavrixNameGenerator::GetSeasonPath("spring"));
  m_prompt->Clear();
  Click(&dialog, "1");
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), "spring") << "open under its new name";
  EXPECT_EQ(Column(SeasonFile("spring"), "SELECT ABBREV FROM TEAMS"), Texts{"HOM"});
}

// The open game's rules are those of its season's file as soon as it changes.
TEST_F(SeasonPagesTest, ANewRulesFileReachesTheOpenGamesRules) {
  // The rule names, the rules pointer and the season's name set in this test are static and
  // outlive it, so its last lines put them back.
  GTavrixNameGenerator::SetRuleStrings({"NumberOfPeriods"});
  testing_support::WriteFile(m_program.Path() / "xRULESFour.ini",
                             "; Rules Files for Tavrix Soccer\nRULES\n[RULES]\nNumberOfPeriods=4\n");
  testing_support::WriteFile(GTavrixNameGenerator::GetRulesIniSeasonPath("Fall"), kRules);
  // Stands for an open game in Fall, so the rules client reads that season's file, which says two
  // periods.
  COpenGameSeasonDouble game("Fall");
  CTavrixRules rules;
  GTavrixRulesClient::SetRules(&rules);
  EXPECT_EQ(GTavrixRulesClient::GetIntRule("NumberOfPeriods", 0), 2);
  {
    CTavrixDlgEditSeason dialog(1, "Fall", "Fall");
    dialog.show();
    EXPECT_FALSE(Find<QLineEdit>(&dialog, "6009")->isEnabled()) << "the open game's season keeps its name";
    Choose(&dialog, "6106", "xRULESFour.ini");
    Click(&dialog, "1");
    EXPECT_FALSE(dialog.isVisible());
  }
  // The value goes from 2 to 4 without the game being opened again: saving the dialog has to make
  // the client read the rules anew.
  EXPECT_EQ(GTavrixRulesClient::GetIntRule("NumberOfPeriods", 0), 4);
  // The chosen rules file is copied to the season unchanged, so both texts are equal.
  EXPECT_EQ(testing_support::ReadFile(GTavrixNameGenerator::GetRulesIniSeasonPath("Fall")),
            testing_support::ReadFile(m_program.Path() / "xRULESFour.ini"));
  // The pointer refers to a local object and must be cleared before that object is destroyed at
  // the end of the test.
  GTavrixRulesClient::SetRules(nullptr);
  GTavrixRulesClient::m_sSeason.clear();
  GTavrixNameGenerator::SetRuleStrings({});
}

TEST_F(SeasonPagesTest, ASeasonWithoutRulesAsksForThemFirst) {
  // Installs the dialog as the selector for missing rules files; the last line of the test removes
  // it again for the tests that follow.
  CTavrixDlgSelectRules::Install();
  std::string asked;
  // Registered before the dialog is built, because its constructor already asks for the rules
  // file. Cancelling means the defaults are used and no file is written for the season.
  OnNextModal([&](QWidget* select) {
    asked = select->windowTitle().toStdString();
    select->findChild<QPushButton*>("cancelButton")->click();
  });
  CTavrixDlgEditSeason dialog(1, "Spring", "");
  EXPECT_EQ(asked, "Select Rules File");
  EXPECT_EQ(m_prompt->Texts(), Texts{"Using System Default Rules Settings."});
  EXPECT_FALSE(fs::exists(GTavrixNameGenerator::GetRulesIniSeasonPath("Spring")));
  EXPECT_EQ(Find<QComboBox>(&dialog, "6106")->currentIndex(), -1) << "no listed file holds only the defaults";
  CTavrixRules::SetRulesFileSelector(nullptr);
}

TEST_F(SeasonPagesTest, TournamentsAreListedAddedRenamedAndDeleted) {
  // Shield belongs to league 9 and Bowl to none. Games 7 and 8 are played in Bowl, so that
  // deleting it has something to detach.
  RunSql(SeasonFile("Spring"),
         "INSERT INTO TOURNAMENTS (TOURNID, TOURNNAME, LEAGUEID) VALUES (4, 'Shield', 9), (5, 'Bowl', 0);"
         "INSERT INTO COMPETITIONS (COMPID, TOURNID) VALUES (7, 5), (8, 5);");
  CTavrixDlgTournaments page;
  page.resize(420, 280);
  page.show();
  QComboBox* seasons = Find<QComboBox>(&page, "6011");
  QListWidget* list = Find<QListWidget>(&page, "6003");
  // Without a season there is nowhere to add a tournament, so Add waits for a season, and Edit
  // also waits for a selected row.
  EXPECT_EQ(seasons->currentIndex(), -1);
  EXPECT_FALSE(Enabled(&page, "6005"));
  Choose(&page, "6011", "Spring");
  EXPECT_TRUE(Enabled(&page, "6005"));
  EXPECT_FALSE(Enabled(&page, "6006"));
  ASSERT_EQ(list->count(), 2);
  // The list is sorted by name: Bowl comes before Shield although its id is higher. Cup, added
  // below, therefore lands between them at index 1.
  EXPECT_EQ(list->item(0)->text(), "Bowl");

  OnNextModal([&](QWidget* dialog) {
    QTest::keyClicks(Find<QLineEdit>(dialog, "6014"), "Cup");
    SaveScreenshot(*dialog, "SeasonPagesTest.TournamentName");
    Click(dialog, "1");
  });
  Click(&page, "6005");
  EXPECT_EQ(Rows(SeasonFile("Spring"), "SELECT TOURNNAME, LEAGUEID FROM TOURNAMENTS WHERE TOURNNAME = 'Cup'"),
            Texts{"Cup|0"});
  EXPECT_EQ(list->item(1)->text(), "Cup");
  SaveScreenshot(page, "SeasonPagesTest.TournamentsAreListedAddedRenamedAndDeleted");

  // A tournament that belongs to a league opens with its name locked. OK still closes the dialog
  // and leaves name and league as they were.
  SelectRow(&page, "6003", "Shield");
  bool disabled = false;
  OnNextModal([&](QWidget* dialog) {
    disabled = !Find<QLineEdit>(dialog, "6014")->isEnabled();
    Click(dialog, "1");
  });
  Click(&page, "6006");
  EXPECT_TRUE(disabled);
  EXPECT_EQ(Rows(SeasonFile("Spring"), "SELECT TOURNNAME, LEAGUEID FROM TOURNAMENTS WHERE TOURNID = 4"),
            Texts{"Shield|9"});

  SelectRow(&page, "6003", "Bowl");
  Click(&page, "6007");
  EXPECT_EQ(m_prompt->Texts(), Texts{}) << "deleted unasked";
  // The games of the deleted tournament stay and lose their link, with TOURNID set to 0. The
  // condition on COMPID leaves out the fixture's games 1 to 3.
  EXPECT_EQ(Rows(SeasonFile("Spring"), "SELECT COMPID, TOURNID FROM COMPETITIONS WHERE COMPID > 3 ORDER BY COMPID"),
            (Texts{"7|0", "8|0"}));
  // Three tournaments less Bowl: Cup and Shield remain.
  EXPECT_EQ(list->count(), 2);

  // Another page and back: the seasons again, none selected, no tournaments.
  page.hide();
  page.show();
  EXPECT_EQ(seasons->currentIndex(), -1);
  EXPECT_EQ(list->count(), 0);
  EXPECT_FALSE(Enabled(&page, "6005"));

  // With no season open, accepting the name gives the result 3 instead of the 1 of the OK button,
  // so a caller can tell this case from a saved name.
  GTavrixSeasonDBClient::CloseSeason();
  CTavrixDlgEditTournament name(0, "x", 9);
  OnNextModal([&](QWidget* dialog) { Click(dialog, "1"); });
  EXPECT_EQ(name.DoModal(), 3);
}

}  // namespace
}  // namespace dbcore_testing
