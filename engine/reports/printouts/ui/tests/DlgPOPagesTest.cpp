// The four pages of the print-outs dialog: the games each rule selects for a
// team and a conference, the report ids they save, the conference details
// grid, and the output options with the logo's checks.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <fstream>
#include <set>

#include "engine/database/conferences/Conference.h"
#include "engine/reports/printouts/ui/DlgPOSelect.h"
#include "engine/reports/printouts/ui/tests/PrintOutsTestDialog.h"
#include "engine/ui/lists/ListCtrl.h"
#include "platform/settings/AppProfile.h"
#include "platform/ui/FileDialog.h"

namespace {

using printouts_testing::CTestPrintOuts;
using platform::AppProfile;
namespace fs = std::filesystem;

// Adds to the dialog fixture the means to store games and to work the pages' controls, which are
// found by their object names.
class DlgPOPagesTest : public printouts_testing::PrintOutsDialogTest {
 protected:
  // Stores a game in September 2019 and returns its id. The number is read after AddRecord, which
  // is what gives the record one. The day matters only where a test depends on the order of the
  // list.
  uint32_t Game(uint32_t home, uint32_t visitor, int32_t location, uint32_t type, int day = 14) const {
    CTavrixDBCompRec game;
    game.SetHomeTMID(home);
    game.SetVisitorTMID(visitor);
    game.SetDate(platform::COleDateTime(2019, 9, day, 0, 0, 0));
    game.SetLocation(location);
    game.SetCompTypeID(type);
    EXPECT_EQ(game.AddRecord(), 1);
    return game.GetAutoNumber();
  }
  static QListWidget* Games(const QWidget& dialog) { return testing_support::FindControl<QListWidget>(dialog, "6083"); }
  // Collects the highlighted rows, not ticked ones, by the game id in their user data. A set makes
  // the comparison independent of the list's order.
  static std::set<uint32_t> SelectedGames(const QWidget& dialog) {
    std::set<uint32_t> games;
    QListWidget* list = Games(dialog);
    for (int row = 0; row < list->count(); ++row)
      if (list->item(row)->isSelected()) games.insert(list->item(row)->data(Qt::UserRole).toUInt());
    return games;
  }
  // Finds the entry by the id it carries, so a test need not know the text shown for a team or
  // conference.
  static void ChooseById(const QWidget& dialog, const char* combo, uint32_t id) {
    auto* box = testing_support::FindControl<QComboBox>(dialog, combo);
    testing_support::ChooseComboIndex(box, box->findData(id, Qt::UserRole));
  }
  static void ClickRule(const QWidget& dialog, int rule) {
    QTest::mouseClick(dialog.findChild<QPushButton*>(CTavrixDlgPOSelect::RuleButtonName(rule)), Qt::LeftButton);
  }
  static void ClickTab(QWidget& dialog, int tab) {
    auto* tabs = testing_support::FindControl<QTabBar>(dialog, "6205");
    // A tab is no widget of its own, so the click goes to the middle of its rectangle on the tab
    // bar.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
  }
  // Appends to the stored names rather than replacing them. It registers the name only; the
  // collection's settings must be written separately.
  static void StoreCollection(const std::string& name) {
    platform::StringArray names;
    CVxRegistry::PoGetCollectionNamesIni(names);
    names.push_back(name);
    CVxRegistry::PoSetCollectionNamesIni(names);
  }
};

// Five games combine both sides of the team with the three locations, so that a rule going by the
// home team alone would fail. Type 3 games are expected under the conference rule and type 2 games
// under the non-conference rule; the game of type 0 belongs to neither and appears only under kAll
// and kHome.
TEST_F(DlgPOPagesTest, EachRuleSelectsItsGamesOfTheTeam) {
  const uint32_t home = Game(m_home, m_visitor, CTavrixDBCompRec::LOC_HOME, 3);
  const uint32_t away = Game(m_visitor, m_home, CTavrixDBCompRec::LOC_HOME, 2);
  const uint32_t neutral = Game(m_home, m_visitor, CTavrixDBCompRec::LOC_NEUTRAL, 2);
  // The team is entered as the home team, but the location is the visitor's, so the game is
  // expected under kAway.
  const uint32_t atVisitor = Game(m_home, m_visitor, CTavrixDBCompRec::LOC_VISITOR, 3);
  // The mirror case: the team is entered as the visitor and plays at its own place, so the game
  // counts as a home game.
  const uint32_t hostedAway = Game(m_visitor, m_home, CTavrixDBCompRec::LOC_VISITOR, 0);
  struct Case {
    int rule;
    std::set<uint32_t> selected;
  };
  // The order matters: kOther keeps whatever the rule before it selected, so its row repeats the
  // non-conference games and has to follow that row.
  const Case cases[] = {
      {UTavrixPOGameRules::kAll, {home, away, neutral, atVisitor, hostedAway}},
      {UTavrixPOGameRules::kHome, {home, hostedAway}},
      {UTavrixPOGameRules::kAway, {away, atVisitor}},
      {UTavrixPOGameRules::kNeutral, {neutral}},
      {UTavrixPOGameRules::kConference, {home, atVisitor}},
      {UTavrixPOGameRules::kNonConference, {away, neutral}},
      {UTavrixPOGameRules::kOther, {away, neutral}},  // the user picks: nothing changes
  };
  RunDialog(
      [&](CTestPrintOuts& dialog) {
        ChooseById(dialog, "6090", m_home);
        // Choosing the team lists all its games; the rules below change only which of them are
        // selected.
        EXPECT_EQ(Games(dialog)->count(), 5);
        for (const Case& test : cases) {
          ClickRule(dialog, test.rule);
          EXPECT_EQ(SelectedGames(dialog), test.selected) << test.rule;
          // The list can be clicked only under kOther; under another rule the selection follows
          // from the rule.
          EXPECT_EQ(Games(dialog)->isEnabled(), test.rule == UTavrixPOGameRules::kOther) << test.rule;
        }
        // Pressed while kOther is still in force, with two games selected, so an empty set shows
        // that the button cleared them.
        Click(dialog, "6214");
        EXPECT_TRUE(SelectedGames(dialog).empty());
      },
      "DlgPOPagesTest.Competitions");
}

// Of the two members and one outside team, each game here has at least one member, so all three
// are listed and selected for the conference. The conference rule must narrow that to the single
// game between members.
TEST_F(DlgPOPagesTest, AConferenceListsItsTeamsGamesAndHomeActsAsAll) {
  const uint32_t outside = AddTeam("OUT").m_ulTmID;
  CTavrixConference conference;
  conference.Set(0, kSeason);
  conference.SetConfName("Coast");
  conference.AddTeam(m_home);
  conference.AddTeam(m_visitor);
  ASSERT_EQ(conference.ConferenceSet(), 1);
  const uint32_t inside = Game(m_home, m_visitor, CTavrixDBCompRec::LOC_HOME, 3);
  // Has the same type 3 as the game between members, yet the conference rule is expected to leave
  // it out: for a conference the type alone does not decide.
  const uint32_t mixed = Game(m_home, outside, CTavrixDBCompRec::LOC_HOME, 3);
  const uint32_t nonConference = Game(outside, m_visitor, CTavrixDBCompRec::LOC_HOME, 2);
  // A stored conference collection with rule Home.
  const uint32_t group = 2, id = conference.GetConfID(), home = UTavrixPOGameRules::kHome;
  m_settings.PoSetSelReportGroup(&group, "Coast Home");
  m_settings.PoSetSelSeason(kSeason, "Coast Home");
  m_settings.PoSetSelConf(&id, "Coast Home");
  m_settings.PoSetSelCompType(&home, "Coast Home");
  // The settings and the name are stored before the dialog opens, so the collection is in the list
  // when the test selects row 1.
  StoreCollection("Coast Home");
  RunDialog([&](CTestPrintOuts& dialog) {
    QTest::mouseClick(dialog.findChild<QPushButton*>(CTavrixDlgPOSelect::GroupButtonName(1)), Qt::LeftButton);
    EXPECT_EQ(testing_support::FindControl<QLabel>(dialog, "6284")->text().toStdString(), "Select Conference");
    // Home and away are relative to one team, so both rules are switched off for a conference.
    for (int rule : {UTavrixPOGameRules::kHome, UTavrixPOGameRules::kAway})
      EXPECT_FALSE(dialog.findChild<QPushButton*>(CTavrixDlgPOSelect::RuleButtonName(rule))->isEnabled());
    ChooseById(dialog, "6092", id);
    EXPECT_EQ(SelectedGames(dialog), (std::set<uint32_t>{inside, mixed, nonConference}));
    ClickRule(dialog, UTavrixPOGameRules::kConference);
    EXPECT_EQ(SelectedGames(dialog), std::set<uint32_t>{inside});

    SelectRows(dialog, {1});  // after the scratch entry
    EXPECT_EQ(SelectedTexts(*Collections(dialog)), std::vector<std::string>{"Coast Home"});
    // The stored rule is Home, which a conference cannot use, so all three games are expected. The
    // click before had left only one selected, so this also shows that loading the collection
    // replaced the clicked rule.
    EXPECT_EQ(SelectedGames(dialog), (std::set<uint32_t>{inside, mixed, nonConference}));
  });
}

// Two collections are saved in one dialog and shown in a second one, with a game added in between.
// A collection with a rule is worked out afresh from the season's games; one with kOther holds on
// to the ids picked by hand.
TEST_F(DlgPOPagesTest, ARuleTakesTheSeasonsNewGamesAndOtherKeepsTheStoredOnes) {
  const uint32_t first = Game(m_home, m_visitor, CTavrixDBCompRec::LOC_HOME, 3);
  const uint32_t second = Game(m_home, m_visitor, CTavrixDBCompRec::LOC_HOME, 3, 15);
  RunDialog([&](CTestPrintOuts& dialog) {
    ChooseById(dialog, "6090", m_home);
    for (const char* name : {"Home Games", "Picked"}) {
      SelectRows(dialog, {0});
      // The answer is queued before the click, because the command asks for the new collection's
      // name while the click is being handled.
      m_prompt->AnswerText(name);
      Click(dialog, "5402");
      ChooseById(dialog, "6090", m_home);
      ClickRule(dialog, std::string(name) == "Picked" ? UTavrixPOGameRules::kOther : UTavrixPOGameRules::kHome);
      // Under kOther the list takes clicks. The id expected below shows that row 0 is the game of
      // the 15th, so the later date stands first.
      if (std::string(name) == "Picked") QTest::mouseClick(Games(dialog)->viewport(), Qt::LeftButton, {},
                                                           Games(dialog)->visualItemRect(Games(dialog)->item(0)).center());
      Click(dialog, "5406");
    }
  });
  // Getting the default back means that no ids were written at all; a stored empty list would read
  // as an empty string instead.
  EXPECT_EQ(AppProfile::GetString("PoCollections\\Home Games", "Selected Competition IDs", "none"), "none");
  EXPECT_EQ(AppProfile::GetString("PoCollections\\Picked", "Selected Competition IDs", ""), std::to_string(second));
  // Added after both collections were saved, so its id is in neither of them.
  const uint32_t later = Game(m_home, m_visitor, CTavrixDBCompRec::LOC_HOME, 3, 20);
  RunDialog([&](CTestPrintOuts& dialog) {
    SelectRows(dialog, {1});
    EXPECT_EQ(SelectedTexts(*Collections(dialog)), std::vector<std::string>{"Home Games"});
    // The new game joins the two earlier ones through the rule, while the picked collection below
    // still selects its one stored game.
    EXPECT_EQ(SelectedGames(dialog), (std::set<uint32_t>{first, second, later}));
    SelectRows(dialog, {2});
    EXPECT_EQ(SelectedGames(dialog), std::set<uint32_t>{second});
  });
}

// Follows one collection through ticking, typing details, saving and showing it again, then opens
// the dialog for two other sports to check the controls that depend on the sport.
TEST_F(DlgPOPagesTest, TeamAndConferenceReportsSaveTheirIdsAndTheDetailsGrid) {
  // The sport code is shared by the whole program, so it is put back at the end. A failing ASSERT
  // inside the dialog's lambda leaves only that lambda, so the restoring line is still reached.
  const std::string sportBefore = GTavrixNameGenerator::GetSportCode(std::string());
  GTavrixNameGenerator::SetSportCode("SO");
  RunDialog(
      [&](CTestPrintOuts& dialog) {
        SelectRows(dialog, {0});
        m_prompt->AnswerText("Weekly");
        Click(dialog, "5402");
        // One tick in each of the four team report lists; these are the four ids expected once the
        // dialog has closed.
        for (const char* list : {"6084", "6085", "6086", "6087"})
          testing_support::FindControl<QListWidget>(dialog, list)->item(0)->setCheckState(Qt::Checked);

        ClickTab(dialog, 2);
        EXPECT_TRUE(testing_support::FindControl<QWidget>(dialog, "6236")->isVisible());
        // isVisibleTo tells whether a control would show along with the dialog, so it is false
        // only if the control or a parent below the dialog is hidden.
        EXPECT_FALSE(testing_support::FindControl<QGroupBox>(dialog, "6267")->isVisibleTo(&dialog));
        EXPECT_FALSE(testing_support::FindControl<QLineEdit>(dialog, "5035")->isVisibleTo(&dialog));
        auto* reports = testing_support::FindControl<QListWidget>(dialog, "6236");
        auto* details = testing_support::FindControl<QPushButton>(dialog, "6237");
        auto* grid = testing_support::FindControl<CTavrixListCtrlEditable>(dialog, "6238");
        QListWidgetItem* stats = reports->findItems("Team Stats", Qt::MatchExactly).front();
        QTest::mouseClick(reports->viewport(), Qt::LeftButton, {}, reports->visualItemRect(stats).center());
        EXPECT_FALSE(details->isEnabled());  // highlighted, not ticked
        stats->setCheckState(Qt::Checked);
        EXPECT_TRUE(details->isEnabled());
        QTest::mouseClick(details, Qt::LeftButton);
        // An assertion rather than an expectation, because the lines below read and type into both
        // rows.
        ASSERT_EQ(grid->rowCount(), 2);
        EXPECT_EQ(grid->GetCellText(0, 0), "Goals");
        EXPECT_EQ(grid->GetColumnHeading(3), "Min %");
        // Typing goes to the grid itself: SetCellRect picks the cell, the keys fill it and Return
        // ends the entry.
        const auto type = [&](int row, int column, const char* keys) {
          grid->SetCellRect(row, column);
          QTest::keyClicks(grid, keys);
          QTest::keyClick(grid, Qt::Key_Return);
        };
        type(0, 1, "1x0");  // a letter is no digit
        type(0, 2, "1.5");
        type(0, 3, "50");  // no percent field: stays 0
        type(1, 3, "75");
        EXPECT_EQ(grid->GetCellText(0, 1), "10");
        // Entered as a percentage and kept as a fraction: after the collection is shown again the
        // field reads 0.667.
        testing_support::FindControl<QLineEdit>(dialog, "6239")->setText("66.7");
        testing_support::SaveScreenshot(dialog, "DlgPOPagesTest.ConfReports");
        Click(dialog, "5406");
        // The last three fields are the grid's columns: 10 from the keys "1x0", 1.500 from "1.5",
        // and 0.000 because this row takes no percentage. The key begins with the report's id,
        // 1000, in five digits.
        EXPECT_EQ(AppProfile::GetString("PoCollections\\Weekly", "01000_Tm Goals", ""), "1,10,1.500,0.000");
        // The 75 typed in the percent column is stored as the fraction 0.750; the columns left
        // alone stay zero.
        EXPECT_EQ(AppProfile::GetString("PoCollections\\Weekly", "01000_Tm Save Pct", ""), "1,0,0.000,0.750");
        EXPECT_EQ(AppProfile::GetString("PoCollections\\Weekly", "Selected Conference Report IDs", ""), "1000");
        // Leaving the report stores the grid and empties it.
        stats->setCheckState(Qt::Unchecked);
        EXPECT_EQ(grid->rowCount(), 0);
        EXPECT_FALSE(details->isEnabled());
        QTest::mouseClick(details, Qt::LeftButton);  // disabled: DETAILS stays on
        stats->setCheckState(Qt::Checked);
        // Ticking the report again fills the grid at once, since DETAILS is still on, and the 10
        // comes back from what was stored when the report was left.
        EXPECT_EQ(grid->GetCellText(0, 1), "10");
        // The button is enabled this time, so the click does turn DETAILS off.
        QTest::mouseClick(details, Qt::LeftButton);

        // The scratch entry shows the defaults.
        SelectRows(dialog, {0});
        // Showing the defaults in between ensures that the 0.667 read afterwards comes from the
        // stored collection and not from text left in the field.
        EXPECT_EQ(testing_support::FindControl<QLineEdit>(dialog, "6239")->text().toStdString(), " 0.000");
        EXPECT_EQ(testing_support::FindControl<QLineEdit>(dialog, "5035")->text().toStdString(), " 0.0");
        EXPECT_EQ(stats->checkState(), Qt::Unchecked);
        SelectRows(dialog, {1});
        EXPECT_EQ(testing_support::FindControl<QLineEdit>(dialog, "6239")->text().toStdString(), " 0.667");
      },
      "DlgPOPagesTest.TeamAndConfReports");
  // One id for each list ticked above, in the order in which they are saved, which is not numeric.
  EXPECT_EQ(AppProfile::GetString("PoCollections\\Weekly", "Selected Report IDs", ""), "400,300,100,500");

  // Other sports sort by averages or totals; baseball sets a minimum of innings.
  for (const char* sport : {"FB", "BA"}) {
    // Set before RunDialog, because the dialog's controls depend on the sport that is current when
    // it is made.
    GTavrixNameGenerator::SetSportCode(sport);
    RunDialog([&](CTestPrintOuts& dialog) {
      // The conference tab is not opened here, so isVisible would be false for both controls;
      // isHidden looks only at the control's own state.
      EXPECT_EQ(!testing_support::FindControl<QGroupBox>(dialog, "6267")->isHidden(), std::string(sport) == "FB");
      EXPECT_EQ(!testing_support::FindControl<QLineEdit>(dialog, "5035")->isHidden(), std::string(sport) == "BA");
    });
  }
  GTavrixNameGenerator::SetSportCode(sportBefore);
}

// Offers five files in turn to the logo button. The first four each fail a different check, and
// the last lies exactly on both limits and must be taken.
TEST_F(DlgPOPagesTest, OtherShowsItsDefaultsAndTakesOnlyASmallLogo) {
  const auto picture = [&](const char* name, int width, int height, uintmax_t size) {
    const fs::path file = m_root.Path() / name;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    EXPECT_TRUE(image.save(QString::fromStdString(file.string()), "PNG"));
    // The encoded picture must not already exceed the target, or the unsigned subtraction in the
    // next line would wrap to a huge padding length.
    EXPECT_LE(fs::file_size(file), size);
    // Zero bytes after the end of a PNG do not stop it from decoding, so the file gets its exact
    // size while the picture stays valid.
    std::ofstream(file, std::ios::app | std::ios::binary) << std::string(size - fs::file_size(file), '\0');
    return file.string();
  };
  // Each file breaks one limit at most: this one is a pixel too wide but light, the next has the
  // allowed 200 x 200 pixels and one byte too many.
  const std::string big = picture("big.png", 201, 200, 20000);
  const std::string heavy = picture("heavy.png", 200, 200, 1048577);
  const std::string largest = picture("largest.png", 200, 200, 1048576);
  // Opens for reading but does not decode, so it gets past the first check and fails at the image
  // size.
  testing_support::WriteFile(m_root.Path() / "notes.png", "no picture");
  std::vector<std::string> chosen = {(m_root.Path() / "gone.png").string(), (m_root.Path() / "notes.png").string(),
                                     big, heavy, largest};
  platform::SFileDialog asked;
  // Takes the place of the file dialog and hands out the next path at each call. The list must not
  // run dry, since front() needs an element: five paths serve the five clicks below.
  const platform::FileDialogRunner previous = platform::InstallFileDialog([&](const platform::SFileDialog& dialog) {
    asked = dialog;
    std::optional<std::string> path = chosen.front();
    chosen.erase(chosen.begin());
    return path;
  });
  RunDialog(
      [&](CTestPrintOuts& dialog) {
        ClickTab(dialog, 3);
        EXPECT_EQ(testing_support::FindControl<QLabel>(dialog, "6213")->text().toStdString(),
                  GTavrixNameGenerator::GetCommonTavrixAppPath().string());
        // Enter and Escape in a page neither run the reports nor close the dialog.
        auto* title = testing_support::FindControl<QLineEdit>(dialog, "6100");
        // With the focus in the line edit, Return and Escape are first offered to it; it does not
        // consume them, so they reach the page's own key handling.
        title->setFocus();
        QTest::keyClick(title, Qt::Key_Return);
        QTest::keyClick(title, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.m_reports.empty());
        EXPECT_TRUE(m_prompt->Texts().empty()) << "GO would ask for a game";
        // The default title is a single space, and the two keys have left it unchanged.
        EXPECT_EQ(testing_support::FindControl<QLineEdit>(dialog, "6100")->text().toStdString(), " ");
        auto* combined = testing_support::FindControl<QCheckBox>(dialog, "6741");
        auto* breaks = testing_support::FindControl<QCheckBox>(dialog, "6742");
        // The second box is available only while the first is ticked, so it is checked before,
        // during and after.
        EXPECT_FALSE(breaks->isEnabled());
        QTest::mouseClick(combined, Qt::LeftButton);
        EXPECT_TRUE(breaks->isEnabled());
        QTest::mouseClick(combined, Qt::LeftButton);
        EXPECT_FALSE(breaks->isEnabled());
        for (int i = 0; i < 5; ++i) {
          Click(dialog, "6819");
          const std::string shown = testing_support::FindControl<QLabel>(dialog, "6818")->text().toStdString();
          // A refused file leaves the label empty; only the fifth, at i = 4, has its path shown.
          EXPECT_EQ(shown, i < 4 ? "" : largest) << i;
        }
      },
      "DlgPOPagesTest.Other");
  // The installed runner refers to local variables of this test, so it must not stay in place
  // after the test returns.
  platform::InstallFileDialog(previous);
  EXPECT_EQ(asked.m_sFilter, "Image Files (*.png;*.jpg;*.jpeg;*.gif)|*.png;*.jpg;*.jpeg;*.gif||");
  // Exactly four messages in the order of the files offered; the accepted fifth file adds none.
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{"Could not find the file specified",
                                                         "Failed to load the specified image. Please choose another image",
                                                         "ERROR: Image cannot be larger than 200x200 pixels",
                                                         "ERROR: Image cannot be larger than 1MB"}));
}

}  // namespace
