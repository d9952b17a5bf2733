// The transaction sheet's list pages: Capture Configuration (4001), the
// custom protocol's syncs, and Output Commands (4002). Their buttons change
// the working transaction at once; rows name their sync or command by its
// index (item data), never by their position.
#pragma once

#include <QString>
#include <vector>

#include "comm/ui/TransPages.h"

class QContextMenuEvent;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QListWidget;
class QMenu;
class QMimeData;
class QTreeWidget;

// The MIME type of a registered clipboard format: the one Qt maps to the
// window system's format of that name where there is one.
QString ClipboardMimeType(uint32_t format);

class CVxCommPPTransCapture : public CVxCommPPTransPage {
 public:
  static constexpr int kList = 5009;
  explicit CVxCommPPTransCapture(CVxCommRxTrans* trans);
  void UpdateList();
  // The syncs of the selected rows in the clipboard form; null without a selection.
  QMimeData* DoCopySync() const;
  // Appends the offset syncs of the data; start and end syncs are refused
  // with a message each. 0 when the data holds no syncs.
  int DoPasteSync(const QMimeData* data);
  void DeleteSelectedSyncs();
  // Menu 14008: Cut, Copy (with a selection), Paste (when the clipboard holds syncs).
  QMenu* MakeContextMenu();

 protected:
  void ReadTrans() override { UpdateList(); }
  void contextMenuEvent(QContextMenuEvent* event) override;
  // Drops paste: syncs appended, commands before the row under the point.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  std::vector<int> SelectedSyncs() const;
  void Add();
  void Edit();
  void Remove();
  // The sync of the single selected row, or -1.
  int SelectedSync() const;
  QTreeWidget* m_list;
};

class CVxCommPPTransCmds : public CVxCommPPTransPage {
 public:
  static constexpr int kList = 5011;
  explicit CVxCommPPTransCmds(CVxCommRxTrans* trans);
  void UpdateList();
  QMimeData* DoCopyCmd() const;
  // Inserts the data's commands in order before the row at index, or
  // appends them for none. 0 when the data holds no commands.
  int DoPasteCmd(const QMimeData* data, int index);
  void DeleteSelectedCmds();
  // Menu 4009: Cut, Copy (with a selection), Paste (when the clipboard holds commands).
  QMenu* MakeContextMenu();

 protected:
  void ReadTrans() override { UpdateList(); }
  void contextMenuEvent(QContextMenuEvent* event) override;
  // Drops paste: syncs appended, commands before the row under the point.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  std::vector<int> SelectedRows() const;
  void Add(bool insert);
  void Edit();
  void Remove();
  int SelectedRow() const;
  QListWidget* m_list;
};
