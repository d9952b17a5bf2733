/*
 * Implements a push button that shows a colour as a swatch and lets the user change it. A click
 * opens a colour dialog; an accepted colour is stored, repainted and then reported to the callback
 * with the button's id. SetColour changes the colour without calling the callback, so the owner
 * can set it freely.
 */
#include "engine/admin/colours/ui/ColorPickBtnCtrl.h"

#include <QColorDialog>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "engine/ui/buttons/ButtonST.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

// The margin between the button's frame and its colour swatch.
constexpr int kSwatchMargin = 5;

// Packs red into the low byte, then green, then blue: red 255, green 128 and blue 0 give 0x0080FF.
uint32_t FromQColor(const QColor& colour) {
  return static_cast<uint32_t>(colour.red()) | (static_cast<uint32_t>(colour.green()) << 8) |
         (static_cast<uint32_t>(colour.blue()) << 16);
}

}  // namespace

CColorPickBtnCtrl::CColorPickBtnCtrl(int id, ChosenColour chosen, QWidget* parent)
    : QPushButton(parent), m_nId(id), m_chosen(std::move(chosen)) {
  setObjectName(QString::number(id));
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] { platform::RunGuarded([this] { ChooseColour(); }); });
}

void CColorPickBtnCtrl::SetColour(uint32_t colour) {
  // Keeps the three colour bytes and drops the top one.
  m_colour = colour & 0xFFFFFF;
  update();
}

void CColorPickBtnCtrl::ChooseColour() {
  QColorDialog dialog(CTavrixButtonST::ToQColor(m_colour), this);
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  dialog.setWindowTitle("Color");
  // Any other result leaves the colour as it was and the callback uncalled.
  if (platform::RunModalDialog(dialog) != QDialog::Accepted) return;
  SetColour(FromQColor(dialog.selectedColor()));
  // An empty callback is allowed; m_colour is already updated when it runs.
  if (m_chosen) m_chosen(m_colour, m_nId);
}

void CColorPickBtnCtrl::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  painter.drawControl(QStyle::CE_PushButtonBevel, option);
  const QRect swatch = rect().adjusted(kSwatchMargin, kSwatchMargin, -kSwatchMargin, -kSwatchMargin);
  painter.fillRect(swatch, CTavrixButtonST::ToQColor(m_colour));
  painter.setPen(isEnabled() ? Qt::black : Qt::gray);
  // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle, so it is
  // shrunk by one to keep the outline on the swatch.
  painter.drawRect(swatch.adjusted(0, 0, -1, -1));
}
