// The soccer mediator on a real season: a soccer play-by-play game open for
// entry (its document written to its file after every change), the real
// play-by-play editor over a memory tree, a recording entry bar and webcast
// client, recording soccer panes and scriptable line-up dialogs, and rosters
// with a position for every player. Helpers make and enter plays, read
// SEASON cells back and compare the live tree with the file read back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "engine/database/activecomp/WebCastClient.h"
#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/foundation/opengame/testing/ScopedOpenGameRoles.h"
#include "engine/database/rules/Rules.h"
#include "engine/database/rules/RulesClient.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/foundation/tree/testing/RecordingEntryBar.h"
#include "engine/foundation/tree/testing/RecordingWebCast.h"
#include "engine/foundation/types/PlrIDArray.h"
#include "engine/playbyplay/editor/PbpTreeCtrl.h"
#include "engine/playbyplay/editor/testing/MemoryTreeItems.h"
#include "engine/playbyplay/mediator/LineScore.h"
#include "soccer/sport/game/PeriodNumbersNum.h"
#include "soccer/sport/game/SocEvent.h"
#include "soccer/sport/game/SocPeriod.h"
#include "soccer/sport/mediator/SocLineupDialogs.h"
#include "soccer/sport/mediator/SocMediatorPanes.h"
#include "soccer/sport/mediator/SocPlaybyPlayMediator.h"
#include "soccer/sport/opengame/SocOpenGame.h"
#include "soccer/sport/play/SocGIPRec.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/SocSegment.h"
#include "soccer/sport/play/testing/NewSocPlay.h"
#include "soccer/sport/tables/SocCompRec.h"
#include "tests/support/TempFolder.h"

namespace soc_mediator_testing {

// Each pane keeps its calls as lines of text ("clear", "show 12 14",
// "period 2"), in one log per pane.
struct PaneLog {
  std::vector<std::string> m_log;
  void Log(const std::string& line) { m_log.push_back(line); }
  bool Logged(const std::string& line) const { return Count(line) > 0; }
  int Count(const std::string& line) const { return static_cast<int>(std::count(m_log.begin(), m_log.end(), line)); }
  void Clear() { m_log.clear(); }
};

inline std::string PlayerList(const TPlrIDArray& players) {
  std::string text;
  for (int i = 0; i < players.GetSize(); ++i)
    text += (text.empty() ? "" : " ") + std::to_string(players.GetAt(i).GetValue());
  return text;
}

class RecordingGIPBar : public IVXSocGameInProgressBar, public PaneLog {
 public:
  void EnableClock(int enable) override { Log("enable clock " + std::to_string(enable)); }
  void SetClockText(const std::string& text) override {
    m_sClock = text;
    Log("clock " + text);
  }
  std::string GetClockText() const override { return m_sClock; }
  void SetWebCastStatus(int status, int flag) override {
    Log("webcast " + std::to_string(status) + " " + std::to_string(flag));
  }
  void ShowGIP(const GIPRec& gip) override {
    m_gip = gip;
    Log("gip");
  }
  void ShowPeriod(const CVXSocPeriodNumbersNum& period) override {
    m_nPeriod = period.GetPeriodNum();
    Log("period " + std::to_string(m_nPeriod));
  }

  std::string m_sClock;
  GIPRec m_gip;
  int m_nPeriod = 0;
};

class RecordingInGameList : public IVXSocInGameList, public PaneLog {
 public:
  void ShowPlayers(const TPlrIDArray& players) override {
    m_sShown = PlayerList(players);
    Log("show " + m_sShown);
  }
  void ClearPlayers() override {
    m_sShown.clear();
    Log("clear");
  }
  void MarkGoalie(const CVXSocSegment* play) override { Log(play ? "mark goalie" : "mark goalie none"); }

  // The players shown last ("" after a clear).
  std::string m_sShown;
};

class RecordingStatList : public IVXSocPbpStatList, public PaneLog {
 public:
  void UpdateStatsForPlay(const CVXSocSegment& play) override {
    TPlrIDArray players;
    play.GetPlridArray(players);
    Log("update " + PlayerList(players));
  }
  void Refresh() override { Log("refresh"); }
};

class RecordingLineScore : public ITavrixLineScore, public PaneLog {
 public:
  void RedrawBackground() override { Log("redraw"); }
  void SetActiveTeam(const TTmID& team) override { Log("team " + std::to_string(team.GetValue())); }
  void UpdateStatsList() override { Log("update"); }
};

class RecordingView : public IVXSocPbpView, public PaneLog {
 public:
  void SetActiveTeam(const TTmID& team) override { Log("team " + std::to_string(team.GetValue())); }
  void DrawShot(const CVXSocShot&) override { Log("draw shot"); }
  TTmID GetTopTeam() const override { return m_top; }
  void RefreshField() override { Log("refresh field"); }
  int GetInGamePlayers(const TTmID& team, std::vector<CTavrixDBPlayerRec>& players) override {
    Log("in-game players " + std::to_string(team.GetValue()));
    players.clear();
    return 0;
  }
  void SelectTeam(const TTmID& team) override { Log("select team " + std::to_string(team.GetValue())); }

  TTmID m_top;
};

// Each dialog runs the test's script when one is set (else cancels) and
// logs the call.
class ScriptedLineupDialogs : public IVXSocLineupDialogs, public PaneLog {
 public:
  int RunSubstitutionDialog(CTavrixPeriod* period, const TTmID& team, CVXSocSegment* play) override {
    Log("substitution dialog");
    return m_onSubstitution ? m_onSubstitution(period, team, play) : platform::IDCANCEL;
  }
  int RunInsertSubstitutionDialog(CTavrixPeriod* period, CVXSocSegment* placeholder) override {
    Log("insert substitution dialog");
    return m_onInsert ? m_onInsert(period, placeholder) : platform::IDCANCEL;
  }
  int GetLineupChanged() const override { return m_bLineupChanged; }
  eDeletePeriodChoice AskDeletePeriod() override {
    Log("delete period dialog");
    return m_deleteChoice;
  }

  std::function<int(CTavrixPeriod*, const TTmID&, CVXSocSegment*)> m_onSubstitution;
  std::function<int(CTavrixPeriod*, CVXSocSegment*)> m_onInsert;
  int m_bLineupChanged = 0;
  eDeletePeriodChoice m_deleteChoice = kCancel;
};

class SocMediatorTest : public activecomp_testing::ActiveCompTest {
 protected:
  static constexpr int kLineupSize = 11;

  SocMediatorTest() : m_comp(AddGame(CS_NOT_STARTED, EM_PLAY_BY_PLAY).GetAutoNumber()) {
    GTavrixNameGenerator::SetRuleStrings({"NumberOfPeriods", "PeriodLength", "OvertimeLength", "CountUpOrDown"});
    GTavrixRulesClient::SetRules(&m_rules);
    MakeRoster(m_home, m_homeKeeper.GetAutoNumber(), m_homePlayers);
    MakeRoster(m_visitor, m_visitorKeeper.GetAutoNumber(), m_visitorPlayers);
    EXPECT_EQ(Game()->OpenComp(kSeason, m_comp, 1), 1);
    m_homeTeamPlayer = Game()->GetTeamPlayer(TTmID(m_home)).GetValue();
    m_visitorTeamPlayer = Game()->GetTeamPlayer(TTmID(m_visitor)).GetValue();
    GTavrixWebCast::SetPbpClients(&m_webcast, nullptr);
    m_mediator.SetLists(&m_homeInGame, &m_visitorInGame, &m_homeStats, &m_visitorStats);
    m_mediator.SetGIPBar(&m_gipBar);
    m_mediator.SetGameScore(&m_lineScore);
    m_mediator.SetLineupDialogs(&m_dialogs);
    m_viewInstalled = CVXSocPlaybyPlayMediator::InstallSocView(&m_view);
    m_mediator.Initialize();
    ClearLogs();
  }
  ~SocMediatorTest() override {
    GTavrixWebCast::SetPbpClients(nullptr, nullptr);
    GTavrixRulesClient::SetRules(nullptr);
  }

  // The season's rules file with the given lines ("CountUpOrDown=1\r\n"),
  // loaded at once.
  void SetRules(const std::string& lines) {
    const std::filesystem::path path = GTavrixNameGenerator::GetRulesIniSeasonPath(kSeason);
    std::filesystem::create_directories(path.parent_path());
    testing_support::WriteFile(path, "; Rules file\r\n; College Soccer\r\n[RULES]\r\n" + lines);
    m_rules.LoadRules(kSeason);
  }

  void ClearLogs() {
    m_bar.m_log.clear();
    m_webcast.Clear();
    for (PaneLog* log : std::initializer_list<PaneLog*>{&m_gipBar, &m_homeInGame, &m_visitorInGame, &m_homeStats,
                                                        &m_visitorStats, &m_lineScore, &m_view, &m_dialogs})
      log->Clear();
    m_prompt->Clear();
  }

  // A new detached play with the given player slots (0 for an empty slot),
  // at the clock time in seconds of elapsed match time.
  static CVXSocSegment* Play(int32_t playType, int32_t subPlayType, std::initializer_list<uint32_t> players,
                             int32_t seconds = 0) {
    return NewSocPlay(playType, subPlayType, players, seconds);
  }
  // A play of the team itself (its pseudo-player in slot 0).
  static CVXSocSegment* TeamPlay(uint32_t team, int32_t playType, int32_t subPlayType, int32_t seconds = 0) {
    return new CVXSocSegment(TTmID(team), playType, subPlayType, seconds);
  }
  // Enters a play as the keypad does.
  int Enter(CVXSocSegment* play) { return m_mediator.AddSegment(play); }
  CVXSocSegment* EnterPlay(int32_t playType, int32_t subPlayType, std::initializer_list<uint32_t> players,
                           int32_t seconds = 0) {
    CVXSocSegment* play = Play(playType, subPlayType, players, seconds);
    return Enter(play) ? play : nullptr;
  }

  // "H0" to "H12" and "V0" to "V12" for the roster in line-up order, "HTM"
  // and "VTM" for the team pseudo-players, "-" for nobody.
  std::string Who(uint32_t player) const {
    for (size_t i = 0; i < m_homePlayers.size(); ++i)
      if (m_homePlayers[i] == player) return "H" + std::to_string(i);
    for (size_t i = 0; i < m_visitorPlayers.size(); ++i)
      if (m_visitorPlayers[i] == player) return "V" + std::to_string(i);
    if (player == m_homeTeamPlayer) return "HTM";
    if (player == m_visitorTeamPlayer) return "VTM";
    return player == 0 || player == 0xFFFFFFFFu ? "-" : std::to_string(player);
  }

  // The position text and sub-type of a roster player ("G" for keepers).
  std::string PositionOf(uint32_t player) const {
    const auto found = m_positions.find(player);
    return found == m_positions.end() ? std::string() : found->second;
  }
  int32_t PositionSubType(uint32_t player) const { return CVXSocSegment::GetPositionSubType(PositionOf(player)); }

  // The first `count` players of the team's roster (the keeper first).
  std::vector<uint32_t> Lineup(uint32_t team, int count = kLineupSize) const {
    const std::vector<uint32_t>& roster = team == m_home ? m_homePlayers : m_visitorPlayers;
    return {roster.begin(), roster.begin() + std::min<size_t>(count, roster.size())};
  }
  // Enters a starting-line-up play for every player, at the clock time.
  int EnterStarters(const std::vector<uint32_t>& players, int32_t seconds = 0) {
    for (uint32_t player : players)
      if (!Enter(Play(SOC_PLAY_STARTER, PositionSubType(player), {player}, seconds))) return 0;
    return 1;
  }
  // Both teams' line-ups of `count` players, home first.
  int EnterBothStarters(int count = kLineupSize, int32_t seconds = 0) {
    return EnterStarters(Lineup(m_home, count), seconds) && EnterStarters(Lineup(m_visitor, count), seconds);
  }
  // Dialog rows of a team: the players with their roster positions.
  SVXSocLineupRows Rows(uint32_t team, const std::vector<uint32_t>& players) const {
    SVXSocLineupRows rows{TTmID(team), {}};
    for (uint32_t player : players) rows.m_rows.push_back({TPlrID(player), PositionOf(player), 0});
    return rows;
  }

  // The game's SEASON rows of the column summed for the player ("<none>"
  // without a row); of one period when given.
  std::string Cell(uint32_t player, const std::string& column, int period = 0) const {
    std::string sql = platform::Format("SELECT SUM(%s) FROM SEASON WHERE COMPID=%u AND PLRID=%u", column.c_str(),
                                       m_comp, player);
    if (period > 0) sql += platform::Format(" AND PERIODNUM=%d", period);
    const std::string value = QueryOne(sql);
    return value == "NULL" ? "<none>" : value;
  }
  // The goalkeepers and the decision of the game's soccer competition record.
  void SetGoalieDecision(uint32_t homeGoalie, uint32_t guestGoalie, const std::string& decision) const {
    CVXSocCompRec competition(m_comp);
    ASSERT_EQ(competition.GetRecord(), 1);
    competition.m_dwHomeGoalieID = homeGoalie;
    competition.m_dwGuestGoalieID = guestGoalie;
    competition.m_sGoalieDecision = decision;
    ASSERT_EQ(competition.SetRecord(), 1);
  }

  // The live tree, one node a line in document order.
  std::string LiveTree() { return Dump(m_document); }
  // The game's file read into a document of its own.
  std::string FileTree() const {
    CTavrixPbpDoc document(0);
    if (testing_support::ReadFile(PbpFile(m_comp)).empty()) return Dump(document);
    document.OnOpenDocument(PbpFile(m_comp));
    return Dump(document);
  }
  static std::string Dump(CTavrixPbpDoc& document) {
    std::string text;
    for (IQelLibEditableObject* node = document.GetRoot(); node; node = node->GetNextObject()) {
      if (auto* play = dynamic_cast<CVXSocSegment*>(node)) {
        TPlrIDArray players;
        play->GetPlridArray(players);
        text += platform::Format("    play %d %d [%s] %d\n", play->GetPlayType(), play->GetSubPlayType(),
                                 PlayerList(players).c_str(), play->GetTime().GetTotalSeconds());
      } else if (auto* event = dynamic_cast<CVXSocEvent*>(node)) {
        text += platform::Format("  event %d %d %u\n", event->GetEventType(), event->GetGroup(),
                                 event->GetTeamid().GetValue());
      } else if (auto* period = dynamic_cast<CTavrixPeriod*>(node)) {
        text += platform::Format("period %d\n", period->GetPeriodNum());
      } else {
        text += "competition\n";
      }
    }
    return text;
  }
  // The live tree in short: "P1 E8 E9 E1 p7 ..." (periods, event classes, play types).
  std::string Shape() {
    std::string text;
    for (IQelLibEditableObject* node = m_document.GetRoot(); node; node = node->GetNextObject()) {
      if (auto* play = dynamic_cast<CTavrixSegment*>(node))
        text += " p" + std::to_string(play->GetPlayType());
      else if (auto* event = dynamic_cast<CTavrixEvent*>(node))
        text += " E" + std::to_string(event->GetEventType());
      else if (auto* period = dynamic_cast<CTavrixPeriod*>(node))
        text += " P" + std::to_string(period->GetPeriodNum());
    }
    return text.empty() ? text : text.substr(1);
  }
  CTavrixCompetition* Root() { return m_document.GetCompetition(); }

  CScopedOpenGameRoles m_soccerRoles{CVXSocOpenGame::GetRoles()};
  const uint32_t m_comp;
  CTavrixRules m_rules;
  // Roster ids in line-up order: the keeper, four defenders, four
  // midfielders, two forwards, then two substitutes ("D" and "F").
  std::vector<uint32_t> m_homePlayers;
  std::vector<uint32_t> m_visitorPlayers;
  std::map<uint32_t, std::string> m_positions;
  uint32_t m_homeTeamPlayer = 0;  // the teams' pseudo-players
  uint32_t m_visitorTeamPlayer = 0;

  CTavrixMemoryTreeItems m_items;
  CTavrixPbpTreeCtrl m_editor{m_items};
  CRecordingEntryBar m_bar;
  CRecordingWebCast m_webcast;
  RecordingGIPBar m_gipBar;
  RecordingInGameList m_homeInGame;
  RecordingInGameList m_visitorInGame;
  RecordingStatList m_homeStats;
  RecordingStatList m_visitorStats;
  RecordingLineScore m_lineScore;
  RecordingView m_view;
  CTavrixPlaybyPlayMediator::ViewRegistration m_viewInstalled;
  ScriptedLineupDialogs m_dialogs;
  CVXSocPlaybyPlayMediator m_mediator;

 private:
  void MakeRoster(uint32_t team, uint32_t keeper, std::vector<uint32_t>& players) {
    static const char* const kPositions[] = {"D", "D", "D", "D", "MF", "MF", "MF", "MF", "F", "F", "D", "F"};
    players.push_back(keeper);
    m_positions[keeper] = "G";
    int jersey = 2;
    for (const char* position : kPositions) {
      const uint32_t id = AddPlayer(team, std::to_string(jersey), "Player" + std::to_string(jersey)).GetAutoNumber();
      ++jersey;
      players.push_back(id);
      m_positions[id] = position;
    }
  }
};

}  // namespace soc_mediator_testing
