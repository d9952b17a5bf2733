/*
 * Turns a click on the field into presses of the entry bar's buttons and a chain of popup menus
 * that complete the play. SetFieldPoint stores the point and presses the button of the region,
 * while Show asks for the player first and then, for shots, the result. Show's steps share the
 * bar's current play, which picks the result menu, and m_bHeader, which the shooter menu sets and
 * the goal result reads. ChoosePlayer builds the player menus for all of them. Each path through a
 * nonzero region ends in FinishMenus.
 */
#include "soccer/sport/field/FieldMenus.h"

#include <algorithm>

#include "engine/database/teams/PlayerRec.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "engine/foundation/types/JerseyNumber.h"
#include "engine/playbyplay/PbpGameData.h"
#include "platform/text/Text.h"
#include "soccer/sport/mediator/SocMediatorPanes.h"
#include "soccer/sport/mediator/SocPlaybyPlayMediator.h"
#include "soccer/sport/play/SocPlayCodes.h"

namespace {

// Commands of the menus' own items; a player's command is kFirstPlayer plus
// his place in the menu, so that no player id can be taken for an item.
enum : int { kKick = 1, kHeader = 2, kPenaltyKick = 3, kNone = 1, kFirstPlayer = 1000 };

// Keypad buttons the menus press.
enum : int {
  kShotButton = 1049,
  kBlockedShotButton = 1050,
  kCornerKickButton = 1051,
  kGoalButton = 1546,
  kPenaltyKickButton = 1547,
  kOwnGoalButton = 1067
};

std::string MenuText(const CTavrixDBPlayerRec& player) {
  return platform::Trim(player.m_sNumber) + " " + player.m_sFirstName + " " + player.m_sLastName;
}

// Jerseys in number order: shorter numbers first, then by their text.
bool JerseyBefore(const CTavrixDBPlayerRec& a, const CTavrixDBPlayerRec& b) {
  // Length is compared first because text order alone would put 10 before 9.
  const std::string first = TJerseyNumber(a.m_sNumber).StripTrivialChars();
  const std::string second = TJerseyNumber(b.m_sNumber).StripTrivialChars();
  return first.size() != second.size() ? first.size() < second.size() : first < second;
}

bool Holds(const std::vector<uint32_t>& ids, uint32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

// The point is stored before the button is pressed; a region without a case stores the point and
// presses nothing.
void CVXSocFieldMenus::SetFieldPoint(int region, int32_t x, int32_t y) {
  m_bar.SetPlayPoint(x, y);
  switch (region) {
    case kRegionShot:
      return m_bar.ClickButton(kShotButton);
    case kRegionBlockedShot:
      return m_bar.ClickButton(kBlockedShotButton);
    case kRegionCornerKick:
      return m_bar.ClickButton(kCornerKickButton);
    case kRegionGoal:
      return m_bar.ClickButton(kGoalButton);
    case kRegionPenaltyKick:
      return m_bar.ClickButton(kPenaltyKickButton);
  }
}

// Returns the chosen player's id, or 0 when no player was chosen. The raw command goes to
// `command` when given, so that a caller can tell one of its leading items from a menu left
// without a choice.
uint32_t CVXSocFieldMenus::ChoosePlayer(const std::string& title, VXSocMenuItems leading, const TTmID& team,
                                        const std::vector<uint32_t>& leftOut, int64_t* command) {
  VXSocMenuItems items = {{title, 0}, SVXSocMenuItem::Separator()};
  if (!leading.empty()) {
    items.insert(items.end(), leading.begin(), leading.end());
    items.push_back(SVXSocMenuItem::Separator());
  }
  const uint32_t teamPlayer = ITavrixPbpGameData::Get().GetTeamPlayer(team).GetValue();
  std::vector<uint32_t> offered;
  const auto offer = [&](const CTavrixDBPlayerRec& player, bool betweenSeparators) {
    // The team's own pseudo-player is offered even when left out, so the team can be credited more
    // than once in a play.
    if (player.GetAutoNumber() != teamPlayer && Holds(leftOut, player.GetAutoNumber())) return;
    if (betweenSeparators) items.push_back(SVXSocMenuItem::Separator());
    // The command is 1000 plus the index in `offered`, so the third player offered gets 1002. A
    // player left out is added to neither list, which keeps the two in step.
    items.push_back({MenuText(player), kFirstPlayer + static_cast<int64_t>(offered.size())});
    offered.push_back(player.GetAutoNumber());
    if (betweenSeparators) items.push_back(SVXSocMenuItem::Separator());
  };

  std::vector<CTavrixDBPlayerRec> inGame;
  // Without a view nobody counts as in the game, and the whole roster is listed below in jersey
  // order.
  if (IVXSocPbpView* view = CVXSocPlaybyPlayMediator::GetSocView()) view->GetInGamePlayers(team, inGame);
  std::vector<uint32_t> inGameIds;
  for (size_t i = 0; i < inGame.size(); ++i) {
    // Remembered so that the roster loop does not list the same player a second time.
    inGameIds.push_back(inGame[i].GetAutoNumber());
    offer(inGame[i], i + 1 == inGame.size());  // the goalkeeper
  }
  std::vector<CTavrixDBPlayerRec> roster;
  CTavrixDBPlayerRec::GetArray(roster, team, 1, nullptr, 0);
  // Stable, so players with equal jerseys keep the order in which the roster was read.
  std::stable_sort(roster.begin(), roster.end(), JerseyBefore);
  for (const CTavrixDBPlayerRec& player : roster)
    if (player.GetAutoNumber() != teamPlayer && !Holds(inGameIds, player.GetAutoNumber())) offer(player, false);
  // The team's pseudo-player, skipped in the roster loop, comes last, and only if the team has one
  // and his record can be read.
  CTavrixDBPlayerRec pseudoPlayer(teamPlayer);
  if (teamPlayer && pseudoPlayer.GetRecord()) offer(pseudoPlayer, false);

  const int64_t chosen = m_bar.TrackMenu(items);
  if (command) *command = chosen;
  // A command of 1002 gives index 2; a leading item such as 1 gives a negative index and so
  // returns 0.
  const int64_t index = chosen - kFirstPlayer;
  return index >= 0 && index < static_cast<int64_t>(offered.size()) ? offered[static_cast<size_t>(index)] : 0;
}

void CVXSocFieldMenus::Show(int region) {
  if (region == 0) return;
  // A region other than corner kick and penalty kick starts as a shot.
  m_bar.ClickButton(region == kRegionCornerKick    ? kCornerKickButton
                    : region == kRegionPenaltyKick ? kPenaltyKickButton
                                                   : kShotButton);
  if (region == kRegionCornerKick) {
    // Leaving this menu without a player still finishes with true; the player is simply not put
    // in.
    if (const uint32_t player = ChoosePlayer("Corner Kick By:", {}, GActiveTeam::m_tmidActive, {}))
      m_bar.PutPlayer(IVXSocFieldMenuBar::kPossession, player);
    return m_bar.FinishMenus(true);
  }
  if (!ChooseShooter(region == kRegionPenaltyKick)) return m_bar.FinishMenus(false);
  // The bar's play decides here, not the region, because the shooter menu may have changed the
  // play since the click.
  if (m_bar.GetPlay() == SOC_PLAY_PENALTY_KICK) return ChoosePenaltyKickResult();
  if (m_bar.GetPlay() == SOC_PLAY_SHOT) return ChooseShotResult();
  m_bar.FinishMenus(false);
}

// Kick, Header and Penalty Kick do not end the menu: each becomes the checked item, presses its
// button and opens the menu again, until a player is chosen or the menu is left. The first pass
// checks Kick even in the penalty region, which only enables the third item.
bool CVXSocFieldMenus::ChooseShooter(bool penaltyKickRegion) {
  int64_t checked = kKick;
  for (;;) {
    // Set on every pass, so going back from Header to Kick clears it before a goal result reads
    // it.
    m_bHeader = checked == kHeader;
    m_bar.ClickButton(checked == kPenaltyKick ? kPenaltyKickButton : kShotButton);
    int64_t command = 0;
    const uint32_t shooter = ChoosePlayer("Shot By:",
                                          {{"Kick", kKick, true, checked == kKick},
                                           {"Header", kHeader, true, checked == kHeader},
                                           {"Penalty Kick", kPenaltyKick, penaltyKickRegion, checked == kPenaltyKick}},
                                          GActiveTeam::m_tmidActive, {}, &command);
    if (shooter) {
      m_bar.PutPlayer(IVXSocFieldMenuBar::kPossession, shooter);
      return true;
    }
    if (command != kKick && command != kHeader && command != kPenaltyKick) return false;
    checked = command;
  }
}

void CVXSocFieldMenus::ChoosePenaltyKickResult() {
  const int64_t command = m_bar.TrackMenu({{"Penalty Kick Result:", 0},
                                           SVXSocMenuItem::Separator(),
                                           {"Wide", 1},
                                           {"High", 2},
                                           {"Post", 3},
                                           {"Crossbar", 4},
                                           SVXSocMenuItem::Separator(),
                                           {"Goalie Save", 6},
                                           SVXSocMenuItem::Separator(),
                                           {"Goal", 8}});
  // The commands have gaps at 5 and 7, so each is paired with its control: 6 presses 1073. A
  // command not in the table finishes with false.
  const struct {
    int64_t command;
    int control;
  } results[] = {{1, 1068}, {2, 1069}, {3, 1070}, {4, 1071}, {6, 1073}, {8, 1072}};
  for (const auto& result : results) {
    if (result.command != command) continue;
    m_bar.ClickButton(result.control);
    return m_bar.FinishMenus(true);
  }
  m_bar.FinishMenus(false);
}

void CVXSocFieldMenus::ChooseShotResult() {
  enum { kWide = 1, kHigh, kPost, kCrossbar, kBlock, kGoalieSave, kTeamSave, kGoal, kOwnGoal };
  const int64_t command = m_bar.TrackMenu({{"Shot Result:", 0},
                                           SVXSocMenuItem::Separator(),
                                           {"Wide", kWide},
                                           {"High", kHigh},
                                           {"Post", kPost},
                                           {"Crossbar", kCrossbar},
                                           SVXSocMenuItem::Separator(),
                                           {"Block", kBlock},
                                           SVXSocMenuItem::Separator(),
                                           {"Goalie Save", kGoalieSave},
                                           {"Team Save", kTeamSave},
                                           SVXSocMenuItem::Separator(),
                                           {"Goal", kGoal},
                                           {"Own Goal", kOwnGoal}});
  switch (command) {
    case kWide:
    case kHigh:
    case kPost:
    case kCrossbar:
    case kGoalieSave:
    case kTeamSave: {
      // Indexed by the command less kWide, so kGoalieSave, 6, reads index 5 and presses 1063. The
      // 0 holds the place of kBlock, which has its own case; the table must follow the order of
      // the enum.
      static const int kControls[] = {1551, 1552, 1553, 1554, 0, 1063, 1064};
      m_bar.ClickButton(kControls[command - kWide]);
      break;
    }
    case kOwnGoal:
      // An own goal needs two presses, the goal first and then its kind.
      m_bar.ClickButton(kGoalButton);
      m_bar.ClickButton(kOwnGoalButton);
      break;
    case kBlock:
      m_bar.ClickButton(kBlockedShotButton);
      // The blocker comes from the other team, unlike the shooter and the assistants; without a
      // choice the block stands with no player.
      if (const uint32_t blocker =
              ChoosePlayer("Blocked By:", {}, GActiveTeam::GetCompetitor(GActiveTeam::m_tmidActive), {}))
        m_bar.PutPlayer(IVXSocFieldMenuBar::kAssist, blocker);
      break;
    case kGoal:
      m_bar.ClickButton(kGoalButton);
      // The kind of goal follows the shooter menu: 1066 after Header, 1065 otherwise.
      m_bar.ClickButton(m_bHeader ? 1066 : 1065);
      ChooseAssists();
      break;
    default:
      return m_bar.FinishMenus(false);
  }
  m_bar.FinishMenus(true);
}

void CVXSocFieldMenus::ChooseAssists() {
  // Starts with the shooter and grows by the first assistant, so neither is offered again, except
  // the team's pseudo-player.
  std::vector<uint32_t> leftOut = {m_bar.GetResolvedPlayer(IVXSocFieldMenuBar::kPossession)};
  const IVXSocFieldMenuBar::eCell cells[] = {IVXSocFieldMenuBar::kAssist, IVXSocFieldMenuBar::kAssist2};
  const char* titles[] = {"Assist 1 By:", "Assist 2 By:"};
  for (int i = 0; i < 2; ++i) {
    int64_t command = 0;
    const uint32_t assistant = ChoosePlayer(titles[i], {{"None", kNone}}, GActiveTeam::m_tmidActive, leftOut, &command);
    // None moves the focus to the empty cell. It also yields no player, so the next line ends the
    // menus, and None for the first assist skips the second.
    if (command == kNone) m_bar.FocusCell(cells[i]);
    if (!assistant) return;
    m_bar.PutPlayer(cells[i], assistant);
    leftOut.push_back(assistant);
  }
}
