/*
 * Drives a roster editor against a season database and checks what reaches the screen state, the
 * ROSTERS table, the registry and the open game. A test adds rows, opens an editor through the
 * fixture, takes the editor's fields, changes them as typing would and hands them back to an
 * action. The actions receive the typed fields as an argument, so the editor can compare them with
 * the loaded player and ask before they are lost. Messages go to a recording prompt, whose answer
 * has to be set before the call that asks. Results are read back by SQL as well as from the
 * editor, so a value that was merely kept in memory does not pass.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/admin/teams/RosterJersey.h"
#include "engine/admin/teams/tests/RosterFixture.h"
#include "engine/reports/print/ReportFactory.h"

namespace {

using roster_testing::RosterTest;

// With no season passed in, the editor takes the last open season that the fixture put in the
// registry. The caption counts the two active teams and leaves out the disabled one.
TEST_F(RosterTest, OpensOnTheLastSeasonWithItsActiveTeams) {
  AddTeam("OFF", 0, 0);  // disabled: not offered
  // Numbers 2 to 40 make 39 players, and the keeper the team already has brings the list to 40.
  // The team's pseudo-player is not counted.
  for (int i = 2; i <= 40; ++i) AddPlayer(m_home, std::to_string(i), "Player" + std::to_string(i));
  CTavrixRosterEditor& editor = OpenEditor(m_home);
  EXPECT_EQ(editor.GetCaption(), "Configure Rosters - Season Fall '24 has 2 Teams");
  EXPECT_EQ(editor.GetListedText(), "40 Players Listed");
  EXPECT_EQ(editor.GetTeam().GetValue(), m_home);
  EXPECT_FALSE(editor.IsPlayerCurrent());
  EXPECT_EQ(editor.TakeFocus(), CTavrixRosterEditor::kTeamBox);

  // An empty season name means that no season is chosen, and the caption turns into the request to
  // pick one.
  editor.ChooseSeason(editor.GetFields(), "");
  EXPECT_EQ(editor.GetCaption(), "Configure Rosters - please select a season");
}

// The entry text itself changes with the order: name order puts the name before the tab, jersey
// order the number. Jerseys are padded to two characters, which is why " 9" sorts before "10"
// although the texts are compared as characters.
TEST_F(RosterTest, ListsByJerseyOrByNameWithoutThePseudoPlayer) {
  AddPlayer(m_home, "10", "Adams", "Al");
  AddPlayer(m_home, "9", "Zane", "Zed");
  CTavrixRosterEditor& editor = OpenEditor(m_home);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Adams, Al\t10", "Keeper, Ann\t1", "Zane, Zed\t9"}))
      << "name order without the setting";
  editor.SetNameOrder(0);
  EXPECT_EQ(Listed(), (std::vector<std::string>{" 1\tKeeper, Ann", " 9\tZane, Zed", "10\tAdams, Al"}));
  // The start value -1 is neither order, so the check also fails if the getter leaves the variable
  // untouched.
  int stored = -1;
  CVxRegistry().GetShowJerseyOrder(&stored);
  EXPECT_EQ(stored, 0);
}

// AddNew refuses in two ways. With a season but no team it names the team and sends the focus to
// the team box. Once the season is cleared too, the message is about the season, although no team
// is chosen either.
TEST_F(RosterTest, AddNewNeedsASeasonAndATeam) {
  CTavrixRosterEditor& editor = OpenEditor();
  editor.ChooseTeam(0);
  editor.AddNew(editor.GetFields());
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Please select a team before adding new players."});
  EXPECT_EQ(editor.TakeFocus(), CTavrixRosterEditor::kTeamBox);
  editor.ChooseSeason(editor.GetFields(), "");
  editor.AddNew(editor.GetFields());
  EXPECT_EQ(m_prompt->Texts().back(), "Please select a season before adding new players.");
}

// The new player's jersey follows the last listed one.
TEST_F(RosterTest, AddNewNumbersAfterTheLastListedJersey) {
  // A number below the limit is raised by one, so "9" gives "10". "99" stays, because a jersey has
  // two characters, and "AB" is no number, so the count starts again at " 1", padded with a blank.
  const struct {
    const char* last;
    const char* added;
  } cases[] = {{"9", "10"}, {"99", "99"}, {"AB", " 1"}};
  for (const auto& c : cases) {
    // Each case gets its own team, so its one player is certain to be the last listed whatever the
    // list order.
    const uint32_t team = AddTeam(std::string("T") + c.last).m_ulTmID;
    AddPlayer(team, c.last, "Last");
    CTavrixRosterEditor& editor = OpenEditor(team);
    editor.AddNew(editor.GetFields());
    const SRosterFields fields = editor.GetFields();
    EXPECT_EQ(fields.m_sNumber, c.added) << c.last;
    EXPECT_EQ(fields.m_sLastName, "Add New Player");
    // The new player is left as the single selected one with the focus in the jersey field, ready
    // for typing.
    EXPECT_EQ(editor.GetSelection().size(), 1u);
    EXPECT_EQ(editor.TakeFocus(), CTavrixRosterEditor::kJerseyField);
  }
  // Without a listed player there is no number to follow, and the row is stored with one blank as
  // its jersey, not with " 1" as after "AB".
  const uint32_t empty = AddTeam("EMP").m_ulTmID;
  CTavrixRosterEditor& editor = OpenEditor(empty);
  editor.AddNew(editor.GetFields());
  EXPECT_EQ(QueryOne(platform::Format("SELECT NUMBER FROM ROSTERS WHERE TMID=%u AND LASTNAME='Add New Player'", empty)),
            " ");
}

// '+' and '=' step up, '-' and '_' step down, so the shift key does not matter where those signs
// share a key. The result stays within 0 and 99: " 0" cannot go lower and "99" cannot go higher.
// An empty text counts as 0 and steps to " 1".
TEST(RosterJerseyTest, KeysStepWithinTheJerseyRange) {
  const struct {
    const char* text;
    char key;
    const char* result;
  } cases[] = {{"9", '+', "10"}, {" 0", '-', " 0"}, {"99", '+', "99"}, {"12", '_', "11"}, {"", '=', " 1"}};
  for (const auto& c : cases) {
    EXPECT_EQ(roster_jersey::Stepped(c.text, roster_jersey::StepOfKey(c.key)), c.result) << c.text << c.key;
  }
  // A key that is no step key gives the step 0, so a typed digit does not move the number.
  EXPECT_EQ(roster_jersey::StepOfKey('7'), 0);
}

// Save normalizes before it writes: a jersey is padded on the left to two characters, outer blanks
// are trimmed and an empty text becomes one blank. "7" is thus stored as " 7", "  Ann  " as "Ann"
// and the empty hometown as " ".
TEST_F(RosterTest, SaveStoresJerseysAsTwoCharactersAndNoEmptyTexts) {
  const uint32_t plrid = AddPlayer(m_home, "5", "Old").GetAutoNumber();
  CTavrixRosterEditor& editor = OpenEditor(m_home);
  SRosterFields typed = Select(plrid);
  typed.m_sNumber = "7";
  typed.m_sFirstName = "  Ann  ";
  typed.m_sHometown = "";
  typed.m_sPosition = "MF";
  editor.Save(typed);
  EXPECT_TRUE(m_prompt->Texts().empty()) << "Save asks nothing";
  EXPECT_EQ(Rows(SeasonFile(kSeason), "SELECT NUMBER, FIRSTNAME, HOMETOWN, POSITION, YEAR FROM ROSTERS WHERE PLRID = " +
                                          std::to_string(plrid)),
            std::vector<std::string>{" 7|Ann| |MF| "});
  // The editor shows the stored form after the save, not what was typed. Otherwise the trimmed
  // name would look like a new change on the next action.
  EXPECT_EQ(editor.GetFields().m_sFirstName, "Ann");

  // "00" and " 0" stay two jerseys; two players may share one.
  const uint32_t zero = AddPlayer(m_home, "00", "Zero").GetAutoNumber();
  // The single "0" is padded to " 0", while "00" already fills both places, so the two remain
  // different texts. Saving each player unchanged must not merge them or object to the second "
  // 7".
  const uint32_t blank = AddPlayer(m_home, "0", "Blank").GetAutoNumber();
  const uint32_t seven = AddPlayer(m_home, "7", "Other").GetAutoNumber();
  for (uint32_t player : {zero, blank, seven}) editor.Save(Select(player));
  EXPECT_EQ(Query("SELECT NUMBER FROM ROSTERS WHERE TMID = " + std::to_string(m_home) + " ORDER BY PLRID"),
            (std::vector<std::string>{"TM", " 1", " 7", "00", " 0", " 7"}));
}

// The check comes before any write: a valid new last name typed along with the bad jersey is not
// stored either. The query joins both columns, so " 5Old" shows in one value that neither changed.
TEST_F(RosterTest, AJerseyOfThreeCharactersIsRefusedAndNothingWritten) {
  const uint32_t plrid = AddPlayer(m_home, "5", "Old").GetAutoNumber();
  CTavrixRosterEditor& editor = OpenEditor(m_home);
  SRosterFields typed = Select(plrid);
  typed.m_sNumber = "123";
  typed.m_sLastName = "New";
  editor.Save(typed);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Please enter no more than 2 characters."});
  // The refusal is reported apart from the message, so that a caller can tell a refused save from
  // a finished one.
  EXPECT_TRUE(editor.TakeFieldsRefused());
  EXPECT_EQ(QueryOne("SELECT NUMBER || LASTNAME FROM ROSTERS WHERE PLRID = " + std::to_string(plrid)), " 5Old");
}

// Moving to another player is what triggers the question here. No drops the typed text and leaves
// the row alone, Yes writes it to the player being left, and then the newly selected player is
// loaded.
TEST_F(RosterTest, ChangedFieldsAreSavedOnTheNextActionAfterTheQuestion) {
  const uint32_t first = AddPlayer(m_home, "5", "Old").GetAutoNumber();
  const uint32_t second = AddPlayer(m_home, "6", "Next").GetAutoNumber();
  CTavrixRosterEditor& editor = OpenEditor(m_home);
  SRosterFields typed = Select(first);
  typed.m_sLastName = "Typed";
  m_prompt->Answer(platform::IDNO);
  editor.SelectPlayers(typed, {second});
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Save Information to Updated Player?"});
  EXPECT_EQ(QueryOne("SELECT LASTNAME FROM ROSTERS WHERE PLRID = " + std::to_string(first)), "Old");

  // The first pass moved the selection to the second player, so the first has to be selected again
  // before typing into its fields.
  typed = Select(first);
  typed.m_sLastName = "Typed";
  m_prompt->Answer(platform::IDYES);
  editor.SelectPlayers(typed, {second});
  EXPECT_EQ(QueryOne("SELECT LASTNAME FROM ROSTERS WHERE PLRID = " + std::to_string(first)), "Typed");
  EXPECT_EQ(editor.GetFields().m_sLastName, "Next");

  // Nothing changed: nothing asked.
  m_prompt->Clear();
  // The editor's own fields are handed back, so they equal the loaded player and no question may
  // appear.
  editor.SelectPlayers(editor.GetFields(), {first});
  EXPECT_TRUE(m_prompt->Texts().empty());
}

// The message is a warning and not a question: the save goes through without an answer. With
// disabled players hidden, the saved player drops out of the list, which leaves the keeper as the
// one listed and no player current.
TEST_F(RosterTest, DisablingAPlayerWithStatisticsWarnsAndHidesThePlayer) {
  const CTavrixDBCompRec game = AddGame();
  const uint32_t plrid = AddPlayer(m_home, "5", "Old").GetAutoNumber();
  AddStats(game.GetAutoNumber(), plrid);
  CTavrixRosterEditor& editor = OpenEditor(m_home);
  SRosterFields typed = Select(plrid);
  // The field is the reverse of the column: m_bDisable 1 is stored as PLRACTIVE 0.
  typed.m_bDisable = 1;
  editor.Save(typed);
  EXPECT_EQ(m_prompt->Texts(),
            std::vector<std::string>{"Disabling a player with statistics is NOT recommended.\nThis player's statistics "
                                     "will not be included in your Team Totals.\nThis may result in innaccurate "
                                     "conference/national team statistics."});
  EXPECT_EQ(QueryOne("SELECT PLRACTIVE FROM ROSTERS WHERE PLRID = " + std::to_string(plrid)), "0");
  EXPECT_FALSE(editor.IsPlayerCurrent());
  EXPECT_EQ(editor.GetListedText(), "1 Players Listed");
}

// Quotes, markup, path parts and an SQL fragment are ordinary characters in a name. They have to
// pass through the save, the reload and the list text without being escaped, cut or run as a
// statement.
TEST_F(RosterTest, TeamNamesAndPlayerNamesComeBackByteForByte) {
  const std::string last = "O'Brien \"Hawks\" <b>x</b>";
  const std::string first = "../x'; DROP TABLE ROSTERS";
  const uint32_t plrid = AddPlayer(m_home, "5", "Plain").GetAutoNumber();
  CTavrixRosterEditor& editor = OpenEditor(m_home);
  SRosterFields typed = Select(plrid);
  typed.m_sLastName = last;
  typed.m_sFirstName = first;
  editor.Save(typed);
  EXPECT_EQ(QueryOne("SELECT LASTNAME || '|' || FIRSTNAME FROM ROSTERS WHERE PLRID = " + std::to_string(plrid)),
            last + "|" + first);
  EXPECT_EQ(editor.GetFields().m_sLastName, last);
  // Index 1, because "Keeper, Ann" sorts before the new name.
  EXPECT_EQ(Listed()[1], last + ", " + first + "\t5");
}

// Saving a player of a team in the open game must also refresh the roster which that game holds in
// memory. The jersey lookup goes through the game itself, so it would miss "23" if the save
// reached the database alone.
TEST_F(RosterTest, AChangedJerseyOfTheOpenGamesTeamIsFoundAtOnce) {
  const CTavrixDBCompRec game = AddGame(CS_INCOMPLETE);
  ASSERT_EQ(Game()->OpenComp(kSeason, game.GetAutoNumber(), 1), 1);
  CTavrixRosterEditor& editor = OpenEditor(m_visitor);
  SRosterFields typed = Select(m_visitorKeeper.GetAutoNumber());
  typed.m_sNumber = "23";
  editor.Save(typed);
  TPlrID found;
  EXPECT_EQ(Game()->GetIDFromJersey("23", TTmID(m_visitor), found), 1);
  EXPECT_EQ(found.GetValue(), m_visitorKeeper.GetAutoNumber());
  // 99 is no result the call is expected to give, so the comparison below proves that the argument
  // was written.
  uint32_t team = 99;
  EXPECT_EQ(editor.ShouldUpdateOpenGame(team), 1);
  EXPECT_EQ(team, m_visitor);
  const CTavrixRosterEditor::SCloseResult closed = editor.Close(editor.GetFields());
  EXPECT_TRUE(closed.m_bClose);
  EXPECT_TRUE(closed.m_bUpdateView);
  EXPECT_EQ(closed.m_team, m_visitor);

  // Close did not forget the visitor's change. With the home team changed as well, the reported
  // team is 0, which stands for both; a forgotten change would give m_home here.
  editor.ChooseTeam(m_home);
  typed = Select(m_homeKeeper.GetAutoNumber());
  typed.m_sNumber = "24";
  editor.Save(typed);
  EXPECT_EQ(editor.ShouldUpdateOpenGame(team), 1);
  EXPECT_EQ(team, 0u) << "both teams changed";
}

TEST_F(RosterTest, AClosedEditorWithoutChangesUpdatesNoView) {
  CTavrixRosterEditor& editor = OpenEditor(m_home);
  const CTavrixRosterEditor::SCloseResult closed = editor.Close(editor.GetFields());
  EXPECT_TRUE(closed.m_bClose);
  EXPECT_FALSE(closed.m_bUpdateView);
}

}  // namespace

namespace {

using roster_testing::RosterTest;

// The menu is offered for players with a league id. Opening it also selects the player under it,
// and that selection decides whose id ClearLeagueId sets to 0, while ClearAllLeagueIds covers the
// whole team.
TEST_F(RosterTest, TheContextMenuClearsCentralLeagueIds) {
  CTavrixDBPlayerRec synced = AddPlayer(m_home, "5", "Synced");
  CTavrixDBPlayerRec other = AddPlayer(m_home, "6", "Other");
  // The loop runs over pointers so that the two records themselves are changed; SetRecord then
  // writes them before the editor opens.
  for (CTavrixDBPlayerRec* player : {&synced, &other}) {
    player->m_lLeagueID = 55;
    player->SetRecord();
  }
  CTavrixRosterEditor& editor = OpenEditor(m_home);
  EXPECT_EQ(editor.ContextMenu(editor.GetFields(), m_homeKeeper.GetAutoNumber()), 0) << "no league id: no menu";
  ASSERT_EQ(editor.ContextMenu(editor.GetFields(), synced.GetAutoNumber()), 1);
  EXPECT_EQ(editor.GetSelection(), std::vector<uint32_t>{synced.GetAutoNumber()});
  editor.ClearLeagueId();
  EXPECT_EQ(QueryOne("SELECT LEAGUEID FROM ROSTERS WHERE PLRID = " + std::to_string(synced.GetAutoNumber())), "0");
  EXPECT_EQ(editor.GetFields().m_sLeagueID, "0");
  ASSERT_EQ(editor.ContextMenu(editor.GetFields(), other.GetAutoNumber()), 1);
  editor.ClearAllLeagueIds();
  // Four rows: the pseudo-player, the keeper and the two added players. They are equal, so the
  // query needs no order.
  EXPECT_EQ(Query("SELECT LEAGUEID FROM ROSTERS WHERE TMID = " + std::to_string(m_home)),
            (std::vector<std::string>{"0", "0", "0", "0"}));
}

// The keeper is the one player listed at first. Switching the setting on relists the team at once
// and stores the choice in the registry, and the disabled player can then be selected with the
// disable field set.
TEST_F(RosterTest, ShowDisabledPlayersListsThemAndIsStored) {
  CTavrixDBPlayerRec disabled = AddPlayer(m_home, "5", "Resting");
  disabled.m_bPlrActive = 0;
  disabled.SetRecord();
  CTavrixRosterEditor& editor = OpenEditor(m_home);
  EXPECT_EQ(editor.GetListedText(), "1 Players Listed");
  editor.SetShowDisabled(editor.GetFields(), 1);
  EXPECT_EQ(editor.GetListedText(), "2 Players Listed");
  int stored = 0;
  CVxRegistry().GetShowDisabledPlayers(&stored);
  EXPECT_EQ(stored, 1);
  EXPECT_EQ(Select(disabled.GetAutoNumber()).m_bDisable, 1);
}

TEST_F(RosterTest, PrintRosterWritesTheTeamsRosterReportIntoTheCommonDataFolder) {
  CTavrixRosterEditor& editor = OpenEditor(m_home);
  editor.PrintRoster(editor.GetFields());
  // The name is built with the report factory from the same team, so the test follows the naming
  // rule instead of repeating it.
  const std::string file = CTavrixPOReportFactory().GetReportFileName(CTavrixPOReportFactory::kRosterReport,
                                                                      static_cast<int>(m_home), -1, "");
  std::ifstream page(GTavrixNameGenerator::GetCommonTavrixAppPath() / file);
  // The extra parentheses around the first iterator keep the line from being parsed as a function
  // declaration. If the file does not exist, the text is empty and both searches below fail.
  const std::string html((std::istreambuf_iterator<char>(page)), std::istreambuf_iterator<char>());
  EXPECT_NE(html.find("Roster Report"), std::string::npos) << file;
  EXPECT_NE(html.find("Keeper"), std::string::npos);
}

// In baseball an empty position equals one blank, so a position left empty
// asks nothing; elsewhere it is a change.
TEST_F(RosterTest, BaseballTakesAnEmptyPositionAsUnchanged) {
  const uint32_t plrid = AddPlayer(m_home, "5", "Catcher").GetAutoNumber();
  // Written by SQL, so the stored position is exactly one blank before either sport is tried.
  RunSql(SeasonFile(kSeason), "UPDATE ROSTERS SET POSITION = ' ' WHERE PLRID = " + std::to_string(plrid) + ";");
  for (const char* sport : {"VXBA", "VXSOC"}) {
    // The abbreviation is static state and is set before the editor opens. It outlives the loop,
    // which ends with VXSOC set.
    GTavrixNameGenerator::SetSportAbbrev(sport);
    CTavrixRosterEditor& editor = OpenEditor(m_home);
    SRosterFields typed = Select(plrid);
    typed.m_sPosition = "";
    EXPECT_EQ(editor.IsBaseball(), std::string(sport) == "VXBA");
    // No keeps the stored blank as it is in the pass that asks.
    m_prompt->Answer(platform::IDNO);
    editor.SelectPlayers(typed, {m_homeKeeper.GetAutoNumber()});
    EXPECT_EQ(m_prompt->Texts().size(), editor.IsBaseball() ? 0u : 1u) << sport;
    m_prompt->Clear();
  }
}

}  // namespace
