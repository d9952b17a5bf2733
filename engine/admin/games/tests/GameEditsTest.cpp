// Deleting games with their play-by-play files, swapping teams, the webcast
// id, the text limits and the teams the league look-up adds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/admin/games/GameFull.h"
#include "engine/admin/games/GameTextLimits.h"
#include "engine/admin/games/testing/GamesFixture.h"
#include "engine/database/lists/SeasonConfig.h"

namespace {

namespace fs = std::filesystem;
using games_testing::GamesTest;

constexpr const char kOpenGameRefused[] = "You cannot delete the competition that is currently open!";

TEST_F(GamesTest, DeletingAGameRemovesItsRowsAndThenItsPlayByPlayFile) {
  const uint32_t id = AddGame(CS_COMPLETE, EM_BOX_BY_PERIOD).GetAutoNumber();
  AddStatistics(id, 1);
  WritePbpFile(id, 1);
  // Answering No must leave the file in place, which the check on PbpFile below confirms.
  m_prompt->Answer(platform::IDNO);
  EXPECT_EQ(CTavrixGameFull::DeleteGame(id), 0);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Are you sure you wish to delete this competition?"});
  EXPECT_EQ(m_prompt->m_boxes[0].buttons,
            platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2);
  EXPECT_TRUE(fs::exists(PbpFile(id)));

  m_prompt->Answer(platform::IDYES);
  EXPECT_EQ(CTavrixGameFull::DeleteGame(id), 1);
  EXPECT_EQ(Count("COMPETITIONS", id), 0);
  EXPECT_EQ(Count("PERIODS", id), 0);
  EXPECT_EQ(Count("SEASON", id), 0);
  EXPECT_FALSE(fs::exists(PbpFile(id)));
  // The two texts are the two confirmations; a message about the file would make a third.
  EXPECT_EQ(m_prompt->Texts().size(), 2u);  // a missing file is no error
}

TEST_F(GamesTest, AFileThatCannotGoIsReportedAfterTheRow) {
  const uint32_t id = AddGame().GetAutoNumber();
  // std::filesystem::remove deletes a folder only when it is empty, so this one, standing at the
  // file's path, forces the error.
  fs::create_directories(PbpFile(id) / "kept");  // a folder that is not empty
  m_prompt->Answer(platform::IDYES);
  // The row is gone before the file is tried, so the game still counts as deleted.
  EXPECT_EQ(CTavrixGameFull::DeleteGame(id), 1);
  EXPECT_EQ(Count("COMPETITIONS", id), 0);
  EXPECT_EQ(m_prompt->Texts().back(), "There was an error trying to remove the Play by Play file");
}

TEST_F(GamesTest, DeletingAllGamesKeepsTheOpenOne) {
  const uint32_t first = AddGame().GetAutoNumber();
  const uint32_t open = AddGame().GetAutoNumber();
  const uint32_t last = AddGame().GetAutoNumber();
  ASSERT_EQ(Game()->OpenComp(kSeason, open, 1), 1);
  // Drops what opening the game may have shown, so that only the texts of the deletion are
  // compared.
  m_prompt->Clear();
  m_prompt->Answer(platform::IDNO);
  // No gives -1, which differs from the 0 of a run that deleted nothing.
  EXPECT_EQ(CTavrixGameFull::DeleteAllGames({first, open, last}), -1);
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM COMPETITIONS"), "3");

  m_prompt->Clear();
  m_prompt->Answer(platform::IDYES);
  // Three ids with one refused give 2. The question appears once, and the refusal in the middle
  // does not stop the loop from reaching the last game.
  EXPECT_EQ(CTavrixGameFull::DeleteAllGames({first, open, last}), 2);
  EXPECT_EQ(m_prompt->Texts(),
            (std::vector<std::string>{
                "Are you sure you wish to DELETE ALL competitions?\n\nThis action can not be undone.",
                kOpenGameRefused}));
  EXPECT_EQ(Query("SELECT COMPID FROM COMPETITIONS"), std::vector<std::string>{std::to_string(open)});
}

TEST_F(GamesTest, TheOpenGameIsNeitherDeletedNorSwapped) {
  const uint32_t id = AddGame().GetAutoNumber();
  ASSERT_EQ(Game()->OpenComp(kSeason, id, 1), 1);
  m_prompt->Clear();
  SListEntry entry;
  // No answer is prepared, because both calls must refuse the open game before they get to their
  // question.
  EXPECT_EQ(CTavrixGameFull::DeleteGame(id), 0);
  EXPECT_EQ(CTavrixGameFull::SwapTeams(id, "", "", entry), 0);
  EXPECT_EQ(m_prompt->Texts(),
            (std::vector<std::string>{kOpenGameRefused, "Can NOT swap teams of the currently open competition!"}));
  EXPECT_EQ(Count("COMPETITIONS", id), 1);
}

TEST_F(GamesTest, ASwapExchangesTheTeamsAndWhatBelongsToASide) {
  const uint32_t id = AddGame().GetAutoNumber();
  // FORFEIT=1 names the home side, which makes it a value the swap has to turn around.
  Execute(platform::Format("UPDATE COMPETITIONS SET FORFEIT=1, HOMERECORD='5-1', VISITORRECORD='2-4' WHERE COMPID=%u", id));
  m_prompt->Answer(platform::IDNO);
  SListEntry entry;
  EXPECT_EQ(CTavrixGameFull::SwapTeams(id, "5-1", "2-4", entry), 0);
  EXPECT_EQ(Stored(id, "H_TMID"), std::to_string(m_home));

  m_prompt->Answer(platform::IDYES);
  // The home text differs from the stored "5-1", which proves that the typed text is written and
  // not the column's old value.
  EXPECT_EQ(CTavrixGameFull::SwapTeams(id, "5-1 typed", "2-4", entry), 1);
  EXPECT_EQ(m_prompt->Texts().back(), "Are you sure that you want to swap the home and visitor teams?");
  // Each value has changed sides: the team ids, the records, and FORFEIT from 1 to 2, so the same
  // team is still the one that forfeited.
  EXPECT_EQ(Stored(id, "H_TMID || '|' || V_TMID || '|' || HOMERECORD || '|' || VISITORRECORD || '|' || FORFEIT"),
            platform::Format("%u|%u|2-4|5-1 typed|2", m_visitor, m_home));
  EXPECT_EQ(entry.m_dwItemData, id);
  EXPECT_FALSE(entry.m_sText.empty());

  // Yes is needed even for a zero id, because SwapTeams tests the id after its question.
  m_prompt->Answer(platform::IDYES);
  EXPECT_EQ(CTavrixGameFull::SwapTeams(0, "", "", entry), 0);  // a zero id changes nothing
}

TEST_F(GamesTest, TheWebcastIdIsTheTypedNumberMadePositive) {
  // The cases cover a sign, missing digits, trailing letters and both ends of the clamp.
  // 4294967296 is 2 to the power of 32, which a plain cut to 32 bits would turn into 0 instead of
  // 2147483647.
  const struct {
    const char* typed;
    uint32_t stored;
  } cases[] = {{"-123", 123},         {"abc", 0},          {"42abc", 42},
               {"4294967296", 2147483647u}, {"-99999999999", 2147483647u}, {"-2147483648", 2147483647u}, {"", 0}};
  for (const auto& typed : cases) EXPECT_EQ(CTavrixGameFull::ParseWebcastId(typed.typed), typed.stored) << typed.typed;

  const uint32_t id = AddGame().GetAutoNumber();
  std::string text;
  ASSERT_EQ(CTavrixGameFull::GetWebcastIdText(id, text), 1);
  EXPECT_EQ(text, "0");
  ASSERT_EQ(CTavrixGameFull::SetWebcastId(id, "-123"), 1);
  EXPECT_EQ(Stored(id, "LEAGUEID"), "123");
  // The only game added here has the number id, so id + 1 finds no row and gives the message.
  EXPECT_EQ(CTavrixGameFull::GetWebcastIdText(id + 1, text), 0);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Failed to load competition record!"});
}

TEST_F(GamesTest, TextLimitsFollowTheColumnSizes) {
  EXPECT_EQ(NumberTextLimit(1), 2);
  EXPECT_EQ(NumberTextLimit(2), 5);
  EXPECT_EQ(NumberTextLimit(4), 9);
  // Sizes other than 1, 2 and 4 take the default branch.
  EXPECT_EQ(NumberTextLimit(8), 10);
  const STavrixGameTextLimits limits = GetGameTextLimits();
  EXPECT_EQ(limits.m_nCity, 25);
  EXPECT_EQ(limits.m_nState, 2);
  EXPECT_EQ(limits.m_nTicketsSold, 9);  // LONG
  EXPECT_EQ(limits.m_nAttendance, 9);

  // Without an open season the size map is empty and the defaults stay, so tickets sold goes from
  // the column's 9 back to 10.
  GTavrixSeasonDBClient::CloseSeason();
  const STavrixGameTextLimits fixed = GetGameTextLimits();
  EXPECT_EQ(fixed.m_nPeriods, 1);
  EXPECT_EQ(fixed.m_nTicketsSold, 10);
}

// Adds helpers for teams as the look-up returns them. Only the location matters for matching
// against m_listed, so every School shares one abbreviation.
class LookedUpTeamsTest : public GamesTest {
 protected:
  static CTavrixDBTeamRec School(const std::string& name) {
    CTavrixDBTeamRec school;
    school.m_sLocation = name;
    school.m_sAbbrev = "S";
    return school;
  }
  std::string Gender(const std::string& name) const {
    return QueryOne("SELECT GENDER FROM TEAMS WHERE LOCATION='" + name + "'");
  }
  // The first entry is a prompt and not a team; the other two are the teams the season already
  // holds.
  const platform::StringArray m_listed{"Select a new team...", "XYZ City", "ABC City"};
};

TEST_F(LookedUpTeamsTest, OneSchoolNotListedBecomesATeamOfTheSeasonsGender) {
  SetDefaultGender(1, kSeason);
  std::vector<CTavrixDBTeamRec> teams{School("Lakeside")};
  std::string chosen;
  EXPECT_EQ(CTavrixGameFull::AddLookedUpTeams(teams, 0, kSeason, m_listed, chosen), 1);
  EXPECT_EQ(chosen, "Lakeside");
  // AddLookedUpTeams sets the gender to 1, and the column reads back as -1 for true.
  EXPECT_EQ(Gender("Lakeside"), "-1");
  // Adding a team must also give it one roster row with the number "TM".
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM ROSTERS R INNER JOIN TEAMS T ON R.TMID=T.TMID "
                     "WHERE T.LOCATION='Lakeside' AND R.NUMBER='TM'"),
            "1");
}

TEST_F(LookedUpTeamsTest, ListedTeamsAndTeamsOfTheEditorAreNotAddedAgain) {
  std::string chosen;
  // Lower case on purpose: the name has to match the listed "XYZ City" and add no second team.
  std::vector<CTavrixDBTeamRec> listed{School("xyz city")};
  EXPECT_EQ(CTavrixGameFull::AddLookedUpTeams(listed, 0, kSeason, m_listed, chosen), 1);
  // The name comes back in the look-up's spelling, not the list's.
  EXPECT_EQ(chosen, "xyz city");
  std::vector<CTavrixDBTeamRec> edited{School("Made In Editor")};
  EXPECT_EQ(CTavrixGameFull::AddLookedUpTeams(edited, 1, kSeason, m_listed, chosen), 1);
  EXPECT_EQ(chosen, "Made In Editor");
  // Still the two teams of the fixture, so neither call added a row.
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM TEAMS"), "2");

  std::vector<CTavrixDBTeamRec> none;
  EXPECT_EQ(CTavrixGameFull::AddLookedUpTeams(none, 0, kSeason, m_listed, chosen), 0);
}

TEST_F(LookedUpTeamsTest, SeveralSchoolsAreAddedAndNoneIsChosen) {
  std::vector<CTavrixDBTeamRec> teams{School("North"), School("ABC City"), School("South")};
  // The old text shows that the name is cleared even when no single team can be chosen.
  std::string chosen = "stale";
  EXPECT_EQ(CTavrixGameFull::AddLookedUpTeams(teams, 0, kSeason, m_listed, chosen), 1);
  EXPECT_EQ(chosen, "");
  // "ABC City" appears once, because the listed team was skipped while its neighbours were added.
  EXPECT_EQ(Query("SELECT LOCATION FROM TEAMS ORDER BY LOCATION"),
            (std::vector<std::string>{"ABC City", "North", "South", "XYZ City"}));
  // This test sets no default gender for the season, so the added team gets 0.
  EXPECT_EQ(Gender("North"), "0");
}

}  // namespace
