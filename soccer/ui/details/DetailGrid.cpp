/*
 * Keeps a list control in step with a rows object that owns the data and the cell texts.
 * Initialize builds the columns and shows the loaded rows. After that the rows object chooses the
 * editor for a cell, takes its result and supplies the texts for the redraw. A row must have the
 * same index in the grid and in the rows object.
 */
#include "soccer/ui/details/DetailGrid.h"

#include <QComboBox>
#include <QLineEdit>

CVXSocDetailGrid::CVXSocDetailGrid(CVXSocDetailRows& rows, QWidget* parent) : CQLGridListCtrl(parent), m_rows(rows) {}

void CVXSocDetailGrid::Initialize() {
  SetGridFlags(m_rows.GetOptions());
  DeleteAllItems();
  DeleteAllColumns();
  const std::vector<SDetailColumn>& columns = m_rows.GetColumns();
  for (size_t column = 0; column < columns.size(); ++column)
    InsertColumn(static_cast<int>(column), columns[column].m_szHeading, kLeft, columns[column].m_nWidth);
  // The columns must exist before the rows are shown, since ShowRow fills as many cells as the
  // grid has columns.
  m_rows.Initialize();
  for (int row = 0; row < m_rows.GetRowCount(); ++row) {
    InsertItem(row, m_rows.GetText(row, 0));
    ShowRow(row);
  }
}

int CVXSocDetailGrid::AddRow() {
  const int row = m_rows.AddRow();
  InsertItem(row, m_rows.GetText(row, 0));
  ShowRow(row);
  return row;
}

int CVXSocDetailGrid::DeleteRow(int row) {
  // The rows object deletes first; when it refuses the index the grid keeps its row, so the two
  // stay aligned.
  if (!m_rows.DeleteRow(row)) return 0;
  removeRow(row);
  return 1;
}

int CVXSocDetailGrid::GetColumnsWidth() const {
  int width = 0;
  for (const SDetailColumn& column : m_rows.GetColumns()) width += column.m_nWidth;
  return width;
}

void CVXSocDetailGrid::BeginSubItemEdit(int row, int column) {
  const SDetailEditor editor = m_rows.BeginEdit(row, column);
  if (editor.m_kind == SDetailEditor::kNone) return;
  CQLGridListCtrl::BeginSubItemEdit(row, column);
  if (editor.m_kind == SDetailEditor::kEdit) {
    // If no edit box can be made, the edit is ended with null text. Otherwise the rows object
    // would count it as still open and refuse later edits.
    if (!CreateEditEditor(row, column, editor.m_sText, 0)) m_rows.EndEdit(row, column, nullptr, -1);
    return;
  }
  QComboBox* combo = CreateComboEditor(row, column, 0);
  if (!combo) {
    m_rows.EndEdit(row, column, nullptr, -1);
    return;
  }
  for (const SDetailChoice& choice : editor.m_choices) combo->addItem(QString::fromStdString(choice.m_sText));
  // Shown while the index is -1, so a cell whose text matches no entry still displays that text.
  combo->setPlaceholderText(QString::fromStdString(editor.m_sText));
  combo->setCurrentIndex(editor.m_nSelected);
}

void CVXSocDetailGrid::EndSubItemEdit(int row, int column, const char* text, const SSubItemEditEnd& end) {
  const std::string value = text ? text : "";
  m_rows.EndEdit(row, column, text ? &value : nullptr, end.m_nIndex);
  // The whole row is refreshed because a new team also resets the player cells.
  if (row >= 0 && row < m_rows.GetRowCount()) ShowRow(row);
  CQLGridListCtrl::EndSubItemEdit(row, column, text, end);
}

void CVXSocDetailGrid::ShowRow(int row) {
  for (int column = 0; column < GetColumnCount(); ++column) SetItemText(row, column, m_rows.GetText(row, column));
}
