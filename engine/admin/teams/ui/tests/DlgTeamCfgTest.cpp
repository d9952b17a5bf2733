/*
 * Drives the team configuration dialog with simulated mouse clicks and key presses, then compares
 * the widgets, the recorded prompts and the rows of the season file with what a user should get.
 * The tests start from season S1 holding two teams, which the fixture's constructor adds. A modal
 * window blocks its caller, so the reaction to one is queued with OnNextModal before the click
 * that opens it. Prompt answers are likewise set before the action that asks, and file choices
 * come from an installed runner that is put back after use.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <fstream>

#include "engine/admin/teams/ui/AdminDialogHooks.h"
#include "engine/admin/teams/ui/DlgSetLeagueID.h"
#include "engine/admin/teams/ui/DlgTeamCfg.h"
#include "engine/admin/teams/ui/RosterCfgDlg.h"
#include "engine/admin/teams/ui/tests/AdminDialogFixture.h"
#include "engine/database/lists/SeasonConfig.h"
#include "engine/database/schools/SchoolsMdbRec.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/interchange/testing/ScriptedImportChooser.h"
#include "platform/settings/AppProfile.h"
#include "platform/ui/FileDialog.h"

namespace {

using admin_ui_testing::ChooseMenuEntry;
using admin_ui_testing::ClickRow;
using admin_ui_testing::ContextMenuOnRow;
using admin_ui_testing::Find;
using admin_ui_testing::RowOf;
using Dlg = CTavrixDlgTeamCfg;

// Ids of the line edits used most; the nickname edit appears below by its bare number, 6022.
constexpr int kLocation = 6021, kPrintName = 6023, kAbbreviation = 6024, kTeamCode = 6026;

class DlgTeamCfgTest : public admin_ui_testing::AdminDialogTest {
 protected:
  static constexpr const char* kS1 = "S1";

  // AddTeam is given no season, so S1 has to be made and opened first. The name passed in becomes
  // part of the location: "HAWK" is listed as "HAWK City".
  DlgTeamCfgTest() {
    MakeSeason(kS1);
    OpenSeason(kS1);
    m_hawks = AddTeam("HAWK");
    m_owls = AddTeam("OWL");
  }

  // The columns are pasted into the SELECT as they stand, so a caller can pass an expression such
  // as "LOCATION || '|' || COACH" and compare several columns as one string. If the team has no
  // row, at(0) throws and the test fails.
  std::string Team(uint32_t tmid, const std::string& columns) const {
    return Column(SeasonFile(kS1), "SELECT " + columns + " FROM TEAMS WHERE TMID=" + std::to_string(tmid)).at(0);
  }
  std::vector<std::string> S1(const std::string& sql) const { return Column(SeasonFile(kS1), sql); }

  // The dialog opened on S1 as the welcome page opens it.
  static void Open(Dlg& dialog) {
    // The initialisation is called by hand and the dialog shown without DoModal, which would not
    // return until the dialog was closed. The test can therefore go on clicking and checking in
    // plain sequence.
    dialog.OnInitDialog();
    dialog.show();
  }
  static void Click(QWidget& dialog, int id) { QTest::mouseClick(Find<QPushButton>(dialog, id), Qt::LeftButton); }
  static QListWidget* Teams(Dlg& dialog) { return Find<QListWidget>(dialog, Dlg::kTeamList); }
  static QLineEdit* Edit(Dlg& dialog, int id) { return Find<QLineEdit>(dialog, id); }
  // Goes through key events rather than setText, because Qt emits textEdited only for changes made
  // by the user. With an empty text it stops after the deletion and leaves the field blank.
  static void Retype(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    if (!text.isEmpty()) QTest::keyClicks(edit, text);
  }

  // The records keep the ids, in m_ulTmID, by which the tests find the two rows again.
  CTavrixDBTeamRec m_hawks;
  CTavrixDBTeamRec m_owls;
};

TEST_F(DlgTeamCfgTest, TheCaptionCountsTheSeasonsTeamsAndAddNewMakesAWomensTeam) {
  // The season default of 1 shows up twice below: as the ticked female box and as GENDER -1 in the
  // new team's row.
  SetDefaultGender(1, kS1);
  Dlg dialog(nullptr, kS1);
  Open(dialog);
  EXPECT_EQ(dialog.windowTitle(), "Configure Teams - Season S1 has 2 Teams");
  EXPECT_FALSE(Find<QPushButton>(dialog, Dlg::kSave)->isEnabled());
  Click(dialog, Dlg::kAddNew);
  EXPECT_EQ(dialog.windowTitle(), "Configure Teams - Season S1 has 3 Teams");
  EXPECT_EQ(Edit(dialog, kLocation)->text(), "Add New Team");
  EXPECT_EQ(Edit(dialog, kPrintName)->text(), "Add New Team");
  EXPECT_EQ(Edit(dialog, kAbbreviation)->text(), "Add");
  EXPECT_TRUE(Find<QCheckBox>(dialog, Dlg::kFemale)->isChecked());
  EXPECT_EQ(dialog.focusWidget(), Edit(dialog, kLocation));
  // No Save has been clicked, yet the row can be queried by this id: Add New stores the team at
  // once and the user then edits a stored record.
  const uint32_t added = dialog.Editor().GetCurrentTeam().GetValue();
  EXPECT_EQ(Team(added, "GENDER"), "-1");
  // A new team comes with one roster row, numbered TM and with the last name TEAM, which stands
  // for the team itself.
  EXPECT_EQ(S1("SELECT NUMBER || '/' || LASTNAME FROM ROSTERS WHERE TMID=" + std::to_string(added)),
            std::vector<std::string>{"TM/TEAM"});
  testing_support::SaveScreenshot(dialog, "DlgTeamCfgTest.TheCaptionCountsTheSeasonsTeamsAndAddNewMakesAWomensTeam");
}

TEST_F(DlgTeamCfgTest, EmptiedRequiredTextsAreSavedFromBlankTeam) {
  Dlg dialog(nullptr, kS1, TTmID(m_hawks.m_ulTmID));
  Open(dialog);
  ASSERT_EQ(Edit(dialog, kLocation)->text(), "HAWK City");
  for (int id : {kLocation, kPrintName, kAbbreviation}) Retype(Edit(dialog, id), "");
  Click(dialog, Dlg::kSave);
  // Three fields were emptied but one prompt appears, for the location. The print name takes the
  // same text, "Blank Team", and the abbreviation its first four letters, "Blan". The coach, which
  // was not touched, is a single space in the row.
  EXPECT_EQ(m_prompt->Texts(),
            std::vector<std::string>{"Team Location is a required field!\nPutting 'Blank Team' for Team Location"});
  EXPECT_EQ(Team(m_hawks.m_ulTmID, "LOCATION || '|' || TEAMSHORT || '|' || ABBREV || '|' || COACH"),
            "Blank Team|Blank Team|Blan| ");
  EXPECT_EQ(Edit(dialog, kAbbreviation)->text(), "Blan");
}

TEST_F(DlgTeamCfgTest, LeavingAChangedTeamAsksAndCancelRestores) {
  Dlg dialog(nullptr, kS1, TTmID(m_hawks.m_ulTmID));
  Open(dialog);
  Retype(Edit(dialog, 6022), "Hawks");
  Click(dialog, Dlg::kCancel);
  // An unset text is held as one space, so the restored nickname is " " and not an empty string.
  EXPECT_EQ(Edit(dialog, 6022)->text(), " ");
  EXPECT_TRUE(dialog.isVisible());
  Retype(Edit(dialog, 6022), "Hawks");
  // The question comes up while the row click is being handled, so the answer has to be waiting
  // already. Yes saves HAWK first, and then the editor moves on to OWL.
  m_prompt->Answer(platform::IDYES);
  ClickRow(Teams(dialog), RowOf(Teams(dialog), "OWL City"));
  // One text in the list also shows that the earlier Cancel dropped its change without asking.
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Save Information to Updated Team?"});
  EXPECT_EQ(Team(m_hawks.m_ulTmID, "NICKNAME"), "Hawks");
  EXPECT_EQ(Edit(dialog, kLocation)->text(), "OWL City");
}

TEST_F(DlgTeamCfgTest, ViaListSkipsASchoolOfAListedTeam) {
  // Gives HAWK the code and college id of the first school below, which is what makes that school
  // count as already listed.
  m_hawks.m_sTeamCode = "HWK";
  m_hawks.m_lCollegeID = 501;
  ASSERT_EQ(m_hawks.SetRecord(), 1);
  // The first element spells out the tuple type, from which the loop's list type is deduced; the
  // second can then be a bare braced list.
  for (const auto& [id, code, name] : {std::tuple<uint32_t, const char*, const char*>{501, "HWK", "Hawk College"},
                                       {502, "EGL", "Eagle College"}}) {
    CTavrixDBSchoolsMdbRec school(id, code);
    school.m_sCollegeName = name;
    school.m_sCollegeShortName = "Short";
    school.m_sLeague = "NAIA";
    ASSERT_EQ(school.AddRecord(), 1);
  }
  Dlg dialog(nullptr, kS1);
  Open(dialog);
  testing_support::OnNextModal([](QWidget* modal) {
    auto* schools = modal->findChild<QListWidget*>("Schools");
    ASSERT_EQ(schools->count(), 2);
    ClickRow(schools, 0);
    // Control adds the second school to the selection instead of replacing the first. Both are
    // handed over, so leaving out the listed one is up to the team dialog.
    ClickRow(schools, 1, Qt::ControlModifier);
    QTest::mouseClick(Find<QPushButton>(*modal, platform::IDOK), Qt::LeftButton);
  });
  Click(dialog, Dlg::kViaList);
  // School 501 adds no second row, while 502 becomes a team with the college name as its location.
  // Its abbreviation is EC, not the school's short name "Short". OWL shows the values of a team
  // without a school: a space and 0.
  EXPECT_EQ(S1("SELECT LOCATION || '|' || TEAMCODE || '|' || COLLEGEID || '|' || ABBREV FROM TEAMS ORDER BY TMID"),
            (std::vector<std::string>{"HAWK City|HWK|501|HAWK", "OWL City| |0|OWL", "Eagle College|EGL|502|EC"}));
  EXPECT_EQ(Edit(dialog, kLocation)->text(), "Eagle College");
  EXPECT_EQ(dialog.windowTitle(), "Configure Teams - Season S1 has 3 Teams");
}

TEST_F(DlgTeamCfgTest, TheNonMemberChoiceCreatesANonReportingTeamAndNamesIt) {
  InstallAdminDialogs();
  CTavrixDlgSetLeagueID lookUp;
  lookUp.m_bAllowNonMember = 1;
  lookUp.m_strSeason = kS1;
  testing_support::OnNextModal([this](QWidget* look) {
    // The team editor opens from inside the click on NonMember, while the look-up is still up. Its
    // handler must therefore be queued within the outer handler, before that click.
    testing_support::OnNextModal([this](QWidget* modal) {
      // The cast is unchecked and relies on the next modal being the team editor.
      auto& editor = *static_cast<Dlg*>(modal);
      EXPECT_EQ(Edit(editor, kLocation)->text(), "Add New Team...");
      EXPECT_EQ(Edit(editor, kTeamCode)->text(), "99999");
      EXPECT_EQ(Find<QLineEdit>(editor, Dlg::kCollegeId)->text(), "1718");
      testing_support::SaveScreenshot(editor, "DlgTeamCfgTest.TheNonMemberChoiceCreatesANonReportingTeamAndNamesIt");
      Retype(Edit(editor, kLocation), "Visiting Club");
      Click(editor, Dlg::kSave);
      Click(editor, Dlg::kClose);
    });
    QTest::mouseClick(look->findChild<QPushButton*>("NonMember"), Qt::LeftButton);
  });
  EXPECT_EQ(lookUp.DoModal(), platform::IDOK);
  EXPECT_EQ(lookUp.m_bCreatedTeam, 1);
  // The look-up hands back the name as saved in the editor, not the "Add New Team..." the team was
  // created with. The code and college id from its creation survive the save.
  EXPECT_EQ(lookUp.m_strCreatedTeam, "Visiting Club");
  EXPECT_EQ(S1("SELECT TEAMCODE || '|' || COLLEGEID FROM TEAMS WHERE LOCATION='Visiting Club'"),
            std::vector<std::string>{"99999|1718"});
}

TEST_F(DlgTeamCfgTest, AConferenceEntryOfTheContextMenuTogglesMembership) {
  CTavrixConference conference;
  ASSERT_EQ(conference.Set(0, kS1), 1);
  conference.SetConfName("Big & Small");
  ASSERT_EQ(conference.SaveToRegistry(), 1);
  Dlg dialog(nullptr, kS1);
  Open(dialog);
  const int row = RowOf(Teams(dialog), "OWL City");
  // Qt takes a single & in a menu text as the mark of a shortcut key, so the name "Big & Small"
  // has to appear there as "Big && Small".
  ContextMenuOnRow(Teams(dialog), row, [](QMenu* menu) { ChooseMenuEntry(menu, "Big && Small"); });
  // A new conference object is built for both checks, so they look at the stored membership and
  // not at what the local object remembers.
  EXPECT_TRUE(CTavrixConference(conference.GetConfID(), kS1).IsConferenceTeam(m_owls.m_ulTmID));
  EXPECT_EQ(Edit(dialog, kLocation)->text(), "OWL City") << "the clicked team is selected";
  ContextMenuOnRow(Teams(dialog), row, [](QMenu* menu) { ChooseMenuEntry(menu, "Big && Small"); });
  EXPECT_FALSE(CTavrixConference(conference.GetConfID(), kS1).IsConferenceTeam(m_owls.m_ulTmID));
}

TEST_F(DlgTeamCfgTest, TheMenuOpensTheRosterEditorOnTheTeamAndKeepsTheSeasonOpen) {
  AddPlayer(m_owls.m_ulTmID, "7", "Smith", "John");
  Dlg dialog(nullptr, kS1);
  Open(dialog);
  OpenSeason(kSeason);  // another season open meanwhile: the menu puts it back afterwards
  std::string caption;
  testing_support::OnNextModal([&](QWidget* roster) {
    caption = roster->windowTitle().toStdString();
    Click(*roster, CTavrixDlgRosterCfg::kClose);
  });
  ContextMenuOnRow(Teams(dialog), RowOf(Teams(dialog), "OWL City"),
                   [](QMenu* menu) { ChooseMenuEntry(menu, "Edit Team Roster..."); });
  // The caption names S1 although another season was open at the click, so the roster editor
  // follows the season of the dialog.
  EXPECT_EQ(caption, "Configure Rosters - Season S1 has 2 Teams");
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), kSeason);
}

TEST_F(DlgTeamCfgTest, DeleteAsksAndEmptiesTheList) {
  AddPlayer(m_owls.m_ulTmID, "7", "Smith");
  Dlg dialog(nullptr, kS1, TTmID(m_owls.m_ulTmID));
  Open(dialog);
  m_prompt->Answer(platform::IDYES);
  // The 1 in the question below is Smith, the player added at the start of the test.
  QTest::keyClick(Teams(dialog), Qt::Key_Delete);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Are you sure you want to Delete the currently selected "
                                                        "team?\nDeleting the team will also DELETE ALL 1 PLAYERS on "
                                                        "the team!!!"});
  EXPECT_EQ(S1("SELECT COUNT(*) FROM TEAMS"), std::vector<std::string>{"1"});
  EXPECT_EQ(dialog.windowTitle(), "Configure Teams - Season S1 has 1 Teams");
  // HAWK remains in the season, but the dialog does not offer it for deletion straight away.
  EXPECT_FALSE(Find<QPushButton>(dialog, Dlg::kDelete)->isEnabled());
}

TEST_F(DlgTeamCfgTest, ImportAsksForAFileAndTheBuiltInFormatAloneReadsOnlyNativeFiles) {
  // The destructor clears the path even when a failed ASSERT leaves the test early. Being declared
  // before the dialog, the profile also outlives it.
  struct ScopedProfile {
    explicit ScopedProfile(const std::filesystem::path& path) { platform::AppProfile::SetIniPath(path); }
    ~ScopedProfile() { platform::AppProfile::SetIniPath({}); }
  } profile(m_root.Path() / "Tavrix Soccer.ini");  // where the folder setting is kept
  Dlg dialog(nullptr, kS1);
  Open(dialog);
  std::vector<platform::SFileDialog> asked;
  std::optional<std::string> answer;
  // The runner holds answer by reference, so assigning to it between clicks changes the next
  // reply. While it is empty, the runner acts as a user who cancels.
  const platform::FileDialogRunner previous = platform::InstallFileDialog([&](const platform::SFileDialog& request) {
    asked.push_back(request);
    return answer;
  });
  Click(dialog, Dlg::kImport);
  // Neither the folder nor the file is created, so the import fails after the choice. The third
  // click is there to show which folder the dialog then proposes.
  answer = (m_root.Path() / "rosters" / "hawks.ros").string();
  Click(dialog, Dlg::kImport);
  Click(dialog, Dlg::kImport);
  // Put back before the first ASSERT, which could otherwise return and leave a runner installed
  // that refers to dead local variables.
  platform::InstallFileDialog(previous);
  // The prompts tell the cases apart: one exclamation mark after a cancelled choice, three after a
  // file that could not be imported.
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{"Team Import FAILED!", "Team Import FAILED!!!",
                                                         "Team Import FAILED!!!"}));
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_TRUE(asked[0].m_bOpen);
  EXPECT_EQ(asked[0].m_sDefaultExt, "ros");
  EXPECT_EQ(asked[0].m_sFileName, "*.ros");
  EXPECT_EQ(asked[0].m_sFilter,
            "Tavrix Roster Files (*.ros)|*.ros|All Roster Files (*.ros; )|*.ros; |All Files (*.*)|*.*||");
  EXPECT_EQ(asked[0].m_sFolder, "");
  EXPECT_EQ(asked[2].m_sFolder, (m_root.Path() / "rosters").string() + "/") << "the folder is remembered";
  m_prompt->Clear();
  Click(dialog, Dlg::kExport);
  EXPECT_TRUE(m_prompt->Texts().empty()) << "Export is disabled without a team";
}

TEST_F(DlgTeamCfgTest, ImportReadsANativeRosterFile) {
  // Has to equal the tag that opens the file written below.
  GTavrixNameGenerator::SetSportAbbrev("VXSOC");
  // Brings the stored team into line with the file's row, nickname included, so that the team is
  // matched without a question.
  RunSql(SeasonFile(kS1), "UPDATE TEAMS SET NICKNAME = 'Hawks' WHERE TMID = " + std::to_string(m_hawks.m_ulTmID));
  const std::filesystem::path path = m_root.Path() / "hawks.ros";
  // Braces name a table and its columns, brackets hold a row, and tabs part the values. Binary
  // mode keeps the \r\n pairs as written on every platform. The unnamed stream is destroyed at the
  // end of the statement, so the file is complete before the import opens it.
  std::ofstream(path, std::ios::binary) << "<VXSOC\t5.10.0.0\tA roster\tROSTERS>\r\n"
                                           "{TEAMS\tTMID\tLOCATION\tNICKNAME\tABBREV}\r\n[4\tHAWK City\tHawks\tHAWK]\r\n"
                                           "{ROSTERS\tPLRID\tTMID\tNUMBER\tFIRSTNAME\tLASTNAME}\r\n"
                                           "[40\t4\tTM\t\tTEAM]\r\n[41\t4\t12\tAl\tXu]\r\n";
  CTavrixScriptedImportChooser chooser;
  // Xu has no counterpart in the season, so the import has to ask about that player; this reply
  // has the player added.
  chooser.Answer(eResolveImportAddNew);
  const platform::FileDialogRunner previous =
      platform::InstallFileDialog([&](const platform::SFileDialog&) { return std::optional<std::string>(path.string()); });
  Dlg dialog(nullptr, kS1);
  Open(dialog);
  Click(dialog, Dlg::kImport);
  platform::InstallFileDialog(previous);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Team Successfully Imported!"});
  ASSERT_EQ(chooser.m_calls.size(), 1u) << "the team and its team player match unasked";
  EXPECT_EQ(chooser.m_calls[0].m_sItem, "12\nAl\nXu");
  // The file's TMID 4 ties its own rows together; the imported player is stored under the id HAWK
  // has in this season.
  EXPECT_EQ(S1("SELECT TMID || ' ' || NUMBER || ' ' || FIRSTNAME FROM ROSTERS WHERE LASTNAME = 'Xu'"),
            std::vector<std::string>{std::to_string(m_hawks.m_ulTmID) + " 12 Al"});
  testing_support::SaveScreenshot(dialog, "DlgTeamCfgTest.ImportReadsANativeRosterFile");
}

TEST_F(DlgTeamCfgTest, HostileTextsAreShownAndStoredAsTyped) {
  // Mixes a single quote, which would end an SQL literal, with double quotes, markup that a
  // rich-text widget would render, and a parent path. The text must come back unchanged from the
  // row, the list and the edit.
  const QString hostile = "O'Brien \"Hawks\" <b>x</b> ../x";
  Dlg dialog(nullptr, kS1, TTmID(m_hawks.m_ulTmID));
  Open(dialog);
  Retype(Edit(dialog, kLocation), hostile);
  Click(dialog, Dlg::kSave);
  EXPECT_EQ(Team(m_hawks.m_ulTmID, "LOCATION"), hostile.toStdString());
  EXPECT_GE(RowOf(Teams(dialog), hostile), 0);
  EXPECT_EQ(Edit(dialog, kLocation)->text(), hostile);
  testing_support::SaveScreenshot(dialog, "DlgTeamCfgTest.HostileTextsAreShownAndStoredAsTyped");
  Click(dialog, Dlg::kClose);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
