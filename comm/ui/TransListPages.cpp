#include "comm/ui/TransListPages.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "comm/dialogs/TransPages.h"
#include "comm/ui/DlgSyncOpt.h"
#include "comm/ui/TransSetup.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/NamedControl.h"

namespace {

QPushButton* Button(QWidget* page, QHBoxLayout* row, const char* text, int id) {
  auto* button = Named(new QPushButton(QObject::tr(text), page), id);
  row->addWidget(button);
  return button;
}

void Say(const std::string& text) { platform::ShowMessage(text, {}, platform::MB_OK | platform::MB_ICONWARNING); }

bool Confirm(const char* format, int position, const std::string& text) {
  char message[512];
  std::snprintf(message, sizeof message, format, position, text.c_str());
  return platform::ShowMessage(message, {}, platform::MB_OKCANCEL | platform::MB_ICONQUESTION) == platform::IDOK;
}

CVxCommPSTransSetup* Sheet(const CVxCommPPDllBase& page) { return dynamic_cast<CVxCommPSTransSetup*>(page.GetPropSheet()); }

}  // namespace

CVxCommPPTransCapture::CVxCommPPTransCapture(CVxCommRxTrans* trans) : CVxCommPPTransPage(4001, trans) {
  setWindowTitle(tr("Capture Configuration"));
  m_list = Named(new QTreeWidget(this), kList);
  m_list->setRootIsDecorated(false);
  m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_list->setHeaderLabels({tr("Type"), tr("Range"), tr("Individual Bytes")});
  m_list->setMinimumSize(560, 200);
  const Qt::Alignment alignments[] = {Qt::AlignRight, Qt::AlignHCenter, Qt::AlignLeft};
  // At least the widths of the columns' design, and room for a whole range.
  const int rangeWidth = fontMetrics().horizontalAdvance(QStringLiteral("  000 (SOH)  to  000 (SOH)")) + 16;
  const int widths[] = {100, std::max(130, rangeWidth), 720};
  for (int column = 0; column < 3; ++column) {
    m_list->headerItem()->setTextAlignment(column, alignments[column] | Qt::AlignVCenter);
    m_list->setColumnWidth(column, widths[column]);
  }
  auto* buttons = new QHBoxLayout;
  connect(Button(this, buttons, "&Add", 5003), &QPushButton::clicked, this, [this] { Add(); });
  connect(Button(this, buttons, "&Edit", 5006), &QPushButton::clicked, this, [this] { Edit(); });
  connect(Button(this, buttons, "&Remove", 5004), &QPushButton::clicked, this, [this] { Remove(); });
  buttons->addStretch();
  connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { Edit(); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_list);
  layout->addLayout(buttons);
}

void CVxCommPPTransCapture::UpdateList() {
  m_list->clear();
  for (const comm_dialogs::SSyncRow& row : comm_dialogs::SyncRows(*m_pTrans)) {
    auto* item = new QTreeWidgetItem(m_list, {QString::fromStdString(row.m_sType), QString::fromStdString(row.m_sRange),
                                              QString::fromStdString(row.m_sBytes)});
    item->setData(0, Qt::UserRole, row.m_nSync);
    item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(1, Qt::AlignHCenter | Qt::AlignVCenter);
  }
}

int CVxCommPPTransCapture::SelectedSync() const {
  const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
  return selected.size() == 1 ? selected[0]->data(0, Qt::UserRole).toInt() : -1;
}

void CVxCommPPTransCapture::Add() {
  int hasStart = 0, hasEnd = 0;
  comm_dialogs::GetStartEndConfigured(*m_pTrans, &hasStart, &hasEnd);
  CVxCommRxSync sync;
  if (CVxCommDlgSyncOpt(&sync, hasStart, hasEnd, this).DoModal() != platform::IDOK) return;
  m_pTrans->AddSync(-1, &sync);
  UpdateList();
}

void CVxCommPPTransCapture::Edit() {
  CVxCommRxSync* sync = m_pTrans->GetSyncPtr(SelectedSync());
  if (sync == nullptr) return Say("Select sync item to edit");
  int hasStart = 0, hasEnd = 0;
  comm_dialogs::GetStartEndConfigured(*m_pTrans, &hasStart, &hasEnd);
  if (CVxCommDlgSyncOpt(sync, hasStart, hasEnd, this).DoModal() == platform::IDOK) UpdateList();
}

void CVxCommPPTransCapture::Remove() {
  const int index = SelectedSync();
  const CVxCommRxSync* sync = m_pTrans->GetSyncPtr(index);
  if (sync == nullptr) return Say("Select sync item to be removed");
  const int position = m_list->indexOfTopLevelItem(m_list->selectedItems()[0]) + 1;
  if (!Confirm("Delete sync object %d: %s", position, sync->GetDescription())) return;
  m_pTrans->RemoveSync(index);
  UpdateList();
}

CVxCommPPTransCmds::CVxCommPPTransCmds(CVxCommRxTrans* trans) : CVxCommPPTransPage(4002, trans) {
  setWindowTitle(tr("Output Commands"));
  m_list = Named(new QListWidget(this), kList);
  m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_list->setMinimumSize(560, 200);
  auto* buttons = new QHBoxLayout;
  connect(Button(this, buttons, "&Add", 5007), &QPushButton::clicked, this, [this] { Add(false); });
  connect(Button(this, buttons, "&Insert", 5005), &QPushButton::clicked, this, [this] { Add(true); });
  connect(Button(this, buttons, "&Edit", 5010), &QPushButton::clicked, this, [this] { Edit(); });
  connect(Button(this, buttons, "&Remove", 5008), &QPushButton::clicked, this, [this] { Remove(); });
  buttons->addStretch();
  connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { Edit(); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_list);
  layout->addLayout(buttons);
}

void CVxCommPPTransCmds::UpdateList() {
  m_list->clear();
  for (int i = 0; i < m_pTrans->GetCmdCount(); ++i) {
    auto* item = new QListWidgetItem(QString::fromStdString(m_pTrans->GetCmdPtr(i)->GetCmdStringNoTabs()), m_list);
    item->setData(Qt::UserRole, i);
  }
}

int CVxCommPPTransCmds::SelectedRow() const {
  const QList<QListWidgetItem*> selected = m_list->selectedItems();
  return selected.size() == 1 ? m_list->row(selected[0]) : -1;
}

void CVxCommPPTransCmds::Add(bool insert) {
  const int row = SelectedRow();
  if (insert && row < 0) return Say("Select location to insert command.");
  CVxCommCmd cmd;
  CVxCommPSTransSetup* sheet = Sheet(*this);
  if (sheet == nullptr || !sheet->EditTransCmd(&cmd)) return;
  m_pTrans->AddCmd(insert ? row : -1, &cmd);
  UpdateList();
}

void CVxCommPPTransCmds::Edit() {
  CVxCommCmd* cmd = m_pTrans->GetCmdPtr(SelectedRow());
  if (cmd == nullptr) return Say("Select command item to edit");
  CVxCommPSTransSetup* sheet = Sheet(*this);
  if (sheet != nullptr && sheet->EditTransCmd(cmd)) UpdateList();
}

void CVxCommPPTransCmds::Remove() {
  const int row = SelectedRow();
  if (row < 0) return Say("Select command to remove.");
  const CVxCommCmd* cmd = m_pTrans->GetCmdPtr(row);
  if (cmd == nullptr) return Say("Select command to be removed");
  if (!Confirm("Delete command %d: %s", row + 1, cmd->GetCmdString())) return;
  m_pTrans->RemoveCmd(row);
  UpdateList();
}
