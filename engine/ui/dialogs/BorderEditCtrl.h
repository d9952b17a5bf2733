// A one-line edit that can draw a one-pixel coloured frame, in its primary
// or its secondary colour, in place of its normal border.
#pragma once

#include <QColor>
#include <QLineEdit>
#include <cstdint>

class CTavrixBorderEditCtrl : public QLineEdit {
 public:
  explicit CTavrixBorderEditCtrl(QWidget* parent = nullptr);

  void SetPrimaryBorderColor(uint8_t red, uint8_t green, uint8_t blue);
  void SetSecondaryBorderColor(uint8_t red, uint8_t green, uint8_t blue);
  // Shows or hides the frame and repaints at once; nothing when both values
  // are the ones in force.
  void ShowBorder(int show, int primary);

  int IsBorderShown() const { return m_bBorderShown; }
  int IsPrimaryInUse() const { return m_bPrimary; }
  QColor GetPrimaryBorderColor() const { return m_crPrimary; }
  QColor GetSecondaryBorderColor() const { return m_crSecondary; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor m_crPrimary{255, 0, 0};
  QColor m_crSecondary{250, 200, 40};
  int m_bBorderShown = 0;
  int m_bPrimary = 1;
};
