/*
 * Turns dialog units into pixels from two base sizes measured once, in the constructor, from the
 * dialog's font.
 */
#include "platform/ui/qt/DialogUnits.h"

#include <QFontMetrics>
#include <QWidget>

UDialogUnits::UDialogUnits(const QWidget& dialog) {
  const QFontMetrics metrics(dialog.font());
  static const QString kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  // Halves with rounding up: 52 letters 390 pixels wide give (390 / 26 + 1) / 2 = 8.
  m_baseX = (metrics.horizontalAdvance(kAlphabet) / 26 + 1) / 2;
  m_baseY = metrics.height();
}

int UDialogUnits::X(int units) const { return units * m_baseX / 4; }
int UDialogUnits::Y(int units) const { return units * m_baseY / 8; }

QRect UDialogUnits::Rect(int x, int y, int width, int height) const {
  return QRect(X(x), Y(y), X(width), Y(height));
}

QSize UDialogUnits::Size(int width, int height) const { return QSize(X(width), Y(height)); }
