// The bar's side of the field's quick-entry menus (CVXSocFieldMenus): the
// menus shown at the click's point, the keypad's buttons and the cells.
#include <utility>

#include "engine/playbyplay/ui/PlayEntryPlayer.h"
#include "soccer/ui/entry/DlgBarPlayEntry.h"
#include "soccer/ui/menu/PopupMenu.h"

void CVXSocDlgBarPlayEntry::SetFieldPoint(int region, int32_t x, int32_t y) { m_fieldMenus.SetFieldPoint(region, x, y); }

// The point is stored even with menus switched off. TrackMenu reads it later, so it must be set
// before Show.
void CVXSocDlgBarPlayEntry::ShowFieldMenu(int region, int, int screenX, int screenY) {
  m_ptPopup = QPoint(screenX, screenY);
  if (m_bUsePopups) m_fieldMenus.Show(region);
}

int64_t CVXSocDlgBarPlayEntry::TrackMenu(const VXSocMenuItems& items) {
  return IVXSocPopupMenu::Get().Track(this, m_ptPopup, items);
}

// Runs the button's own click handler, so a menu choice takes the same path as the keypad. The
// number must be one from kKeypad.
void CVXSocDlgBarPlayEntry::ClickButton(int control) { Button(control).BnClicked(); }

const CTavrixPlayEntryPlayer& CVXSocDlgBarPlayEntry::MenuCell(eCell cell) const {
  if (cell == kPossession) return m_edtPossession;
  // Any cell other than possession and the first assist falls through to the second assist.
  return cell == kAssist ? m_edtAssist : m_edtAssist2;
}

CTavrixPlayEntryPlayer& CVXSocDlgBarPlayEntry::MenuCell(eCell cell) {
  // The cast only removes the const added by as_const, since this overload runs on a non-const
  // bar.
  return const_cast<CTavrixPlayEntryPlayer&>(std::as_const(*this).MenuCell(cell));
}

void CVXSocDlgBarPlayEntry::FocusCell(eCell cell) { MenuCell(cell).SetItemFocus(); }

void CVXSocDlgBarPlayEntry::PutPlayer(eCell cell, uint32_t player) {
  MenuCell(cell).SetItemFocus();
  MenuCell(cell).ShowPlayer(TPlrID(player), 1);
}

uint32_t CVXSocDlgBarPlayEntry::GetResolvedPlayer(eCell cell) const {
  return MenuCell(cell).GetResolvedPlayer().GetValue();
}

void CVXSocDlgBarPlayEntry::FinishMenus(bool enter) {
  // The play is checked first, and the Enter button's state is read after that. A play being
  // edited is not entered automatically.
  CheckPlayFinished();
  if (enter && !InEditMode() && m_btnEnter.isEnabled()) OnEnter();
}
