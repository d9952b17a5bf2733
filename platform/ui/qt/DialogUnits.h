// Dialog layouts given in dialog units: a horizontal unit is a quarter of the
// average character width of the dialog's font, a vertical unit an eighth of
// its height, so a layout keeps its proportions with any font.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

class UDialogUnits {
 public:
  explicit UDialogUnits(const QWidget& dialog);
  QRect Rect(int x, int y, int width, int height) const;
  QSize Size(int width, int height) const;
  int X(int units) const;
  int Y(int units) const;

 private:
  int m_baseX;
  int m_baseY;
};
