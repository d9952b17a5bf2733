// The program's colour button: four colours by the button kit's indexes
// (0 background under the pointer, 1 text under the pointer, 2 background
// otherwise, 3 text otherwise), a flat style that shows a frame only under
// the pointer, and three check states (0 up, 1 pressed, 2 pressed and
// marked). The colours kept in the settings store and the fixed defaults
// are reached through the static operations.
#pragma once

#include <QColor>
#include <QPushButton>
#include <cstdint>

class CTavrixButtonST : public QPushButton {
 public:
  enum : uint8_t { BTNST_COLOR_BK_IN = 0, BTNST_COLOR_FG_IN = 1, BTNST_COLOR_BK_OUT = 2, BTNST_COLOR_FG_OUT = 3 };

  explicit CTavrixButtonST(QWidget* parent = nullptr);

  // 0, or 3 for an index above 3 (nothing changes).
  uint32_t SetColor(uint8_t index, uint32_t colour, bool repaint = true);
  uint32_t GetColor(uint8_t index, uint32_t* colour) const;
  void SetFlat(bool flat, bool repaint = true);
  bool IsFlat() const { return m_bFlat; }
  void SetCheck(int state, bool repaint = true);
  int GetCheck() const { return m_nCheck; }
  // The kit's own click behaviour: a checked button comes up, any other goes down.
  void ToggleCheck() { SetCheck(m_nCheck ? 0 : 1); }
  bool IsMouseOver() const { return m_bMouseOver; }

  // The defaults of the program's buttons; 0, or 3 for an index above 3.
  static uint32_t GetDefaultColor(uint8_t index, uint32_t* colour);
  static uint32_t GetDefaultColorSpecial(uint8_t index, uint32_t* colour);
  static uint32_t GetDefaultColorEdit(uint8_t index, uint32_t* colour);
  // The colours of the settings store, by family.
  static uint32_t GetRegColor(uint8_t index, uint32_t* colour);
  static uint32_t GetRegColorSpecial(uint8_t index, uint32_t* colour);
  static uint32_t GetRegColorGTM(uint8_t index, uint32_t* colour);
  static uint32_t GetRegColorHTM(uint8_t index, uint32_t* colour);
  static uint32_t SetRegColor(uint8_t index, uint32_t colour);
  static uint32_t SetRegColorSpecial(uint8_t index, uint32_t colour);
  static uint32_t SetRegColorGTM(uint8_t index, uint32_t colour);
  static uint32_t SetRegColorHTM(uint8_t index, uint32_t colour);
  static int GetRegFlat(int* flat);
  static int SetRegFlat(int flat);

  // Stored colours (indexes 0, 2, 1, 3) and the stored flat style.
  void SetRegColorsToBtn();
  void SetRegColorsSpecialToBtn();
  // Team colours; team buttons are never flat.
  void SetRegColorsToBtnGTm();
  void SetRegColorsToBtnHTm();
  // The edit colours, not flat.
  void SetDefaultColorsEditToBtn();

  // A 0x00BBGGRR colour as Qt's colour.
  static QColor ToQColor(uint32_t colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  using ColourSource = uint32_t (*)(uint8_t, uint32_t*);
  void ApplyColours(ColourSource source);

  uint32_t m_colours[4] = {};
  bool m_bFlat = true;
  bool m_bMouseOver = false;
  int m_nCheck = 0;
};
