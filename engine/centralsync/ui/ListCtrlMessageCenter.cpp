/*
 * Shows the messages of the manager it owns as rows of a flat tree. A new manager or a changed
 * hidden flag shows only after the next PopulateList, which rebuilds all rows.
 */
#include "engine/centralsync/ui/ListCtrlMessageCenter.h"

#include <QHeaderView>

CTavrixListCtrlMessageCenter::CTavrixListCtrlMessageCenter(QWidget* parent)
    : QTreeWidget(parent), m_pManager(std::make_unique<CTavrixQelSyncMessageManager>()) {
  setRootIsDecorated(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setUniformRowHeights(true);
  setHeaderHidden(true);
}

void CTavrixListCtrlMessageCenter::InitColumns() {
  setColumnCount(3);
  setHeaderLabels({"Date", "From", "Subject"});
  setHeaderHidden(false);
  header()->setStretchLastSection(true);
  setColumnWidth(COL_DATE, 90);
  setColumnWidth(COL_FROM, 110);
}

void CTavrixListCtrlMessageCenter::PopulateList(int /*duplicates*/) {
  // Deletes the old items, so pointers to rows do not outlive a refill.
  clear();
  for (const SQelSyncMessage& message : m_pManager->GetMessages(m_bShowHidden)) {
    auto* row = new QTreeWidgetItem(this);
    row->setText(COL_DATE, QString::fromStdString(message.m_strDate));
    row->setText(COL_FROM, QString::fromStdString(message.m_strFrom));
    row->setText(COL_SUBJECT, QString::fromStdString(message.m_strSubject));
    row->setToolTip(COL_SUBJECT, QString::fromStdString(message.m_strText));
    // Keeps the message id with its row without showing it in a column.
    row->setData(COL_DATE, Qt::UserRole, QString::fromStdString(message.m_strId));
  }
}

void CTavrixListCtrlMessageCenter::SetMessageManager(std::unique_ptr<CTavrixQelSyncMessageManager> manager) {
  // A null manager is ignored, so GetMessageManager always has an object to return.
  if (manager) m_pManager = std::move(manager);
}
