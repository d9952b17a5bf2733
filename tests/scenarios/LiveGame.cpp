/*
 * Plays a scripted soccer game through the live-entry mediator and reads what it left in the tree
 * and the season database. Script gives the steps and EnterStep turns each into a mediator call;
 * ExpectedPlays and ExpectedCells give the outcome to compare with PlaysOf and CreditedCells. Both
 * sides of a comparison build their strings alike, players named as Who names them, so a change of
 * format has to reach both. The queries and Reopen work on the one game m_comp.
 */
#include "tests/scenarios/LiveGame.h"

#include <memory>

#include "engine/database/records/ChangeCodes.h"
#include "engine/database/records/DBBase.h"
#include "engine/database/records/DBRecordFactoryClient.h"
#include "engine/foundation/tree/UndoableEditObject.h"
#include "platform/text/Text.h"
#include "soccer/sport/factory/SocRecordFactory.h"
#include "soccer/sport/play/testing/NewSocPlay.h"

namespace scenario_testing {

namespace {

// The soccer program's record factory, as the program installs it.
struct SoccerRecords : GTavrixDBRecordFactoryClient {
  // The statics keep the factory and its registration alive after the fixture that asked for them
  // is gone.
  static void Use() {
    static CVXSocRecordFactory factory;
    static Registration installed;
    // An assignment rather than an initializer, so the factory is installed again on each call and
    // not just on the first.
    installed = Install(&factory);
  }
};

// The SEASON columns that plays and time on the field write.
const char* const kCreditedColumns[] = {
    "PLAYED", "PLAYED_GL", "STARTED", "STARTED_GL", "MINUTES", "MINUTES_NGL", "SNOG", "SOG", "POST", "CROSSBAR",
    "B",      "CK",        "F",       "OFFSIDE",    "G",       "A",           "GA",   "SV",  "PKA",  "PKM",
    "PKB",    "YC",        "RC",      "GWG",        "SHO",     "WIN",         "LOSS", "TIE"};

}  // namespace

// The base fixture is constructed before this body runs, so the soccer factory goes in after
// anything the base sets up.
LiveGameTest::LiveGameTest() { SoccerRecords::Use(); }

// The prompt is cleared between closing and opening: what closing shows is left out, while
// messages of both OpenComp and Initialize are kept. Initialize runs whatever OpenComp answered.
LiveGameTest::SOpening LiveGameTest::Reopen() {
  Game()->CloseCompetition();
  m_prompt->Clear();
  SOpening opening;
  opening.opened = Game()->OpenComp(kSeason, m_comp, 1);
  m_mediator.Initialize();
  opening.messages = m_prompt->Texts();
  // A rebuild is recognised by the posted statistics change, not by the message text, so a test
  // can check the two independently.
  for (const platform::PromptRecorder::Posted& posted : m_prompt->m_posted)
    if (posted.message == ITavrixDBBase::kChangeMessage && posted.wParam == kChangeStatRecord) opening.rebuilt = true;
  return opening;
}

// The line-ups come first, eleven starters a team, so the game's own steps begin at index 22 and
// the goal is step 24. Tests that enter 25 steps to stop just after the goal depend on this count.
std::vector<SGameStep> LiveGameTest::Script() const {
  const std::vector<uint32_t>& h = m_homePlayers;
  const std::vector<uint32_t>& v = m_visitorPlayers;
  std::vector<SGameStep> steps;
  for (uint32_t team : {m_home, m_visitor})
    for (uint32_t player : Lineup(team))
      steps.push_back({SGameStep::kPlay, SOC_PLAY_STARTER, PositionSubType(player), {player}, 0});
  // Times run on through both halves: 3600 is 60:00, fifteen minutes into the second. The goal
  // leaves its second slot empty and has the assist in the third; the substitution names the
  // player coming on before the one going off.
  const std::vector<SGameStep> game = {
      {SGameStep::kPlay, SOC_PLAY_SHOT, SOC_SUB_WIDE, {h[9]}, 300, 120, 350},
      {SGameStep::kPlay, SOC_PLAY_SHOT, SOC_SUB_SAVED_BY_GOALKEEPER, {v[9]}, 600},
      {SGameStep::kPlay, SOC_PLAY_GOAL, SOC_SUB_GOAL_KICKED, {h[10], 0, h[5]}, 1200},
      {SGameStep::kPlay, SOC_PLAY_CARD, SOC_SUB_YELLOW_CARD, {v[3]}, 1800},
      {SGameStep::kPlay, SOC_PLAY_FOUL, SOC_SUB_NONE, {h[2]}, 2100},
      {SGameStep::kPlay, SOC_PLAY_SUBSTITUTION, PositionSubType(h[11]), {h[11], h[4]}, 2400},
      {SGameStep::kNextPeriod},
      {SGameStep::kPreviousStarters},
      {SGameStep::kPlay, SOC_PLAY_CORNER_KICK, SOC_SUB_NONE, {v[5]}, 3600},
      {SGameStep::kPlay, SOC_PLAY_END_OF_COMPETITION, SOC_SUB_NONE, {}, 2 * kHalf},
  };
  steps.insert(steps.end(), game.begin(), game.end());
  return steps;
}

// Answers the mediator's own result for a period or a play. Taking the previous starters always
// counts as 1, so a wrong line-up shows only when the plays or the statistics are compared.
int LiveGameTest::EnterStep(const SGameStep& step) {
  switch (step.m_kind) {
    case SGameStep::kNextPeriod:
      return m_mediator.AddPeriod(new CVXSocPeriod(0));
    case SGameStep::kPreviousStarters:
      m_mediator.UsePreviousStarters();
      return 1;
    case SGameStep::kPlay:
      break;
  }
  CVXSocSegment* play = NewSocPlay(step.m_playType, step.m_subPlayType, step.m_players, step.m_seconds);
  // A step whose point is 0, 0 counts as having none and leaves the new play's coordinates alone.
  // The point has to be set before the mediator receives the play.
  if (step.m_x || step.m_y) play->SetCoordinates(step.m_x, step.m_y);
  return m_mediator.AddSegment(play);
}

// A failed ASSERT leaves only this function, so a test that must stop as well wraps the call in
// ASSERT_NO_FATAL_FAILURE. Comparing inside the loop names the first step at which file and tree
// differ.
void LiveGameTest::EnterGame() {
  const std::vector<SGameStep> steps = Script();
  for (size_t i = 0; i < steps.size(); ++i) {
    ASSERT_EQ(EnterStep(steps[i]), 1) << "step " << i;
    ASSERT_EQ(FileTree(), LiveTree()) << "step " << i;
  }
}

// Keeps one entry a step, so the indexes match those of the steps even where a step makes many
// plays. The 32 steps of the script give 53 plays: 30 entered, one end of period and 22 repeated
// starters.
std::vector<std::vector<std::string>> LiveGameTest::ExpectedPlays(const std::vector<SGameStep>& steps) const {
  std::vector<std::vector<std::string>> plays;
  // These point into the caller's steps, which stay unchanged during the loop.
  std::vector<const SGameStep*> lineup, previousLineup;  // the starters of this and the last period
  int period = 1;
  for (const SGameStep& step : steps) {
    std::vector<std::string>& made = plays.emplace_back();
    switch (step.m_kind) {
      case SGameStep::kPlay:
        made.push_back(Signature(step.m_playType, step.m_subPlayType,
                                 step.m_players.empty() ? 0 : step.m_players.front(), step.m_seconds));
        if (step.m_playType == SOC_PLAY_STARTER) lineup.push_back(&step);
        break;
      case SGameStep::kNextPeriod:
        // The period closes at its end, stamped with the home team.
        made.push_back(Signature(SOC_PLAY_END_OF_PERIOD, SOC_SUB_NONE, m_homeTeamPlayer, period * kHalf));
        // A moved-from vector has unspecified contents, so it is cleared before the new period's
        // starters are collected.
        previousLineup = std::move(lineup);
        lineup.clear();
        // Counted up only after the closing play is signed: the first half ends at 1 * 2700, and
        // its starters are then repeated at (2 - 1) * 2700, the same second.
        ++period;
        break;
      case SGameStep::kPreviousStarters:
        // The starters are repeated, not the players on the field at the break: H4, replaced by
        // H11 at 40:00, starts the second half again.
        for (const SGameStep* starter : previousLineup) {
          made.push_back(
              Signature(SOC_PLAY_STARTER, starter->m_subPlayType, starter->m_players.front(), (period - 1) * kHalf));
          // Recorded as this period's line-up too, so a further period could take it over in turn.
          lineup.push_back(starter);
        }
        break;
    }
  }
  return plays;
}

std::vector<std::string> LiveGameTest::PlaysOf(CTavrixPbpDoc& document) const {
  std::vector<std::string> plays;
  for (IQelLibEditableObject* node = document.GetRoot(); node; node = node->GetNextObject())
    if (const auto* play = dynamic_cast<const CVXSocSegment*>(node)) plays.push_back(Signature(*play));
  return plays;
}

// Only the first player slot is signed, so a wrong assist or field point does not show in a
// comparison of signatures.
std::string LiveGameTest::Signature(const CVXSocSegment& play) const {
  return Signature(play.GetPlayType(), play.GetSubPlayType(), play.GetPlayer(0).GetValue(),
                   play.GetTime().GetTotalSeconds());
}

std::string LiveGameTest::Signature(int32_t playType, int32_t subPlayType, uint32_t player, int32_t seconds) const {
  return platform::Format("%d %d %s %d", playType, subPlayType, Who(player).c_str(), seconds);
}

// Joins the plays of the first steps, for comparison with a game entered that far: 23 steps give
// the 22 starters and the first shot. A count beyond the end takes all plays.
std::vector<std::string> LiveGameTest::Flatten(const std::vector<std::vector<std::string>>& plays, size_t steps) {
  std::vector<std::string> flat;
  for (size_t i = 0; i < steps && i < plays.size(); ++i) flat.insert(flat.end(), plays[i].begin(), plays[i].end());
  return flat;
}

// Lists non-zero cells only, because CreditedCells leaves zeros out.
std::map<std::string, int> LiveGameTest::ExpectedCells() {
  std::map<std::string, int> cells;
  auto set = [&cells](const std::string& who, int period, const std::string& column, int value) {
    cells[who + " p" + std::to_string(period) + " " + column] = value;
  };
  for (int period : {1, 2})
    for (const std::string team : {"H", "V"}) {
      // Each period marks the team pseudo-players as having played and started.
      set(team + "TM", period, "PLAYED", 1);
      set(team + "TM", period, "STARTED", 1);
      for (const char* column : {"STARTED", "STARTED_GL", "PLAYED", "PLAYED_GL"}) set(team + "0", period, column, 1);
      set(team + "0", period, "MINUTES", kHalf);  // seconds in goal
      for (int i = 1; i <= 10; ++i) {
        set(team + std::to_string(i), period, "STARTED", 1);
        set(team + std::to_string(i), period, "PLAYED", 1);
        set(team + std::to_string(i), period, "MINUTES_NGL", 45);  // whole minutes in the field
      }
    }
  const struct {
    const char* who;
    int period;
    const char* column;
    int value;
  } plays[] = {
      {"H9", 1, "SNOG", 1},  // 5:00 wide
      {"V9", 1, "SOG", 1},   // 10:00 saved ...
      {"H0", 1, "SV", 1},    // ... by H0
      {"H10", 1, "SOG", 1},  // 20:00 goal ...
      {"H10", 1, "G", 1},
      {"H5", 1, "A", 1},             // ... with H5's assist ...
      {"V0", 1, "GA", 1},            // ... against V0
      {"V3", 1, "YC", 1},            // 30:00 yellow card
      {"H2", 1, "F", 1},             // 35:00 foul
      {"H4", 1, "MINUTES_NGL", 40},  // 40:00 off ...
      {"H11", 1, "PLAYED", 1},       // ... for H11
      {"H11", 1, "MINUTES_NGL", 5},
      {"V5", 2, "CK", 1},  // 60:00 corner kick
      // The end of the game credits in the open period, its own.
      {"H0", 2, "SHO", 6},
      {"H10", 2, "GWG", 1},
  };
  // Has to follow the line-up loop, since a later value replaces an earlier one: H4's 45 minutes
  // in the first half become 40, and H11 gets the remaining 5.
  for (const auto& play : plays) set(play.who, play.period, play.column, play.value);
  return cells;
}

// Gives an empty text when the maps agree, so a test can expect "" and print the result on
// failure.
std::string LiveGameTest::Differences(const std::map<std::string, int>& actual,
                                      const std::map<std::string, int>& expected) {
  std::map<std::string, std::pair<std::string, std::string>> cells;
  for (const auto& [cell, value] : actual) cells[cell] = {std::to_string(value), "<none>"};
  for (const auto& [cell, value] : expected) {
    auto& pair = cells.try_emplace(cell, "<none>", "").first->second;
    pair.second = std::to_string(value);
  }
  std::string text;
  for (const auto& [cell, values] : cells)
    if (values.first != values.second) text += cell + ": " + values.first + ", expected " + values.second + "\n";
  return text;
}

// The team names are tested first because "TM" is no number and std::stoul would throw on it.
// "H10" gives index 10 of the home roster; an index past the roster throws.
uint32_t LiveGameTest::Id(const std::string& who) const {
  if (who == "HTM") return m_homeTeamPlayer;
  if (who == "VTM") return m_visitorTeamPlayer;
  const std::vector<uint32_t>& roster = who[0] == 'H' ? m_homePlayers : m_visitorPlayers;
  return roster.at(std::stoul(who.substr(1)));
}

// Sums each column by player and period, so several rows for one player in a period make one cell.
// A missing key means zero or no row, and a column absent from kCreditedColumns is not checked.
std::map<std::string, int> LiveGameTest::CreditedCells() const {
  std::map<std::string, int> cells;
  for (const char* column : kCreditedColumns)
    for (const std::string& row :
         Rows(platform::Format("SELECT PLRID, PERIODNUM, SUM(%s) FROM SEASON WHERE COMPID=%u GROUP BY PLRID, PERIODNUM "
                               "HAVING SUM(%s)<>0",
                               column, m_comp, column))) {
      const platform::StringArray fields = platform::Split(row, '|');
      cells[Who(static_cast<uint32_t>(std::stoul(fields[0]))) + " p" + fields[1] + " " + column] = std::stoi(fields[2]);
    }
  return cells;
}

// The fixed order of the rows lets two readings be compared as whole lists. PBPDIGEST is not among
// the tables, so a changed digest alone leaves the result equal.
std::vector<std::string> LiveGameTest::StatisticsContents() const {
  const struct {
    const char* table;
    const char* sql;
  } queries[] = {
      {"SEASON", "SELECT * FROM SEASON WHERE COMPID=%u ORDER BY PLRID, PERIODNUM"},
      {"GOALS",
       "SELECT COMPID, PLRID, PERIOD, ASST1ID, ASST2ID, GOALTIME, GOALDESC FROM GOALS WHERE COMPID=%u "
       "ORDER BY PERIOD, GOALTIME, PLRID"},
      {"CARDS",
       "SELECT COMPID, PLRID, PERIOD, CARDTIME, CARDTYPE, CARDDESC FROM CARDS WHERE COMPID=%u "
       "ORDER BY PERIOD, CARDTIME, PLRID"},
      {"PERIODS", "SELECT * FROM PERIODS WHERE COMPID=%u ORDER BY PERIODNUM, TMID"},
      {"PERIODTOTALS", "SELECT * FROM PERIODTOTALS WHERE COMPID=%u ORDER BY PERIODNUM, TMID"},
      {"COMPETITIONS", "SELECT STATUS, NUMPERIODS FROM COMPETITIONS WHERE COMPID=%u"},
  };
  std::vector<std::string> contents;
  for (const auto& query : queries)
    for (const std::string& row : Rows(platform::Format(query.sql, m_comp)))
      contents.push_back(std::string(query.table) + " " + row);
  return contents;
}

std::vector<std::string> LiveGameTest::Rows(const std::string& sql) const {
  return dbcore_testing::SeasonFixture::Rows(SeasonFile(kSeason), sql);
}

void LiveGameTest::Select(ITavrixEditableObject* object) { m_editor.OnLeftButtonDown(object->GetIndex()); }

// The change is made on a clone, so the play still holds its old state when the undo action is
// built from it. Accepting the copy before that would leave undo with the new state.
void LiveGameTest::EditPlay(CVXSocSegment* play, const std::function<void(CVXSocSegment&)>& change) {
  Select(play);
  std::unique_ptr<CVXSocSegment> edited(play->Clone());
  change(*edited);
  m_mediator.PushAction(new UQelLibUndoableEditObject(play));
  play->AcceptChanges(*edited);
  m_mediator.ObjectChanged(play);
}

// Searches in document order, so a starter of both halves is found in the first. Only slot 0 is
// compared: the goal is found under H10, not H5. Gives null when nothing matches, while EditPlay
// needs a real play.
CVXSocSegment* LiveGameTest::FindPlay(int32_t playType, const std::string& who) {
  for (IQelLibEditableObject* node = m_document.GetRoot(); node; node = node->GetNextObject())
    if (auto* play = dynamic_cast<CVXSocSegment*>(node);
        play && play->GetPlayType() == playType && Who(play->GetPlayer(0).GetValue()) == who)
      return play;
  return nullptr;
}

}  // namespace scenario_testing
