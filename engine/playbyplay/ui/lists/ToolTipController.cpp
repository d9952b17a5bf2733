/*
 * Sets tooltips on a table's column headers and remembers them by column position. The first
 * initialisation takes the texts from the column definitions, and later ones put the remembered
 * texts back without reading the definitions. The list must be set and its header items present
 * beforehand.
 */
#include "engine/playbyplay/ui/lists/ToolTipController.h"

#include <QHeaderView>
#include <QTableWidget>

#include "engine/database/formulas/ColumnArray.h"

void CTavrixToolTipController::InitializeToolTips(const CTavrixColumnArray& columns) {
  if (!m_pList) return;
  if (!m_bCreated) {
    m_bCreated = 1;
    for (int column = 0; column < columns.GetSize(); ++column) AddHeaderToolTip(column, columns.GetToolTip(column));
    return;
  }
  for (size_t column = 0; column < m_tips.size(); ++column)
    if (QTableWidgetItem* header = m_pList->horizontalHeaderItem(static_cast<int>(column)))
      header->setToolTip(QString::fromStdString(m_tips[column]));
}

int CTavrixToolTipController::AddHeaderToolTip(int column, const std::string& text) {
  QTableWidgetItem* header = m_pList && column >= 0 ? m_pList->horizontalHeaderItem(column) : nullptr;
  if (!header) return 0;
  const QString tip = text.empty() ? header->text().left(80) : QString::fromStdString(text);
  header->setToolTip(tip);
  // Grows to reach the column; setting column 4 first leaves empty tips for 0 to 3.
  if (m_tips.size() <= static_cast<size_t>(column)) m_tips.resize(column + 1);
  m_tips[column] = tip.toStdString();
  return 1;
}

std::string CTavrixToolTipController::TipAt(int x) const {
  if (!m_pList) return {};
  // Past the last section the index is -1, which has no header item, so the result is empty.
  const QTableWidgetItem* header = m_pList->horizontalHeaderItem(m_pList->horizontalHeader()->logicalIndexAt(x));
  return header ? header->toolTip().toStdString() : std::string();
}
