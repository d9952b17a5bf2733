// The four node classes of the play-by-play tree.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/playbyplay/testing/GameDataDouble.h"
#include "engine/foundation/tree/testing/MockEditor.h"
#include "engine/foundation/tree/testing/RecordingWebCast.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "tests/support/TempFolder.h"
#include "SportNodes.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "engine/playbyplay/Competition.h"
#include "engine/playbyplay/Event.h"
#include "engine/playbyplay/Period.h"
#include "engine/playbyplay/Segment.h"

namespace {

using ::testing::_;
using ::testing::NiceMock;

constexpr uint32_t kVisitor = 7, kHome = 8;
constexpr uint32_t kVisitorTeamPlayer = 70, kHomeTeamPlayer = 80;

// Two teams with their pseudo-players and a few players; no file to save to.
class Nodes : public ::testing::Test {
 protected:
  // Player 11 belongs to the visitors and player 12 to the home team, so the team found for a play
  // tells which of its players decided it.
  void SetUp() override {
    m_data.m_teams[kVisitor] = {"Eagles", "EAG", kVisitorTeamPlayer};
    m_data.m_teams[kHome] = {"Hawks", "HAW", kHomeTeamPlayer};
    m_data.m_players[11] = {kVisitor, "Ann", "Berg", "7"};
    m_data.m_players[12] = {kHome, "Eva", "Lund", "10"};
    m_data.m_competitions[412] = {kVisitor, kHome};
    GActiveTeam::m_tmidV = TTmID(kVisitor);
    GActiveTeam::m_tmidH = TTmID(kHome);
  }
  // The active teams are static and would otherwise carry over into the next test.
  void TearDown() override { GActiveTeam::m_tmidV = GActiveTeam::m_tmidH = TTmID(); }

  // The position in the list is the player slot, and an id of 0 stands for an empty slot.
  static TPlrIDArray Players(std::vector<uint32_t> ids) {
    TPlrIDArray players;
    for (uint32_t id : ids) players.Add(TPlrID(id));
    return players;
  }

  // Installs itself when the fixture is constructed, so the roles are in place before SetUp and
  // each test starts with empty tables.
  CGameDataDouble m_data;
};

TEST_F(Nodes, PlayTeamIsThatOfThePlayerZeroElseOfThePlayerOne) {
  struct Case {
    // Player 1 is asked only when player 0 is not a valid id: {0, 12} and {0xFFFFFFFF, 12} give
    // team 8. Id 99 is valid but has no row, so {99, 12} gives 0 and does not fall through to
    // player 12.
    std::vector<uint32_t> players;
    uint32_t team;
  } cases[] = {
      {{11, 12}, kVisitor}, {{0, 12}, kHome}, {{0xFFFFFFFF, 12}, kHome}, {{0}, 0}, {{}, 0},
      {{99, 12}, 0},  // an unknown player 0 has no team
  };
  for (const Case& c : cases) {
    TPlrIDArray players = Players(c.players);
    CTavrixSegment play(&players, TPlayTuple(2, 1));
    SCOPED_TRACE(testing::PrintToString(c.players));
    EXPECT_EQ(play.GetTMID().GetValue(), c.team);
    EXPECT_EQ(play.GetRawTeamID(), c.team);
    EXPECT_EQ(play.GetNextActiveTeam().GetValue(), c.team);
  }
  CTestSportSegment sport;
  sport.SetPlayer(0, TPlrID(11));
  EXPECT_EQ(sport.GetTMID().GetValue(), kVisitor);
  EXPECT_EQ(sport.GetRawTeamID(), 0u);  // only for the engine's own class

  CTavrixSegment teamPlay(TTmID(kHome), TPlayTuple(11, 18));
  // A play made for a team has no real player, so slot 0 takes the team's pseudo-player from the
  // game data: team 8 gives 80.
  EXPECT_EQ(teamPlay.GetPlayer(0).GetValue(), kHomeTeamPlayer);
}

TEST_F(Nodes, PlaysAreSimilarWithZeroAsAny) {
  // Each case changes a play of its own, so no change leaks into the next comparison.
  auto base = [] {
    TPlrIDArray players = Players({11, 12});
    auto play = std::make_unique<CTavrixSegment>(&players, TPlayTuple(7, 3));
    play->SetCoordinates(10, 20);
    play->SetPlayHours(1), play->SetPlayMinutes(2), play->SetPlaySeconds(3);
    return play;
  };
  struct Case {
    const char* what;
    // The lambdas capture nothing, which lets them convert to a plain function pointer.
    void (*change)(CTavrixSegment&);
    bool similar;
  } cases[] = {
      {"the same", [](CTavrixSegment&) {}, true},
      {"play type 0", [](CTavrixSegment& p) { p.SetPlayType(0); }, true},
      {"play type 5", [](CTavrixSegment& p) { p.SetPlayType(5); }, false},
      {"sub-play 0", [](CTavrixSegment& p) { p.SetSubPlayType(0); }, true},
      {"sub-play 4", [](CTavrixSegment& p) { p.SetSubPlayType(4); }, false},
      {"x 0, y 0", [](CTavrixSegment& p) { p.SetCoordinates(0, 0); }, true},
      {"another y", [](CTavrixSegment& p) { p.SetCoordinates(10, 21); }, false},
      {"another second", [](CTavrixSegment& p) { p.SetPlaySeconds(4); }, false},
      {"only player 0", [](CTavrixSegment& p) { p.SetPlridArray(Players({11})); }, true},
      {"only player 1",
       [](CTavrixSegment& p) {
         // Slot 0 holds 0 here, which matches player 11 in the other play, so only player 1 is
         // really compared.
         p.SetPlridArray(Players({0, 12}));
       },
       true},
      {"another player 0", [](CTavrixSegment& p) { p.SetPlayer(0, TPlrID(12)); }, false},
      {"a third player", [](CTavrixSegment& p) { p.SetPlayer(2, TPlrID(13)); }, false},
  };
  std::unique_ptr<CTavrixSegment> play = base();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<CTavrixSegment> probe = base();
    c.change(*probe);
    // Zero acts as a wildcard for the type, the sub-type, the coordinates and players 0 and 1. An
    // extra player in slot 2 still makes the plays differ, although the other play has nobody
    // there.
    EXPECT_EQ(play->IsSimilar(probe.get()), c.similar);
  }
  // 0 matches on either side; the class must be exactly the same.
  std::unique_ptr<CTavrixSegment> anyType = base();
  anyType->SetPlayType(0);
  EXPECT_TRUE(anyType->IsSimilar(play.get()));
  CTestSportSegment sport;
  // The temporary play lives until the end of the full expression, so its address stays valid
  // during the call.
  EXPECT_FALSE(sport.IsSimilar(&*base()));
  EXPECT_FALSE(play->IsSimilar(&sport));
}

TEST_F(Nodes, PlayEqualityAndAssignmentOnlyWithPlays) {
  TPlrIDArray players = Players({11});
  CTavrixSegment play(&players, TPlayTuple(2, 5));
  play.SetCoordinates(3, 4);
  play.SetPlayMinutes(9);
  CTavrixSegment copy;
  // The cast selects the assignment that takes any tree node and has to find out at run time
  // whether it was given a play.
  copy = static_cast<const IQelLibEditableObject&>(play);
  EXPECT_TRUE(copy == play);
  EXPECT_TRUE(static_cast<const IQelLibEditableObject&>(copy) ==
              static_cast<const IQelLibEditableObject&>(play));
  copy.SetPlayMinutes(8);
  EXPECT_FALSE(copy == play);

  CTavrixEvent event(kEventStartOfPlay, TTmID(kHome));
  copy = static_cast<const IQelLibEditableObject&>(event);  // not a play: nothing changes
  // Still the values from before the assignment: minutes 8 from the setter and play type 2 from
  // the first copy.
  EXPECT_EQ(copy.GetPlayMinutes(), 8);
  EXPECT_EQ(copy.GetPlayType(), 2);
  EXPECT_FALSE(copy == static_cast<const IQelLibEditableObject&>(event));

  CTestSportSegment sport(2, 1);
  EXPECT_FALSE(play == sport);  // another run-time class
  // The caller owns the clone, which stands outside any tree.
  std::unique_ptr<CTavrixSegment> clone(play.Clone());
  EXPECT_TRUE(*clone == play);
  EXPECT_EQ(clone->GetParent(), nullptr);
}

TEST_F(Nodes, PlayerSlots) {
  CTavrixSegment play;
  EXPECT_TRUE(play.NeedsPlayer());
  TPlrIDArray out;
  // A play that was never given a player has no array to hand out, which is different from an
  // array of zeros.
  EXPECT_FALSE(play.GetPlridArray(out));
  EXPECT_EQ(play.SetPlayer(-1, TPlrID(11)), 0);
  // Setting slot 2 of an empty play creates the slots before it, so the array becomes {0, 0, 12}.
  // A negative slot is refused with 0.
  EXPECT_EQ(play.SetPlayer(2, TPlrID(12)), 1);
  ASSERT_TRUE(play.GetPlridArray(out));
  EXPECT_EQ(out, Players({0, 0, 12}));
  EXPECT_TRUE(play.NeedsPlayer());  // slot 2 is neither player 0 nor player 1
  play.SetPlayer(1, TPlrID(11));
  EXPECT_FALSE(play.NeedsPlayer());
  EXPECT_TRUE(play.HasPlayer(TPlrID(12)));
  // Reading past the last slot gives id 0, the same as an empty slot, so callers need not check
  // the length first.
  EXPECT_EQ(play.GetPlayer(7).GetValue(), 0u);
  play.FillPlayerArray(5);
  // Filling only lengthens: the first call pads the three slots to five, and this one, asking for
  // two, leaves them alone.
  play.FillPlayerArray(2);
  ASSERT_TRUE(play.GetPlridArray(out));
  EXPECT_EQ(out, Players({0, 11, 12, 0, 0}));
}

TEST_F(Nodes, PlayerNamesInEachFormat) {
  // The first name starts with a letter that takes two bytes in UTF-8, so an initial cut after one
  // byte would break it.
  m_data.m_players[13] = {kHome, "Örjan", "Ek", "3"};
  TPlrIDArray players = Players({11, 0, 13});
  CTavrixSegment play(&players, TPlayTuple(7, 7));
  struct Case {
    // An empty slot gives NOT ENTER in every format listed and gets no jersey in front, so the
    // names stay in step with the slots. Format 1 reads the same as format 4 for these players.
    int format;
    int jersey;
    platform::StringArray names;
  } cases[] = {
      {2, 0, {"Berg, Ann", "NOT ENTER", "Ek, Örjan"}},
      {3, 0, {"Berg,A.", "NOT ENTER", "Ek,Ö."}},
      {4, 0, {"Ann", "NOT ENTER", "Örjan"}},
      {5, 0, {"Ann Berg", "NOT ENTER", "Örjan Ek"}},
      {6, 0, {"A.Berg", "NOT ENTER", "Ö.Ek"}},
      {1, 0, {"Ann", "NOT ENTER", "Örjan"}},
      {5, 1, {"7 Ann Berg", "NOT ENTER", "3 Örjan Ek"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    // The names are appended to what the array already holds, so a caller that wants only this
    // play's names has to clear it first.
    platform::StringArray names{"kept"};
    play.LoadPlayerNameArray(names, c.format, c.jersey);
    platform::StringArray expected{"kept"};
    expected.insert(expected.end(), c.names.begin(), c.names.end());
    EXPECT_EQ(names, expected);
  }
}

TEST_F(Nodes, ShownPlayRefreshesItsTextOnTheSettersThatSaySo) {
  NiceMock<MockEditor> editor;
  CTavrixSegment play;
  // The play has no index in the editor yet, so there is no line whose text could be refreshed.
  play.SetPlayType(3);  // not shown: no refresh
  play.SetIndex(42);
  // Six setters follow but four refreshes are expected, so two of them change the play without
  // touching its line.
  EXPECT_CALL(editor, SetItemText(42u, "A Play")).Times(4);
  play.SetPlayType(4);
  play.SetSubPlayType(1);
  play.SetCoordinates(1, 2);
  play.SetPlayer(0, TPlrID(11));
  play.SetPlayTuple(TPlayTuple(5, 5));
  play.SetPlayHours(3);

  CTavrixEvent event(kEventStartOfPlay, TTmID());
  event.SetIndex(43);
  EXPECT_CALL(editor, SetItemText(43u, "Start of a play"));
  event.SetTeamid(TTmID(kHome));
  EXPECT_EQ(event.GetTeamid().GetValue(), kHome);
}

TEST_F(Nodes, PeriodStatisticsAreWrittenOnceEachWay) {
  using W = CGameDataDouble::SWrite;
  // The order matters in the comparison: by column first, then the visitors before the home team.
  // Each write sets the value and does not add to it.
  auto writes = [](int32_t value) {
    return std::vector<W>{{"PLAYED", kVisitorTeamPlayer, value, false},
                          {"PLAYED", kHomeTeamPlayer, value, false},
                          {"STARTED", kVisitorTeamPlayer, value, false},
                          {"STARTED", kHomeTeamPlayer, value, false}};
  };
  CTavrixPeriod period(1);
  EXPECT_EQ(period.SetStats(-1), 0);  // nothing to take back
  EXPECT_EQ(period.SetStats(1), 1);
  // The flag already says applied, so a repeat is refused and the columns are not written twice.
  EXPECT_EQ(period.SetStats(1), 0);
  // Succeeds without writing: the log compared next still holds just the four writes of the first
  // call.
  EXPECT_EQ(period.SetStats(0), 1);
  EXPECT_EQ(m_data.m_writes, writes(1));
  m_data.m_writes.clear();
  // Taking back sets the same four columns to 0 and clears the flag, which is why the next attempt
  // to take back is refused.
  EXPECT_EQ(period.DeleteStats(), 1);
  EXPECT_EQ(period.SetStats(-1), 0);
  EXPECT_EQ(m_data.m_writes, writes(0));
  EXPECT_EQ(period.GetStatsSet(), 0);

  // A failed write gives false but the flag stays set.
  m_data.m_teams[kHome].m_nTeamPlayer = 0;
  // Pseudo-player 0 is not valid, so the home team's writes are refused while the visitors' go
  // through.
  EXPECT_EQ(period.SetStats(1), 0);
  EXPECT_EQ(period.GetStatsSet(), 1);
}

TEST_F(Nodes, EventClasses) {
  struct Case {
    // Kept as a number so that the table can also hold a value such as 11, which has no text of
    // its own.
    int32_t eventClass;
    const char* text;
    int plays, subs, lineup, endPeriod, endGame;
  } cases[] = {
      {0, "Dummy Event", 0, 0, 0, 0, 0},
      {1, "Start of a play", 1, 0, 0, 0, 0},
      {2, "Time out", 0, 0, 0, 0, 0},
      {3, "Penalty", 0, 0, 0, 0, 0},
      {4, "Change of game status", 0, 0, 0, 0, 0},
      {5, "End of period", 0, 0, 0, 1, 0},
      {6, "End of competition", 0, 0, 0, 0, 1},
      {7, "Substitutions", 0, 1, 0, 0, 0},
      {8, "HAW starters", 0, 1, 1, 0, 0},
      {9, "HAW starters", 0, 1, 1, 0, 0},
      {10, " ", 0, 0, 0, 0, 0},
      {11, "Unspecified event ", 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.eventClass);
    CTavrixEvent event(static_cast<eEventClass>(c.eventClass), TTmID(kHome));
    // Both starters classes take the abbreviation of the event's own team, so 8 and 9 both read
    // HAW for team 8.
    EXPECT_EQ(event.GetString(), c.text);
    EXPECT_EQ(event.CanAcceptPlays(), c.plays);
    EXPECT_EQ(event.CanAcceptSub(), c.subs);
    EXPECT_EQ(event.IsStartingLineup(), c.lineup);
    EXPECT_EQ(event.IsEndOfPeriod(), c.endPeriod);
    EXPECT_EQ(event.IsEndOfCompetition(), c.endGame);
    // Holds for every class in the table, the end of the competition included.
    EXPECT_EQ(event.IsContinuing(), 1);
  }
}

TEST_F(Nodes, EventsInAPeriod) {
  // The root on the stack takes in the nodes added below, so the test deletes none of them itself.
  CTavrixCompetition game(412);
  auto* period = new CTavrixPeriod(2);
  game.AddPeriod(period, nullptr);
  auto* start = new CTavrixEvent(kEventStartOfPlay, TTmID(kHome));
  auto* visitors = new CTavrixEvent(kEventVisitorStarters, TTmID(kVisitor));
  auto* homes = new CTavrixEvent(kEventHomeStarters, TTmID(kHome));
  period->AddEvent(start, nullptr);
  period->AddEvent(visitors, start);
  period->AddEvent(homes, visitors);
  EXPECT_EQ(period->GetStartersEvent(TTmID(kHome)), homes);  // not the first event
  EXPECT_EQ(period->GetStartersEvent(TTmID(kVisitor)), visitors);
  // The search starts at the event it is called on, and the visitors' starters lie before this
  // one.
  EXPECT_EQ(homes->GetStartersEvent(TTmID(kVisitor)), nullptr);  // only forwards
  EXPECT_EQ(CTavrixPeriod().GetStartersEvent(TTmID(kHome)), nullptr);
  EXPECT_EQ(period->GetHeadEvent(), start);
  EXPECT_EQ(period->GetTailEvent(), homes);
  EXPECT_EQ(period->NumberOfEvents(), 3);
  EXPECT_EQ(start->GetRawTeamID(), kHome);

  EXPECT_TRUE(start->NeedsSegments());
  EXPECT_FALSE(start->HasSubs());
  auto* shot = new CTestSportSegment(2, 0);
  start->AddSegment(shot, nullptr);
  EXPECT_FALSE(start->NeedsSegments());
  // A substitution is recognised by the play and not by the event's class: this start of play has
  // none until a substitution play is added to it.
  EXPECT_FALSE(start->HasSubs());
  start->AddSegment(new CTestSportSegment(CTestSportSegment::kSubstitution, 0), shot);
  EXPECT_TRUE(start->HasSubs());
  EXPECT_EQ(start->GetHeadSegment(), shot);
  EXPECT_EQ(start->NumberOfSegments(), 2);
  // Counted through the period's events: both plays belong to the first, and the two starters
  // events add none.
  EXPECT_EQ(period->NumberOfSegments(), 2);
  EXPECT_EQ(shot->GetPeriodNum(), 2);
  EXPECT_EQ(start->GetPeriodNum(), 2);
  // The number comes from the period above, so an event outside a tree has 0.
  EXPECT_EQ(CTavrixEvent().GetPeriodNum(), 0);
  start->DeleteSegment(start->GetTailSegment());
  EXPECT_FALSE(start->HasSubs());
  // One period, three events and the one play left make 5; the root itself is not counted.
  EXPECT_EQ(game.NumberOfItems(), 5);

  std::unique_ptr<ITavrixGIPRec> gip = start->GetNewGIPRec();
  ASSERT_TRUE(gip);
  EXPECT_TRUE(gip->IsNull());
}

TEST_F(Nodes, EventComparisons) {
  CTavrixEvent event(kEventSubstitutions, TTmID(kHome));
  CTavrixEvent same(kEventSubstitutions, TTmID(kHome));
  CTavrixEvent otherTeam(kEventSubstitutions, TTmID(kVisitor));
  CTavrixEvent otherClass(kEventTimeOut, TTmID(kHome));
  EXPECT_TRUE(event == same);
  // The cast picks the overload for any tree object, which must check the class before it compares
  // class and team.
  EXPECT_TRUE(event.IsSimilar(static_cast<const ITavrixEditableObject*>(&same)));
  EXPECT_FALSE(event == otherTeam);
  EXPECT_FALSE(event.IsSimilar(static_cast<const ITavrixEditableObject*>(&otherTeam)));
  EXPECT_FALSE(event == otherClass);
  CTavrixPeriod period(1);
  EXPECT_FALSE(event.IsSimilar(static_cast<const ITavrixEditableObject*>(&period)));
  // Assignment takes over the event class as well as the team, so the time-out becomes a
  // substitution event.
  otherClass = event;
  EXPECT_TRUE(otherClass == event);
  std::unique_ptr<CTavrixEvent> clone(otherTeam.Clone());
  EXPECT_TRUE(*clone == otherTeam);
}

TEST_F(Nodes, CompetitionRoot) {
  CTavrixCompetition game(412);
  EXPECT_EQ(game.GetString(), "Eagles at Hawks");
  CTavrixCompetition unknown;
  // Neither the root nor the open game has an id yet, so both names are empty and only the joining
  // word is left.
  EXPECT_EQ(unknown.GetString(), " at ");
  m_data.m_nOpenCompID = 412;
  // The text is worked out at each call, so the same object follows a change of the open game.
  EXPECT_EQ(unknown.GetString(), "Eagles at Hawks");  // id 0: the open game's

  auto* first = new CTavrixPeriod(1);
  auto* second = new CTavrixPeriod(2);
  game.AddPeriod(first, nullptr);
  game.AddPeriod(second, first);
  first->AddEvent(new CTavrixEvent(kEventEndOfPeriod, TTmID()), nullptr);
  EXPECT_EQ(game.GetHeadPeriod(), first);
  EXPECT_EQ(game.GetTailPeriod(), second);
  EXPECT_EQ(game.NumberOfPeriods(), 2);
  EXPECT_EQ(game.NumberOfItems(), 3);

  game.SetStats(1);
  first->GetHeadEvent()->SetStats(1);
  // Refused with 0 and the flag left set, unlike a period, whose flag is cleared when its
  // statistics are taken back.
  EXPECT_EQ(game.DeleteStats(), 0);
  EXPECT_EQ(game.GetStatsSet(), 1);  // a competition has no statistics to take back
  game.ResetAllStatsSetFlags();
  EXPECT_EQ(game.GetStatsSet(), 0);
  // The reset reaches down through the periods to the events, not just to the root.
  EXPECT_EQ(first->GetHeadEvent()->GetStatsSet(), 0);

  game.DeletePeriod(second);
  EXPECT_EQ(game.NumberOfPeriods(), 1);
  std::unique_ptr<CTavrixCompetition> clone(game.Clone());
  EXPECT_EQ(clone->GetCOMPID(), 412u);
  // A clone copies the node's own id but not its children, so it starts without periods.
  EXPECT_EQ(clone->NumberOfPeriods(), 0);
}

// The webcast nodes of the game and its periods are named by the sport.
TEST(WebCast, CompetitionAndPeriodsMakeNodesNamedByTheSport) {
  testing_support::ScopedDataRoot root;
  CTavrixCompetition competition;
  auto* first = new CTavrixPeriod(1);
  auto* second = new CTavrixPeriod(2);
  auto* third = new CTavrixPeriod(3);
  // Without a predecessor a node goes to the end, so the three periods stand in the order they
  // were added.
  competition.AddObject(first, nullptr);
  competition.AddObject(second, nullptr);
  competition.AddObject(third, nullptr);
  auto* event = new CTavrixEvent(kEventStartOfPlay, TTmID(7));
  second->AddObject(event, nullptr);

  struct Case {
    const char* sport;
    const char* name;
  } cases[] = {{"FB", "qtr"}, {"VB", "game"}, {"SO", "period"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sport);
    // The sport code is static state read when the node is written, so the same periods change
    // their name from one case to the next.
    GTavrixNameGenerator::SetSportCode(c.sport);
    // A new recorder for each sport makes the indexes 0 and 1 below refer to this sport's nodes.
    CRecordingWebCast webCast;
    third->GetWebCastStringXml(&webCast);
    second->GetWebCastStringXml(&webCast);
    ASSERT_EQ(webCast.m_xml.size(), 2u);
    const CRecordingWebCast::AddedXml& added = webCast.m_xml[0];
    EXPECT_EQ(added.root, "plays");
    EXPECT_EQ(added.name, c.name);
    EXPECT_EQ(added.attributes, "number=3;");
    EXPECT_EQ(added.id, third->GetWebCastId());
    // The parent is named by id alone, although the competition's own node was not written to this
    // recorder.
    EXPECT_EQ(added.parent, competition.GetWebCastId());
    // A node names the sibling after it by id. The third period is the last and gives 0; the
    // second gives the id of the third.
    EXPECT_EQ(added.next, 0u);
    EXPECT_EQ(webCast.m_xml[1].next, third->GetWebCastId());
  }

  CRecordingWebCast webCast;
  competition.GetWebCastStringXml(&webCast);
  event->GetWebCastStringXml(&webCast);  // adds nothing
  ITavrixEditableObject plain;
  plain.GetWebCastStringXml(&webCast);
  // A missing webcast is accepted, and the count of 1 below shows that only the first call added a
  // node.
  competition.GetWebCastStringXml(nullptr);
  ASSERT_EQ(webCast.m_xml.size(), 1u);
  EXPECT_EQ(webCast.m_xml[0].name, "plays");
  EXPECT_EQ(webCast.m_xml[0].attributes, "");
  EXPECT_EQ(webCast.m_xml[0].parent, 0u);

  event->DeleteWebCastCstvPbpNodes(&webCast);
  plain.DeleteWebCastCstvPbpNodes(&webCast);
  // Only the event asks for a deletion, under the same root name that the added nodes use; the
  // plain object asks for none.
  EXPECT_EQ(webCast.m_deleted,
            std::vector<std::string>{"plays:" + std::to_string(event->GetWebCastId())});
  // Put back because the code is static and later tests would otherwise see the last sport.
  GTavrixNameGenerator::SetSportCode("");
}

}  // namespace
