/*
 * Turns a typed jersey number into a player in two stages. While the scorer types,
 * ShowCurrentPlayer previews a name and leaves m_plrID empty; ResolvePlayer, run when GetPlayerID
 * is asked to resolve, settles on one player, through a dialog if the number is not unique, and
 * ShowPlayer stores the result. A change of team or side re-reads the number, since the same
 * number means another player there. Code that sets the text itself blocks signals, so that
 * OnEditChanged does not react to it.
 */
#include "engine/playbyplay/ui/PlayEntryPlayer.h"

#include <QKeyEvent>

#include "engine/database/teams/PlayerRec.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/types/JerseyNumber.h"
#include "engine/foundation/types/PlrIDArray.h"
#include "engine/playbyplay/PbpGameData.h"
#include "engine/playbyplay/entry/SelectPlayer.h"
#include "engine/playbyplay/ui/PlayEntryDialog.h"
#include "engine/playbyplay/ui/PlayEntryStatic.h"
#include "engine/playbyplay/ui/PlayerPopup.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

// Does nothing while no bar exists.
void CheckPlayFinished() {
  if (CTavrixPlayEntryDialog* bar = CTavrixPlayEntryDialog::GetBar()) bar->CheckPlayFinished();
}

}  // namespace

// An invalid ID means no player, from a hidden cell or from an empty one that was resolved;
// kUnresolved means no player has been settled on. Without resolve, even an empty cell answers
// kUnresolved.
TPlrID CTavrixPlayEntryPlayer::GetPlayerID(int resolve) {
  if (!IsItemShown()) return TPlrID();
  TPlrID player(kUnresolved);
  if (m_plrID.IsValid()) {
    player = m_plrID;
  } else if (resolve && ResolvePlayer()) {
    player = m_plrID;
  }
  // In find mode the name label is coloured here, when a real player is handed out as a criterion,
  // and not when the mode is switched on.
  if (IsFindMode() && player.IsValid() && player != TPlrID(kUnresolved)) {
    if (m_pNameWindow) m_pNameWindow->SetFindMode(1);
    m_bUsedInFind = 1;
  }
  return player;
}

int CTavrixPlayEntryPlayer::ResolvePlayer() {
  if (!IsItemShown()) return 0;
  // An empty cell counts as resolved, to no player.
  if (text().isEmpty()) {
    m_plrID = TPlrID();
    return 1;
  }
  const TTmID team = GetTeamID();
  TPlrIDArray players;
  ITavrixPbpGameData::Get().GetIDFromJersey(Text(), team, players);
  if (players.GetSize() == 1) return ShowPlayer(players.GetAt(0), 1), 1;
  const std::string prompt =
      IsOffense() ? "Select Appropriate Offensive Player" : "Select Appropriate Defensive Player";
  ITavrixSelectPlayer* dialog = ITavrixSelectPlayer::Get();
  if (!dialog) return 0;
  TPlrID chosen;
  // Several matches are offered as a list. With none, the team and the typed number prefill a
  // record, and the prompt becomes, for example, "Add/Select Appropriate Offensive Player".
  if (players.GetSize() > 1) {
    chosen = dialog->DoGetPlayer(players, prompt, {});
  } else {
    CTavrixDBPlayerRec preset;
    preset.m_lTmID = static_cast<int32_t>(team.GetValue());
    preset.m_sNumber = Text();
    chosen = dialog->DoAddOrSelectPlayer(preset, "Add/" + prompt);
  }
  // No choice leaves the number unresolved, so GetPlayerID answers kUnresolved.
  if (!chosen.IsValid()) return 0;
  ShowPlayer(chosen, 1);
  return 1;
}

void CTavrixPlayEntryPlayer::ShowCurrentPlayer() {
  // The old player is dropped first, as the number may now mean someone else. The name shown below
  // is that of the first match and is no proof that the number is unique.
  m_plrID = TPlrID();
  const TJerseyNumber jersey(Text());
  if (jersey.IsValid()) {
    ITavrixPbpGameData& data = ITavrixPbpGameData::Get();
    TPlrIDArray players;
    if (jersey.IsTeamJersey()) {
      SetName(data.GetTeamAbbr(GetTeamID()));
    } else {
      data.GetIDFromJersey(jersey, GetTeamID(), players);
      SetName(players.GetSize() ? data.GetLastName(players.GetAt(0)) : "");
    }
    // One digit may be the start of a longer number, so "4" keeps the focus while "42" moves on to
    // the next cell.
    if (jersey.size() > 1) TabNextItem();
  } else {
    SetName(" ");
  }
  CheckPlayFinished();
}

void CTavrixPlayEntryPlayer::SetRowRect(const QRect& row, int width, int gap, float position, int inset) {
  CTavrixPlayEntryEdit::SetRowRect(row, width, gap, position, inset);
  const QRect cell = geometry();
  // QRect::right() is the last pixel inside, hence the + 1. With cell.right() 99, a gap of 4 and
  // row.right() 299, the label starts at 104 and is 296 - 104 = 192 wide.
  if (m_pNameWindow)
    m_pNameWindow->setGeometry(cell.right() + 1 + gap, cell.top(), row.right() + 1 - gap - (cell.right() + 1 + gap),
                               cell.height());
}

int CTavrixPlayEntryPlayer::ShowPlayer(const TPlrID& player, int check) {
  CTavrixPlayEntryDialog* bar = CTavrixPlayEntryDialog::GetBar();
  ITavrixPbpGameData& data = ITavrixPbpGameData::Get();
  // With check set, a player of another team is refused and the cell keeps what it had; the bar
  // takes the focus either way.
  if (!IsItemShown() || (check && data.GetPlayerTeam(player) != GetTeamID())) {
    if (bar) bar->SetFocus();
    return 0;
  }
  m_plrID = player;
  const std::string jersey = data.GetJerseyNumber(player);
  const QSignalBlocker quiet(this);  // the number shown is resolved already
  setText(QString::fromStdString(jersey));
  SetName(TJerseyNumber(jersey).IsTeamJersey() ? data.GetTeamAbbr(data.GetPlayerTeam(player))
                                               : data.GetLastName(player));
  if (bar) {
    bar->CheckPlayFinished();
    bar->SetFocus();
  }
  return 1;
}

void CTavrixPlayEntryPlayer::EmptyItem() {
  const QSignalBlocker quiet(this);
  clear();
  SetName("");
  m_plrID = TPlrID();
}

void CTavrixPlayEntryPlayer::SetEditMode(int edit) {
  if (m_pNameWindow) m_pNameWindow->SetEditMode(edit);
  CTavrixPlayEntryEdit::SetEditMode(edit);
}

void CTavrixPlayEntryPlayer::SetFindMode(int find) {
  CTavrixPlayEntryEdit::SetFindMode(find);
  // Only switching off is passed on; GetPlayerID switches the label on.
  if (!find && m_pNameWindow) m_pNameWindow->SetFindMode(0);
}

void CTavrixPlayEntryPlayer::SetOffense(int offense) {
  CTavrixPlayEntryEdit::SetOffense(offense);
  if (IsItemEnabled()) ShowCurrentPlayer();
}

void CTavrixPlayEntryPlayer::SetTeam(const TTmID& team) {
  // An unchanged team must stop here: the possession button's ShowTeam calls back into this
  // method, and a re-read would drop a player already resolved.
  if (team == GetTeamID()) return;
  CTavrixPlayEntryEdit::SetTeam(team);
  if (IsItemEnabled()) ShowCurrentPlayer();
}

int CTavrixPlayEntryPlayer::ShowItem(int showCommand) {
  if (m_pNameWindow) m_pNameWindow->setVisible(m_bShowName && showCommand == SW_SHOW);
  return CTavrixPlayEntryEdit::ShowItem(showCommand);
}

void CTavrixPlayEntryPlayer::SwitchState(int32_t play, int32_t subPlay) {
  // Set before the base call, so that a ShowItem run from there already follows the new pair.
  m_bShowName = !m_arrHideNamePlays.FindMatch(play, subPlay);
  CTavrixPlayEntryEdit::SwitchState(play, subPlay);
}

void CTavrixPlayEntryPlayer::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  if (typed.isEmpty() || !typed.at(0).isPrint()) return CTavrixPlayEntryEdit::keyPressEvent(event);
  // Printable keys go straight to QLineEdit, so the text already holds the new character when it
  // is read below.
  QLineEdit::keyPressEvent(event);
  platform::RunGuarded([&] {
    if (typed == "/" || typed == "?") {
      PutTeamPlayer();
    } else {
      ShowCurrentPlayer();
    }
  });
}

void CTavrixPlayEntryPlayer::PutTeamPlayer() {
  ITavrixPbpGameData& data = ITavrixPbpGameData::Get();
  const TPlrID teamPlayer = data.GetTeamPlayer(GetTeamID());
  if (!teamPlayer.IsValid()) return;
  // The ID is stored directly, so GetPlayerID needs no lookup for the team's number.
  m_plrID = teamPlayer;
  {
    const QSignalBlocker quiet(this);
    setText(TJerseyNumber::kTeamJersey);
  }
  SetName(data.GetTeamAbbr(GetTeamID()));
  TabNextItem();
  CheckPlayFinished();
}

void CTavrixPlayEntryPlayer::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::RightButton) return CTavrixPlayEntryEdit::mousePressEvent(event);
  platform::RunGuarded([&] {
    CVxRegistry settings;
    int clears = 0;
    settings.GetChangeTeamClears(&clears);
    const int command = ITavrixPlayerPopup::Get().Track(this, event->globalPosition().toPoint(), clears);
    const int clear = command == ITavrixPlayerPopup::kClear;
    // The choice goes to the settings, which tick the menu next time, and to the bar's flag, so
    // both hold the same value.
    settings.SetChangeTeamClears(clear);
    CTavrixPlayEntryDialog::SetClearFlag(clear);
  });
}

void CTavrixPlayEntryPlayer::OnEditChanged() {
  // Text that is not empty is handled by the key handler; here only an emptied cell loses its
  // player and name.
  if (!text().isEmpty()) return;
  m_plrID = TPlrID();
  SetName("");
  CheckPlayFinished();
}

void CTavrixPlayEntryPlayer::SetName(const std::string& text) {
  if (m_pNameWindow) m_pNameWindow->setText(QString::fromStdString(text));
}
