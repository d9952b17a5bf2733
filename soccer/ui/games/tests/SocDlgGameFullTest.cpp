/*
 * Drives the full game dialog through the entry points of CVXSocApp and checks what it leaves in
 * the season's COMPETITIONS table. Each test first queues a script with OnNextModal, then makes
 * the call that opens the dialog; the script works the controls by their numbers and closes the
 * dialog, and the call returns only after that. Database checks therefore follow the call, while
 * checks on controls stand inside the script. The fixture has the soccer application, its dialog
 * and one tournament in place before a test body starts.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/database/records/DBRecordFactory.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/sport/VXSocApp.h"
#include "soccer/sport/tables/SocCompRec.h"
#include "soccer/ui/games/DlgGameFull.h"
#include "soccer/ui/games/GameDialogHook.h"
#include "soccer/ui/games/testing/DialogDriving.h"

namespace {

using Dlg = CVXSocDlgGameFull;
using soc_dialog_testing::Choose;
using soc_dialog_testing::Click;
using soc_dialog_testing::Find;
using soc_dialog_testing::Text;
using soc_dialog_testing::Type;

// Hands out the soccer competition record, as the soccer factory does.
class SocGameRecordFactory : public CTavrixDBRecordFactory {
 public:
  CTavrixDBCompRec* NewCompetitionRecord() override { return new CVXSocCompRec; }
};

// Texts a user may type that look like SQL or markup.
const QString kArena = "O'Neil \"Park\" <b>&</b>";
// The exact text has to come back from the table, and the arena also from its field after saving;
// a quote or tag that was altered on the way would show in the comparison.
const QString kReferees[] = {"Ann <i>Ref</i>", "Bo's; DROP TABLE TEAMS", "C & \"D\""};

// The soccer application, made before the season so that the season lies
// in the soccer program's data folder.
struct SSocApp {
  CVXSocApp m_socApp;
  // Declared after m_socApp, so it is destroyed first, while the application it was installed for
  // still exists.
  GTavrixAppClient::Registration m_socAppInstalled;
};

// Base classes are built in the order listed. SSocApp must stay first, or the season would be made
// before the soccer application.
class SocDlgGameFullTest : protected SSocApp, public activecomp_testing::ActiveCompTest {
 protected:
  SocDlgGameFullTest() {
    testing_support::TestApplication();
    m_socAppInstalled = GTavrixAppClient::Install(&m_socApp);
    InstallSoccerGameDialog();
    // The new game picks this tournament by its name, Cup, and must store its number, 4.
    Execute("INSERT INTO TOURNAMENTS (TOURNID, TOURNNAME, LEAGUEID) VALUES (4, 'Cup', 0)");
  }
  ~SocDlgGameFullTest() override = default;

  // A started soccer game with its soccer columns and goalkeepers set.
  uint32_t AddSoccerGame() const {
    // Stores a game through the record class and returns its COMPID. The number is read after
    // AddRecord, since the row gets it there.
    CVXSocCompRec game;
    game.SetHomeTMID(m_home);
    game.SetVisitorTMID(m_visitor);
    game.SetDate(platform::COleDateTime(2019, 9, 14, 0, 0, 0));
    game.SetStatus(CS_INCOMPLETE);
    game.SetEntryMode(EM_BOX_BY_PERIOD);
    game.SetNumPeriods(1);
    game.SetAttendance(100);
    game.m_sArena = "Memorial Field";
    game.m_sReferee1 = "One";
    game.m_sReferee2 = "Two";
    game.m_sReferee3 = "Three";
    game.m_dwTournID = 99;  // no tournament of the season
    game.m_dwHomeGoalieID = m_homeKeeper.GetAutoNumber();
    game.m_dwGuestGoalieID = m_visitorKeeper.GetAutoNumber();
    game.m_sHomeGoalieRecord = "3-1-0";
    game.m_sGuestGoalieRecord = "1-3-0";
    game.m_sGoalieDecision = "H";
    EXPECT_EQ(game.AddRecord(), 1);
    // LOCATION is set by SQL once the row exists. The edit test finds the box kHomeIsGuest checked
    // because of this G.
    Execute(platform::Format("UPDATE COMPETITIONS SET LOCATION = 'G' WHERE COMPID = %u", game.GetAutoNumber()));
    return game.GetAutoNumber();
  }

  SocGameRecordFactory m_factory;  // newest: the one the engine asks
};

TEST_F(SocDlgGameFullTest, ANewGameStoresArenaRefereesTournamentAndNoOvertimes) {
  // Lives outside the script because the dialog's controls are out of reach once the call that
  // opened it has returned.
  std::string shown;
  testing_support::OnNextModal([&](QWidget* dialog) {
    EXPECT_EQ(Find<QLabel>(dialog, Dlg::kStadiumLabel)->text(), "Arena");
    EXPECT_EQ(Find<QLabel>(dialog, Dlg::kPeriodsLabel)->text(), "Num of OTs");
    EXPECT_EQ(Find<QCheckBox>(dialog, Dlg::kNeutral)->text(), "Neutral Field");
    // The three fields that later take the referees must be visible, the eight other numbered
    // controls hidden. The streamed id tells which number failed.
    for (int id : {6152, 6153, 6154}) EXPECT_FALSE(Find(dialog, id)->isHidden()) << id;
    for (int id : {6155, 6156, 6157, 6158, 6162, 6163, 6164, 6165}) EXPECT_TRUE(Find(dialog, id)->isHidden()) << id;
    EXPECT_EQ(Text(dialog, Dlg::kPeriods), "0") << "as it opens";
    Choose(dialog, Dlg::kVisitor, "ABC City");
    Choose(dialog, Dlg::kHome, "XYZ City");
    EXPECT_EQ(Text(dialog, Dlg::kPeriods), "0");
    Type(dialog, Dlg::kStadium, kArena);
    // Referee 0 goes to control 6152, 1 to 6153 and 2 to 6154, so the order of kReferees is the
    // order of REFEREE1 to REFEREE3.
    for (int referee = 0; referee < 3; ++referee) Type(dialog, 6152 + referee, kReferees[referee]);
    Choose(dialog, Dlg::kTournament, "Cup");
    testing_support::SaveScreenshot(*dialog, "SocDlgGameFullTest.NewMode");
    Click(dialog, Dlg::kSaveGame);
    // Read between Save and Done, so it shows what saving left in the field.
    shown = Text(dialog, Dlg::kStadium);
    Click(dialog, Dlg::kDone);
  });
  // The script above runs inside this call.
  m_socApp.AddNewSportSpecificGame(kSeason);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"The Game Has Been Saved!"});
  // The test gets no number back from the dialog, so it takes the highest COMPID as the game just
  // added.
  const std::string compId = QueryOne("SELECT MAX(COMPID) FROM COMPETITIONS");
  // No overtimes, the number of Cup, and H with the neutral box left alone. In SQL a null operand
  // makes the whole joined text null, so this also shows that none of the three columns is null.
  EXPECT_EQ(QueryOne("SELECT NUMPERIODS || '|' || TOURNID || '|' || LOCATION FROM COMPETITIONS WHERE COMPID=" + compId),
            "0|4|H");
  EXPECT_EQ(QueryOne("SELECT ARENA FROM COMPETITIONS WHERE COMPID=" + compId), kArena.toStdString());
  EXPECT_EQ(QueryOne("SELECT REFEREE1 || '|' || REFEREE2 || '|' || Referee3 FROM COMPETITIONS WHERE COMPID=" + compId),
            (kReferees[0] + "|" + kReferees[1] + "|" + kReferees[2]).toStdString());
  EXPECT_EQ(shown, kArena.toStdString());
}

TEST_F(SocDlgGameFullTest, GamesOpensOnTheOpenGameAndAnAttendanceChangeKeepsTheGoalkeepers) {
  const uint32_t compId = AddSoccerGame();
  ASSERT_TRUE(Game()->OpenComp(kSeason, compId, 1));
  // One SQL expression joins the goalkeeper columns and the status, so a single comparison before
  // and after the save covers all six.
  const std::string goalies = "HOMEGOALIEID || '|' || GUESTGOALIEID || '|' || HOMEGOALIERECORD || '|' || "
                              "GUESTGOALIERECORD || '|' || GOALIEDECISION || '|' || STATUS";
  const std::string before = Stored(compId, goalies);
  testing_support::OnNextModal([&](QWidget* dialog) {
    auto* games = Find<QComboBox>(dialog, Dlg::kGameId);
    EXPECT_EQ(games->itemData(games->currentIndex()).toUInt(), compId);
    EXPECT_EQ(Text(dialog, Dlg::kStadium), "Memorial Field");
    EXPECT_EQ(Text(dialog, 6152) + Text(dialog, 6153) + Text(dialog, 6154), "OneTwoThree");
    EXPECT_EQ(Text(dialog, Dlg::kPeriods), "1");
    // The stored 99 matches no entry, so the list has no selection. Saving then stores 0 in place
    // of 99, as the check after the dialog expects.
    EXPECT_EQ(Find<QComboBox>(dialog, Dlg::kTournament)->currentIndex(), -1) << "no tournament 99";
    EXPECT_TRUE(Find<QCheckBox>(dialog, Dlg::kHomeIsGuest)->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(dialog, Dlg::kNeutral)->isChecked());
    // Save is off while nothing has changed; the attendance typed below is the change made before
    // Save is clicked.
    EXPECT_FALSE(Find(dialog, Dlg::kSaveGame)->isEnabled());
    EXPECT_FALSE(Find(dialog, Dlg::kEntryMode)->isEnabled()) << "a started game keeps its mode";
    EXPECT_FALSE(Find(dialog, Dlg::kGameNotes)->isHidden());
    testing_support::SaveScreenshot(*dialog, "SocDlgGameFullTest.EditMode");
    Type(dialog, Dlg::kAttendance, "250");
    Click(dialog, Dlg::kSaveGame);
    Click(dialog, Dlg::kDone);
  });
  EXPECT_EQ(m_socApp.DoDlgGameFull(1, {}, 0, nullptr), platform::IDOK);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"The game changes have been saved!"});
  // From the stored 100, 99 and G the save makes 250, 0 and H; the one period and the arena stay
  // as AddSoccerGame wrote them.
  EXPECT_EQ(Stored(compId, "ATTENDANCE || '|' || TOURNID || '|' || LOCATION || '|' || NUMPERIODS || '|' || ARENA"),
            "250|0|H|1|Memorial Field");
  EXPECT_EQ(Stored(compId, goalies), before);
}

TEST_F(SocDlgGameFullTest, ASeasonWithoutNotesHidesTheNotesButton) {
  const uint32_t compId = AddSoccerGame();
  // The column goes after the game is stored and before the dialog opens, so the dialog meets a
  // season table without it.
  RunSql(SeasonFile(kSeason), "ALTER TABLE COMPETITIONS DROP COLUMN NOTES;");
  // Starts as false, so the test also fails if the script never runs.
  bool hidden = false;
  testing_support::OnNextModal([&](QWidget* dialog) {
    hidden = Find(dialog, Dlg::kGameNotes)->isHidden();
    Click(dialog, Dlg::kDone);
  });
  m_socApp.ConfigureSportSpecificGame(kSeason, compId);
  EXPECT_TRUE(hidden);
}

}  // namespace
