// The single-statistic accessors on the open game's rows of SEASON.
#include <gtest/gtest.h>

#include "engine/database/records/ChangeCodes.h"
#include "engine/database/stats/SeasonSingleStat.h"
#include "engine/database/stats/SeasonSingleStatComp.h"
#include "engine/database/stats/SeasonSingleStatPeriod.h"
#include "engine/database/stats/TmSingleStat.h"
#include "engine/database/stats/testing/StatsFixture.h"

namespace stats_testing {
namespace {

using Strings = std::vector<std::string>;
using ChangeList = std::vector<std::pair<uintptr_t, intptr_t>>;

TEST_F(StatsTest, AddToStatCreatesThenEditsTheRowOfTheOpenPeriodPostingEachChange) {
  // The first call finds no row and creates it with 1, the second edits that row to 2. Rows gives
  // player, period and value, so "2 2" is period 2 with the value 2.
  EXPECT_EQ(CTavrixDBSeasonSingleStat("SOG", 1).AddToStat(m_player, 1), 1);
  EXPECT_EQ(CTavrixDBSeasonSingleStat("SOG", 1).AddToStat(m_player, 1), 1);
  const std::string id = std::to_string(m_player.GetValue());
  EXPECT_EQ(Rows("SOG"), Strings{id + " 2 2"});
  // Two calls post two changes, one for the creation and one for the edit, each carrying the
  // player's id.
  EXPECT_EQ(Changes(), (ChangeList{{kChangeStatRecord, m_player.GetValue()}, {kChangeStatRecord, m_player.GetValue()}}));

  // A negative amount lowers the value, below 0 too; another period has its own row.
  EXPECT_EQ(CTavrixDBSeasonSingleStat("SOG", 1).AddToStat(m_player, -3), 1);
  // The accessor made after this call works on period 1, so it creates a second row with 4 and
  // leaves the -1 of period 2 alone.
  ASSERT_EQ(Game()->SetOpenPeriod(1), 1);
  EXPECT_EQ(CTavrixDBSeasonSingleStat("SOG", 1).AddToStat(m_player, 4), 1);
  EXPECT_EQ(Rows("SOG"), (Strings{id + " 1 4", id + " 2 -1"}));
}

TEST_F(StatsTest, AnEmptyStatisticCountsAsZero) {
  // The row exists but its SOG is NULL, which has to be taken as 0 for 0 + 1 to give 1.
  AddRow(m_player.GetValue(), 2, "SOG", "NULL");
  EXPECT_EQ(CTavrixDBSeasonSingleStat("SOG", 1).AddToStat(m_player, 1), 1);
  EXPECT_EQ(Rows("SOG"), Strings{std::to_string(m_player.GetValue()) + " 2 1"});
}

TEST_F(StatsTest, SetStatCreatesTheRowAndGetStatReadsIt) {
  CTavrixDBSeasonSingleStat goals("G", 1);
  EXPECT_EQ(goals.SetStat(m_player, 3), 1);
  // SetStat replaces the value: 3 and then 5 leaves 5 in the same row, not 8, and still posts a
  // change for each call.
  EXPECT_EQ(goals.SetStat(m_player, 5), 1);
  int value = -1;
  EXPECT_EQ(goals.GetStat(m_player, value), 1);
  EXPECT_EQ(value, 5);
  EXPECT_EQ(Rows("G"), Strings{std::to_string(m_player.GetValue()) + " 2 5"});
  EXPECT_EQ(Changes().size(), 2u);
}

TEST_F(StatsTest, GetStatOfAMissingRowGivesZeroAndCreatesNothing) {
  // Starting at -1 proves that GetStat wrote the 0 itself. The return value 0 is what tells a
  // missing row from a stored zero.
  int value = -1;
  EXPECT_EQ(CTavrixDBSeasonSingleStat("G", 1).GetStat(m_player, value), 0);
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(Rows("G").empty());
  EXPECT_TRUE(Changes().empty());
}

TEST_F(StatsTest, NothingIsTouchedWithoutAGameOrAValidPlayer) {
  CTavrixDBSeasonSingleStat goals("G", 1);
  // Without an open game the output keeps its -7, unlike the missing row above, which sets it to
  // 0.
  int value = -7;
  // Both 0 and UINT32_MAX are invalid player ids, and a write to either returns 0 without a
  // message.
  EXPECT_EQ(goals.AddToStat(TPlrID(0), 1), 0);
  EXPECT_EQ(goals.SetStat(TPlrID(UINT32_MAX), 1), 0);
  Game()->CloseCompetition();
  EXPECT_EQ(goals.AddToStat(m_player, 1), 0);
  EXPECT_EQ(goals.GetStat(m_player, value), 0);
  EXPECT_EQ(value, -7);
  EXPECT_TRUE(Rows("G").empty());
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

TEST_F(StatsTest, TheWholeGameAccessorSumsEveryPeriodWithAggregateSum) {
  AddRow(m_player.GetValue(), 1, "G", "2");
  AddRow(m_player.GetValue(), 2, "G", "3");
  // The second argument 0 leaves the period out of the filter, so both rows match and 2 + 3 = 5.
  CTavrixDBSeasonSingleStat goals("G", 0);
  int value = 0;
  EXPECT_EQ(goals.GetStatAggregate(m_player, value, SQL_SUM), 1);
  EXPECT_EQ(value, 5);
  // SQL_MAX returns 0, yet value goes from 5 to 2, so the output is meaningful only when the call
  // returned 1.
  EXPECT_EQ(goals.GetStatAggregate(m_player, value, SQL_MAX), 0);
  EXPECT_EQ(value, 2);
}

TEST_F(StatsTest, TheTeamsStatisticsLiveOnItsPseudoPlayer) {
  // Team statistics are stored under a player id of the team's own, so the same accessor and the
  // same SEASON table serve both.
  const TPlrID team = TTmID(m_home).GetTeamPlayer();
  ASSERT_TRUE(team.IsValid());
  EXPECT_EQ(CTavrixDBSeasonSingleStat("CK", 1).AddToStat(team, 2), 1);
  int value = 0;
  EXPECT_EQ(CTavrixDBSeasonSingleStat("CK", 1).GetStat(team, value), 1);
  EXPECT_EQ(value, 2);
}

TEST_F(StatsTest, KeyListsFindTheRowWithoutThePlayerAndWriteEveryKeyToANewRow) {
  const Strings names{"compid", "PLRID", "PERIODNUM"};
  const Strings values{std::to_string(m_comp), std::to_string(m_other.GetValue()), "1"};
  // With key lists the row is found by the listed keys, not by the player passed to AddToStat.
  // Here m_player is passed, but the row belongs to m_other in period 1, although period 2 is
  // open.
  CTavrixDBSeasonSingleStat fouls("F", 1, &names, &values);
  // The compid key is left out of the search text but still belongs to the keys of a new row.
  EXPECT_EQ(fouls.GetFilter(), " [PLRID]=" + values[1] + " and  [PERIODNUM]=1");
  EXPECT_EQ(fouls.AddToStat(m_player, 1), 1);
  EXPECT_EQ(fouls.AddToStat(m_player, 1), 1);
  EXPECT_EQ(Rows("F"), Strings{values[1] + " 1 2"});
  // Names and values are matched by position, so three names with one value throw.
  EXPECT_THROW(fouls.SetPrimaryKey(names, Strings{"1"}), std::invalid_argument);
}

TEST_F(StatsTest, FiltersOfTheVariants) {
  CTavrixDBSeasonSingleStat perPeriod("G", 1);
  // Period -1 means the open period, which is 2 here, while 3 is taken as given.
  CTavrixDBSeasonSingleStatPeriod open("G", true, -1);
  CTavrixDBSeasonSingleStatPeriod third("G", true, 3);
  // Competition 0 falls back to the open one, as the filter below shows.
  CTavrixDBSeasonSingleStatComp comp("G", true, TCompID(0));
  // The basic filter keeps %lu as a placeholder for the player id; GetFilter returns the text with
  // an id filled in, 0 while no player is set.
  EXPECT_EQ(perPeriod.GetBasicFilter(), "[PERIODNUM]=2 and PLRID = %lu");
  EXPECT_EQ(CTavrixDBSeasonSingleStat("G", 0).GetBasicFilter(), "PLRID = %lu");
  EXPECT_EQ(open.GetBasicFilter(), "[PERIODNUM]=2 and PLRID = %lu");
  EXPECT_EQ(third.GetBasicFilter(), "[PERIODNUM]=3 and PLRID = %lu");
  EXPECT_EQ(comp.GetFilter(), "[COMPID]=" + std::to_string(m_comp) + " AND PLRID = 0 GROUP BY PLRID");
}

TEST_F(StatsTest, AMissingColumnAsksForTheSeasonUpdate) {
  // The missing column gives a result of 0 and a message to the user, not an exception to the
  // caller.
  EXPECT_EQ(CTavrixDBSeasonSingleStat("NOSUCH", 1).AddToStat(m_player, 1), 0);
  EXPECT_EQ(m_prompt->Texts(),
            Strings{"New database installation detected.  Please restart Tavrix and go to \nConfigure | Season and "
                    "System Preferences. \nChoose your current season then click the Update button."});
  EXPECT_TRUE(Rows("G").empty());
  // The failed play left no pending row behind: the next play writes.
  EXPECT_EQ(CTavrixDBSeasonSingleStat("G", 1).AddToStat(m_player, 1), 1);
}

TEST_F(StatsTest, ATextThatIsNoNumberIsRefused) {
  // The text has to convert to a number before anything is written; "4" passes and is stored as 4.
  EXPECT_EQ(CTavrixDBSeasonSingleStat("G", 1).SetField(m_player, "many"), 0);
  EXPECT_EQ(m_prompt->Texts(), Strings{"Cannot set the value 'many' to the database."});
  EXPECT_EQ(CTavrixDBSeasonSingleStat("G", 1).SetField(m_player, "4"), 1);
  EXPECT_EQ(Rows("G"), Strings{std::to_string(m_player.GetValue()) + " 2 4"});
}

TEST_F(StatsTest, TheOpenGameWritesItsPlaysThroughTheAccessor) {
  EXPECT_EQ(Game()->AddToStat("A", m_player, 2), 1);
  EXPECT_EQ(Game()->SetStat("SV", m_other, 7), 1);
  // Setting SV for m_other creates that player's row, so A lists it too, with 0.
  EXPECT_EQ(Rows("A"), (Strings{std::to_string(m_player.GetValue()) + " 2 2", std::to_string(m_other.GetValue()) + " 2 0"}));
  EXPECT_EQ(Rows("SV").back(), std::to_string(m_other.GetValue()) + " 2 7");
}

// A team accessor over the open game's PERIODS rows, whose SCORE it keeps.
class PeriodScoreStat : public ITavrixDBTmSingleStat {
 public:
  PeriodScoreStat() : ITavrixDBTmSingleStat("SCORE") {}
  CTavrixDBRecordset& GetRecordset() override { return GTavrixActiveCompClient::GetActivePeriodScore(); }
  // Reads use the same recordset as writes, so GetStat sees what AddToStat has just stored.
  CTavrixDBRecordset& GetSnapshot() override { return GetRecordset(); }
};

TEST_F(StatsTest, TheTeamAccessorFindsAndCreatesRowsByTeam) {
  PeriodScoreStat score;
  // Before the first call no team is set, so the filter names team 0.
  EXPECT_EQ(score.GetFilter(), "TMID = 0");
  EXPECT_EQ(score.AddToStat(TTmID(m_visitor), 1), 1);
  EXPECT_EQ(score.AddToStat(TTmID(m_visitor), 1), 1);
  int value = 0;
  EXPECT_EQ(score.GetStat(TTmID(m_visitor), value), 1);
  EXPECT_EQ(value, 2);
  // The row is read back by SQL, apart from the accessor, and shows period 2 with score 2.
  EXPECT_EQ(QueryOne(platform::Format("SELECT PERIODNUM || ' ' || SCORE FROM PERIODS WHERE COMPID=%u AND TMID=%u",
                                      m_comp, m_visitor)),
            "2 2");
  // A team accessor posts kChangeSingleStat with the team id, where the player accessor posts
  // kChangeStatRecord.
  EXPECT_EQ(Changes(), (ChangeList{{kChangeSingleStat, m_visitor}, {kChangeSingleStat, m_visitor}}));
  EXPECT_EQ(score.AddToStat(TTmID(0), 1), 0);
}

}  // namespace
}  // namespace stats_testing
