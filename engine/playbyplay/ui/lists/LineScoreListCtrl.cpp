/*
 * Shows the two teams' scores by period and hands changes of the selected cell to a logic object.
 * Calls run both ways: the control forwards filling, typing and stepping to CLogic, and CLogic
 * asks the control for the sport's period count and captions. Filling can change the columns, so
 * the height is fitted again after it.
 */
#include "engine/playbyplay/ui/lists/LineScoreListCtrl.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "platform/ui/qt/SlotGuard.h"

// The logic, asking the control for what the sport gives.
class CTavrixLineScoreListCtrl::CLogic : public CTavrixLineScoreGrid {
 public:
  explicit CLogic(CTavrixLineScoreListCtrl& control) : CTavrixLineScoreGrid(control), m_control(control) {}
  int GetPeriodColumnCount() const override { return m_control.GetPeriodColumnCount(); }
  std::string GetTotalColumnText() const override { return m_control.GetTotalColumnText(); }
  std::string GetPeriodString(int period) const override { return m_control.GetPeriodString(period); }

 private:
  CTavrixLineScoreListCtrl& m_control;
};

// The logic gets a reference to a control still under construction. The sport's pure virtual
// methods cannot be called until the derived object exists, so the grid is built later, in
// InitializeList.
CTavrixLineScoreListCtrl::CTavrixLineScoreListCtrl(QWidget* parent)
    : CTavrixListCtrl(1, parent), m_pLogic(std::make_unique<CLogic>(*this)) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

CTavrixLineScoreListCtrl::~CTavrixLineScoreListCtrl() = default;

std::string CTavrixLineScoreListCtrl::GetPeriodString(int period) const {
  // The qualified call is needed: a plain virtual call would reach CLogic's override, which calls
  // this method again, without end.
  return m_pLogic->CTavrixLineScoreGrid::GetPeriodString(period);
}

void CTavrixLineScoreListCtrl::InitializeList(int editable, int sumScores) {
  platform::RunGuarded([&] { m_pLogic->InitializeList(editable, sumScores); });
  KeepTwoRowsHigh();
  DrawSelectedRect();
}

void CTavrixLineScoreListCtrl::UpdateStatsList() {
  platform::RunGuarded([this] { m_pLogic->UpdateStatsList(); });
  KeepTwoRowsHigh();
}

void CTavrixLineScoreListCtrl::KeepTwoRowsHigh() {
  if (rowCount() == 0) return;
  // The extra pixel works with the >= below. With a frame of 1 and columns adding up to 297, width
  // is 300, and a control 300 wide already makes room for the scroll bar.
  int width = 2 * frameWidth() + 1;
  for (int column = 0; column < columnCount(); ++column) width += columnWidth(column);
  int height = rowHeight(0) * 2 + horizontalHeader()->height() + 2 * frameWidth();
  if (width >= this->width()) height += horizontalScrollBar()->sizeHint().height();
  if (height != this->height()) setFixedHeight(height);
}

void CTavrixLineScoreListCtrl::RedrawBackground() {
  if (GetEnableColoring()) viewport()->update();
}

void CTavrixLineScoreListCtrl::SetActiveTeam(const TTmID& team) {
  // A team that is not in row 1 selects row 0, even if it is in neither row.
  SetCellRect(team == m_pLogic->RowTeam(1) ? 1 : 0, 0);
  DrawSelectedRect();
}

// The row is ignored, so the highlight runs down the whole column of the open period.
int CTavrixLineScoreListCtrl::SetItemColors(int, int column, QColor& text, QColor& background) {
  if (m_pLogic->IsOpenPeriodColumn(column)) {
    text = QColor(230, 235, 5);
    background = QColor(75, 75, 224);
  } else {
    text = palette().color(QPalette::Text);
    background = palette().color(QPalette::Base);
  }
  return 1;
}

int CTavrixLineScoreListCtrl::SetEditCell(const std::string& value) {
  return CommitTypedValue([&] { return m_pLogic->SetEditCell(GetSelectedRow(), GetSelectedColumn(), value); });
}

int CTavrixLineScoreListCtrl::IncrementStat(int n) {
  return RunCellChange([&] { return m_pLogic->IncrementStat(GetSelectedRow(), GetSelectedColumn(), n); });
}

int CTavrixLineScoreListCtrl::DecrementStat() {
  return RunCellChange([&] { return m_pLogic->DecrementStat(GetSelectedRow(), GetSelectedColumn()); });
}

void CTavrixLineScoreListCtrl::OnChar(char character) {
  if (!StepOnSign(character)) CTavrixListCtrl::OnChar(character);
}

void CTavrixLineScoreListCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    IncrementStat(1);
  } else if (event->button() == Qt::RightButton) {
    SetSelectedColumn(event->position().toPoint());
    DecrementStat();
  }
}
