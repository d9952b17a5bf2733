#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/foundation/tree/UndoableObjectAction.h"
#include "engine/foundation/tree/EditableObjectDocument.h"
#include "platform/text/Text.h"
#include "tests/scenarios/LiveGame.h"

namespace scenario_testing {
namespace {

using WholeGameTest = LiveGameTest;

// "home-visitor" for each counter: goals, corner kicks, fouls, offsides.
std::string CountersText(const GIPRec& gip) {
  std::string text;
  for (GIPRec::eCounter counter : {GIPRec::kGoals, GIPRec::kCornerKicks, GIPRec::kFouls, GIPRec::kOffsides})
    text += platform::Format("%s%d-%d", text.empty() ? "" : " ", gip.GetHome(counter), gip.GetVisitor(counter));
  return text;
}

// The tree in short (SocMediatorTest::Shape): both line-ups of a half,
// and the whole first half.
std::string Lineups() {
  std::string lineups = "E8";
  for (int i = 0; i < 11; ++i) lineups += " p12";
  lineups += " E9";
  for (int i = 0; i < 11; ++i) lineups += " p12";
  return lineups;
}
std::string FirstHalf() { return "P1 " + Lineups() + " E1 p2 p2 p7 p10 p5 E7 p6 E5 p13"; }

TEST_F(WholeGameTest, TheGameReachesTheFileAndTheSeason) {
  ASSERT_NO_FATAL_FAILURE(EnterGame());

  EXPECT_EQ(Shape(), FirstHalf() + " P2 " + Lineups() + " E1 p4 E6 p14");
  EXPECT_EQ(PlaysOf(m_document), Flatten(ExpectedPlays(Script()), SIZE_MAX));
  EXPECT_EQ(Differences(CreditedCells(), ExpectedCells()), "");

  const CVXSocSegment* goal = FindPlay(SOC_PLAY_GOAL, "H10");
  const CVXSocSegment* card = FindPlay(SOC_PLAY_CARD, "V3");
  ASSERT_TRUE(goal && card);
  EXPECT_EQ(Rows(platform::Format("SELECT GOALID, COMPID, PLRID, PERIOD, ASST1ID, ASST2ID, GOALTIME, GOALDESC "
                                  "FROM GOALS")),
            std::vector<std::string>{
                platform::Format("%u|%u|%u|1|%u|0| 20:00| ", goal->GetGoalID(), m_comp, Id("H10"), Id("H5"))});
  EXPECT_EQ(Rows("SELECT CARDID, COMPID, PLRID, PERIOD, CARDTIME, CARDTYPE, CARDDESC FROM CARDS"),
            std::vector<std::string>{
                platform::Format("%u|%u|%u|1|30:00|0| ", card->GetPlayer(1).GetValue(), m_comp, Id("V3"))});
  EXPECT_EQ(Rows(platform::Format("SELECT TMID, PERIODNUM, SCORE FROM PERIODS WHERE COMPID=%u "
                                  "ORDER BY PERIODNUM, TMID=%u",
                                  m_comp, m_visitor)),
            (std::vector<std::string>{platform::Format("%u|1|1", m_home), platform::Format("%u|1|0", m_visitor),
                                      platform::Format("%u|2|0", m_home), platform::Format("%u|2|0", m_visitor)}));
  EXPECT_EQ(Rows(platform::Format("SELECT STATUS, NUMPERIODS FROM COMPETITIONS WHERE COMPID=%u", m_comp)),
            std::vector<std::string>{platform::Format("%d|0", CS_COMPLETE)});

  // The bar's counters after the last event: one home goal, one visitor
  // corner kick, one foul each (the card counts as a foul).
  EXPECT_EQ(CountersText(m_gipBar.m_gip), "1-0 0-1 1-1 0-0");
  EXPECT_EQ(m_gipBar.m_nPeriod, 2);
  // Completing the game offers the win/loss update (the recorder answers Yes).
  EXPECT_EQ(m_prompt->Texts(),
            std::vector<std::string>{"Do you wish to update the team win/loss records or duration?"});
  EXPECT_EQ(m_app.m_calls, std::vector<std::string>{platform::Format("1 %s %u none", kSeason, m_comp)});
}

TEST_F(WholeGameTest, TheRebuildGivesTheSameStatistics) {
  ASSERT_NO_FATAL_FAILURE(EnterGame());
  const std::vector<std::string> entered = StatisticsContents();
  ClearLogs();

  m_mediator.RebuildComp(1);
  EXPECT_EQ(StatisticsContents(), entered);
  // Time on the field: each half up to its end by the rules, the last one
  // up to its last play.
  EXPECT_EQ(Differences(CreditedCells(), ExpectedCells()), "");
  // One statistics change for the whole rebuild, the time on the field and
  // the goalkeepers' decisions included.
  ASSERT_EQ(m_prompt->m_posted.size(), 1u);
  EXPECT_EQ(m_prompt->m_posted[0].message, 0x87D0u);
  EXPECT_EQ(m_prompt->m_posted[0].wParam, 2048u);
  EXPECT_EQ(m_prompt->m_posted[0].lParam, 2048);
  // Replaying the end of the game completes it again.
  EXPECT_EQ(m_prompt->Texts(),
            std::vector<std::string>{"Do you wish to update the team win/loss records or duration?"});
  EXPECT_EQ(FileTree(), LiveTree());
}

// Every save of the game, of edits and of a deletion in the middle of it
// is compared, as it is made, with a whole store of the tree (a difference
// ends the test program); most saves store only from the changed object on.
TEST_F(WholeGameTest, EveryPartialSaveWritesTheBytesOfAWholeStore) {
  struct CheckedStores {
    bool m_bWas = IQelLibEditableObjectDocument::CheckPartialStores(true);
    ~CheckedStores() { IQelLibEditableObjectDocument::CheckPartialStores(m_bWas); }
  } checked;
  const std::vector<SGameStep> steps = Script();
  size_t partial = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    ASSERT_EQ(EnterStep(steps[i]), 1) << "step " << i;
    partial += m_document.LastSaveWasPartial();
  }
  EXPECT_GT(partial * 4, steps.size() * 3) << partial << " of " << steps.size() << " steps saved in part";

  CVXSocSegment* foul = FindPlay(SOC_PLAY_FOUL, "H2");
  ASSERT_TRUE(foul);
  EditPlay(foul, [this](CVXSocSegment& play) { play.SetPlayer(0, TPlrID(Id("H3"))); });
  EXPECT_EQ(m_document.LastSaveWasPartial(), 1);
  CVXSocSegment* corner = FindPlay(SOC_PLAY_CORNER_KICK, "V5");
  ASSERT_TRUE(corner);
  Select(corner);
  ASSERT_EQ(m_mediator.DeleteObject(corner), 1);
  EditPlay(foul, [this](CVXSocSegment& play) { play.SetPlayer(0, TPlrID(Id("H2"))); });
  EXPECT_EQ(m_document.LastSaveWasPartial(), 1);
  EXPECT_EQ(FileTree(), LiveTree());
}

TEST_F(WholeGameTest, TwelveEditsKeepElevenSnapshots) {
  ASSERT_NO_FATAL_FAILURE(EnterGame());
  CVXSocSegment* foul = FindPlay(SOC_PLAY_FOUL, "H2");
  ASSERT_TRUE(foul);
  for (int edit = 1; edit <= 12; ++edit)
    EditPlay(foul, [this, edit](CVXSocSegment& play) { play.SetPlayer(0, TPlrID(Id(edit % 2 ? "H3" : "H2"))); });

  const IQelLibUndoableObjectAction* newest = m_mediator.PeekAction();
  ASSERT_TRUE(newest);
  EXPECT_EQ(newest->NumberOfActions(), 11);
  EXPECT_EQ(newest->GetObject(), foul);
  const auto* before = dynamic_cast<const CVXSocSegment*>(newest->GetSnapshot());
  ASSERT_TRUE(before);
  EXPECT_EQ(Who(before->GetPlayer(0).GetValue()), "H3") << "the play as it was before the last edit";
  EXPECT_EQ(Who(foul->GetPlayer(0).GetValue()), "H2");
  // Every edit took the foul back from one player and gave it to the other,
  // in the foul's own period.
  EXPECT_EQ(Differences(CreditedCells(), ExpectedCells()), "");
  EXPECT_EQ(FileTree(), LiveTree());
  EXPECT_TRUE(m_homeStats.Logged("update " + std::to_string(Id("H3"))));
}

TEST_F(WholeGameTest, DeletingTheLastPlaysTakesTheirEventAndPeriod) {
  ASSERT_NO_FATAL_FAILURE(EnterGame());
  CVXSocSegment* corner = FindPlay(SOC_PLAY_CORNER_KICK, "V5");
  ASSERT_TRUE(corner);
  const auto cornerItem = static_cast<int32_t>(corner->GetIndex());
  const auto eventItem = static_cast<int32_t>(dynamic_cast<ITavrixEditableObject*>(corner->GetParent())->GetIndex());
  Select(corner);
  EXPECT_EQ(m_mediator.DeleteObject(corner), 1);
  EXPECT_EQ(Shape(), FirstHalf() + " P2 " + Lineups() + " E6 p14") << "the corner kick's event went with it";
  EXPECT_EQ(m_webcast.m_deletedLines, (std::vector<int32_t>{cornerItem, eventItem}));
  EXPECT_EQ(FileTree(), LiveTree());

  // The second half, play by play from its end: its last event takes it along.
  while (auto* second = dynamic_cast<CTavrixPeriod*>(Root()->GetHeadPeriod()->GetNext())) {
    auto* last = dynamic_cast<ITavrixEditableObject*>(second->GetLastChildLeaf());
    ASSERT_TRUE(dynamic_cast<CVXSocSegment*>(last));
    Select(last);
    ASSERT_EQ(m_mediator.DeleteObject(last), 1);
  }
  EXPECT_EQ(Shape(), FirstHalf());
  EXPECT_EQ(FileTree(), LiveTree());

  // Removing took back what the second half's plays credited; the time on
  // the field and the played marks of the players stay.
  std::map<std::string, int> expected = ExpectedCells();
  std::erase_if(expected, [](const auto& cell) {
    const std::string& key = cell.first;
    if (key.find(" p2 ") == std::string::npos) return false;
    for (const char* taken : {" STARTED", " STARTED_GL", " CK", " SHO", " GWG"})
      if (key.ends_with(taken)) return true;
    return key.starts_with("HTM") || key.starts_with("VTM");
  });
  EXPECT_EQ(Differences(CreditedCells(), expected), "");
  EXPECT_EQ(Rows(platform::Format("SELECT PERIODNUM, SCORE FROM PERIODS WHERE COMPID=%u ORDER BY TMID=%u", m_comp,
                                  m_visitor)),
            (std::vector<std::string>{"1|1", "1|0"}));
  EXPECT_EQ(Rows(platform::Format("SELECT STATUS FROM COMPETITIONS WHERE COMPID=%u", m_comp)),
            std::vector<std::string>{std::to_string(CS_INCOMPLETE)})
      << "no longer complete without its end";
}

TEST_F(WholeGameTest, TheWebcastHearsEveryNode) {
  m_webcast.Clear();
  m_mediator.Initialize();  // the view shows the game: the tree is rebuilt
  ASSERT_NO_FATAL_FAILURE(EnterGame());
  using Line = CRecordingWebCast::AddedLine;

  // Every item was announced once, under its parent's item (the root at
  // the top level, -2), appended at the end; later lines only change the
  // text of an item that is there.
  std::map<uint32_t, const Line*> announced;
  for (const Line& line : m_webcast.m_lines) {
    if (line.parent == ITavrixWebCastPbpClient::kTextChanged) {
      EXPECT_EQ(line.index, ITavrixWebCastPbpClient::kTextChanged);
      EXPECT_TRUE(m_items.Find(line.item)) << line.text;
    } else {
      EXPECT_TRUE(announced.emplace(line.item, &line).second) << "announced twice: " << line.text;
    }
  }
  EXPECT_EQ(announced.size(), m_items.GetCount());
  for (IQelLibEditableObject* node = m_document.GetRoot(); node; node = node->GetNextObject()) {
    const auto* object = dynamic_cast<ITavrixEditableObject*>(node);
    const auto line = announced.find(object->GetIndex());
    ASSERT_NE(line, announced.end()) << object->GetString();
    const auto* parent = dynamic_cast<const ITavrixEditableObject*>(node->GetParent());
    EXPECT_EQ(line->second->parent, parent ? static_cast<int32_t>(parent->GetIndex()) : -2) << object->GetString();
    EXPECT_EQ(line->second->index, parent ? -1 : 0) << object->GetString();
    EXPECT_EQ(line->second->text, object->GetString());
  }

  // The enhanced lines of shots, goals and cards; none for the other plays.
  const std::map<std::string, std::string> enhanced = {
      {"2 1 H9 300", platform::Format("1,300,%u,1,0,120,350,%u,H", Id("H9"), m_home)},
      {"2 5 V9 600", platform::Format("1,600,%u,5,0,-12,-12,%u,V", Id("V9"), m_visitor)},
      {"7 7 H10 1200", platform::Format("1,1200,%u,7,0,-12,-12,%u,HGOAL", Id("H10"), m_home)},
      {"10 16 V3 1800", platform::Format("1,1800,%u,16,0,-12,-12,%u,VYELLOW", Id("V3"), m_visitor)},
  };
  for (IQelLibEditableObject* node = m_document.GetRoot(); node; node = node->GetNextObject())
    if (const auto* play = dynamic_cast<const CVXSocSegment*>(node)) {
      const auto expected = enhanced.find(Signature(*play));
      EXPECT_EQ(announced[play->GetIndex()]->extra, expected == enhanced.end() ? "" : expected->second)
          << Signature(*play);
    }

  // The "play" elements (the first one handed over for each play), with the
  // clock counting down in its half, and the goal's "currentscore".
  struct SElement {
    const char* play;
    const char* name;
    std::string attributes;
  };
  const std::string home = "vh=H;team=XYZ;", visitor = "vh=V;team=ABC;";
  const SElement elements[] = {
      {"12 20 H0 0", "play", home + "clock=45:00;action=GOALIE;text=Ann KEEPER is starting as the Goalie;"},
      {"12 20 V0 0", "play", visitor + "clock=45:00;action=GOALIE;text=Bea Goalie is starting as the Goalie;"},
      {"2 1 H9 300", "play",
       home + "clock=40:00;action=SHOT;text=40:00 Shot Missed by   PLAYER10 (XYZ) goes WIDE;x=120;y=350;"},
      {"2 5 V9 600", "play",
       visitor + "clock=35:00;action=SHOT;text=35:00 Shot Missed by   Player10 (ABC) SAVED by Ann KEEPER;"},
      {"7 7 H10 1200", "play",
       home + "clock=25:00;action=GOAL;text=25:00 GOAL kicked in by   PLAYER11 (XYZ), Assist by   PLAYER6;"
              "vscore=0;hscore=1;"},
      {"7 7 H10 1200", "currentscore", "vscore=0;hscore=1;"},
      {"10 16 V3 1800", "play", visitor + "clock=15:00;action=YC;text=15:00 Yellow Card on   Player4 (ABC);"},
      {"5 25 H2 2100", "play", home + "clock=10:00;action=FOUL;text=10:00 Foul on   PLAYER3 (XYZ);"},
      {"6 21 H11 2400", "play",
       home + "clock=05:00;action=SUB;text=05:00 SUB:   PLAYER12 in for   PLAYER5 as a Defender;"},
      {"13 25 HTM 2700", "play", "clock=00:00;action=END-PRD;text=End of Period;"},
      {"12 20 H0 2700", "play", home + "clock=45:00;action=GOALIE;text=Ann KEEPER is starting as the Goalie;"},
      {"12 20 V0 2700", "play", visitor + "clock=45:00;action=GOALIE;text=Bea Goalie is starting as the Goalie;"},
      {"4 25 V5 3600", "play", visitor + "clock=30:00;action=CORNER;text=30:00 Corner Kick by   Player6 (ABC);"},
  };
  std::map<uint32_t, const CVXSocSegment*> byKey;
  for (IQelLibEditableObject* node = m_document.GetRoot(); node; node = node->GetNextObject())
    if (const auto* play = dynamic_cast<const CVXSocSegment*>(node)) byKey[play->GetWebCastId()] = play;
  std::vector<std::string> handed;
  std::set<std::pair<uint32_t, std::string>> seen;
  for (const CRecordingWebCast::AddedXml& xml : m_webcast.m_xml) {
    const auto play = byKey.find(xml.id);
    if (xml.root != "plays" || play == byKey.end() || !seen.emplace(xml.id, xml.name).second) continue;
    const auto* period = dynamic_cast<const ITavrixEditableObject*>(play->second->GetParent()->GetParent());
    EXPECT_EQ(xml.parent, period->GetWebCastId()) << xml.attributes;
    EXPECT_EQ(xml.next, 0u) << "each play is the last one when it is entered";
    handed.push_back(Signature(*play->second) + " " + xml.name + " " + xml.attributes);
  }
  std::vector<std::string> expected;
  for (const SElement& element : elements)
    expected.push_back(std::string(element.play) + " " + element.name + " " + element.attributes);
  EXPECT_EQ(handed, expected);
}

TEST_F(WholeGameTest, AnInsertedPlayIsAnnouncedAtItsPlace) {
  ASSERT_NO_FATAL_FAILURE(EnterGame());
  using Line = CRecordingWebCast::AddedLine;
  // A play inserted before the card is announced at its place, after the
  // three plays before it, and its element goes before the card's.
  CVXSocSegment* card = FindPlay(SOC_PLAY_CARD, "V3");
  ASSERT_TRUE(card);
  const auto* event = dynamic_cast<const ITavrixEditableObject*>(card->GetParent());
  m_webcast.Clear();
  CVXSocSegment* offside = Play(SOC_PLAY_OFFSIDE, SOC_SUB_NONE, {Id("V10")}, 1700);
  ASSERT_EQ(m_mediator.InsertSegment(offside, card), 1);
  ASSERT_FALSE(m_webcast.m_lines.empty());
  const Line& inserted = m_webcast.m_lines.front();
  EXPECT_EQ(inserted.item, offside->GetIndex());
  EXPECT_EQ(inserted.parent, static_cast<int32_t>(event->GetIndex()));
  EXPECT_EQ(inserted.index, 3);
  ASSERT_FALSE(m_webcast.m_xml.empty());
  const CRecordingWebCast::AddedXml& element = m_webcast.m_xml.front();
  EXPECT_EQ(element.attributes,
            "vh=V;team=ABC;clock=16:40;action=OFFSIDE;text=16:40 Offside against   Player11 (ABC);");
  EXPECT_EQ(element.next, card->GetWebCastId());
  EXPECT_EQ(m_webcast.m_deleted, std::vector<std::string>{"plays:" + std::to_string(offside->GetWebCastId())});
  EXPECT_EQ(FileTree(), LiveTree());
}

}  // namespace
}  // namespace scenario_testing
