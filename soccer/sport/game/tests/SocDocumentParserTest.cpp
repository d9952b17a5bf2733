/*
 * Runs the parser on small game trees and checks what it writes or collects. The first fixture
 * builds halves from line-ups and substitutions with given match seconds, then compares the
 * columns that ComputeTimes wrote. The second, derived from it, fills three periods with tagged
 * shots and checks which markers come back for a list of periods, a team or a player.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/playbyplay/PbpDoc.h"
#include "soccer/sport/game/SocDocumentParser.h"
#include "soccer/sport/game/tests/SocGameTreeFixture.h"
#include "soccer/sport/play/ShotArray.h"

namespace {

class CVXSocDocumentParserTest : public SocGameTreeFixture {
 protected:
  enum : uint32_t { kKeeper = 101, kBack = 102, kSub = 103, kMid = 104, kVisitorKeeper = 201 };

  CVXSocDocumentParserTest() { m_competition = m_document.GetCompetition(); }

  CVXSocPeriod* AddDocPeriod() {
    // The stored number can stay 0, because a soccer period reports its position in the game
    // instead.
    auto* period = new CVXSocPeriod(0);
    m_competition->AddPeriod(period, nullptr);
    return period;
  }
  // A half with both line-ups: home keeper and back, visitor keeper.
  CVXSocPeriod* AddHalf(int32_t start = 0) {
    // Start is the elapsed match time at which the starters' stints begin, so a second half passes
    // 2700.
    CVXSocPeriod* period = AddDocPeriod();
    CVXSocEvent* home = AddEvent(period, kEventHomeStarters, kHome);
    Add(home, Play(SOC_PLAY_STARTER, SOC_SUB_POS_GOALKEEPER, {kKeeper}, start));
    Add(home, Play(SOC_PLAY_STARTER, SOC_SUB_POS_DEFENDER, {kBack}, start));
    Add(AddEvent(period, kEventVisitorStarters, kVisitor),
        Play(SOC_PLAY_STARTER, SOC_SUB_POS_GOALKEEPER, {kVisitorKeeper}, start));
    return period;
  }
  static void Substitute(CVXSocPeriod* period, uint32_t in, uint32_t out, int32_t seconds,
                         int32_t position = SOC_SUB_POS_DEFENDER) {
    // The incoming player comes first and the outgoing one second, the order in which plays hold
    // them.
    Add(AddEvent(period, kEventSubstitutions),
        Play(SOC_PLAY_SUBSTITUTION, position, {in, out}, seconds));
  }
  // The last value written to each player's column.
  std::map<uint32_t, int32_t> Values(const std::string& column) const {
    // Indexing the returned map with a player who was never written also gives 0, so the tests use
    // count() to show that a column was not written.
    std::map<uint32_t, int32_t> values;
    for (const auto& [player, value] : Writes(column)) values[player] = value;
    return values;
  }

  CTavrixPbpDoc m_document{0};
  CTavrixCompetition* m_competition = nullptr;
  // The parser keeps the address of m_document, which is declared before it and so outlives it.
  CVXSocDocumentParser m_parser{&m_document};
};

TEST_F(CVXSocDocumentParserTest, ParseDocumentLooksForASoccerPlay) {
  CVXSocPeriod* period = AddDocPeriod();
  CVXSocEvent* plays = AddEvent(period, kEventStartOfPlay);
  EXPECT_FALSE(m_parser.ParseDocument(0, nullptr));
  // The qualified call goes round CVXSocEvent::AddObject, which would refuse a play that is not a
  // soccer play.
  plays->CTavrixEvent::AddObject(new CTavrixSegment(nullptr, TPlayTuple(2, 1)), nullptr);
  EXPECT_FALSE(m_parser.ParseDocument(0, nullptr)) << "an engine play is not a soccer play";
  Add(plays, Play(SOC_PLAY_FOUL, SOC_SUB_NONE, {kBack}));
  EXPECT_TRUE(m_parser.ParseDocument(0, nullptr));
  CTavrixPbpDoc empty(0);
  // The document passed in is searched instead of the parser's own, which does hold a soccer play
  // by now.
  EXPECT_FALSE(m_parser.ParseDocument(0, &empty));
  EXPECT_FALSE(CVXSocDocumentParser(nullptr).ParseDocument(0, nullptr));
}

TEST_F(CVXSocDocumentParserTest, KeeperStartsAndStaysOn) {
  AddHalf();
  m_parser.ComputeTimes(2700, 1);
  EXPECT_EQ(Values("MINUTES")[kKeeper], 2700);
  EXPECT_EQ(Values("MINUTES_NGL")[kKeeper], 0);
  EXPECT_EQ(Values("PLAYED")[kKeeper], 1);
  EXPECT_EQ(Values("PLAYED_GL")[kKeeper], 1);
  EXPECT_EQ(Values("MINUTES")[kVisitorKeeper], 2700);
  // The same 2700 seconds are stored as seconds for the keepers but as 2700 / 60 = 45 minutes for
  // the back.
  EXPECT_EQ(Values("MINUTES_NGL")[kBack], 45);
  EXPECT_EQ(Values("PLAYED_GL").count(kBack), 0u);
  // The first entry opens the computed period and the second restores the former one, which is
  // also 1 here.
  EXPECT_EQ(m_tables.m_log, (std::vector<std::string>{"open period 1", "open period 1"}));
}

TEST_F(CVXSocDocumentParserTest, SubstitutesAndReturns) {
  CVXSocPeriod* half = AddHalf();
  Substitute(half, kSub, kBack, 1800);                            // a substitute defender at 30:00
  // This change is added after the one at 30:00 although its clock is earlier. The two concern
  // different players, so neither disturbs the other's stints.
  Substitute(half, kMid, kKeeper, 1200, SOC_SUB_POS_GOALKEEPER);  // a new keeper at 20:00
  m_parser.ComputeTimes(2700, 1);
  EXPECT_EQ(Values("MINUTES")[kSub], 0);
  // From 1800 to 2700 are 900 seconds, or 15 minutes.
  EXPECT_EQ(Values("MINUTES_NGL")[kSub], 15);
  EXPECT_EQ(Values("PLAYED")[kSub], 1);
  EXPECT_EQ(Values("PLAYED_GL").count(kSub), 0u);
  EXPECT_EQ(Values("MINUTES_NGL")[kBack], 30) << "the replaced player's field time";
  EXPECT_EQ(Values("MINUTES")[kKeeper], 1200);
  EXPECT_EQ(Values("MINUTES")[kMid], 1500);
  EXPECT_EQ(Values("MINUTES_NGL")[kMid], 0);
  EXPECT_EQ(Values("PLAYED_GL")[kMid], 1);
}

TEST_F(CVXSocDocumentParserTest, GoesOffAndComesBack) {
  CVXSocPeriod* half = AddHalf();
  Substitute(half, kSub, kBack, 600);
  Substitute(half, kBack, kSub, 2400);
  m_parser.ComputeTimes(2700, 1);
  EXPECT_EQ(Values("MINUTES_NGL")[kBack], 15) << "600 + 300 seconds";
  // On from 600 to 2400, which is 1800 seconds.
  EXPECT_EQ(Values("MINUTES_NGL")[kSub], 30);
}

TEST_F(CVXSocDocumentParserTest, ChangeOfPositionToGoal) {
  CVXSocPeriod* half = AddHalf();
  // The same player in and out is a change of position: 1200 seconds stay in the field and the
  // remaining 1500 count in goal.
  Substitute(half, kBack, kBack, 1200, SOC_SUB_POS_GOALKEEPER);
  m_parser.ComputeTimes(2700, 1);
  EXPECT_EQ(Values("MINUTES")[kBack], 1500);
  EXPECT_EQ(Values("MINUTES_NGL")[kBack], 20) << "1200 field seconds";
  EXPECT_EQ(Values("PLAYED_GL")[kBack], 1);
}

TEST_F(CVXSocDocumentParserTest, WritesOnlyTheTimesThatChanged) {
  m_data.m_bHoldsValues = true;
  CVXSocPeriod* half = AddHalf();
  m_parser.ComputeTimes(1200, 1);
  // Each of the two keepers has four columns and the back has three, as "PLAYED_GL" is written
  // only for time in goal.
  EXPECT_EQ(m_data.m_writes.size(), 11u) << "every column of every player the first time";

  m_data.m_writes.clear();
  m_parser.ComputeTimes(1200, 1);
  EXPECT_TRUE(m_data.m_writes.empty()) << "nothing changed";

  // A substitution at 20:00 and the clock on to 25:00: the keepers' seconds
  // and the field minutes move, PLAYED and PLAYED_GL stay.
  Substitute(half, kSub, kBack, 1200);
  m_parser.ComputeTimes(1500, 1);
  using W = CGameDataDouble::SWrite;
  // The back is missing because he left at 1200 seconds, which are the 20 minutes already held.
  // The substitute has 1500 - 1200 = 300 seconds, or 5 minutes. Home players come before visitors,
  // in the order they entered the sheet.
  EXPECT_EQ(m_data.m_writes, (std::vector<W>{{"MINUTES", kKeeper, 1500, false},
                                             {"MINUTES", kSub, 0, false},
                                             {"MINUTES_NGL", kSub, 5, false},
                                             {"PLAYED", kSub, 1, false},
                                             {"MINUTES", kVisitorKeeper, 1500, false}}));
  // What is held is what writing every value again leaves.
  const std::map<std::pair<std::string, uint32_t>, int32_t> held = m_data.m_held;
  m_data.m_bHoldsValues = false;
  m_parser.ComputeTimes(1500, 1);
  EXPECT_EQ(m_data.m_held, held);
}

TEST_F(CVXSocDocumentParserTest, FieldMinutesAreTruncated) {
  CVXSocPeriod* half = AddHalf();
  // One second short of 15 minutes, so rounding instead of truncating would show as 15.
  Substitute(half, kSub, kBack, 899);
  m_parser.ComputeTimes(2700, 1);
  EXPECT_EQ(Values("MINUTES_NGL")[kBack], 14);
}

TEST_F(CVXSocDocumentParserTest, OpenPeriodAndMissingPeriod) {
  AddHalf();
  AddHalf(2700);
  m_tables.m_nOpenPeriod = 2;
  // Period 0 selects the open period, here 2. Its stints start at 2700, so an end time of 5400
  // leaves 2700 seconds.
  m_parser.ComputeTimes(5400, 0);
  EXPECT_EQ(Values("MINUTES")[kKeeper], 2700) << "the second half from 45:00";
  EXPECT_EQ(m_tables.m_log, (std::vector<std::string>{"open period 2", "open period 2"}));

  m_data.m_writes.clear();
  m_tables.m_log.clear();
  // There is no third period, so neither a statistic is written nor a period opened.
  m_parser.ComputeTimes(2700, 3);
  EXPECT_TRUE(m_data.m_writes.empty());
  EXPECT_TRUE(m_tables.m_log.empty());
}

// --- shots ---

class CVXSocShotWalkTest : public CVXSocDocumentParserTest {
 protected:
  CVXSocShotWalkTest() {
    // Each period gets a wide shot by the home back and a blocked shot by visitor 202, both with
    // the period number as x.
    for (int half = 1; half <= 3; ++half) {
      CVXSocEvent* plays = AddEvent(AddDocPeriod(), kEventStartOfPlay);
      Shot(plays, SOC_PLAY_SHOT, SOC_SUB_WIDE, kBack, half);
      Shot(plays, SOC_PLAY_BLOCKED_SHOT, SOC_SUB_NONE, 202, half);
    }
    CVXSocEvent* last = dynamic_cast<CVXSocEvent*>(m_competition->GetTailPeriod()->GetHeadEvent());
    // These five plays in the third period share x = 9 and are told apart by their kinds; the foul
    // must not give a marker.
    Shot(last, SOC_PLAY_PENALTY_KICK, SOC_SUB_PK_SCORED, kBack, 9);
    Shot(last, SOC_PLAY_PENALTY_KICK, SOC_SUB_PK_SAVED, kBack, 9);
    Shot(last, SOC_PLAY_GOAL, SOC_SUB_GOAL_HEADED, 203, 9);
    Shot(last, SOC_PLAY_CORNER_KICK, SOC_SUB_NONE, 203, 9);
    Shot(last, SOC_PLAY_FOUL, SOC_SUB_NONE, kBack, 9);
  }
  // The play's x is its marker's tag.
  static void Shot(CVXSocEvent* event, int32_t playType, int32_t subType, uint32_t player,
                   int32_t x) {
    Add(event, Play(playType, subType, {player}))->SetCoordinates(x, 500);
  }
  static std::vector<std::pair<int32_t, int32_t>> Markers(const CVXSocShotArray& shots) {
    std::vector<std::pair<int32_t, int32_t>> markers;  // (kind, x)
    for (int i = 0; i < shots.GetSize(); ++i) markers.emplace_back(shots.GetKind(i), shots.GetX(i));
    return markers;
  }
  CVXSocShotArray m_shots;
};

using MarkerList = std::vector<std::pair<int32_t, int32_t>>;

TEST_F(CVXSocShotWalkTest, PeriodListsChooseThePeriods) {
  // Team 0 and period 0 take everything: two shots in each of three periods and the four extra
  // ones, ten markers in all.
  m_parser.CollectTeamShots(m_shots, TTmID(), {0});
  EXPECT_EQ(
      Markers(m_shots),
      (MarkerList{{1, 1}, {6, 1}, {1, 2}, {6, 2}, {1, 3}, {6, 3}, {5, 9}, {4, 9}, {2, 9}, {3, 9}}));
  m_parser.CollectTeamShots(m_shots, TTmID(kVisitor), {2});
  EXPECT_EQ(Markers(m_shots), (MarkerList{{6, 2}}));
  // The list need not be sorted: period 2 gives two markers and period 3 gives six.
  m_parser.CollectTeamShots(m_shots, TTmID(), {3, 2});
  EXPECT_EQ(m_shots.GetSize(), 8);
  m_parser.CollectTeamShots(m_shots, TTmID(), {});
  EXPECT_EQ(m_shots.GetSize(), 8) << "an empty list leaves the markers";
  // A list that names only a missing period still clears the markers, unlike an empty list.
  m_parser.CollectTeamShots(m_shots, TTmID(), {7});
  EXPECT_EQ(m_shots.GetSize(), 0);
}

TEST_F(CVXSocShotWalkTest, PlayerShots) {
  m_parser.CollectPlayerShots(m_shots, TPlrID(kBack), {0});
  // The blocked shots, the headed goal and the corner kick belong to visitors, which leaves three
  // wide shots and two penalty kicks.
  EXPECT_EQ(Markers(m_shots), (MarkerList{{1, 1}, {1, 2}, {1, 3}, {5, 9}, {4, 9}}));
  EXPECT_EQ(m_shots.GetPlayer(0), kBack);
  m_parser.CollectPlayerShots(m_shots, TPlrID(), {0});
  EXPECT_EQ(m_shots.GetSize(), 5) << "an invalid player leaves the markers";
}

}  // namespace
