/*
 * Implements one text cell of the entry bar together with its optional title and team button. The
 * bar's event kind or pair decides whether the cell is shown and enabled and which title it
 * carries. Cells are linked in both directions into a ring, which tabbing follows to the next cell
 * that is enabled and in the tab order. Taking the focus reports the cell to the bar as current,
 * and emptying the text makes the bar check again whether the play is complete.
 */
#include "engine/playbyplay/ui/PlayEntryEdit.h"

#include <QApplication>
#include <QKeyEvent>

#include "engine/playbyplay/editor/ui/ArrowKey.h"
#include "engine/playbyplay/mediator/PlaybyPlayMediator.h"
#include "engine/playbyplay/ui/PlayEntryDialog.h"
#include "engine/playbyplay/ui/PlayEntryStatic.h"
#include "engine/playbyplay/ui/PlayEntryTeamButton.h"
#include "platform/ui/qt/SlotGuard.h"

CTavrixPlayEntryEdit::CTavrixPlayEntryEdit(QWidget* parent) : QLineEdit(parent) {
  platform::ConnectGuarded(this, &QLineEdit::textChanged, this, [this] { OnEditChanged(); });
}

QWidget* CTavrixPlayEntryEdit::SetItemFocus() {
  if (!IsItemEnabled()) return nullptr;
  // The widget that had the focus has to be read before setFocus changes it. A null result can
  // mean that the cell was disabled or that nothing had the focus.
  QWidget* previous = QApplication::focusWidget();
  if (CTavrixPlayEntryDialog* bar = CTavrixPlayEntryDialog::GetBar()) bar->SetFocusWindow(this);
  selectAll();
  setFocus(Qt::TabFocusReason);
  return previous;
}

void CTavrixPlayEntryEdit::SetRowRect(const QRect& row, int width, int gap, float position, int inset) {
  // The position is a fraction of the row's width: a row at 10 that is 400 wide with position 0.25
  // puts the cell at 110. With gap 5 the title then runs from 10 with a width of 95.
  const int left = row.left() + static_cast<int>(static_cast<float>(row.width()) * position);
  const int top = row.top() + inset, bottom = row.bottom() + 1 - inset;
  setGeometry(left, top, width, bottom - top);
  show();
  if (m_pTitleWindow) m_pTitleWindow->setGeometry(row.left(), top, left - gap - row.left(), bottom - top);
  if (m_pTeamButton) m_pTeamButton->setGeometry(row.right() + 1 + 4, row.top() + 2, 50, row.height() - 4);
}

int CTavrixPlayEntryEdit::ShowPlayer(const TPlrID&, int) { return 0; }

void CTavrixPlayEntryEdit::SwitchState(int kind) {
  ITavrixPlayEntryItem::SwitchState(kind);
  if (!IsItemShown() || !m_pTitleWindow) return;
  // The first record for the kind wins, so the order of the titles matters when a kind occurs
  // twice; without a match the default title returns.
  for (const PlayCaptionRec& record : m_arrEventTitles) {
    if (record.m_tuple.GetPlay() == kind) return SetTitleText(record.m_sTitle);
  }
  SetTitleText(m_sDefaultTitle);
}

void CTavrixPlayEntryEdit::SwitchState(int32_t play, int32_t subPlay) {
  const int disabled = IsDisabledPlay(play, subPlay);
  const bool shown = IsRequired(play, subPlay) || m_arrOptionalPlays.FindMatch(play, subPlay);
  ShowItem(shown ? SW_SHOW : SW_HIDE);
  // A pair that is both required and disabled leaves the cell visible but not editable.
  EnableItem(shown && !disabled);
  if (!shown || !m_pTitleWindow) return;
  for (const PlayCaptionRec& record : m_arrTitles) {
    if (record.m_tuple.Matches(play, subPlay)) return SetTitleText(record.m_sTitle);
  }
  SetTitleText(m_sDefaultTitle);
}

void CTavrixPlayEntryEdit::Tab(Link forward, Link backward) {
  CTavrixPlayEntryEdit* next = this->*forward;
  if (!next) return;
  if (next->IsItemEnabled() && next->IsInTabOrder()) {
    next->SetItemFocus();
    return;
  }
  // The link is cut during the recursion so that a ring without a usable cell ends: in A, B, C,
  // all disabled, the search comes back to A, finds null and stops. With only A enabled it comes
  // back from C and focuses A again.
  this->*forward = nullptr;
  next->Tab(forward, backward);
  // Both directions are put back as each call returns, so the ring is whole again after the
  // search.
  this->*forward = next;
  next->*backward = this;
}

void CTavrixPlayEntryEdit::TabNextItem() {
  Tab(&CTavrixPlayEntryEdit::m_pNextEdit, &CTavrixPlayEntryEdit::m_pPrevEdit);
}

void CTavrixPlayEntryEdit::TabPrevItem() {
  Tab(&CTavrixPlayEntryEdit::m_pPrevEdit, &CTavrixPlayEntryEdit::m_pNextEdit);
}

int CTavrixPlayEntryEdit::EnableItem(int enable) {
  // The stored flag and Qt's state must both match before the call is skipped, because Qt also
  // reports a cell as disabled when its parent is.
  if ((m_bEnabled != 0) == (enable != 0) && isEnabled() == (enable != 0)) return enable;
  // The focus has to move before the cell is disabled; otherwise Qt would pass it on along its own
  // tab chain instead of this ring.
  if (!enable && hasFocus()) TabNextItem();
  setEnabled(enable);
  return m_bEnabled = enable;
}

void CTavrixPlayEntryEdit::SetEditMode(int edit) {
  if (m_pTitleWindow) m_pTitleWindow->SetEditMode(edit);
  ITavrixPlayEntryItem::SetEditMode(edit);
}

void CTavrixPlayEntryEdit::SetFindMode(int find) {
  if (!text().isEmpty()) ITavrixPlayEntryItem::SetFindMode(find);
}

void CTavrixPlayEntryEdit::SetOffense(int offense) {
  if (m_pTeamButton) m_pTeamButton->SetOffense(offense);
  m_bOffense = offense;
}

void CTavrixPlayEntryEdit::SetTeam(const TTmID& team) {
  if (m_pTeamButton) m_pTeamButton->SetTeam(team);
  ITavrixPlayEntryItem::SetTeam(team);
}

int CTavrixPlayEntryEdit::ShowItem(int showCommand) {
  const bool shown = showCommand == SW_SHOW;
  setVisible(shown);
  if (m_pTitleWindow) m_pTitleWindow->setVisible(shown);
  // Hiding the cell takes the team button with it, but showing the cell does not bring it back.
  if (!shown && m_pTeamButton) m_pTeamButton->hide();
  m_nShowState = showCommand;
  return shown;
}

int CTavrixPlayEntryEdit::CheckRequired(int32_t play, int32_t subPlay) const {
  // A disabled cell never counts as missing, even when the pair requires it, since the user could
  // not fill it.
  return IsItemEnabled() && text().isEmpty() && IsRequired(play, subPlay);
}

void CTavrixPlayEntryEdit::SetDefaultTitle(const std::string& title) {
  m_sDefaultTitle = title;
  SetTitleText(title);
}

void CTavrixPlayEntryEdit::SetTitleText(const std::string& title, int32_t play, int32_t subPlay) {
  for (PlayCaptionRec& record : m_arrTitles) {
    // Only an existing record with exactly this pair is changed. An unknown pair adds nothing, and
    // the title on screen stays until the next SwitchState.
    if (record.m_tuple == TPlayTuple(play, subPlay)) {
      record.m_sTitle = title;
      return;
    }
  }
}

void CTavrixPlayEntryEdit::SetTitleText(const std::string& text) {
  if (m_pTitleWindow) m_pTitleWindow->setText(QString::fromStdString(text));
}

void CTavrixPlayEntryEdit::SetNextEdit(CTavrixPlayEntryEdit* next) {
  // Setting the back link here keeps both directions in step. Linking the last cell to the first
  // closes the ring; null leaves an open chain.
  m_pNextEdit = next;
  if (next) next->SetPrevEdit(this);
}

void CTavrixPlayEntryEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
    platform::RunGuarded([event] {
      if (CTavrixPlaybyPlayMediator* mediator = GTavrixPlaybyPlayMediatorClient::GetMediator())
        mediator->OnKeyDown(ArrowVirtualKey(event->key()), 1, 0);
    });
    // Up and Down end here even when there is no mediator, so the line edit does not see them.
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void CTavrixPlayEntryEdit::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    if (CTavrixPlayEntryDialog* bar = CTavrixPlayEntryDialog::GetBar()) bar->SetFocusWindow(this);
  QLineEdit::mousePressEvent(event);
}

void CTavrixPlayEntryEdit::OnEditChanged() {
  // Only emptied text triggers the check at once; typed text is checked when the bar tabs on to
  // another cell.
  if (!text().isEmpty()) return;
  if (CTavrixPlayEntryDialog* bar = CTavrixPlayEntryDialog::GetBar()) bar->CheckPlayFinished();
}
