// The rows of the soccer play entry bar.
#include "soccer/ui/entry/DlgBarPlayEntry.h"

namespace {

// The rectangle from (left, top) to the exclusive edges (right, bottom).
QRect Span(int left, int top, int right, int bottom) { return QRect(left, top, right - left, bottom - top); }

}  // namespace

// Repeats the last chosen row count, so a resize keeps it. Until ArrangeControls is called with
// another value, that is eight rows.
void CVXSocDlgBarPlayEntry::CalculateLayout() {
  CTavrixPlayEntryDialog::CalculateLayout();
  ArrangeControls(m_bNineRows);
}

void CVXSocDlgBarPlayEntry::ArrangeControls(int nineRows) {
  m_bNineRows = nineRows;
  const QRect client = rect();
  const int left = client.left() + 2;
  const int right = client.left() + client.width();  // of the unshrunk rectangle
  const int width = client.width() - 4;
  // Integer division leaves spare pixels at the bottom: a height of 200 gives eight rows of 25, or
  // nine of 22 with 2 left over.
  const int height = client.height() / (nineRows ? 9 : 8);
  // Both row numbers are inclusive. With rows of 25, rows(1, 2, width) covers 25 up to but not
  // including 75.
  const auto rows = [&](int first, int last, int rowWidth) {
    return Span(left, client.top() + first * height, left + rowWidth, client.top() + (last + 1) * height);
  };
  // For a client 300 wide, width is 296, cellsWidth 266 and assistWidth 239, each rounded down.
  const int cellsWidth = width * 90 / 100;
  const int assistWidth = cellsWidth * 90 / 100;

  // Placing a cell shows it: each keeps the visibility its state gave it.
  CTavrixPlayEntryEdit* cells[] = {&m_edtPossession, &m_edtPlayerOut, &m_edtAssist, &m_edtAssist2,
                                   &m_edtClock,      &m_edtDescription};
  bool shown[std::size(cells)];
  for (size_t i = 0; i < std::size(cells); ++i) shown[i] = cells[i]->IsItemShown();

  m_edtPossession.SetRowRect(rows(0, 0, cellsWidth), 30, 4, 0.3f);
  const QRect firstRow = rows(0, 0, width);
  // QRect::bottom is the last pixel inside, so 1 is added to get the exclusive edge that Span
  // expects.
  m_edtPlayerOut.SetRowRect(Span(left + cellsWidth + 1, firstRow.top(), left + width, firstRow.bottom() + 1), 30, 4,
                            0.3f, 3);
  m_setPlayTypes.SetRowRect(rows(1, 2, width), 1, 0, 2);
  m_edtAssist.SetRowRect(rows(3, 3, assistWidth), 30, 4, 0.3f, 3);
  m_edtAssist2.SetRowRect(rows(4, 4, assistWidth), 30, 4, 0.3f, 3);
  // These sets can share row 4 with the second assist because none of them is used for a goal. The
  // goal kinds need the assists as well, so they go to row 5.
  for (CTavrixPlayEntryButtonSet* set : {&m_setShotResults, &m_setPenaltyKickResults, &m_setTimeouts, &m_setPositions})
    set->SetRowRect(rows(4, 4, width), 1, 0, 2);
  m_setCards.SetRowRect(rows(4, 5, width), 1, 0, 2);
  m_setGoalKinds.SetRowRect(rows(5, 5, width), 1, 0, 2);
  const QRect commands = rows(6, 6, width);
  // The + 1 makes the bottom edge exclusive and the - 2 matches the margin at the top.
  const int top = commands.top() + 2, bottom = commands.bottom() + 1 - 2;
  m_btnCancel.setGeometry(Span(left + 2, top, left + 52, bottom));
  m_btnEnter.setGeometry(Span(right - 59, top, right - 4, bottom));
  m_edtClock.SetRowRect(Span(left + 54, top, left + 129, bottom), 40, 2, 0.5f, 3);
  m_edtDescription.SetRowRect(rows(7, 7, width), 200, 4, 0.3f, 3);

  for (size_t i = 0; i < std::size(cells); ++i) cells[i]->ShowItem(shown[i] ? ITavrixPlayEntryItem::SW_SHOW : ITavrixPlayEntryItem::SW_HIDE);
}
