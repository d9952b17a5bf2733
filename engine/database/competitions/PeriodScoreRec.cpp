/*
 * Presents one period of a game as a single home and visitor score, although the table keeps a
 * separate row for each team. MakeRows splits the pair into two period records, and the add, set,
 * delete and get operations run on both. GetArray goes the other way and merges a game's rows into
 * one entry per period. The arithmetic operators build totals, which belong to no period and so
 * cannot be stored.
 */
#include "engine/database/competitions/PeriodScoreRec.h"

#include "engine/database/competitions/CompRec.h"
#include "engine/database/competitions/PeriodRec.h"

// Fails without a competition or a positive period number, leaving both arguments as they were.
// The team ids come from the competition, so it must have its teams set for the rows to be usable.
bool CTavrixDBPeriodScoreRec::MakeRows(CTavrixDBPeriodRec& home, CTavrixDBPeriodRec& visitor) const {
  if (m_nCompID == 0 || m_nPeriodNum <= 0) return false;
  const TCompID competition(static_cast<uint32_t>(m_nCompID));
  home = CTavrixDBPeriodRec(competition.GetValue(), competition.GetHomeTeam().GetValue(), m_nPeriodNum, m_byHomeScore);
  visitor = CTavrixDBPeriodRec(competition.GetValue(), competition.GetVisitorTeam().GetValue(), m_nPeriodNum,
                               m_byVisitorScore);
  return true;
}

// The home row goes first, and the visitor's is not touched if that fails. The result is nonzero
// only when both succeed.
int CTavrixDBPeriodScoreRec::OnBothRows(int (CTavrixDBPeriodRec::*operation)()) const {
  CTavrixDBPeriodRec home, visitor;
  if (!MakeRows(home, visitor)) return 0;
  return (home.*operation)() ? (visitor.*operation)() : 0;
}

int CTavrixDBPeriodScoreRec::AddRecord() { return OnBothRows(&CTavrixDBPeriodRec::AddRecord); }

int CTavrixDBPeriodScoreRec::SetRecord() { return OnBothRows(&CTavrixDBPeriodRec::SetRecord); }

int CTavrixDBPeriodScoreRec::DeleteRecord() { return OnBothRows(&CTavrixDBPeriodRec::DeleteRecord); }

int CTavrixDBPeriodScoreRec::GetRecord() {
  CTavrixDBPeriodRec home, visitor;
  if (!MakeRows(home, visitor)) return 0;
  // Scores are set only once both rows are read, so a period with just one row shows 0-0 and
  // returns 0.
  m_byHomeScore = m_byVisitorScore = 0;
  if (!home.GetRecord() || !visitor.GetRecord()) return 0;
  m_byHomeScore = home.GetScore();
  m_byVisitorScore = visitor.GetScore();
  return 1;
}

bool CTavrixDBPeriodScoreRec::operator==(const CTavrixDBPeriodScoreRec& other) const {
  return m_nCompID == other.m_nCompID && m_nPeriodNum == other.m_nPeriodNum &&
         m_byVisitorScore == other.m_byVisitorScore && m_byHomeScore == other.m_byHomeScore;
}

CTavrixDBPeriodScoreRec CTavrixDBPeriodScoreRec::operator+(const CTavrixDBPeriodScoreRec& other) const {
  // Period 0 marks the result as a total, which MakeRows refuses. The constructor takes the
  // visitor's score before the home score. Sums are cut back to one byte, so 200 + 100 becomes 44.
  return CTavrixDBPeriodScoreRec(m_nCompID, 0, static_cast<uint8_t>(m_byVisitorScore + other.m_byVisitorScore),
                                 static_cast<uint8_t>(m_byHomeScore + other.m_byHomeScore));
}

CTavrixDBPeriodScoreRec CTavrixDBPeriodScoreRec::operator-(const CTavrixDBPeriodScoreRec& other) const {
  return CTavrixDBPeriodScoreRec(m_nCompID, 0, static_cast<uint8_t>(m_byVisitorScore - other.m_byVisitorScore),
                                 static_cast<uint8_t>(m_byHomeScore - other.m_byHomeScore));
}

CTavrixDBPeriodScoreRec& CTavrixDBPeriodScoreRec::operator+=(const CTavrixDBPeriodScoreRec& other) {
  *this = *this + other;
  // The left side has taken on period 0 as well, so accumulate into a separate total and not into
  // a record that is to be saved.
  return *this;
}

TTmID CTavrixDBPeriodScoreRec::GetWinTeam() const {
  const TCompID competition(static_cast<uint32_t>(m_nCompID));
  if (m_byHomeScore > m_byVisitorScore) return competition.GetHomeTeam();
  if (m_byHomeScore < m_byVisitorScore) return competition.GetVisitorTeam();
  // Level scores have no winner and give team id 0.
  return TTmID(0);
}

// Rows of home 7 and visitor 3 for period 1 become one entry holding both scores. Entries follow
// the period order of the rows. The result is 1 even when the game has no rows.
int CTavrixDBPeriodScoreRec::GetArray(std::vector<CTavrixDBPeriodScoreRec>& scores, const TCompID& competition) {
  scores.clear();
  std::vector<CTavrixDBPeriodRec> rows;
  CTavrixDBPeriodRec::GetArray(rows, competition, TTmID(0));
  CTavrixDBCompRec game(competition.GetValue());
  // Loads the game's two team ids, which decide the side each row belongs to.
  game.GetRecord();
  for (const CTavrixDBPeriodRec& row : rows) {
    const bool home = row.GetTeamID() == game.GetHomeTMID();
    const bool visitor = row.GetTeamID() == game.GetVisitorTMID();
    bool found = false;
    for (CTavrixDBPeriodScoreRec& entry : scores) {
      if (entry.m_nPeriodNum != row.GetPeriodNum()) continue;
      found = true;
      if (home) {
        entry.m_byHomeScore = row.GetScore();
      } else if (visitor) {
        entry.m_byVisitorScore = row.GetScore();
      }
    }
    if (!found) {
      // The first row of a period creates its entry with the other side at 0, and the other team's
      // row fills that in later.
      scores.emplace_back(static_cast<int32_t>(row.GetCompID()), row.GetPeriodNum(), visitor ? row.GetScore() : 0,
                          home ? row.GetScore() : 0);
    }
  }
  return 1;
}
