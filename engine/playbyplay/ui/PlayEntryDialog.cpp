/*
 * Holds the current event kind and (play, sub-play) pair, passes their changes to the play buttons
 * and the cells, and then decides whether Enter is available. Cells are reached by walking the
 * ring from m_pFocusEdit, so while that is null no cell is switched or checked. The command
 * buttons hand their work to m_entry, which calls back through the view methods here to read
 * players, show a play or change mode. A sport's Initialize has to create its controls before it
 * calls the one here, because the key filter goes only on children that exist by then.
 */
#include "engine/playbyplay/ui/PlayEntryDialog.h"

#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/tree/PlayDialogClient.h"
#include "engine/foundation/types/PlrIDArray.h"
#include "engine/playbyplay/Segment.h"
#include "engine/playbyplay/mediator/PlaybyPlayMediator.h"
#include "engine/playbyplay/ui/PlayEntryPlayer.h"
#include "engine/playbyplay/ui/PlayEntryTime.h"
#include "platform/ui/qt/SlotGuard.h"

CTavrixPlayEntryDialog::CTavrixPlayEntryDialog(QWidget* parent, bool registerBar)
    : QWidget(parent), m_btnEnter(this), m_btnCancel(this), m_btnFind(this), m_btnChangeFind(this), m_btnChange(this) {
  if (registerBar) m_registration = GTavrixPlayDialogClient::Install(this);
  CVxRegistry settings;
  int clears = 0;
  // When no setting can be read, 0 is written back as the value for later reads. The flag it fills
  // is static, so constructing another bar loads it again for all of them.
  if (!settings.GetChangeTeamClears(&clears)) {
    clears = 0;
    settings.SetChangeTeamClears(0);
  }
  m_bClearOnOther = clears;
  // The bar must accept focus itself, since SetFocus falls back on it when no cell can take the
  // keyboard.
  setFocusPolicy(Qt::StrongFocus);
  m_btnEnter.setObjectName("Enter");
  m_btnCancel.setObjectName("Cancel");
  m_btnFind.setObjectName("Find");
  m_btnChangeFind.setObjectName("Change/Find");
  m_btnChange.setObjectName("Change");
  m_btnEnter.setText("Enter");
  m_btnCancel.setText("Cancel");
  m_btnFind.setText("Find");
  m_btnChangeFind.setText("Change/Find");
  m_btnChange.setText("Change");
  m_btnCancel.hide();
  for (QPushButton* button : {&m_btnFind, &m_btnChangeFind, &m_btnChange}) button->hide();
  // Without a focus policy these buttons leave the keyboard in the current cell when they are
  // clicked.
  for (QPushButton* button :
       std::initializer_list<QPushButton*>{&m_btnEnter, &m_btnCancel, &m_btnFind, &m_btnChangeFind, &m_btnChange})
    button->setFocusPolicy(Qt::NoFocus);
  platform::ConnectGuarded(&m_btnEnter, &QPushButton::clicked, this, &CTavrixPlayEntryDialog::OnEnter);
  platform::ConnectGuarded(&m_btnCancel, &QPushButton::clicked, this, &CTavrixPlayEntryDialog::OnCancel);
  platform::ConnectGuarded(&m_btnFind, &QPushButton::clicked, this, &CTavrixPlayEntryDialog::OnFind);
  platform::ConnectGuarded(&m_btnChangeFind, &QPushButton::clicked, this, &CTavrixPlayEntryDialog::OnChangeFind);
  platform::ConnectGuarded(&m_btnChange, &QPushButton::clicked, this, &CTavrixPlayEntryDialog::OnChange);
  m_timer.setInterval(1000);
  platform::ConnectGuarded(&m_timer, &QTimer::timeout, this, [this] { OnTimer(GetTimerID()); });
}

CTavrixPlayEntryDialog::~CTavrixPlayEntryDialog() { m_timer.stop(); }

CTavrixPlayEntryDialog* CTavrixPlayEntryDialog::GetBar() {
  return dynamic_cast<CTavrixPlayEntryDialog*>(GTavrixPlayDialogClient::GetDialog());
}

CTavrixPbpDoc* CTavrixPlayEntryDialog::GetDocument() { return CTavrixPlaybyPlayMediator::GetDocument(); }

void CTavrixPlayEntryDialog::Initialize() {
  installEventFilter(this);
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

void CTavrixPlayEntryDialog::ShowFindButtons() {
  const bool find = GetFindMode();
  m_btnFind.setVisible(find);
  m_btnFind.setEnabled(find);
  m_btnChangeFind.setVisible(find);
  m_btnChange.setVisible(find);
  m_btnChangeFind.setEnabled(m_entry.IsSearching());
  m_btnChange.setEnabled(m_entry.IsSearching());
}

void CTavrixPlayEntryDialog::ShowCommandButtons() {
  m_btnEnter.setVisible(!GetFindMode());
  m_btnCancel.setVisible(GetFindMode() || InEditMode());
  ShowFindButtons();
}

int CTavrixPlayEntryDialog::SwitchState(int kind) {
  ShowFindButtons();
  m_btnCancel.setVisible(InEditMode());
  m_btnCancel.setEnabled(InEditMode() || GetFindMode());
  // The kind is kept because the pair overload passes it to the buttons again with each new pair.
  m_nEntryState = kind;
  m_btnSet.SwitchState(kind);
  ForEachCell([kind](CTavrixPlayEntryEdit* cell) { cell->SwitchState(kind); });
  return 1;
}

int CTavrixPlayEntryDialog::SwitchState(int32_t play, int32_t subPlay) {
  // A part that is zero or negative keeps its earlier value: with (3, 1) current, a call with (0,
  // 2) results in (3, 2).
  if (play > 0) m_nPlay = play;
  if (subPlay > 0) m_nSubPlay = subPlay;
  // In find mode the play buttons are left as they are, while the cells still follow the pair.
  if (!GetFindMode()) m_btnSet.SwitchState(m_nPlay, m_nSubPlay, m_nEntryState);
  ForEachCell([this](CTavrixPlayEntryEdit* cell) { cell->SwitchState(m_nPlay, m_nSubPlay); });
  CheckPlayFinished();
  return 1;
}

int CTavrixPlayEntryDialog::SwitchState(const CTavrixSegment* play) {
  return SwitchState(play->GetPlayType(), play->GetSubPlayType());
}

int CTavrixPlayEntryDialog::CheckRequired() const {
  // The order of these tests matters. An incomplete pair counts as missing even without cells; a
  // complete pair with no current cell needs nothing more; and disabled entry blocks Enter except
  // in edit mode, where a stored play can still be completed.
  if (m_nPlay == 0 || m_nSubPlay == 0) return 1;
  if (!m_pFocusEdit) return 0;
  if (!m_bEntryEnabled && !InEditMode()) return 1;
  bool missing = false;
  ForEachCell([&](CTavrixPlayEntryEdit* cell) { missing = missing || cell->CheckRequired(m_nPlay, m_nSubPlay); });
  return missing;
}

void CTavrixPlayEntryDialog::CheckPlayFinished() { m_btnEnter.setEnabled(!CheckRequired()); }

void CTavrixPlayEntryDialog::EnablePlayEntry(int enable) {
  m_bEntryEnabled = enable;
  ForEachCell([enable](CTavrixPlayEntryEdit* cell) { cell->EnableItem(enable); });
}

void CTavrixPlayEntryDialog::RefreshPlayers() {
  // With the clear flag set, a refresh empties the player cells instead of showing current
  // players. Edit mode skips this, so the enabled cells are refreshed there.
  if (m_bClearOnOther && !InEditMode()) return ClearPlayers();
  for (CTavrixPlayEntryPlayer* cell : m_arrPlayers)
    if (cell->IsItemEnabled()) cell->ShowCurrentPlayer();
}

void CTavrixPlayEntryDialog::ClearPlayers() {
  // While a stored play is being edited its players stay in the cells; find mode lifts this even
  // during an edit.
  if (InEditMode() && !GetFindMode()) return;
  for (CTavrixPlayEntryPlayer* cell : m_arrPlayers) cell->EmptyItem();
}

void CTavrixPlayEntryDialog::SetFocus() {
  if (m_pFocusEdit && m_pFocusEdit->IsItemEnabled()) {
    m_pFocusEdit->SetItemFocus();
    return;
  }
  // Tabbing from a disabled cell can make another cell current through SetFocusWindow, so
  // m_pFocusEdit is tested again afterwards. If it is still disabled, the bar takes the focus so
  // that keys still reach its event filter.
  if (m_pFocusEdit) m_pFocusEdit->TabNextItem();
  if (!m_pFocusEdit || !m_pFocusEdit->IsItemEnabled()) setFocus(Qt::OtherFocusReason);
}

void CTavrixPlayEntryDialog::SetFocusWindow(CTavrixPlayEntryEdit* cell) {
  // For this sport code only player cells become current. Another cell may hold the keyboard focus
  // while m_pFocusEdit still points to the last player cell.
  if (GTavrixNameGenerator::GetSportCode() == "BA" &&
      std::find(m_arrPlayers.begin(), m_arrPlayers.end(), cell) == m_arrPlayers.end())
    return;
  m_pFocusEdit = cell;
}

void CTavrixPlayEntryDialog::TabNextWindow() {
  if (m_pFocusEdit) m_pFocusEdit->TabNextItem();
  CheckPlayFinished();
}

void CTavrixPlayEntryDialog::TabPrevWindow() {
  if (m_pFocusEdit) m_pFocusEdit->TabPrevItem();
  CheckPlayFinished();
}

void CTavrixPlayEntryDialog::SetTeamNames(const std::string& first, const std::string& second) {
  m_sTeamName1 = first;
  m_sTeamName2 = second;
}

void CTavrixPlayEntryDialog::ShowPlayer(const TPlrID& player) {
  // The bar moves on only when the cell reports that it took the player; the base cell returns 0,
  // so it stays put.
  if (m_pFocusEdit && m_pFocusEdit->IsItemEnabled() && m_pFocusEdit->ShowPlayer(player, 1)) TabNextWindow();
}

int CTavrixPlayEntryDialog::GetData(CTavrixSegment** play) { return m_entry.AssemblePlay(play); }

bool CTavrixPlayEntryDialog::ReadPlayers(TPlrIDArray& players) {
  for (CTavrixPlayEntryPlayer* cell : m_arrPlayers) {
    const TPlrID player = cell->GetPlayerID(1);
    // One unresolved cell fails the whole read. Players from earlier cells have already been added
    // by then, so the array is not usable as a full list after FALSE.
    if (player == TPlrID(CTavrixPlayEntryPlayer::kUnresolved)) return false;
    players.Add(player);
  }
  return true;
}

void CTavrixPlayEntryDialog::ShowPlayers(const TPlrIDArray& players) {
  // Both bounds are needed: surplus players are ignored, and surplus cells keep what they show.
  for (int i = 0; i < players.GetSize() && i < static_cast<int>(m_arrPlayers.size()); ++i)
    m_arrPlayers[static_cast<size_t>(i)]->ShowPlayer(players.GetAt(i), 0);
}

void CTavrixPlayEntryDialog::ShowFindMode(int find) {
  m_btnSet.SetFindMode(find);
  ForEachCell([find](CTavrixPlayEntryEdit* cell) { cell->SetFindMode(find); });
}

void CTavrixPlayEntryDialog::ClearPlayChoice() {
  // Zeroing the members directly is necessary, as SwitchState ignores zeros. CheckRequired then
  // reports a missing play until a new pair is chosen.
  m_nPlay = m_nSubPlay = 0;
  m_btnSet.Uncheck();
}

void CTavrixPlayEntryDialog::OnEnter() {
  m_entry.Enter();
  m_btnEnter.SetCheck(0);
}

void CTavrixPlayEntryDialog::ShowEditMode(int edit) {
  m_btnCancel.setVisible(edit);
  // Leaving edit mode only hides Cancel here; its enabled state is not touched.
  if (edit) m_btnCancel.setEnabled(true);
  for (CTavrixPlayEntryPlayer* cell : m_arrPlayers) cell->SetEditMode(edit);
}

void CTavrixPlayEntryDialog::SetEditMode(int edit, int restore) { m_entry.SetEditMode(edit, restore); }

int CTavrixPlayEntryDialog::ShowSegment(CTavrixSegment* play) {
  m_entry.ShowPlay(play);
  return 1;
}

void CTavrixPlayEntryDialog::ShowPlayState(const CTavrixSegment& play) {
  // This branch calls the pair overload directly and so bypasses any override of the virtual
  // overload that takes a segment; the other branch goes through it.
  if (GTavrixNameGenerator::GetSportCode() == "VB") {
    SwitchState(play.GetPlayType(), play.GetSubPlayType());
  } else {
    SwitchState(&play);
  }
}

void CTavrixPlayEntryDialog::OnCancel() {
  m_btnCancel.SetCheck(0);
  m_entry.Cancel();
}

void CTavrixPlayEntryDialog::OnFind() {
  Find();
  m_btnFind.setDown(false);
}

void CTavrixPlayEntryDialog::OnChangeFind() {
  m_entry.ChangeAndFind();
  m_btnChangeFind.setDown(false);
}

void CTavrixPlayEntryDialog::OnChange() {
  m_entry.ChangeAndLeaveFind();
  m_btnChange.setDown(false);
}
