/*
 * A push button that paints itself from four colours and its hover, flat and check state, while
 * QPushButton still supplies the clicks, text, icon and enabled state. Whole colour families come
 * in through ApplyColours, which asks one of the static getters for each index; those getters and
 * their setters only pass on to the defaults and the settings store. Changing a stored colour does
 * not touch existing buttons: one of the methods that copy a family to the button has to be called
 * again. State changes ask for an update and paintEvent draws the result later.
 */
#include "engine/ui/buttons/ButtonST.h"

#include <QPainter>

#include "engine/foundation/settings/ButtonDefaults.h"
#include "engine/foundation/settings/VxRegistry.h"

namespace {
constexpr uint32_t kBadIndex = 3;
}

CTavrixButtonST::CTavrixButtonST(QWidget* parent) : QPushButton(parent) {
  for (uint8_t index = 0; index < 4; ++index) GetDefaultColor(index, &m_colours[index]);
}

uint32_t CTavrixButtonST::SetColor(uint8_t index, uint32_t colour, bool repaint) {
  if (index > 3) return kBadIndex;
  m_colours[index] = colour;
  if (repaint) update();
  return 0;
}

uint32_t CTavrixButtonST::GetColor(uint8_t index, uint32_t* colour) const {
  if (index > 3) return kBadIndex;
  *colour = m_colours[index];
  return 0;
}

void CTavrixButtonST::SetFlat(bool flat, bool repaint) {
  m_bFlat = flat;
  // enterEvent ignores a button that is not flat, but paintEvent looks at the hover flag alone.
  // Without this reset a button that loses its flat style under the pointer would keep its hover
  // colours until the pointer left.
  if (!flat) m_bMouseOver = false;
  if (repaint) update();
}

void CTavrixButtonST::SetCheck(int state, bool repaint) {
  // Any value is kept as given: nonzero draws as pressed, and exactly 2 adds the dotted frame.
  m_nCheck = state;
  if (repaint) update();
}

uint32_t CTavrixButtonST::GetDefaultColor(uint8_t index, uint32_t* colour) {
  return CTavrixButtonDefaults::GetDefaultColor(index, colour);
}
uint32_t CTavrixButtonST::GetDefaultColorSpecial(uint8_t index, uint32_t* colour) {
  return CTavrixButtonDefaults::GetDefaultColorSpecial(index, colour);
}
uint32_t CTavrixButtonST::GetDefaultColorEdit(uint8_t index, uint32_t* colour) {
  return CTavrixButtonDefaults::GetDefaultColorEdit(index, colour);
}
uint32_t CTavrixButtonST::GetRegColor(uint8_t index, uint32_t* colour) {
  return CVxRegistry::GetBtnColor(index, colour);
}
uint32_t CTavrixButtonST::GetRegColorSpecial(uint8_t index, uint32_t* colour) {
  return CVxRegistry::GetBtnColorSpecial(index, colour);
}
uint32_t CTavrixButtonST::GetRegColorGTM(uint8_t index, uint32_t* colour) {
  return CVxRegistry::GetBtnColorGTM(index, colour);
}
uint32_t CTavrixButtonST::GetRegColorHTM(uint8_t index, uint32_t* colour) {
  return CVxRegistry::GetBtnColorHTM(index, colour);
}
uint32_t CTavrixButtonST::SetRegColor(uint8_t index, uint32_t colour) {
  return CVxRegistry::SetBtnColor(index, &colour);
}
uint32_t CTavrixButtonST::SetRegColorSpecial(uint8_t index, uint32_t colour) {
  return CVxRegistry::SetBtnColorSpecial(index, &colour);
}
uint32_t CTavrixButtonST::SetRegColorGTM(uint8_t index, uint32_t colour) {
  return CVxRegistry::SetBtnColorGTM(index, &colour);
}
uint32_t CTavrixButtonST::SetRegColorHTM(uint8_t index, uint32_t colour) {
  return CVxRegistry::SetBtnColorHTM(index, &colour);
}
int CTavrixButtonST::GetRegFlat(int* flat) { return CVxRegistry::GetBtnFlat(flat); }
int CTavrixButtonST::SetRegFlat(int flat) { return CVxRegistry::SetBtnFlat(flat); }

void CTavrixButtonST::ApplyColours(ColourSource source) {
  for (uint8_t index : {0, 2, 1, 3}) {
    // The source starts from the button's present colour and its result is not looked at, so a
    // source that fails without writing leaves that colour as it was.
    uint32_t colour = m_colours[index];
    source(index, &colour);
    SetColor(index, colour);
  }
}

void CTavrixButtonST::SetRegColorsToBtn() {
  ApplyColours(GetRegColor);
  // Flat is the answer when the store writes nothing to the variable.
  int flat = 1;
  GetRegFlat(&flat);
  SetFlat(flat != 0);
}

void CTavrixButtonST::SetRegColorsSpecialToBtn() {
  ApplyColours(GetRegColorSpecial);
  int flat = 1;
  GetRegFlat(&flat);
  SetFlat(flat != 0);
}

void CTavrixButtonST::SetRegColorsToBtnGTm() {
  ApplyColours(GetRegColorGTM);
  // Since a button that is not flat has no hover state, colours 0 and 1 are loaded here but not
  // painted until the button is made flat again.
  SetFlat(false);
}

void CTavrixButtonST::SetRegColorsToBtnHTm() {
  ApplyColours(GetRegColorHTM);
  SetFlat(false);
}

void CTavrixButtonST::SetDefaultColorsEditToBtn() {
  ApplyColours(GetDefaultColorEdit);
  SetFlat(false);
}

void CTavrixButtonST::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = rect();
  // A disabled button takes the resting background even with the pointer on it.
  const bool over = m_bMouseOver && isEnabled();
  // A checked button looks the same as one held down by the mouse.
  const bool pressed = isDown() || m_nCheck != 0;
  painter.fillRect(area, ToQColor(m_colours[over ? BTNST_COLOR_BK_IN : BTNST_COLOR_BK_OUT]));
  const QColor light = palette().color(QPalette::Light), dark = palette().color(QPalette::Dark);
  const QRect frame = area.adjusted(0, 0, -1, -1);
  // Only a flat button that is neither hovered nor pressed goes without a frame. Swapping light
  // and dark turns the raised frame into a sunken one.
  if (pressed || !m_bFlat || over) {
    painter.setPen(pressed ? dark : light);
    painter.drawLine(frame.topLeft(), frame.topRight());
    painter.drawLine(frame.topLeft(), frame.bottomLeft());
    painter.setPen(pressed ? light : dark);
    painter.drawLine(frame.bottomLeft(), frame.bottomRight());
    painter.drawLine(frame.topRight(), frame.bottomRight());
  }
  if (m_nCheck == 2) {  // marked: a dotted frame inside
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.drawRect(frame.adjusted(3, 3, -3, -3));
  }
  const QColor text = isEnabled() ? ToQColor(m_colours[over ? BTNST_COLOR_FG_IN : BTNST_COLOR_FG_OUT])
                                  : palette().color(QPalette::Disabled, QPalette::ButtonText);
  painter.setPen(text);
  // The icon and text move one pixel right and down with a pressed button; the background and
  // frame stay in place.
  QRect content = pressed ? area.translated(1, 1) : area;
  if (!icon().isNull()) {  // the icon at the left, the text centred in the rest
    const QSize size = iconSize();
    // With a button 30 high and a 16 x 16 icon, the icon's left is 4 and its top (30 - 16) / 2 =
    // 7. QRect's right edge is inclusive, here 19, so the text area begins at 21.
    const QRect place(content.left() + 4, content.top() + (content.height() - size.height()) / 2, size.width(),
                      size.height());
    icon().paint(&painter, place, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    content.setLeft(place.right() + 2);
  }
  painter.drawText(content, Qt::AlignCenter | Qt::TextShowMnemonic, this->text());
}

void CTavrixButtonST::enterEvent(QEnterEvent* event) {
  QPushButton::enterEvent(event);
  if (!m_bFlat) return;
  m_bMouseOver = true;
  update();
}

void CTavrixButtonST::leaveEvent(QEvent* event) {
  QPushButton::leaveEvent(event);
  // Buttons that never took the hover state skip the repaint.
  if (!m_bMouseOver) return;
  m_bMouseOver = false;
  update();
}
