// The quick-entry menus that a click on the field opens: who shot (kick,
// header or penalty kick), the result, the blocker or the assistants, or
// who took the corner kick; a complete play is then entered at once.
#include <algorithm>

#include "engine/database/teams/PlayerRec.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "engine/foundation/types/JerseyNumber.h"
#include "engine/playbyplay/PbpGameData.h"
#include "engine/playbyplay/mediator/PlaybyPlayMediator.h"
#include "platform/text/Text.h"
#include "soccer/sport/mediator/SocMediatorPanes.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/ui/entry/DlgBarPlayEntry.h"
#include "soccer/ui/menu/PopupMenu.h"

namespace {

// Commands of the menus' own items; a player's command is kFirstPlayer plus
// his place in the menu, so that no player id can be taken for an item.
enum : int { kKick = 1, kHeader = 2, kPenaltyKick = 3, kNone = 1, kFirstPlayer = 1000 };

std::string MenuText(const CTavrixDBPlayerRec& player) {
  return platform::Trim(player.m_sNumber) + " " + player.m_sFirstName + " " + player.m_sLastName;
}

// Jerseys in number order: shorter numbers first, then by their text.
bool JerseyBefore(const CTavrixDBPlayerRec& a, const CTavrixDBPlayerRec& b) {
  const std::string first = TJerseyNumber(a.m_sNumber).StripTrivialChars();
  const std::string second = TJerseyNumber(b.m_sNumber).StripTrivialChars();
  return first.size() != second.size() ? first.size() < second.size() : first < second;
}

bool Holds(const std::vector<uint32_t>& ids, uint32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

int CVXSocDlgBarPlayEntry::Track(const std::vector<SVXSocMenuItem>& items) {
  return static_cast<int>(IVXSocPopupMenu::Get().Track(this, m_ptPopup, items));
}

void CVXSocDlgBarPlayEntry::PutPlayer(CTavrixPlayEntryPlayer& cell, uint32_t player) {
  cell.SetItemFocus();
  cell.ShowPlayer(TPlrID(player), 1);
}

uint32_t CVXSocDlgBarPlayEntry::ChoosePlayer(const std::string& title, std::vector<SVXSocMenuItem> leading,
                                             const TTmID& team, const std::vector<uint32_t>& leftOut,
                                             int* command) {
  std::vector<SVXSocMenuItem> items = {{title, 0}, SVXSocMenuItem::Separator()};
  if (!leading.empty()) {
    items.insert(items.end(), leading.begin(), leading.end());
    items.push_back(SVXSocMenuItem::Separator());
  }
  const uint32_t teamPlayer = ITavrixPbpGameData::Get().GetTeamPlayer(team).GetValue();
  std::vector<uint32_t> offered;
  const auto offer = [&](const CTavrixDBPlayerRec& player, bool betweenSeparators) {
    if (player.GetAutoNumber() != teamPlayer && Holds(leftOut, player.GetAutoNumber())) return;
    if (betweenSeparators) items.push_back(SVXSocMenuItem::Separator());
    items.push_back({MenuText(player), kFirstPlayer + static_cast<int>(offered.size())});
    offered.push_back(player.GetAutoNumber());
    if (betweenSeparators) items.push_back(SVXSocMenuItem::Separator());
  };

  std::vector<CTavrixDBPlayerRec> inGame;
  if (auto* view = dynamic_cast<IVXSocPbpView*>(CTavrixPlaybyPlayMediator::GetView()))
    view->GetInGamePlayers(team, inGame);
  std::vector<uint32_t> inGameIds;
  for (size_t i = 0; i < inGame.size(); ++i) {
    inGameIds.push_back(inGame[i].GetAutoNumber());
    offer(inGame[i], i + 1 == inGame.size());  // the goalkeeper
  }
  std::vector<CTavrixDBPlayerRec> roster;
  CTavrixDBPlayerRec::GetArray(roster, team, 1, nullptr, 0);
  std::stable_sort(roster.begin(), roster.end(), JerseyBefore);
  for (const CTavrixDBPlayerRec& player : roster)
    if (player.GetAutoNumber() != teamPlayer && !Holds(inGameIds, player.GetAutoNumber())) offer(player, false);
  CTavrixDBPlayerRec pseudoPlayer(teamPlayer);
  if (teamPlayer && pseudoPlayer.GetRecord()) offer(pseudoPlayer, false);

  const int chosen = Track(items);
  if (command) *command = chosen;
  const int index = chosen - kFirstPlayer;
  return index >= 0 && index < static_cast<int>(offered.size()) ? offered[static_cast<size_t>(index)] : 0;
}

void CVXSocDlgBarPlayEntry::SetFieldPoint(int region, int32_t x, int32_t y) {
  SetCoordinates(x, y);
  int control = 0;
  switch (region) {
    case kRegionShot:
      control = 1049;
      break;
    case kRegionBlockedShot:
      control = 1050;
      break;
    case kRegionCornerKick:
      control = 1051;
      break;
    case kRegionGoal:
      control = 1546;
      break;
    case kRegionPenaltyKick:
      control = 1547;
      break;
  }
  if (control) Button(control).BnClicked();
}

void CVXSocDlgBarPlayEntry::ShowFieldMenu(int region, int, int screenX, int screenY) {
  m_ptPopup = QPoint(screenX, screenY);
  if (!m_bUsePopups || region == 0) return;
  Button(region == kRegionCornerKick ? 1051 : region == kRegionPenaltyKick ? 1547 : 1049).BnClicked();
  if (region == kRegionCornerKick) {
    if (const uint32_t player = ChoosePlayer("Corner Kick By:", {}, GActiveTeam::m_tmidActive, {}))
      PutPlayer(m_edtPossession, player);
    return FinishPopups(true);
  }
  if (!ChooseShooter(region == kRegionPenaltyKick)) return FinishPopups(false);
  if (m_nPlay == SOC_PLAY_PENALTY_KICK) return ChoosePenaltyKickResult();
  if (m_nPlay == SOC_PLAY_SHOT) return ChooseShotResult();
  FinishPopups(false);
}

bool CVXSocDlgBarPlayEntry::ChooseShooter(bool penaltyKickRegion) {
  int checked = kKick;
  for (;;) {
    m_bHeader = checked == kHeader;
    Button(checked == kPenaltyKick ? 1547 : 1049).BnClicked();
    int command = 0;
    const uint32_t shooter = ChoosePlayer("Shot By:",
                                          {{"Kick", kKick, true, checked == kKick},
                                           {"Header", kHeader, true, checked == kHeader},
                                           {"Penalty Kick", kPenaltyKick, penaltyKickRegion, checked == kPenaltyKick}},
                                          GActiveTeam::m_tmidActive, {}, &command);
    if (shooter) {
      PutPlayer(m_edtPossession, shooter);
      return true;
    }
    if (command != kKick && command != kHeader && command != kPenaltyKick) return false;
    checked = command;
  }
}

void CVXSocDlgBarPlayEntry::ChoosePenaltyKickResult() {
  const int command = Track({{"Penalty Kick Result:", 0},
                             SVXSocMenuItem::Separator(),
                             {"Wide", 1},
                             {"High", 2},
                             {"Post", 3},
                             {"Crossbar", 4},
                             SVXSocMenuItem::Separator(),
                             {"Goalie Save", 6},
                             SVXSocMenuItem::Separator(),
                             {"Goal", 8}});
  const struct {
    int command, control;
  } results[] = {{1, 1068}, {2, 1069}, {3, 1070}, {4, 1071}, {6, 1073}, {8, 1072}};
  for (const auto& result : results) {
    if (result.command != command) continue;
    Button(result.control).BnClicked();
    return FinishPopups(true);
  }
  FinishPopups(false);
}

void CVXSocDlgBarPlayEntry::ChooseShotResult() {
  enum { kWide = 1, kHigh, kPost, kCrossbar, kBlock, kGoalieSave, kTeamSave, kGoal, kOwnGoal };
  const int command = Track({{"Shot Result:", 0},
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
      static const int kControls[] = {1551, 1552, 1553, 1554, 0, 1063, 1064};
      Button(kControls[command - kWide]).BnClicked();
      break;
    }
    case kOwnGoal:
      Button(1546).BnClicked();
      Button(1067).BnClicked();
      break;
    case kBlock:
      Button(1050).BnClicked();
      if (const uint32_t blocker =
              ChoosePlayer("Blocked By:", {}, GActiveTeam::GetCompetitor(GActiveTeam::m_tmidActive), {}))
        PutPlayer(m_edtAssist, blocker);
      break;
    case kGoal:
      Button(1546).BnClicked();
      Button(m_bHeader ? 1066 : 1065).BnClicked();
      ChooseAssists();
      break;
    default:
      return FinishPopups(false);
  }
  FinishPopups(true);
}

void CVXSocDlgBarPlayEntry::ChooseAssists() {
  std::vector<uint32_t> leftOut = {m_edtPossession.GetResolvedPlayer().GetValue()};
  CTavrixPlayEntryPlayer* cells[] = {&m_edtAssist, &m_edtAssist2};
  const char* titles[] = {"Assist 1 By:", "Assist 2 By:"};
  for (int i = 0; i < 2; ++i) {
    int command = 0;
    const uint32_t assistant = ChoosePlayer(titles[i], {{"None", kNone}}, GActiveTeam::m_tmidActive, leftOut, &command);
    if (command == kNone) cells[i]->SetItemFocus();
    if (!assistant) return;
    PutPlayer(*cells[i], assistant);
    leftOut.push_back(assistant);
    m_bSecondAssist = 1;
  }
}

void CVXSocDlgBarPlayEntry::FinishPopups(bool automaticEntry) {
  CheckPlayFinished();
  if (automaticEntry && !m_bEditMode && m_btnEnter.isEnabled()) OnEnter();
  m_bSecondAssist = 0;
}
