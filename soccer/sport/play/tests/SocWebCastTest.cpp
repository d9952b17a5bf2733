/*
 * Runs soccer plays through their two web cast outputs: the comma-separated line of
 * GetEnhWebCastString and the XML elements that GetWebCastStringXml hands to a client. Two tables
 * hold one play per row with its expected text, and the remaining tests look at scores, keys and
 * deletions. AddPlay puts a play into the fixture's game, while m_webCast records what is handed
 * over until it is cleared. Plays pile up in the game during a test, so the score a row expects
 * depends on the scoring rows before it.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/foundation/tree/testing/RecordingWebCast.h"
#include "soccer/sport/play/tests/SocGameFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SocWebCastTest : public SocGameFixture {
 protected:
  // Coordinates of 0 and 0, the default, stand for a play without a field point, so a case that
  // needs a point sets at least one of them.
  CVXSocSegment* AddPlay(int32_t playType, int32_t subPlayType,
                         std::initializer_list<uint32_t> players, int32_t x = 0, int32_t y = 0) {
    CVXSocSegment* play = Add(Play(playType, subPlayType, players));
    play->SetCoordinates(x, y);
    return play;
  }
  // Each element handed over as "name:attributes".
  std::vector<std::string> Elements() const {
    // Only the name and the attributes go into the text; root, id, parent and next are checked on
    // m_xml directly.
    std::vector<std::string> elements;
    for (const CRecordingWebCast::AddedXml& xml : m_webCast.m_xml)
      elements.push_back(xml.name + ":" + xml.attributes);
    return elements;
  }

  CRecordingWebCast m_webCast;
};

// The player list only refers to its array, which lives as long as the table row it initialises,
// so the rows belong in tables of static lifetime.
struct SPlayCase {
  const char* what;
  int32_t playType, subPlayType;
  std::initializer_list<uint32_t> players;
  int32_t x, y;
  const char* expected;
};

// Period 1, clock 600 s, home player 12 (team 1), visitor player 22 (team 2).
const SPlayCase kEnhancedCases[] = {
    {"blocked shot", SOC_PLAY_BLOCKED_SHOT, SOC_SUB_NONE, {12, 0, 22}, 0, 0, ""},
    {"kicked goal without point", SOC_PLAY_GOAL, SOC_SUB_GOAL_KICKED, {12}, 0, 0,
     "1,600,12,7,0,-12,-12,1,HGOAL"},
    {"wide shot on the goal line", SOC_PLAY_SHOT, SOC_SUB_WIDE, {22}, 0, 350,
     "1,600,22,1,0,-1,350,2,V"},
    {"headed goal", SOC_PLAY_GOAL, SOC_SUB_GOAL_HEADED, {22}, 120, 40,
     "1,600,22,8,0,120,40,2,VGOAL"},
    {"penalty scored", SOC_PLAY_PENALTY_KICK, SOC_SUB_PK_SCORED, {12}, 30, 0,
     "1,600,12,10,0,30,-1,1,HGOAL"},
    {"penalty saved", SOC_PLAY_PENALTY_KICK, SOC_SUB_PK_SAVED, {12}, 0, 0,
     "1,600,12,11,0,-12,-12,1,H"},
    {"yellow card", SOC_PLAY_CARD, SOC_SUB_YELLOW_CARD, {22}, 0, 0,
     "1,600,22,16,0,-12,-12,2,VYELLOW"},
    {"coach red", SOC_PLAY_CARD, SOC_SUB_COACH_RED, {12}, 0, 0, "1,600,12,27,0,-12,-12,1,HRED"},
    {"bench yellow", SOC_PLAY_CARD, SOC_SUB_BENCH_YELLOW, {12}, 0, 0,
     "1,600,12,28,0,-12,-12,1,HYELLOW"},
    {"corner kick", SOC_PLAY_CORNER_KICK, SOC_SUB_NONE, {12}, 0, 0, ""},
    {"foul", SOC_PLAY_FOUL, SOC_SUB_NONE, {12, 22}, 0, 0, ""},
    {"substitution", SOC_PLAY_SUBSTITUTION, SOC_SUB_POS_NONE, {13, 14}, 0, 0, ""},
    {"offside", SOC_PLAY_OFFSIDE, SOC_SUB_NONE, {22}, 0, 0, ""},
    {"timeout", SOC_PLAY_TIMEOUT, SOC_SUB_TV_TIMEOUT, {19}, 0, 0, ""},
};

// The expected fields run period, clock, player, play code, 0, x, y, team, then H or V with a word
// for goals and cards. Without a point both coordinates read -12; with a point a single 0 reads
// -1, so (0, 350) gives "-1,350" and (30, 0) gives "30,-1". An empty text means the play has no
// line.
TEST_F(SocWebCastTest, EnhancedLineByPlay) {
  for (const SPlayCase& c : kEnhancedCases) {
    CVXSocSegment* play = AddPlay(c.playType, c.subPlayType, c.players, c.x, c.y);
    EXPECT_EQ(play->GetEnhWebCastString(), c.expected) << c.what;
  }
}

// "$C" stands for the play's clock text, "$T" for its description.
const SPlayCase kXmlCases[] = {
    {"blocked shot without point", SOC_PLAY_BLOCKED_SHOT, SOC_SUB_NONE, {12, 0, 22}, 0, 0,
     "play:vh=H;team=HOM;clock=$C;action=BLOCK;text=$T;"},
    {"blocked shot with point", SOC_PLAY_BLOCKED_SHOT, SOC_SUB_NONE, {22, 0, 12}, 5, 9,
     "play:vh=V;team=VIS;clock=$C;action=BLOCK;text=$T;x=5;y=9;"},
    {"wide shot on the goal line", SOC_PLAY_SHOT, SOC_SUB_WIDE, {22}, 0, 350,
     "play:vh=V;team=VIS;clock=$C;action=SHOT;text=$T;x=0;y=350;"},
    {"shot without a player", SOC_PLAY_SHOT, SOC_SUB_SAVED_BY_TEAM, {}, 0, 0,
     "play:clock=$C;action=SHOT;text=$T;"},
    {"penalty scored", SOC_PLAY_PENALTY_KICK, SOC_SUB_PK_SCORED, {22}, 40, 50,
     "play:vh=V;team=VIS;clock=$C;action=PENSHOT;text=$T;vscore=1;hscore=0;"},
    {"penalty wide", SOC_PLAY_PENALTY_KICK, SOC_SUB_PK_WIDE, {22}, 0, 0,
     "play:vh=V;team=VIS;clock=$C;action=PENSHOT;text=$T;"},
    {"yellow card", SOC_PLAY_CARD, SOC_SUB_YELLOW_CARD, {12}, 0, 0,
     "play:vh=H;team=HOM;clock=$C;action=YC;text=$T;"},
    {"bench red", SOC_PLAY_CARD, SOC_SUB_BENCH_RED, {22}, 0, 0,
     "play:vh=V;team=VIS;clock=$C;action=RC;text=$T;"},
    {"referee timeout", SOC_PLAY_TIMEOUT, SOC_SUB_REFEREE_TIMEOUT, {29}, 0, 0,
     "play:vh=V;team=VIS;clock=$C;action=TIMEOUT;text=$T;"},
    {"corner kick", SOC_PLAY_CORNER_KICK, SOC_SUB_NONE, {12}, 0, 0,
     "play:vh=H;team=HOM;clock=$C;action=CORNER;text=$T;"},
    {"foul", SOC_PLAY_FOUL, SOC_SUB_NONE, {22, 12}, 0, 0,
     "play:vh=V;team=VIS;clock=$C;action=FOUL;text=$T;"},
    {"substitution: the incoming player's team", SOC_PLAY_SUBSTITUTION, SOC_SUB_POS_NONE,
     {13, 14}, 0, 0,
     "play:vh=H;team=HOM;clock=$C;action=SUB;text=$T;"},
    {"offside", SOC_PLAY_OFFSIDE, SOC_SUB_NONE, {22}, 0, 0,
     "play:vh=V;team=VIS;clock=$C;action=OFFSIDE;text=$T;"},
    {"starting goalkeeper", SOC_PLAY_STARTER, SOC_SUB_POS_GOALKEEPER, {21}, 0, 0,
     "play:vh=V;team=VIS;clock=$C;action=GOALIE;text=$T;"},
    {"starting forward", SOC_PLAY_STARTER, SOC_SUB_POS_FORWARD, {22}, 0, 0, ""},
    {"end of period: counted down, no team", SOC_PLAY_END_OF_PERIOD, SOC_SUB_NONE, {19}, 0, 0,
     "play:clock=35:00;action=END-PRD;text=$T;"},
    {"end of competition", SOC_PLAY_END_OF_COMPETITION, SOC_SUB_NONE, {}, 0, 0, ""},
    {"dummy play", SOC_PLAY_DUMMY, SOC_SUB_NONE, {12}, 0, 0, ""},
};

// Replaces the first occurrence of each mark, and a text without marks comes back unchanged. The
// end of period row uses this to spell out 35:00 itself, which matches 600 s counted down from 45
// minutes (2700 - 600 = 2100 s).
std::string Expand(std::string text, const CVXSocSegment& play) {
  for (const auto& [mark, value] :
       {std::pair<std::string, std::string>{"$C", play.GetClockText()}, {"$T", play.GetString()}})
    if (size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
  return text;
}

// The scored penalty is the only scoring row in this table, hence its vscore=1 and hscore=0;
// another scoring row above it would change that. Goals have their own test because they hand over
// a second element.
TEST_F(SocWebCastTest, ElementByPlay) {
  for (const SPlayCase& c : kXmlCases) {
    m_webCast.Clear();
    CVXSocSegment* play = AddPlay(c.playType, c.subPlayType, c.players, c.x, c.y);
    play->GetWebCastStringXml(&m_webCast);
    const std::string expected = Expand(c.expected, *play);
    // An empty expectation means that no element is handed over, so it is compared with an empty
    // list and not with a list holding one empty text.
    EXPECT_EQ(Elements(),
              expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected})
        << c.what;
  }
}

// The three goals go to the visitors, the home team and the home team again. The middle one is
// handed over last of all, yet must show 1 to 1, not the 1 to 2 of the whole game.
TEST_F(SocWebCastTest, GoalCarriesTheScoreUpToItselfAndACurrentScore) {
  AddPlay(SOC_PLAY_GOAL, SOC_SUB_GOAL_HEADED, {22});
  CVXSocSegment* goal = AddPlay(SOC_PLAY_GOAL, SOC_SUB_GOAL_KICKED, {12}, 0, 0);
  CVXSocSegment* later = AddPlay(SOC_PLAY_GOAL, SOC_SUB_GOAL_KICKED, {13});

  goal->GetWebCastStringXml(&m_webCast);
  EXPECT_THAT(
      Elements(),
      ElementsAre(
          Expand("play:vh=H;team=HOM;clock=$C;action=GOAL;text=$T;vscore=1;hscore=1;", *goal),
          "currentscore:vscore=1;hscore=1;"))
      << "the later goal is not counted; no field point, no x and y";
  // The goal and its current score element carry the same three keys, although only one deletion
  // is recorded for the two of them.
  for (const CRecordingWebCast::AddedXml& xml : m_webCast.m_xml) {
    EXPECT_EQ(xml.id, goal->GetWebCastId());
    EXPECT_EQ(xml.parent, m_period->GetWebCastId());
    EXPECT_EQ(xml.next, later->GetWebCastId());
  }
  EXPECT_THAT(m_webCast.m_deleted, ElementsAre("plays:" + std::to_string(goal->GetWebCastId())))
      << "a play before the last one replaces its nodes";
}

// Hands the same shot over twice, first as the last play and then with a play after it, to show
// that its next key and the deletion depend on its place in the game.
TEST_F(SocWebCastTest, KeysOfTheLastPlayAndAcrossEvents) {
  CVXSocSegment* shot = AddPlay(SOC_PLAY_SHOT, SOC_SUB_HIGH, {12});
  shot->GetWebCastStringXml(&m_webCast);
  ASSERT_EQ(m_webCast.m_xml.size(), 1u);
  EXPECT_EQ(m_webCast.m_xml[0].root, "plays");
  EXPECT_EQ(m_webCast.m_xml[0].parent, m_period->GetWebCastId());
  EXPECT_EQ(m_webCast.m_xml[0].next, 0u) << "the last play of the game";
  EXPECT_THAT(m_webCast.m_deleted, IsEmpty());

  // The next play in document order lies in the following event.
  CVXSocSegment* end =
      Add(Play(SOC_PLAY_END_OF_PERIOD, SOC_SUB_NONE, {}), AddEvent(kEventEndOfPeriod, 0));
  // Clearing makes index 0 below the element of the second handover.
  m_webCast.Clear();
  shot->GetWebCastStringXml(&m_webCast);
  ASSERT_EQ(m_webCast.m_xml.size(), 1u);
  EXPECT_EQ(m_webCast.m_xml[0].next, end->GetWebCastId());
  EXPECT_EQ(m_webCast.m_deleted.size(), 1u);
}

// The call with a null client has no result to check; it only has to return.
TEST_F(SocWebCastTest, NothingWithoutClientOrElement) {
  CVXSocSegment* goal = AddPlay(SOC_PLAY_GOAL, SOC_SUB_GOAL_KICKED, {12});
  goal->GetWebCastStringXml(nullptr);

  m_webCast.m_bRefuseNodes = 1;
  goal->GetWebCastStringXml(&m_webCast);
  EXPECT_THAT(m_webCast.m_xml, IsEmpty());
}

// The play never goes through Add, so the test owns it and it has no period and no neighbours. An
// own goal noted for visitor player 22 counts as vscore=1.
TEST_F(SocWebCastTest, DetachedPlayIsHandedOverWithoutKeys) {
  std::unique_ptr<CVXSocSegment> goal(Play(SOC_PLAY_GOAL, SOC_SUB_OWN_GOAL, {22}));
  goal->GetWebCastStringXml(&m_webCast);
  // Element 0 is the goal and element 1 the current score, the order the indexes below rely on.
  ASSERT_EQ(m_webCast.m_xml.size(), 2u);
  EXPECT_EQ(m_webCast.m_xml[0].parent, 0u);
  EXPECT_EQ(m_webCast.m_xml[0].next, 0u);
  EXPECT_EQ(m_webCast.m_xml[1].attributes, "vscore=1;hscore=0;") << "only its own goal counts";
  EXPECT_THAT(m_webCast.m_deleted, IsEmpty());
}

}  // namespace
