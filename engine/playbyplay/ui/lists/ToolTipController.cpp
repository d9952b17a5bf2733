#include "engine/playbyplay/ui/lists/ToolTipController.h"

#include <QHeaderView>
#include <QTableWidget>

#include "engine/database/formulas/ColumnArray.h"

void CTavrixToolTipController::InitializeToolTips(const CTavrixColumnArray& columns) {
  if (m_bCreated || !m_pList) return;
  m_bCreated = 1;
  for (int column = 0; column < columns.GetSize(); ++column) AddHeaderToolTip(column, columns.GetToolTip(column));
}

int CTavrixToolTipController::AddHeaderToolTip(int column, const std::string& text) {
  QTableWidgetItem* header = m_pList && column >= 0 ? m_pList->horizontalHeaderItem(column) : nullptr;
  if (!header) return 0;
  header->setToolTip(text.empty() ? header->text().left(80) : QString::fromStdString(text));
  return 1;
}

std::string CTavrixToolTipController::TipAt(int x) const {
  if (!m_pList) return {};
  const QTableWidgetItem* header = m_pList->horizontalHeaderItem(m_pList->horizontalHeader()->logicalIndexAt(x));
  return header ? header->toolTip().toStdString() : std::string();
}
