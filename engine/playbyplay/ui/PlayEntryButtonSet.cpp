/*
 * Applies one operation to a whole group of play buttons, kept as rows of pointers. State changes,
 * colours and find mode go to the buttons through ForEach, while the queries and the key handling
 * stop at the first button that answers. The set stores no selection or extra-data value of its
 * own: both are read back from the buttons' checks, so a new value counts only once
 * SwitchStateExtraData has checked the matching buttons.
 */
#include "engine/playbyplay/ui/PlayEntryButtonSet.h"

#include "engine/playbyplay/ui/PlayEntryButton.h"

void CTavrixPlayEntryButtonSet::AddButton(CTavrixPlayEntryButton* button, int row) {
  // A negative row drops the button silently. Row 2 on an empty set creates rows 0, 1 and 2, and
  // the first two stay empty.
  if (row < 0) return;
  while (GetRowCount() <= row) m_rows.emplace_back();
  m_rows[static_cast<size_t>(row)].push_back(button);
}

void CTavrixPlayEntryButtonSet::SwitchState(int kind) {
  ForEach([&](CTavrixPlayEntryButton* button) { button->SwitchState(kind); });
}

void CTavrixPlayEntryButtonSet::SwitchState(int32_t play, int32_t subPlay, int kind) {
  ForEach([&](CTavrixPlayEntryButton* button) { button->SwitchState(play, subPlay, kind); });
}

void CTavrixPlayEntryButtonSet::SetState(int show, int enable) {
  ForEach([&](CTavrixPlayEntryButton* button) {
    button->EnableItem(enable);
    button->ShowItem(show ? ITavrixPlayEntryItem::SW_SHOW : ITavrixPlayEntryItem::SW_HIDE);
  });
}

void CTavrixPlayEntryButtonSet::EnableButtons(int enable) {
  ForEach([&](CTavrixPlayEntryButton* button) { button->EnableItem(enable); });
}

void CTavrixPlayEntryButtonSet::SetFindMode(int find) {
  ForEach([&](CTavrixPlayEntryButton* button) { button->SetFindMode(find); });
}

void CTavrixPlayEntryButtonSet::Uncheck() {
  ForEach([](CTavrixPlayEntryButton* button) { button->SetCheck(0); });
}

int CTavrixPlayEntryButtonSet::TranslateMsg(int key, bool shiftDown) {
  for (const auto& row : m_rows)
    for (CTavrixPlayEntryButton* button : row)
      if (button->TranslateMsg(key, shiftDown)) return 1;
  return 0;
}

void CTavrixPlayEntryButtonSet::DisableNonSimilarPlays(const std::vector<uint32_t>& plays,
                                                       const std::vector<uint32_t>& subPlays) {
  ForEach([&](CTavrixPlayEntryButton* button) { button->DisableNonSimilarPlays(plays, subPlays); });
}

int CTavrixPlayEntryButtonSet::IsSelectedButtonDisabled() const {
  for (const auto& row : m_rows)
    for (CTavrixPlayEntryButton* button : row)
      if (button->GetCheck()) return !button->IsItemEnabled();
  return 0;
}

int CTavrixPlayEntryButtonSet::GetValueExtraData() const {
  for (const auto& row : m_rows)
    for (CTavrixPlayEntryButton* button : row)
      if (button->GetCheck()) return button->GetExtraDataValue();
  return 0;
}

int CTavrixPlayEntryButtonSet::GetValueExtraDataSum() const {
  // The sum equals a bitwise OR only while the checked buttons hold different single bits: 1, 2
  // and 4 give 7, but two buttons with the value 2 would give 4.
  int sum = 0;
  ForEach([&](CTavrixPlayEntryButton* button) {
    if (button->GetCheck()) sum += button->GetExtraDataValue();
  });
  return sum;
}

void CTavrixPlayEntryButtonSet::SwitchStateExtraData(int value) {
  // Only the very first button visited gets TRUE, which lets it act as the default when the value
  // is 0. The order in which buttons were added to the rows therefore decides the default.
  bool first = true;
  ForEach([&](CTavrixPlayEntryButton* button) {
    button->SwitchStateExtraData(value, first);
    first = false;
  });
}

void CTavrixPlayEntryButtonSet::SetColor(uint8_t index, uint32_t colour, bool repaint) {
  ForEach([&](CTavrixPlayEntryButton* button) { button->SetColor(index, colour, repaint); });
}

void CTavrixPlayEntryButtonSet::SetFlat(int flat) {
  ForEach([&](CTavrixPlayEntryButton* button) { button->SetFlat(flat != 0); });
}

void CTavrixPlayEntryButtonSet::VerifyButtonColors(uint32_t& first, uint32_t& second) {
  // The mask keeps the inverse within 24 bits: two equal colours of 0x00FFFFFF leave the second as
  // 0.
  if (first == second) second = ~second & 0x00FFFFFF;
}

void CTavrixPlayEntryButtonSet::ApplyColours(uint32_t (*source)(uint8_t, uint32_t*), bool repaint) {
  uint32_t colours[4] = {};
  // All four colours are read before any is set because they are compared in pairs, 0 with 1 and 2
  // with 3.
  for (uint8_t index = 0; index < 4; ++index) source(index, &colours[index]);
  VerifyButtonColors(colours[0], colours[1]);
  VerifyButtonColors(colours[2], colours[3]);
  for (uint8_t index = 0; index < 4; ++index) SetColor(index, colours[index], repaint);
  int flat = 1;
  CTavrixButtonST::GetRegFlat(&flat);
  SetFlat(flat);
}

void CTavrixPlayEntryButtonSet::SetRegColorsToBtn(bool repaint) { ApplyColours(CTavrixButtonST::GetRegColor, repaint); }

void CTavrixPlayEntryButtonSet::SetRegColorsSpecialToBtn(bool repaint) {
  ApplyColours(CTavrixButtonST::GetRegColorSpecial, repaint);
}

void CTavrixPlayEntryButtonSet::SetRowRect(const QRect& rect, int stretch, int gap, int margin) {
  // Without this return the height below would be divided by a row count of zero.
  if (m_rows.empty()) return;
  const int top = rect.top() + margin, bottom = rect.bottom() + 1 - margin;
  // The division drops the remainder, which stays free at the bottom: a rectangle 100 high with
  // margin 2 leaves 96, so five rows get 19 each and one pixel is spare.
  const int height = (bottom - top) / GetRowCount();
  for (size_t i = 0; i < m_rows.size(); ++i) {
    const int rowTop = top + static_cast<int>(i) * height, rowBottom = rowTop + height;
    const std::vector<CTavrixPlayEntryButton*>& row = m_rows[i];
    if (stretch) {
      if (row.empty()) continue;
      // Each button gives up a gap on both sides: 300 wide with four buttons and gap 2 makes each
      // 71 wide, starting at 2, 77, 152 and so on from the left edge.
      const int width = rect.width() / static_cast<int>(row.size()) - 2 * gap;
      int left = rect.left() + gap;
      for (CTavrixPlayEntryButton* button : row) {
        button->SetRectangle(QRect(left, rowTop, width, rowBottom - rowTop));
        left += width + 2 * gap;
      }
    } else {
      for (CTavrixPlayEntryButton* button : row) {
        // Without stretch the buttons keep their horizontal place and only follow the row
        // vertically. The margin is taken again inside each row, and the 1 is subtracted because
        // QRect's bottom edge is inclusive.
        const QRect place = button->geometry();
        button->setGeometry(
            QRect(QPoint(place.left(), rowTop + margin), QPoint(place.right(), rowBottom - margin - 1)));
      }
    }
  }
}
