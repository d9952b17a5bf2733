// The transaction sheet's list pages: Capture Configuration (4001), the
// custom protocol's syncs, and Output Commands (4002). Their buttons change
// the working transaction at once; rows name their sync or command by its
// index (item data), never by their position.
#pragma once

#include <vector>

#include "comm/ui/TransPages.h"

class QListWidget;
class QTreeWidget;

class CVxCommPPTransCapture : public CVxCommPPTransPage {
 public:
  static constexpr int kList = 5009;
  explicit CVxCommPPTransCapture(CVxCommRxTrans* trans);
  void UpdateList();

 protected:
  void ReadTrans() override { UpdateList(); }

 private:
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

 protected:
  void ReadTrans() override { UpdateList(); }

 private:
  void Add(bool insert);
  void Edit();
  void Remove();
  int SelectedRow() const;
  QListWidget* m_list;
};
