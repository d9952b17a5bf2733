// The play buttons of the entry bar in rows: every operation visits the
// rows in order and the buttons of a row in order. The buttons belong to
// the bar that holds them.
#pragma once

#include <QRect>
#include <cstdint>
#include <vector>

class CTavrixPlayEntryButton;

class CTavrixPlayEntryButtonSet {
 public:
  // Appends empty rows until the row exists.
  void AddButton(CTavrixPlayEntryButton* button, int row);
  int GetRowCount() const { return static_cast<int>(m_rows.size()); }

  void SwitchState(int kind);
  void SwitchState(int32_t play, int32_t subPlay, int kind);
  void SetState(int show, int enable);
  void EnableButtons(int enable);
  void SetFindMode(int find);
  void Uncheck();
  // TRUE at the first button that takes the key.
  int TranslateMsg(int key, bool shiftDown);
  void DisableNonSimilarPlays(const std::vector<uint32_t>& plays, const std::vector<uint32_t>& subPlays);
  // Whether the first checked button is disabled; FALSE when none is checked.
  int IsSelectedButtonDisabled() const;
  int GetValueExtraData() const;
  int GetValueExtraDataSum() const;
  void SwitchStateExtraData(int value);
  void SetColor(uint8_t index, uint32_t colour, bool repaint);
  void SetFlat(int flat);
  // The stored colours (regular or special), no text equal to its background.
  void SetRegColorsToBtn(bool repaint);
  void SetRegColorsSpecialToBtn(bool repaint);
  // When the two are equal the second becomes its inverse.
  static void VerifyButtonColors(uint32_t& first, uint32_t& second);
  // Lays the rows out inside the rectangle.
  void SetRowRect(const QRect& rect, int stretch, int gap, int margin);

 private:
  template <typename Action>
  void ForEach(Action action) const {
    for (const auto& row : m_rows)
      for (CTavrixPlayEntryButton* button : row) action(button);
  }
  void ApplyColours(uint32_t (*source)(uint8_t, uint32_t*), bool repaint);

  std::vector<std::vector<CTavrixPlayEntryButton*>> m_rows;
};
