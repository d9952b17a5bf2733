/*
 * Builds two pages that list a transaction's capture syncs and its output commands and let the
 * user edit them. The pages work directly on m_pTrans: a change is made there first, and
 * UpdateList then rebuilds the rows from it. Copy, cut and drag turn the selected objects into
 * bytes through ClipboardData, and paste and drop turn such bytes back into objects through
 * ReadClipboard. Each class has its own clipboard format, which keeps syncs out of the command
 * list and commands out of the sync list.
 */
#include "comm/ui/TransListPages.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "comm/dialogs/TransPages.h"
#include "comm/trans/ObjectArray.h"
#include "comm/ui/DragSourceList.h"
#include "comm/ui/DlgSyncOpt.h"
#include "comm/ui/TransSetup.h"
#include "platform/sys/WindowMessageRegistry.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/NamedControl.h"

namespace {

QPushButton* Button(QWidget* page, QHBoxLayout* row, const char* text, int id) {
  auto* button = Named(new QPushButton(QObject::tr(text), page), id);
  row->addWidget(button);
  return button;
}

void Say(const std::string& text) { platform::ShowMessage(text, {}, platform::MB_OK | platform::MB_ICONWARNING); }

// The format must take an int and then a string, in that order. Text beyond 511 characters is cut
// off by snprintf. Any answer but OK counts as a refusal.
bool Confirm(const char* format, int position, const std::string& text) {
  char message[512];
  std::snprintf(message, sizeof message, format, position, text.c_str());
  return platform::ShowMessage(message, {}, platform::MB_OKCANCEL | platform::MB_ICONQUESTION) == platform::IDOK;
}

// Null while the page is in no sheet, or in a sheet of another class; callers have to test it.
CVxCommPSTransSetup* Sheet(const CVxCommPPDllBase& page) { return dynamic_cast<CVxCommPSTransSetup*>(page.GetPropSheet()); }

// The objects of the data in the class's clipboard form; false without them.
template <class T>
bool ReadClipboard(const QMimeData* data, std::vector<T>& objects) {
  // T names its own format, so the type of the vector decides which data is accepted.
  const QString type = ClipboardMimeType(T::RegisterClipboardFormatA());
  if (data == nullptr || !data->hasFormat(type)) return false;
  const QByteArray bytes = data->data(type);
  return comm_trans::FromClipboardBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()), objects);
}

template <class T>
QMimeData* ClipboardData(const std::vector<const T*>& objects) {
  // Null tells the callers there is nothing to copy: a drag does not start and the clipboard keeps
  // its contents. Otherwise the new object passes to the drag or the clipboard, which takes
  // ownership of it.
  if (objects.empty()) return nullptr;
  const std::vector<uint8_t> bytes = comm_trans::ToClipboardBytes(objects);
  auto* data = new QMimeData;
  data->setData(ClipboardMimeType(T::RegisterClipboardFormatA()),
                QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
  return data;
}

// A menu of Cut, Copy and Paste with their command numbers; a menu asked
// for from the keyboard opens 5 pixels into the page.
QMenu* EditMenu(QWidget* page, int menuId, const int (&ids)[3], bool selection, bool pastable,
                const std::function<void()>& cut, const std::function<void()>& copy,
                const std::function<void()>& paste) {
  auto* menu = Named(new QMenu(page), menuId);
  const char* texts[] = {"Cu&t", "&Copy", "&Paste"};
  // Only pointers to the caller's functions, but connect stores a copy of each, so the actions
  // still work after EditMenu has returned.
  const std::function<void()>* actions[] = {&cut, &copy, &paste};
  for (int i = 0; i < 3; ++i) {
    QAction* action = menu->addAction(QObject::tr(texts[i]));
    action->setObjectName(QString::number(ids[i]));
    // Cut and Copy need a selection, Paste needs matching data on the clipboard.
    action->setEnabled(i < 2 ? selection : pastable);
    QObject::connect(action, &QAction::triggered, page, *actions[i]);
  }
  return menu;
}

// Drags over a list page are answered with a copy, whatever they hold.
void AcceptCopy(QDropEvent* event) {
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

void OpenMenu(QWidget* page, QMenu* menu, QContextMenuEvent* event) {
  const QPoint at = event->reason() == QContextMenuEvent::Keyboard ? page->mapToGlobal(QPoint(5, 5)) : event->globalPos();
  // exec blocks until the menu has closed, so the menu can be deleted right after it.
  menu->exec(at);
  delete menu;
}

bool ClipboardHolds(uint32_t format) {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  return data != nullptr && data->hasFormat(ClipboardMimeType(format));
}

}  // namespace

// The MIME name under which Qt on Windows passes a registered clipboard format through. Reading,
// writing and the Paste check all use it, so they agree on one name.
QString ClipboardMimeType(uint32_t format) {
  return QStringLiteral("application/x-qt-windows-mime;value=\"%1\"")
      .arg(QString::fromStdString(platform::GetClipboardFormatName(format)));
}

CVxCommPPTransCapture::CVxCommPPTransCapture(CVxCommRxTrans* trans) : CVxCommPPTransPage(4001, trans) {
  setWindowTitle(tr("Capture Configuration"));
  // The list calls DoCopySync at the start of a drag, so the data reflects the selection at that
  // moment.
  m_list = Named(new CVxCommDragSourceList<QTreeWidget>(this, [this] { return DoCopySync(); }), kList);
  setAcceptDrops(true);
  m_list->setRootIsDecorated(false);
  m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_list->setHeaderLabels({tr("Type"), tr("Range"), tr("Individual Bytes")});
  m_list->setMinimumSize(560, 200);
  const Qt::Alignment alignments[] = {Qt::AlignRight, Qt::AlignHCenter, Qt::AlignLeft};
  // At least the widths of the columns' design, and room for a whole range.
  const int rangeWidth = fontMetrics().horizontalAdvance(QStringLiteral("  000 (SOH)  to  000 (SOH)")) + 16;
  // The range column grows with the page's font: a sample text 150 pixels wide gives 150 + 16 =
  // 166, while a narrow one leaves it at 130.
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

// Clearing the list also drops the selection, so after each change the user has to select again.
void CVxCommPPTransCapture::UpdateList() {
  m_list->clear();
  for (const comm_dialogs::SSyncRow& row : comm_dialogs::SyncRows(*m_pTrans)) {
    auto* item = new QTreeWidgetItem(m_list, {QString::fromStdString(row.m_sType), QString::fromStdString(row.m_sRange),
                                              QString::fromStdString(row.m_sBytes)});
    // Each row carries its sync's index in the transaction. The other methods look syncs up by
    // this number and not by the row's position.
    item->setData(0, Qt::UserRole, row.m_nSync);
    item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(1, Qt::AlignHCenter | Qt::AlignVCenter);
  }
}

// Gives -1 when no row or more than one is selected. Edit and Remove pass the result to GetSyncPtr
// and ask for a selection when they get null.
int CVxCommPPTransCapture::SelectedSync() const {
  const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
  return selected.size() == 1 ? selected[0]->data(0, Qt::UserRole).toInt() : -1;
}

void CVxCommPPTransCapture::Add() {
  // Tells the dialog whether the transaction already has a start and an end sync.
  int hasStart = 0, hasEnd = 0;
  comm_dialogs::GetStartEndConfigured(*m_pTrans, &hasStart, &hasEnd);
  CVxCommRxSync sync;
  // The dialog fills the local sync, which reaches the transaction only after OK; Cancel leaves no
  // trace.
  if (CVxCommDlgSyncOpt(&sync, hasStart, hasEnd, this).DoModal() != platform::IDOK) return;
  m_pTrans->AddSync(-1, &sync);
  UpdateList();
}

void CVxCommPPTransCapture::Edit() {
  CVxCommRxSync* sync = m_pTrans->GetSyncPtr(SelectedSync());
  if (sync == nullptr) return Say("Select sync item to edit");
  int hasStart = 0, hasEnd = 0;
  comm_dialogs::GetStartEndConfigured(*m_pTrans, &hasStart, &hasEnd);
  // The dialog assigns the transaction's own sync on OK, so only the rows have to be rebuilt.
  if (CVxCommDlgSyncOpt(sync, hasStart, hasEnd, this).DoModal() == platform::IDOK) UpdateList();
}

void CVxCommPPTransCapture::Remove() {
  const int index = SelectedSync();
  const CVxCommRxSync* sync = m_pTrans->GetSyncPtr(index);
  if (sync == nullptr) return Say("Select sync item to be removed");
  // The question names the row as the user counts it, from 1, while the removal uses the stored
  // index. A sync with index 3 in the top row is asked about as 1.
  const int position = m_list->indexOfTopLevelItem(m_list->selectedItems()[0]) + 1;
  if (!Confirm("Delete sync object %d: %s", position, sync->GetDescription())) return;
  m_pTrans->RemoveSync(index);
  UpdateList();
}

// Collects the indexes from the top row down, whatever order the rows were selected in.
std::vector<int> CVxCommPPTransCapture::SelectedSyncs() const {
  std::vector<int> syncs;
  for (int row = 0; row < m_list->topLevelItemCount(); ++row) {
    if (m_list->topLevelItem(row)->isSelected()) syncs.push_back(m_list->topLevelItem(row)->data(0, Qt::UserRole).toInt());
  }
  return syncs;
}

// The pointers lead into the transaction and are used only until ClipboardData has made its bytes,
// so later edits do not alter the copy.
QMimeData* CVxCommPPTransCapture::DoCopySync() const {
  std::vector<const CVxCommRxSync*> syncs;
  for (const int index : SelectedSyncs()) syncs.push_back(m_pTrans->GetSyncPtr(index));
  return ClipboardData(syncs);
}

// Gives 0 if the data holds no readable syncs, and 1 otherwise, even if some were refused.
// PasteSyncs returns the number refused, and the user gets one message for each.
int CVxCommPPTransCapture::DoPasteSync(const QMimeData* data) {
  std::vector<CVxCommRxSync> syncs;
  if (!ReadClipboard(data, syncs)) return 0;
  const int refused = comm_dialogs::PasteSyncs(*m_pTrans, syncs);
  for (int i = 0; i < refused; ++i) Say("Cannot duplicate start or end sync objects.\nNot pasted");
  UpdateList();
  return 1;
}

void CVxCommPPTransCapture::DeleteSelectedSyncs() {
  // The indexes go over in one call: removing syncs one at a time from here would shift the
  // indexes still to come.
  comm_dialogs::RemoveSyncs(*m_pTrans, SelectedSyncs());
  UpdateList();
}

// The enabled states are taken as the menu is made, so it is built anew for each opening. Cut
// copies first and deletes after, because the copy is made from the selection that the deletion
// removes.
QMenu* CVxCommPPTransCapture::MakeContextMenu() {
  const auto copy = [this] {
    // The clipboard takes ownership of the data.
    if (QMimeData* data = DoCopySync()) QApplication::clipboard()->setMimeData(data);
  };
  return EditMenu(this, 14008, {45001, 45002, 45003}, !SelectedSyncs().empty(),
                  ClipboardHolds(CVxCommRxSync::RegisterClipboardFormatA()),
                  [this, copy] { copy(); DeleteSelectedSyncs(); }, copy,
                  [this] { DoPasteSync(QApplication::clipboard()->mimeData()); });
}

void CVxCommPPTransCapture::contextMenuEvent(QContextMenuEvent* event) { OpenMenu(this, MakeContextMenu(), event); }
void CVxCommPPTransCapture::dragEnterEvent(QDragEnterEvent* event) { AcceptCopy(event); }
void CVxCommPPTransCapture::dragMoveEvent(QDragMoveEvent* event) { AcceptCopy(event); }
void CVxCommPPTransCapture::dropEvent(QDropEvent* event) {
  // Accepted only once the syncs have been read; a drop of other data is not marked as a copy.
  if (DoPasteSync(event->mimeData())) AcceptCopy(event);
}

CVxCommPPTransCmds::CVxCommPPTransCmds(CVxCommRxTrans* trans) : CVxCommPPTransPage(4002, trans) {
  setWindowTitle(tr("Output Commands"));
  // As on the capture page, the list supplies the drag data and the page receives the drops.
  m_list = Named(new CVxCommDragSourceList<QListWidget>(this, [this] { return DoCopyCmd(); }), kList);
  setAcceptDrops(true);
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

// Row n shows command n, and the other methods use the row number as the command's index. The list
// must therefore be rebuilt after each change to the commands.
void CVxCommPPTransCmds::UpdateList() {
  m_list->clear();
  for (int i = 0; i < m_pTrans->GetCmdCount(); ++i) {
    auto* item = new QListWidgetItem(QString::fromStdString(m_pTrans->GetCmdPtr(i)->GetCmdStringNoTabs()), m_list);
    item->setData(Qt::UserRole, i);
  }
}

// Gives -1 unless exactly one row is selected. Insert and Remove then ask for a selection, while a
// paste goes to the end.
int CVxCommPPTransCmds::SelectedRow() const {
  const QList<QListWidgetItem*> selected = m_list->selectedItems();
  return selected.size() == 1 ? m_list->row(selected[0]) : -1;
}

// Insert needs a selected row and puts the command at that index; Add ignores the selection and
// passes -1.
void CVxCommPPTransCmds::Add(bool insert) {
  const int row = SelectedRow();
  if (insert && row < 0) return Say("Select location to insert command.");
  CVxCommCmd cmd;
  CVxCommPSTransSetup* sheet = Sheet(*this);
  // The sheet runs the command's editor. Without a sheet, or when the edit is not confirmed, the
  // local command is dropped.
  if (sheet == nullptr || !sheet->EditTransCmd(&cmd)) return;
  m_pTrans->AddCmd(insert ? row : -1, &cmd);
  UpdateList();
}

void CVxCommPPTransCmds::Edit() {
  CVxCommCmd* cmd = m_pTrans->GetCmdPtr(SelectedRow());
  if (cmd == nullptr) return Say("Select command item to edit");
  CVxCommPSTransSetup* sheet = Sheet(*this);
  // The command is edited in place in the transaction, so nothing has to be stored afterwards.
  if (sheet != nullptr && sheet->EditTransCmd(cmd)) UpdateList();
}

void CVxCommPPTransCmds::Remove() {
  const int row = SelectedRow();
  if (row < 0) return Say("Select command to remove.");
  const CVxCommCmd* cmd = m_pTrans->GetCmdPtr(row);
  if (cmd == nullptr) return Say("Select command to be removed");
  // Commands are counted from 1 in the question but from 0 in the transaction, so row 0 is asked
  // about as command 1.
  if (!Confirm("Delete command %d: %s", row + 1, cmd->GetCmdString())) return;
  m_pTrans->RemoveCmd(row);
  UpdateList();
}

std::vector<int> CVxCommPPTransCmds::SelectedRows() const {
  std::vector<int> rows;
  for (int row = 0; row < m_list->count(); ++row) {
    if (m_list->item(row)->isSelected()) rows.push_back(row);
  }
  return rows;
}

QMimeData* CVxCommPPTransCmds::DoCopyCmd() const {
  std::vector<const CVxCommCmd*> cmds;
  for (const int row : SelectedRows()) cmds.push_back(m_pTrans->GetCmdPtr(row));
  return ClipboardData(cmds);
}

// The commands go in before the given index, or after the last one for -1. Gives 0, with nothing
// changed, if the data holds no readable commands.
int CVxCommPPTransCmds::DoPasteCmd(const QMimeData* data, int index) {
  std::vector<CVxCommCmd> cmds;
  if (!ReadClipboard(data, cmds)) return 0;
  comm_dialogs::PasteCmds(*m_pTrans, cmds, index);
  UpdateList();
  return 1;
}

void CVxCommPPTransCmds::DeleteSelectedCmds() {
  // Takes all the rows in one call, so that no removal shifts a row number still to be used.
  comm_dialogs::RemoveCmds(*m_pTrans, SelectedRows());
  UpdateList();
}

QMenu* CVxCommPPTransCmds::MakeContextMenu() {
  const auto copy = [this] {
    if (QMimeData* data = DoCopyCmd()) QApplication::clipboard()->setMimeData(data);
  };
  // The numbers stand in the order Cut, Copy, Paste, as EditMenu assigns them by position.
  return EditMenu(this, 4009, {45004, 45006, 45007}, !SelectedRows().empty(),
                  ClipboardHolds(CVxCommCmd::RegisterClipboardFormatA()),
                  [this, copy] { copy(); DeleteSelectedCmds(); }, copy,
                  [this] { DoPasteCmd(QApplication::clipboard()->mimeData(), SelectedRow()); });
}

void CVxCommPPTransCmds::contextMenuEvent(QContextMenuEvent* event) { OpenMenu(this, MakeContextMenu(), event); }
void CVxCommPPTransCmds::dragEnterEvent(QDragEnterEvent* event) { AcceptCopy(event); }
void CVxCommPPTransCmds::dragMoveEvent(QDragMoveEvent* event) { AcceptCopy(event); }

// Before the row under the drop point, or after the last row.
void CVxCommPPTransCmds::dropEvent(QDropEvent* event) {
  // The event's position is relative to the page, but itemAt expects coordinates of the list's
  // viewport. Over empty space it gives null, which becomes -1 below.
  const QListWidgetItem* item = m_list->itemAt(m_list->viewport()->mapFrom(this, event->position().toPoint()));
  if (DoPasteCmd(event->mimeData(), item ? m_list->row(item) : -1)) AcceptCopy(event);
}
