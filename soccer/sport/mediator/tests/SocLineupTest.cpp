/*
 * Checks the functions that turn dialog rows into a line-up, sort the difference of two line-ups
 * into four lists, and work out who is on the field up to a given event. The first two run on
 * plain values. The third needs a document, so its fixture hangs events and plays straight into
 * the tree, past the mediator's entry path, and each test fixes the event order itself. Results
 * are compared as text, which also pins the order of the entries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "soccer/sport/mediator/SocLineup.h"
#include "soccer/sport/mediator/testing/SocMediatorFixture.h"

namespace {

using soc_mediator_testing::SocMediatorTest;

SVXSocLineupEntry Entry(uint32_t player, const std::string& position, int32_t jersey = 0) {
  return {TPlrID(player), position, jersey};
}

// "player:position" per entry; with jerseys "player:position:jersey".
std::string Text(const CVXSocLineup& list, bool withJersey = false) {
  std::string text;
  for (const SVXSocLineupEntry& entry : list) {
    text += (text.empty() ? "" : " ") + std::to_string(entry.m_player.GetValue()) + ":" + entry.m_sPosition;
    if (withJersey) text += ":" + std::to_string(entry.m_nJersey);
  }
  return text;
}

TEST(SocLineupTest, RowsGiveTheirValidPlayersUpToTheEleventh) {
  SVXSocLineupRows rows{TTmID(1), {}};
  // Row i holds player i + 1. Rows 2 and 5, players 3 and 6, are then blanked with 0 and
  // 0xFFFFFFFF, two ids that count as nobody. The limit goes by row, not by players found: nine
  // are left, yet player 12 in the twelfth row does not move up.
  for (uint32_t player = 1; player <= 12; ++player) rows.m_rows.push_back(Entry(player, "D", 20 + player));
  rows.m_rows[2].m_player = TPlrID(0);
  rows.m_rows[5].m_player = TPlrID(0xFFFFFFFF);
  EXPECT_EQ(Text(BuildLineupFromRows(rows), true),
            "1:D:21 2:D:22 4:D:24 5:D:25 7:D:27 8:D:28 9:D:29 10:D:30 11:D:31");
}

TEST(SocLineupTest, ChangesByPlayer) {
  const struct {
    const char* name;
    CVXSocLineup newList;
    CVXSocLineup oldList;
    const char* comesIn;
    const char* goesOut;
    const char* newForm;
    const char* oldForm;
  } cases[] = {
      {"one for one", {Entry(1, "G"), Entry(4, "D")}, {Entry(1, "G"), Entry(2, "D")}, "4:D", "2:D", "", ""},
      {"two in, one out",
       {Entry(1, "G"), Entry(4, "D"), Entry(5, "F")},
       {Entry(1, "G"), Entry(2, "D")},
       "4:D 5:F",
       "2:D",
       "",
       ""},
      {"position swap",
       {Entry(1, "G"), Entry(2, "MF"), Entry(3, "D")},
       {Entry(1, "G"), Entry(2, "D"), Entry(3, "MF")},
       "",
       "",
       "2:MF 3:D",
       "2:D 3:MF"},
      {"positions compare exactly", {Entry(2, "mf")}, {Entry(2, "MF")}, "", "", "2:mf", "2:MF"},
      {"empty entries of the old list are nobody",
       {Entry(1, "G")},
       {Entry(1, "G"), Entry(0, "D"), Entry(0xFFFFFFFF, "")},
       "",
       "",
       "",
       ""},
  };
  for (const auto& c : cases) {
    // Players are matched by id, not by row. In the swap case 2 and 3 are in both lists, so nobody
    // comes in or goes out and the two show up with their new and old positions.
    const SVXSocLineupChanges changes = ClassifyLineupChanges(c.newList, c.oldList);
    EXPECT_EQ(Text(changes.m_comesIn), c.comesIn) << c.name;
    EXPECT_EQ(Text(changes.m_goesOut), c.goesOut) << c.name;
    EXPECT_EQ(Text(changes.m_newForm), c.newForm) << c.name;
    EXPECT_EQ(Text(changes.m_oldForm), c.oldForm) << c.name;
  }
}

class SocOnFieldListTest : public SocMediatorTest {
 protected:
  // The returned event lets a test name it as the place where collecting stops.
  CVXSocEvent* AddEvent(eEventClass eventClass, uint32_t team, std::vector<CVXSocSegment*> plays) {
    auto* event = new CVXSocEvent(eventClass, 1, TTmID(team));
    m_period->AddEvent(event, nullptr);
    for (CVXSocSegment* play : plays) event->AddObject(play, nullptr);
    return event;
  }
  CVXSocSegment* Starter(uint32_t player, int32_t position) {
    return Play(SOC_PLAY_STARTER, position, {player});
  }
  CVXSocSegment* Sub(uint32_t in, uint32_t out, int32_t position) {
    return Play(SOC_PLAY_SUBSTITUTION, position, {in, out});
  }
  std::string Home(int index) const { return std::to_string(m_homePlayers[index]); }

  // Runs once the base class is constructed but before SetUp, so Root() must already work by then.
  CVXSocPeriod* m_period = [this] {
    auto* period = new CVXSocPeriod(0);
    Root()->AddPeriod(period, nullptr);
    return period;
  }();
};

TEST_F(SocOnFieldListTest, LineupThenSubstitutionsUpToTheStopEvent) {
  const std::vector<uint32_t>& h = m_homePlayers;
  const std::vector<uint32_t>& v = m_visitorPlayers;
  AddEvent(kEventVisitorStarters, m_visitor,
           {Starter(v[0], SOC_SUB_POS_GOALKEEPER), Starter(v[1], SOC_SUB_POS_DEFENDER)});
  AddEvent(kEventHomeStarters, m_home,
           {Starter(h[0], SOC_SUB_POS_GOALKEEPER), Starter(h[1], SOC_SUB_POS_DEFENDER),
            Starter(h[5], SOC_SUB_POS_MIDFIELDER)});
  CVXSocEvent* plays = AddEvent(kEventStartOfPlay, m_home, {Play(SOC_PLAY_FOUL, SOC_SUB_NONE, {h[1]})});
  // The second play swaps two visitors inside an event of the home team. The visitors' list below
  // still takes it, so the event's team does not decide whose substitution it is.
  AddEvent(kEventSubstitutions, m_home, {Sub(h[9], h[1], SOC_SUB_POS_FORWARD), Sub(v[2], v[1], SOC_SUB_POS_NONE)});
  CVXSocEvent* second = AddEvent(kEventSubstitutions, m_home,
                                 {Sub(h[10], h[12], SOC_SUB_POS_DEFENDER), Sub(h[5], h[5], SOC_SUB_POS_FORWARD)});

  // Jerseys come from the roster: the keeper wears 1, roster player i wears i + 1.
  EXPECT_EQ(Text(CollectOnFieldList(*m_period, TTmID(m_home), plays), true),
            Home(0) + ":G:1 " + Home(1) + ":D:2 " + Home(5) + ":MF:6");
  // The stop event itself is left out. H9 takes over the place of H1 in the list, between H0 and
  // H5, instead of going to the end.
  EXPECT_EQ(Text(CollectOnFieldList(*m_period, TTmID(m_home), second)),
            Home(0) + ":G " + Home(9) + ":F " + Home(5) + ":MF");
  // A player coming in for one not on the field is added; a player for
  // himself changes position.
  EXPECT_EQ(Text(CollectOnFieldList(*m_period, TTmID(m_home), nullptr)),
            Home(0) + ":G " + Home(9) + ":F " + Home(5) + ":F " + Home(10) + ":D");
  // SOC_SUB_POS_NONE gives no position text, so the entry of v[2] ends at its colon.
  EXPECT_EQ(Text(CollectOnFieldList(*m_period, TTmID(m_visitor), nullptr)),
            std::to_string(v[0]) + ":G " + std::to_string(v[2]) + ":");
}

// With the foul in first place, the visitors' line-up is the second event and is found; the home
// one is third and is not.
TEST_F(SocOnFieldListTest, NoLineupAmongTheFirstTwoEvents) {
  AddEvent(kEventStartOfPlay, m_home, {Play(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]})});
  AddEvent(kEventVisitorStarters, m_visitor, {Starter(m_visitorPlayers[0], SOC_SUB_POS_GOALKEEPER)});
  AddEvent(kEventHomeStarters, m_home, {Starter(m_homePlayers[0], SOC_SUB_POS_GOALKEEPER)});
  EXPECT_EQ(Text(CollectOnFieldList(*m_period, TTmID(m_home), nullptr)), "");
  EXPECT_EQ(Text(CollectOnFieldList(*m_period, TTmID(m_visitor), nullptr)),
            std::to_string(m_visitorPlayers[0]) + ":G");
}

}  // namespace
