/*
 * Checks how a period's score, held as one object, maps to two PERIODS rows, one for the home team
 * and one for the visitor. The tests write through the record and read the table with SQL, or add
 * rows directly and read them through the record. They also cover rejected keys, a home row that
 * already exists, reading a whole game at once and the byte arithmetic of scores. No game is open
 * in these tests, so competition 0 finds nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/database/competitions/PeriodRec.h"
#include "engine/database/competitions/PeriodScoreRec.h"
#include "engine/database/competitions/testing/CompetitionsFixture.h"

namespace competitions_testing {
namespace {

using PeriodScoreTest = CompetitionsTest;

TEST_F(PeriodScoreTest, APeriodScoreIsTheHomeAndTheVisitingRow) {
  const int32_t key = static_cast<int32_t>(AddGame().GetAutoNumber());
  m_prompt->Clear();
  // The arguments are competition, period, visitor's score and home score, so this is 3-1 for the
  // home team.
  CTavrixDBPeriodScoreRec score(key, 1, 1, 3);
  ASSERT_EQ(score.AddRecord(), 1);
  EXPECT_EQ(Query("SELECT TMID || ':' || SCORE FROM PERIODS ORDER BY rowid"),
            (std::vector<std::string>{std::to_string(m_home) + ":3", std::to_string(m_visitor) + ":1"}));
  ASSERT_EQ(m_prompt->m_posted.size(), 2u);
  EXPECT_EQ(m_prompt->m_posted[0].wParam, 512u);
  EXPECT_EQ(m_prompt->m_posted[0].lParam, 512);

  // The two 9s differ from the stored scores, so equality below proves that GetRecord overwrote
  // them.
  CTavrixDBPeriodScoreRec read(key, 1, 9, 9);
  ASSERT_EQ(read.GetRecord(), 1);
  EXPECT_EQ(read, score);
  EXPECT_EQ(read.GetWinTeam(), TTmID(m_home));

  score.SetVisitorScore(4);
  ASSERT_EQ(score.SetRecord(), 1);
  ASSERT_EQ(read.GetRecord(), 1);
  EXPECT_EQ(read.GetVisitorScore(), 4);
  EXPECT_EQ(read.GetWinTeam(), TTmID(m_visitor));

  ASSERT_EQ(score.DeleteRecord(), 1);
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM PERIODS"), "0");
  // With both rows gone the read fails and also sets the scores to zero; the old 3 and 4 do not
  // linger.
  EXPECT_EQ(read.GetRecord(), 0);
  EXPECT_EQ(read.GetHomeScore(), 0);
  EXPECT_EQ(read.GetVisitorScore(), 0);
}

TEST_F(PeriodScoreTest, NoCompetitionOrNoPeriodTouchesNothing) {
  const int32_t key = static_cast<int32_t>(AddGame().GetAutoNumber());
  for (const CTavrixDBPeriodScoreRec& bad : {CTavrixDBPeriodScoreRec(0, 1, 1, 1), CTavrixDBPeriodScoreRec(key, 0, 1, 1),
                                             CTavrixDBPeriodScoreRec(key, -1, 1, 1)}) {
    // Elements of an initializer list are const, so the operations need a copy.
    CTavrixDBPeriodScoreRec score = bad;
    EXPECT_EQ(score.AddRecord(), 0);
    EXPECT_EQ(score.SetRecord(), 0);
    EXPECT_EQ(score.GetRecord(), 0);
    // A rejected key leaves the scores untouched, unlike a valid key without rows, which zeroes
    // them.
    EXPECT_EQ(score.GetHomeScore(), 1);
    EXPECT_EQ(score.DeleteRecord(), 0);
  }
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM PERIODS"), "0");
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

TEST_F(PeriodScoreTest, AnExistingHomeRowStopsTheAdd) {
  const uint32_t key = AddGame().GetAutoNumber();
  AddPeriod(key, m_home, 1, 2);
  CTavrixDBPeriodScoreRec score(static_cast<int32_t>(key), 1, 1, 3);
  // The add stops at the home row: the stored 2 is kept and no visiting row is written.
  EXPECT_EQ(score.AddRecord(), 0);
  EXPECT_EQ(m_prompt->m_boxes.size(), 1u);
  EXPECT_EQ(Query("SELECT TMID || ':' || SCORE FROM PERIODS"), std::vector<std::string>{std::to_string(m_home) + ":2"});
}

TEST_F(PeriodScoreTest, GetArrayGivesOneEntryPerPeriod) {
  const uint32_t key = AddGame().GetAutoNumber();
  AddPeriod(key, m_home, 1, 2);
  AddPeriod(key, m_visitor, 1, 0);
  AddPeriod(key, m_home, 2, 1);
  AddPeriod(key, 999, 3, 4);  // a team in neither role
  AddPeriod(key + 1, m_home, 1, 7);
  // Starts with one element to show that GetArray replaces the contents instead of appending.
  std::vector<CTavrixDBPeriodScoreRec> scores(1);
  ASSERT_EQ(CTavrixDBPeriodScoreRec::GetArray(scores, TCompID(key)), 1);
  const int32_t comp = static_cast<int32_t>(key);
  // Period 2 has no visiting row and reads 0 for that side. Period 3 has only a row of team 999,
  // so it still gets an entry, at 0-0. The row of the next game is left out.
  EXPECT_EQ(scores, (std::vector<CTavrixDBPeriodScoreRec>{{comp, 1, 0, 2}, {comp, 2, 0, 1}, {comp, 3, 0, 0}}));

  std::vector<CTavrixDBPeriodRec> rows;
  EXPECT_EQ(CTavrixDBPeriodRec::GetArray(rows, TCompID(key), TTmID(m_home)), 1);
  EXPECT_EQ(rows.size(), 2u);
  EXPECT_EQ(CTavrixDBPeriodRec::GetArray(rows, TCompID(key + 2), TTmID()), 0);
  EXPECT_EQ(CTavrixDBPeriodRec::GetArray(rows, TCompID(0), TTmID()), 0);  // no game open
}

TEST_F(PeriodScoreTest, ScoresAddAndSubtractAsBytes) {
  const CTavrixDBPeriodScoreRec a(8, 2, 200, 10);
  const CTavrixDBPeriodScoreRec b(9, 3, 100, 20);
  // Sums and differences wrap at 256: 200 + 100 = 300 becomes 44, and 10 - 20 = -10 becomes 246.
  // The result keeps the left side's competition, and its period is 0.
  EXPECT_EQ(a + b, CTavrixDBPeriodScoreRec(8, 0, 44, 30));
  EXPECT_EQ(a - b, CTavrixDBPeriodScoreRec(8, 0, 100, 246));
  CTavrixDBPeriodScoreRec sum = a;
  sum += b;
  EXPECT_EQ(sum, a + b);
  // Equal scores have no winner, which is team 0.
  EXPECT_EQ(CTavrixDBPeriodScoreRec(8, 1, 1, 1).GetWinTeam(), TTmID(0));
}

TEST_F(PeriodScoreTest, AMissingPeriodRowReadsScoreZero) {
  CTavrixDBPeriodRec row(31, 4, 2, 9);
  EXPECT_EQ(row.GetFilterString(), "[COMPID]=31 and [TMID]=4 and [PERIODNUM] = 2");
  // No row matches, so the 9 from the constructor gives way to 0, without a message box.
  EXPECT_EQ(row.GetRecord(), 0);
  EXPECT_EQ(row.GetScore(), 0);
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

}  // namespace
}  // namespace competitions_testing
